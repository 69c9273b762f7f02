/*
 * Turns one grid cell into a line of text. A staircase cell is matched to its pair of items,
 * looked up on the board and worded; a cell without a pair falls back to its heading text.
 */
#include "GridWords.h"

#include "model/grid/MarkWords.h"

bool pairOfCell(const GridGeometry& g, int col, int row, PairCell* pair) {
    if (g.kind(col, row) != CellKind::Staircase) return false;
    const GridGeometry::Pair p = g.at(col, row);
    *pair = {p.column.category, p.column.item, p.row.category, p.row.item};
    return true;
}

QString gridCellWords(const MarkBoard& board, const GridGeometry& g, int col, int row) {
    const Categories& cats = board.categories();
    PairCell c;
    if (!pairOfCell(g, col, row, &c)) return headingText(cats, g, col, row).trimmed();
    // Words are asked for here, since the view otherwise leaves the reason and conflict texts
    // empty.
    const CellView v = board.view(c, true);
    QString words = itemName(cats, {c.catA, c.itemA}) + QStringLiteral(" and ") +
                    itemName(cats, {c.catB, c.itemB}) + QStringLiteral(": ") + markName(v.mark);
    if (v.automatic) words += QStringLiteral(", automatic. ") + v.reason;
    if (v.conflict) words += QStringLiteral(". Conflict: ") + v.conflictText;
    return words;
}
