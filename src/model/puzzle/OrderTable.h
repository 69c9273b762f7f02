#pragma once
// orderHolds() worked out once for every pair of places: it compares names and
// reads numbers, and the solvers ask it the same questions many times over.

#include "Puzzle.h"

#include <map>
#include <tuple>
#include <vector>

class OrderTables {
public:
    explicit OrderTables(const Puzzle& puzzle) : puzzle_(puzzle) {}
    // For an order clue: entry a * M + b says whether places a and b of its
    // category K satisfy it. Clues of one kind, K and distance share one.
    const std::vector<bool>& holds(const Clue& clue);
    // The same for any clue: none for one that is not an order clue.
    const std::vector<bool>* holdsFor(const Clue& clue) {
        return clue.order >= 0 ? &holds(clue) : nullptr;
    }

private:
    const Puzzle& puzzle_;
    std::map<std::tuple<ClueKind, int, qint64>, std::vector<bool>> tables_;
};
