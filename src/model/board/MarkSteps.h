#pragma once
// The user's actions on the marks as steps of plain data, done and taken
// back whole: one step for each action, as the window's undo stack keeps
// them.

#include "Marks.h"

#include <utility>
#include <vector>

struct MarkChange {
    PairCell cell;
    Mark before = Mark::Blank, after = Mark::Blank;
    QString noteBefore, noteAfter; // a hint's words on the cell
};
using MarkStep = std::vector<MarkChange>;

// The step each user action would make on `board`, not yet done; cells the
// action leaves as they are take no part, so an empty step changes nothing.
MarkStep setMarkStep(const MarkBoard& board, const PairCell& cell, Mark mark);
MarkStep clearStep(const MarkBoard& board);
// A hint's marks, with its words on each cell.
MarkStep hintStep(const MarkBoard& board, const std::vector<std::pair<PairCell, Mark>>& marks,
                  const QString& words);
// Puts every cell of the step at its `before` (undo) or `after` mark and
// note, with one recompute for the whole step.
void applyStep(MarkBoard& board, const MarkStep& step, bool undo);
