#pragma once
// A solution of a puzzle, looked up either way, and whether it keeps a clue:
// the one reading of a clue's words that the proof and the generator share.

#include "Puzzle.h"

#include <vector>

// For each category k and each item i of the first category, the item of k
// that goes with i; row 0 is the first category itself.
using Solution = std::vector<std::vector<int>>;

// A solution's rows both ways: the item of a category in a row, and the row
// of an item.
class SolutionRows {
public:
    explicit SolutionRows(const Solution& solution);
    const Solution& solution() const { return at_; }
    int row(ItemRef x) const { return row_[x.cat][x.item]; }
    ItemRef at(int cat, int row) const { return {cat, at_[cat][row]}; }
    bool with(ItemRef x, ItemRef y) const { return row(x) == row(y); }
    // x's place in the list of category k.
    int place(ItemRef x, int k) const { return at_[k][row(x)]; }
    // The items of category k in rows a and b change places.
    void swapRows(int k, int a, int b);

private:
    Solution at_;
    std::vector<std::vector<int>> row_;
};

// Whether the solution keeps the clue, read from its words. An order clue
// (Before to Apart) reads `orderTable`, OrderTables::holds() of the clue.
bool clueHolds(const Clue& clue, const SolutionRows& rows, const std::vector<bool>* orderTable);
