/*
 * Puts marks, the reasons behind derived marks, and conflicts into plain sentences. A cell number
 * from the deduction becomes a PairCell, whose two ends are picked apart by small helpers and then
 * named from the categories. Nothing is kept between calls, so the words fit the deduction only as
 * it stands when they are asked for.
 */
#include "MarkWords.h"

#include <QStringList>

QString CategoryName(const Categories& cats, int cat) {
    const QString name = cats[cat].name.trimmed();
    return name.isEmpty() ? QStringLiteral("category %1").arg(cat + 1) : name;
}

// Indexes are shown from 1: an unnamed item 2 in an unnamed category 0 reads "item 3 of category
// 1".
QString ItemName(const Categories& cats, ItemRef item) {
    const QString name = cats[item.cat].items[item.item].trimmed();
    if (!name.isEmpty()) return name;
    return QStringLiteral("item %1 of %2").arg(item.item + 1).arg(CategoryName(cats, item.cat));
}

// Any mark but O reads as "is not with", Blank included, so pass only a mark that is set.
QString MarkWords(const Categories& cats, ItemRef x, ItemRef y, Mark mark) {
    return ItemName(cats, x) +
           (mark == Mark::O ? QStringLiteral(" is with ") : QStringLiteral(" is not with ")) +
           ItemName(cats, y);
}

namespace {
ItemRef EndA(const PairCell& c) {
    return {c.catA, c.itemA};
}
ItemRef EndB(const PairCell& c) {
    return {c.catB, c.itemB};
}
// The end of `c` in the category it shares with `other`.
ItemRef SharedEnd(const PairCell& c, const PairCell& other) {
    // Only categories are compared: for a Person-Drink cell and a Person-Colour cell this gives
    // the Person end of `c`. The two must share a category, for when catA is not the shared one,
    // catB is taken to be.
    return c.catA == other.catA || c.catA == other.catB ? EndA(c) : EndB(c);
}
// The end two cells of one line have in common.
ItemRef LineEnd(const PairCell& c, const PairCell& other) {
    // Both cells must lie in one block, as only itemA is compared: equal means they share that
    // row, otherwise the column's item is taken.
    return c.itemA == other.itemA ? EndA(c) : EndB(c);
}
ItemRef OtherEnd(const PairCell& c, ItemRef end) {
    return c.catA == end.cat ? EndB(c) : EndA(c);
}

QString JoinNames(const QStringList& names) {
    if (names.size() < 2) return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           names.last();
}
} // namespace

QString DescribeReason(const Deduction& d, const Categories& cats, int cell) {
    const PairGrid& g = d.grid();
    const Derivation& why = d.derivation(cell);
    const PairCell t = g.cellAt(cell);
    const Mark mark = d.mark(cell);
    switch (why.rule) {
    case Rule::Given:
        return QString();
    case Rule::Note:
        return d.noteText(cell);
    case Rule::CrossedOut: {
        const PairCell o = g.cellAt(why.from[0]);
        const ItemRef s = LineEnd(t, o);
        return QStringLiteral("%1: %2.").arg(MarkWords(cats, s, OtherEnd(t, s), mark),
                                             MarkWords(cats, s, OtherEnd(o, s), Mark::O));
    }
    case Rule::OnlyInRow:
    case Rule::OnlyInColumn: {
        const bool row = why.rule == Rule::OnlyInRow;
        const ItemRef s = row ? EndA(t) : EndB(t);
        return QStringLiteral("%1: %2 can be with no one else in %3.")
            .arg(MarkWords(cats, s, OtherEnd(t, s), mark), ItemName(cats, s),
                 CategoryName(cats, row ? t.catB : t.catA));
    }
    case Rule::Chain: {
        const PairCell p = g.cellAt(why.from[0]);
        // Example: t is Ann-Tea, from[0] is Ann-Red, from[1] is Red-Tea with an X. Then s is Ann,
        // mid Red and last Tea: "Ann is not with Tea: Ann is with Red, and Red is not with Tea."
        const ItemRef s = SharedEnd(t, p), mid = OtherEnd(p, s), last = OtherEnd(t, s);
        return QStringLiteral("%1: %2, and %3.")
            .arg(MarkWords(cats, s, last, mark), MarkWords(cats, s, mid, Mark::O),
                 MarkWords(cats, mid, last, d.mark(why.from[1])));
    }
    }
    return QString();
}

QString DescribeConflict(const Deduction& d, const Categories& cats, const Conflict& conflict) {
    const PairGrid& g = d.grid();
    switch (conflict.kind) {
    case Conflict::TwoInLine: {
        const ItemRef s = g.lineItem(conflict.line);
        QStringList names;
        for (int cell : conflict.cells)
            names << ItemName(cats, OtherEnd(g.cellAt(cell), s));
        // Two names give "both a and b", three give "a, b and c at once".
        return QStringLiteral("%1 is with %2%3.")
            .arg(ItemName(cats, s), names.size() == 2 ? QStringLiteral("both ") : QString(),
                 JoinNames(names) + (names.size() > 2 ? QStringLiteral(" at once") : QString()));
    }
    case Conflict::LineAllX:
        return QStringLiteral("%1 must be with someone in %2, yet all of them are crossed out.")
            .arg(ItemName(cats, g.lineItem(conflict.line)),
                 CategoryName(cats, g.lineAcross(conflict.line)));
    case Conflict::Triangle: {
        // The order of the cells counts: the first two are worded as O's that meet in `mid`, and
        // the third, whose mark is looked up, closes the triangle.
        const PairCell o1 = g.cellAt(conflict.cells[0]), o2 = g.cellAt(conflict.cells[1]);
        const PairCell third = g.cellAt(conflict.cells[2]);
        const ItemRef mid = SharedEnd(o1, o2), p = OtherEnd(o1, mid), q = OtherEnd(o2, mid);
        return QStringLiteral("%1 and %2, yet %3.")
            .arg(MarkWords(cats, p, mid, Mark::O), MarkWords(cats, mid, q, Mark::O),
                 MarkWords(cats, p, OtherEnd(third, p), d.mark(conflict.cells[2])));
    }
    }
    return QString();
}
