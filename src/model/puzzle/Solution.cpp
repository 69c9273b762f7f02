/*
 * Holds a solution as two tables that invert each other, so whether two items go together is one
 * comparison of row numbers. Clues are judged from those rows, and order clues from a ready table
 * of place pairs.
 */
#include "Solution.h"

// Each category's list must hold every item index once: {2, 0, 1} inverts to {1, 2, 0}.
SolutionRows::SolutionRows(const Solution& solution) : at_(solution), row_(solution) {
    for (size_t k = 0; k < at_.size(); ++k)
        for (size_t i = 0; i < at_[k].size(); ++i)
            row_[k][static_cast<size_t>(at_[k][i])] = static_cast<int>(i);
}

void SolutionRows::swapRows(int k, int a, int b) {
    std::swap(at_[k][a], at_[k][b]);
    // Reads at_ after the swap, which keeps both tables inverse.
    row_[k][at_[k][a]] = a;
    row_[k][at_[k][b]] = b;
}

bool clueHolds(const Clue& clue, const SolutionRows& rows, const std::vector<bool>* orderTable) {
    const std::vector<ItemRef>& r = clue.items;
    const auto with = [&](ItemRef x, ItemRef y) { return rows.with(x, y); };
    switch (clue.kind) {
    case ClueKind::Same:
        return with(r[0], r[1]);
    case ClueKind::Differ:
        return !with(r[0], r[1]);
    case ClueKind::Either:
        return with(r[0], r[1]) || with(r[0], r[2]);
    case ClueKind::AllDifferent:
        for (size_t x = 0; x < r.size(); ++x)
            for (size_t y = x + 1; y < r.size(); ++y)
                if (with(r[x], r[y])) return false;
        return true;
    case ClueKind::Pairs:
        return (with(r[0], r[2]) && with(r[1], r[3])) || (with(r[0], r[3]) && with(r[1], r[2]));
    case ClueKind::IfThen:
        return !with(r[0], r[1]) || with(r[2], r[3]);
    default: {
        // The table is indexed by first place times item count plus second place: with 4 items,
        // places 2 and 1 read entry 9. Only this branch needs orderTable to be set.
        const int items = static_cast<int>(rows.solution()[0].size());
        return (*orderTable)[static_cast<size_t>(rows.place(r[0], clue.order) * items +
                                                 rows.place(r[1], clue.order))];
    }
    }
}
