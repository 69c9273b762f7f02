#pragma once
// Undo and redo of the user's marks: one step for each user action. The
// steps are plain data, so the window's undo stack can hold them too.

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

class MarkHistory {
public:
    // The actions, done on `board` and kept as one step each; one that
    // changes nothing is not kept.
    void setMark(MarkBoard& board, const PairCell& cell, Mark mark);
    void clearMarks(MarkBoard& board);
    // A hint's marks, with its words, as one step.
    void hint(MarkBoard& board, const std::vector<std::pair<PairCell, Mark>>& marks,
              const QString& words);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool undo(MarkBoard& board);
    bool redo(MarkBoard& board);
    // Forgets everything, as when another case is opened.
    void reset();

private:
    // Does the step on `board` and keeps it, unless it changes nothing.
    void record(MarkStep step, MarkBoard& board);

    std::vector<MarkStep> undo_, redo_;
};
