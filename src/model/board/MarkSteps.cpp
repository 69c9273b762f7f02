/*
 * Builds the user's actions as lists of cell changes without touching the board, and applies such
 * a list forwards or backwards. The building functions read the old marks and notes from the
 * board, so a step belongs to the state it was built on.
 */
#include "MarkSteps.h"

#include <algorithm>

namespace {
MarkStep changed(MarkStep step) {
    step.erase(std::remove_if(step.begin(), step.end(),
                              [](const MarkChange& c) {
                                  // A cell whose mark stays but whose note changes is kept in the
                                  // step.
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
    return changed({{c, board.userMarks()[i], mark, board.notes()[i], {}}});
}

MarkStep clearStep(const MarkBoard& board) {
    MarkStep step;
    const PairGrid& g = board.grid();
    const std::vector<Mark>& marks = board.userMarks();
    // A cell takes part if it has a mark or a note, so undo brings back both.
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
        const int i = g.indexOf(normalised(cell));
        step.push_back({normalised(cell), board.userMarks()[i], mark, board.notes()[i], words});
    }
    return changed(std::move(step));
}

void applyStep(MarkBoard& board, const MarkStep& step, bool undo) {
    // The changes are made on copies, so the board sees the finished lists only, not the states in
    // between.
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
