/*
 * Puts names, marks, reasons and conflicts into sentences. describeReason() and describeConflict()
 * turn the cell numbers recorded by the deduction into item pairs through its grid, then find the
 * item that links the clauses with the helpers in the unnamed namespace. The wording relies on the
 * order in which the source cells are stored.
 */
#include "MarkWords.h"

#include <QStringList>

QString categoryName(const Categories& cats, int cat) {
    const QString name = cats[cat].name.trimmed();
    return name.isEmpty() ? QStringLiteral("category %1").arg(cat + 1) : name;
}

QString itemName(const Categories& cats, ItemRef item) {
    const QString name = cats[item.cat].items[item.item].trimmed();
    if (!name.isEmpty()) return name;
    // The category name is filled in last, so a "%1" typed in it is not taken for a placeholder.
    // With both names blank the result is, say, "item 2 of category 3".
    return QStringLiteral("item %1 of %2").arg(item.item + 1).arg(categoryName(cats, item.cat));
}

QString markWords(const Categories& cats, ItemRef x, ItemRef y, Mark mark) {
    return markWords(itemName(cats, x), itemName(cats, y), mark);
}

QString markWords(const QString& x, const QString& y, Mark mark) {
    // Anything but O reads as "is not with", a blank too.
    return x + (mark == Mark::O ? QStringLiteral(" is with ") : QStringLiteral(" is not with ")) +
           y;
}

QString markName(Mark mark) {
    return mark == Mark::X   ? QStringLiteral("X")
           : mark == Mark::O ? QStringLiteral("O")
                             : QStringLiteral("blank");
}

QString listWords(const QStringList& items, const QString& last) {
    if (items.size() < 2) return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QLatin1Char(' ') + last +
           QLatin1Char(' ') + items.last();
}

namespace {
ItemRef endA(const PairCell& c) {
    return {c.catA, c.itemA};
}
ItemRef endB(const PairCell& c) {
    return {c.catB, c.itemB};
}
// The end of `c` in the category it shares with `other`.
ItemRef sharedEnd(const PairCell& c, const PairCell& other) {
    // The cells must share a category, as endB is returned without a check. Within one block both
    // categories match and endA is taken.
    return c.catA == other.catA || c.catA == other.catB ? endA(c) : endB(c);
}
// The end two cells of one line have in common.
ItemRef lineEnd(const PairCell& c, const PairCell& other) {
    // Comparing item numbers is enough because cells of one line lie in the same block, so itemA
    // belongs to the same category in both.
    return c.itemA == other.itemA ? endA(c) : endB(c);
}
ItemRef otherEnd(const PairCell& c, ItemRef end) {
    return c.catA == end.cat ? endB(c) : endA(c);
}
} // namespace

QString describeReason(const Deduction& d, const Categories& cats, int cell) {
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
        const ItemRef s = lineEnd(t, o);
        return QStringLiteral("%1: %2.").arg(markWords(cats, s, otherEnd(t, s), mark),
                                             markWords(cats, s, otherEnd(o, s), Mark::O));
    }
    case Rule::OnlyInRow:
    case Rule::OnlyInColumn: {
        const bool row = why.rule == Rule::OnlyInRow;
        // A row belongs to an item of catA and runs across catB, a column the other way round, so
        // the subject and the category named below switch together.
        const ItemRef s = row ? endA(t) : endB(t);
        return QStringLiteral("%1: %2 can be with no one else in %3.")
            .arg(markWords(cats, s, otherEnd(t, s), mark), itemName(cats, s),
                 categoryName(cats, row ? t.catB : t.catA));
    }
    case Rule::Chain: {
        const PairCell p = g.cellAt(why.from[0]);
        // If t pairs items (0,1) and (2,3) and p pairs (0,1) and (1,2), then s is (0,1), mid (1,2)
        // and last (2,3). from[1] must be the cell of mid and last, as only its mark is read.
        const ItemRef s = sharedEnd(t, p), mid = otherEnd(p, s), last = otherEnd(t, s);
        return QStringLiteral("%1: %2, and %3.")
            .arg(markWords(cats, s, last, mark), markWords(cats, s, mid, Mark::O),
                 markWords(cats, mid, last, d.mark(why.from[1])));
    }
    }
    return QString();
}

QString describeConflict(const Deduction& d, const Categories& cats, const Conflict& conflict) {
    const PairGrid& g = d.grid();
    switch (conflict.kind) {
    case Conflict::TwoInLine: {
        const ItemRef s = g.lineItem(conflict.line);
        QStringList names;
        for (int cell : conflict.cells)
            names << itemName(cats, otherEnd(g.cellAt(cell), s));
        // Two names read "both a and b", three "a, b and c at once". The texts go into one arg()
        // call, so a "%2" in a name stays as typed.
        return QStringLiteral("%1 is with %2%3.")
            .arg(itemName(cats, s), names.size() == 2 ? QStringLiteral("both ") : QString(),
                 listWords(names, QStringLiteral("and")) +
                     (names.size() > 2 ? QStringLiteral(" at once") : QString()));
    }
    case Conflict::LineAllX:
        return QStringLiteral("%1 must be with someone in %2, yet all of them are crossed out.")
            .arg(itemName(cats, g.lineItem(conflict.line)),
                 categoryName(cats, g.lineAcross(conflict.line)));
    case Conflict::Triangle: {
        const PairCell o1 = g.cellAt(conflict.cells[0]), o2 = g.cellAt(conflict.cells[1]);
        const PairCell third = g.cellAt(conflict.cells[2]);
        // The first two cells must be the O marks, from different blocks and meeting at mid; the
        // third joins the outer items p and q and is worded by its own mark.
        const ItemRef mid = sharedEnd(o1, o2), p = otherEnd(o1, mid), q = otherEnd(o2, mid);
        return QStringLiteral("%1 and %2, yet %3.")
            .arg(markWords(cats, p, mid, Mark::O), markWords(cats, mid, q, Mark::O),
                 markWords(cats, p, otherEnd(third, p), d.mark(conflict.cells[2])));
    }
    }
    return QString();
}
