/*
 * Builds the answers for a kind, category and distance on the first request and returns the stored
 * table on later ones.
 */
#include "OrderTable.h"

const std::vector<bool>& OrderTables::holds(const Clue& clue) {
    std::vector<bool>& holds = tables_[{clue.kind, clue.order, clue.n}];
    // For a new key, operator[] has just put an empty table here.
    if (holds.empty()) {
        const OrderValues values = orderValues(puzzle_.categories[clue.order]);
        const int m = static_cast<int>(puzzle_.categories[clue.order].items.size());
        for (int a = 0; a < m; ++a)
            for (int b = 0; b < m; ++b)
                holds.push_back(orderHolds(clue, a, b, values));
    }
    return holds;
}
