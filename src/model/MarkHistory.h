#pragma once
// Undo and redo of the user's marks: one step for each user action.

#include "Marks.h"

#include <utility>
#include <vector>

struct MarkChange {
    PairCell cell;
    Mark before = Mark::Blank, after = Mark::Blank;
    QString noteBefore, noteAfter; // a hint's words on the cell
};
using MarkStep = std::vector<MarkChange>;

class MarkHistory {
public:
    // The actions, done on `board` and kept as one step each; one that
    // changes nothing is not kept.
    void setMark(MarkBoard& board, const PairCell& cell, Mark mark);
    void clearMarks(MarkBoard& board);
    // A hint's marks, with its words, as one step.
    void hint(MarkBoard& board, const std::vector<std::pair<PairCell, Mark>>& marks,
              const QString& words);
    // A step done elsewhere, already applied to the board.
    void record(MarkStep step);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    bool undo(MarkBoard& board);
    bool redo(MarkBoard& board);
    // Forgets everything, as when another case is opened.
    void reset();

private:
    std::vector<MarkStep> m_undo, m_redo;
};
