/*
 * Fills a table on its first request; later calls return the same vector, whose reference stays
 * valid as the map grows.
 */
#include "OrderTable.h"

const std::vector<bool>& OrderTables::Holds(const Clue& clue) {
    std::vector<bool>& holds = tables_[{clue.kind, clue.order, clue.n}];
    if (holds.empty()) {
        const int m = static_cast<int>(puzzle_.categories[clue.order].Items.size());
        for (int a = 0; a < m; ++a)
            for (int b = 0; b < m; ++b)
                holds.push_back(OrderHolds(puzzle_, clue, a, b));
    }
    return holds;
}
