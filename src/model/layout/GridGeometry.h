#pragma once
// The staircase of an N-category, M-item grid: which category and item each
// column and row holds, its blocks, and which cell sides are drawn how wide.
//
// Column 0 and row 0 hold the headings. Body columns hold category 0, then
// categories 2 ... N-1, M items each; body rows hold category 1, then
// categories N-1 down to 2. The blocks whose column block and row block add
// up to less than N-1 form the staircase, one block per pair of categories;
// those adding up to N-1 are its rim, drawn only to close it; the rest stay
// empty. Counts may be anything the editors allow, so all arithmetic that
// can overflow is done in 64 bits.

#include "model/case/Case.h"

struct GridCellRef {
    int category = -1;
    int item = -1;
};

enum class CellKind { Heading, RowLabel, Staircase, Rim, Outside };

// Side widths in pixels; 0 is not drawn.
struct CellSides {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class GridGeometry {
public:
    GridGeometry(int categories, int items) : n_(categories), m_(items) {}

    int categories() const { return n_; }
    int items() const { return m_; }
    // The index of the last body column (and row).
    long long last() const { return (static_cast<long long>(n_) - 1) * m_; }
    // The place inside a block, 1 for the first and 0 for the last; the sign
    // follows the index, as C++'s % does.
    int place(int index) const { return index % m_; }

    // The category and item of a body column or row (index >= 1).
    GridCellRef columnItem(int col) const;
    GridCellRef rowItem(int row) const;
    CellKind kind(int col, int row) const;
    // The two categories of a staircase cell's block, column's first.
    struct Pair {
        GridCellRef column, row;
    };
    Pair at(int col, int row) const { return {columnItem(col), rowItem(row)}; }
    // The body cell that shows a pair of items (a staircase cell); false
    // when the two items share a category.
    bool cellOf(GridCellRef a, GridCellRef b, int* col, int* row) const;

    CellSides sides(int col, int row) const;

private:
    int n_, m_;
};

// The heading text of a column or row: its item as written in the case.
QString headingText(const Categories& cats, const GridGeometry& g, int col, int row);
