/*
 * Translates between body positions and pairs of items on the staircase, and derives border widths
 * from the block a cell falls in. columnItem() and rowItem() read a position, cellOf() goes the
 * other way, and kind() decides which borders sides() considers.
 */
#include "GridGeometry.h"

#include <utility>

GridCellRef GridGeometry::columnItem(int col) const {
    const int block = (col - 1) / m_;
    // Category 1 is skipped, as it appears only in rows. With 4 categories of 3 items, column 5 is
    // in block 1, so it holds category 2, item 1.
    return {block == 0 ? 0 : block + 1, (col - 1) % m_};
}

GridCellRef GridGeometry::rowItem(int row) const {
    const int block = (row - 1) / m_;
    return {block == 0 ? 1 : n_ - block, (row - 1) % m_};
}

CellKind GridGeometry::kind(int col, int row) const {
    if (row == 0) return CellKind::Heading;
    if (col == 0) return CellKind::RowLabel;
    const long long blocks = static_cast<long long>((col - 1) / m_) + (row - 1) / m_;
    const long long rim = static_cast<long long>(n_) - 1;
    if (blocks == rim) return CellKind::Rim;
    return blocks < rim ? CellKind::Staircase : CellKind::Outside;
}

bool GridGeometry::cellOf(GridCellRef a, GridCellRef b, int* col, int* row) const {
    if (a.category == b.category) return false;
    // The lower category is the column, but category 1 is only ever a row.
    if (b.category < a.category) std::swap(a, b);
    if (a.category == 1) std::swap(a, b);
    const int colBlock = a.category == 0 ? 0 : a.category - 1;
    // When both categories are 2 or more, the blocks add up to n_ - 1 - (b - a), which stays below
    // the rim's sum. With 4 categories of 3 items, items (2,1) and (3,0) land in column 5, row 4.
    const int rowBlock = b.category == 1 ? 0 : n_ - b.category;
    *col = colBlock * m_ + a.item + 1;
    *row = rowBlock * m_ + b.item + 1;
    return true;
}

CellSides GridGeometry::sides(int col, int row) const {
    CellSides s;
    switch (kind(col, row)) {
    case CellKind::Heading:
        s.bottom = 2;
        s.left = place(col) == 1 ? 3 : 1;
        s.right = place(col) == 0 ? 2 : 1;
        break;
    case CellKind::RowLabel:
        // Only row 1 gets a heavy top; later block tops are thin.
        s.top = row == 1 ? 3 : 1;
        s.bottom = place(row) == 0 ? 3 : 1;
        break;
    // With 4 categories of 3 items, column 5, row 7 is on the rim (1 + 2 = 3) and gets a top side
    // but no left one.
    case CellKind::Rim:
        // Closes the staircase from outside.
        if (place(row) == 1) s.top = 3;
        if (place(col) == 1) s.left = 3;
        break;
    case CellKind::Staircase:
        s.left = place(col) == 1 ? 3 : 1;
        s.right = place(col) == 0 ? 3 : 1;
        s.top = place(row) == 1 ? 3 : 1;
        s.bottom = place(row) == 0 ? 3 : 1;
        break;
    case CellKind::Outside:
        break;
    }
    return s;
}

QString headingText(const Categories& cats, const GridGeometry& g, int col, int row) {
    if ((row == 0) == (col == 0)) return {}; // the corner, or a body cell
    const GridCellRef ref = row == 0 ? g.columnItem(col) : g.rowItem(row);
    // The geometry's counts and the case come in separately, so a position beyond the categories
    // or items at hand gives an empty text.
    if (ref.category < 0 || ref.category >= static_cast<int>(cats.size())) return {};
    const auto& items = cats[static_cast<size_t>(ref.category)].items;
    return ref.item >= 0 && ref.item < static_cast<int>(items.size())
               ? items[static_cast<size_t>(ref.item)]
               : QString();
}
