#pragma once
// The window's undo stack of the marks as plain data, for suites without a
// window: each action is the model's step for it, done and kept, unless it
// changes nothing; a new action forgets what could be redone.

#include "model/board/MarkSteps.h"

#include <utility>
#include <vector>

class MarkHistory {
public:
    void setMark(MarkBoard& board, const PairCell& cell, Mark mark) {
        record(setMarkStep(board, cell, mark), board);
    }
    void clearMarks(MarkBoard& board) { record(clearStep(board), board); }
    void hint(MarkBoard& board, const std::vector<std::pair<PairCell, Mark>>& marks,
              const QString& words) {
        record(hintStep(board, marks, words), board);
    }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool undo(MarkBoard& board) { return move(undo_, redo_, board, true); }
    bool redo(MarkBoard& board) { return move(redo_, undo_, board, false); }
    void reset() {
        undo_.clear();
        redo_.clear();
    }

private:
    void record(MarkStep step, MarkBoard& board) {
        if (step.empty()) return;
        applyStep(board, step, false);
        undo_.push_back(std::move(step));
        redo_.clear();
    }
    static bool move(std::vector<MarkStep>& from, std::vector<MarkStep>& to, MarkBoard& board,
                     bool undo) {
        if (from.empty()) return false;
        applyStep(board, from.back(), undo);
        to.push_back(std::move(from.back()));
        from.pop_back();
        return true;
    }

    std::vector<MarkStep> undo_, redo_;
};
