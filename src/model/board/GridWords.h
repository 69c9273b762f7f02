#pragma once
// The grid in words, cell by cell, for a screen reader walking the
// staircase as a table and for the cell under the pointer.

#include "Marks.h"
#include "model/layout/GridGeometry.h"

#include <QString>

// The pair of items a staircase cell shows, as the board numbers its cells;
// false for a heading, a row label, the rim and the empty corner.
bool pairOfCell(const GridGeometry& g, int col, int row, PairCell* pair);

// A staircase cell: "Bob and Betty: X", the column's item first; then
// ", automatic. " and why, for a mark worked out; then ". Conflict: " and
// what it clashes with. A blank cell says "blank". A heading or a row label
// gives its item as the case has it, trimmed; any other cell nothing.
QString gridCellWords(const MarkBoard& board, const GridGeometry& g, int col, int row);
