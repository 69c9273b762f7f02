/*
 * Records each user action as the marks and notes of its cells before and after, and replays such
 * steps in either direction. An action builds its step from the board as it stands; record then
 * applies it and keeps it for undo. Undo and redo pass the last step between two stacks. Steps
 * hold whole values, not differences, so they give the right board only when replayed in stack
 * order.
 */
#include "MarkHistory.h"

#include <algorithm>

namespace {
// Applies the last step of `from` and hands it over to `to`.
bool move(std::vector<MarkStep>& from, std::vector<MarkStep>& to, MarkBoard& board, bool undo) {
    if (from.empty()) return false;
    applyStep(board, from.back(), undo);
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
}

MarkStep changed(MarkStep step) {
    // Both mark and note must be equal to drop a change: setting an x where a hint already put an
    // x still counts, because it ends the hint's note.
    step.erase(std::remove_if(step.begin(), step.end(),
                              [](const MarkChange& c) {
                                  return c.before == c.after && c.noteBefore == c.noteAfter;
                              }),
               step.end());
    return step;
}
} // namespace

MarkStep setMarkStep(const MarkBoard& board, const PairCell& cell, Mark mark) {
    if (!board.grid().contains(cell)) return {};
    const PairCell c = normalised(cell);
    const int i = board.grid().indexOf(c);
    // The last, empty field is the new note, so the user's own mark replaces a hint's words.
    return changed({{c, board.userMarks()[i], mark, board.notes()[i], {}}});
}

MarkStep clearStep(const MarkBoard& board) {
    MarkStep step;
    const PairGrid& g = board.grid();
    const std::vector<Mark>& marks = board.userMarks();
    for (int cell = 0; cell < g.cellCount(); ++cell)
        if (marks[cell] != Mark::Blank || !board.notes()[cell].isEmpty())
            step.push_back({g.cellAt(cell), marks[cell], Mark::Blank, board.notes()[cell], {}});
    return step;
}

MarkStep hintStep(const MarkBoard& board, const std::vector<std::pair<PairCell, Mark>>& marks,
                  const QString& words) {
    MarkStep step;
    const PairGrid& g = board.grid();
    for (const auto& [cell, mark] : marks) {
        if (!g.contains(cell)) continue;
        // The old values come from the board, not from earlier entries, so undo restores a cell
        // even if the list names it twice.
        const int i = g.indexOf(normalised(cell));
        step.push_back({normalised(cell), board.userMarks()[i], mark, board.notes()[i], words});
    }
    return changed(std::move(step));
}

void applyStep(MarkBoard& board, const MarkStep& step, bool undo) {
    std::vector<Mark> marks = board.userMarks();
    std::vector<QString> notes = board.notes();
    const PairGrid& g = board.grid();
    for (const MarkChange& c : step) {
        if (!g.contains(c.cell)) continue;
        const int i = g.indexOf(normalised(c.cell));
        marks[i] = undo ? c.before : c.after;
        notes[i] = undo ? c.noteBefore : c.noteAfter;
    }
    board.setUserMarks(marks, notes); // one recompute for the whole step
}

void MarkHistory::setMark(MarkBoard& board, const PairCell& cell, Mark mark) {
    record(setMarkStep(board, cell, mark), board);
}

void MarkHistory::clearMarks(MarkBoard& board) {
    record(clearStep(board), board);
}

void MarkHistory::hint(MarkBoard& board, const std::vector<std::pair<PairCell, Mark>>& marks,
                       const QString& words) {
    record(hintStep(board, marks, words), board);
}

void MarkHistory::record(MarkStep step, MarkBoard& board) {
    // Returning here keeps the redo stack when an action changes nothing.
    if (step.empty()) return;
    applyStep(board, step, false);
    undo_.push_back(std::move(step));
    // The undone steps were built on a board that this action has now changed, so they can no
    // longer be redone.
    redo_.clear();
}

bool MarkHistory::undo(MarkBoard& board) {
    return move(undo_, redo_, board, true);
}

bool MarkHistory::redo(MarkBoard& board) {
    return move(redo_, undo_, board, false);
}

void MarkHistory::reset() {
    undo_.clear();
    redo_.clear();
}
