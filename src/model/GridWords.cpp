/*
 * Puts one grid cell into words: a heading's text outside the staircase, otherwise both items, the
 * mark, and why it is automatic or in conflict.
 */
#include "GridWords.h"

#include "MarkWords.h"

// False leaves `pair` untouched. The column's item comes first, so the pair need not have its
// lower category first.
bool PairOfCell(const GridGeometry& g, int col, int row, PairCell* pair) {
    if (g.kind(col, row) != CellKind::Staircase) return false;
    const GridGeometry::Pair p = g.at(col, row);
    *pair = {p.column.category, p.column.item, p.row.category, p.row.item};
    return true;
}

QString GridCellWords(const MarkBoard& board, const GridGeometry& g, int col, int row) {
    const Categories& cats = board.categories();
    PairCell c;
    if (!PairOfCell(g, col, row, &c)) return HeadingText(cats, g, col, row).trimmed();
    const CellView v = board.view(c, true);
    QString words = ItemName(cats, {c.catA, c.itemA}) + QStringLiteral(" and ") +
                    ItemName(cats, {c.catB, c.itemB}) + QStringLiteral(": ") +
                    (v.mark == Mark::X   ? QStringLiteral("X")
                     : v.mark == Mark::O ? QStringLiteral("O")
                                         : QStringLiteral("blank"));
    // If both flags are set, the reason comes before the conflict text.
    if (v.automatic) words += QStringLiteral(", automatic. ") + v.reason;
    if (v.conflict) words += QStringLiteral(". Conflict: ") + v.conflictText;
    return words;
}
