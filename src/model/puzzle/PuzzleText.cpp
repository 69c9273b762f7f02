// Clues and puzzles written out, and what the order clues mean.

#include "Puzzle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Names every item with its category first, then sets the names into the pattern for the clue's
// kind. The order clues, Before to Apart, also end in the category they are measured in, as in "A
// < B in Year". A kind the switch does not know gives an empty string.
QString clueText(const Categories& categories, const Clue& clue) {
    QStringList names;
    for (const ItemRef& r : clue.items)
        names << qualifiedName(categories, r);
    // A place past the end of the list reads as an empty name, so a clue with too few items is
    // still written out and nothing is read out of range.
    auto at = [&](int i) { return i < names.size() ? names[i] : QString(); };
    const QString in = clue.order >= 0 && clue.order < static_cast<int>(categories.size())
                           ? QStringLiteral(" in ") + categories[clue.order].name
                           : QString();
    switch (clue.kind) {
    case ClueKind::Same:
        return at(0) + QStringLiteral(" = ") + at(1);
    case ClueKind::Differ:
        return at(0) + QStringLiteral(" != ") + at(1);
    case ClueKind::Either:
        return at(0) + QStringLiteral(" = ") + at(1) + QStringLiteral(" or ") + at(2);
    case ClueKind::AllDifferent:
        return QStringLiteral("all different: ") + names.join(QStringLiteral("; "));
    case ClueKind::Pairs:
        // One arg() call with all four names fills the places in a single pass, so a name that
        // itself holds "%1" is not filled in again.
        return QStringLiteral("{%1; %2} = {%3; %4}").arg(at(0), at(1), at(2), at(3));
    case ClueKind::Before:
        return at(0) + QStringLiteral(" < ") + at(1) + in;
    case ClueKind::After:
        return at(0) + QStringLiteral(" > ") + at(1) + in;
    case ClueKind::Plus:
        return at(0) + QStringLiteral(" = ") + at(1) + QStringLiteral(" + %1").arg(clue.n) + in;
    case ClueKind::Minus:
        return at(0) + QStringLiteral(" = ") + at(1) + QStringLiteral(" - %1").arg(clue.n) + in;
    case ClueKind::NextTo:
        return at(0) + QStringLiteral(" next to ") + at(1) + in;
    case ClueKind::Apart:
        return at(0) + QStringLiteral(" = ") + at(1) + QStringLiteral(" ± %1").arg(clue.n) + in;
    case ClueKind::IfThen:
        return QStringLiteral("if %1 = %2 then %3 = %4").arg(at(0), at(1), at(2), at(3));
    }
    return {};
}

QString puzzleText(const Puzzle& puzzle) {
    QString text;
    for (const Category& cat : puzzle.categories)
        text += cat.name + QStringLiteral(": ") +
                QStringList(cat.items.begin(), cat.items.end()).join(QStringLiteral("; ")) +
                QLatin1Char('\n');
    text += QStringLiteral("Clues:\n");
    for (const Clue& clue : puzzle.clues)
        text += clueText(puzzle.categories, clue) + QLatin1Char('\n');
    return text;
}

bool isNumeric(const Category& category) {
    for (const QString& item : category.items) {
        bool ok = false;
        const double v = item.toDouble(&ok);
        if (!ok || !std::isfinite(v)) return false;
    }
    return true;
}

// Fills either `whole` or `real`, never both. Items that are not numbers count by place: 0, 1, 2.
// Items "1990" and "1995" give whole values, while "1.5" and "2" fail as whole numbers at the
// first item and become the reals 1.5 and 2.0.
OrderValues orderValues(const Category& category) {
    OrderValues values;
    const bool numeric = isNumeric(category);
    // With every value strictly between -2^62 and 2^62, the difference of any two still fits in a
    // qint64, so orderHolds() can subtract them without overflow.
    constexpr qint64 Largest = qint64(1) << 62;
    for (size_t i = 0; i < category.items.size(); ++i) {
        bool ok = !numeric;
        const qint64 v = numeric ? category.items[i].toLongLong(&ok) : qint64(i);
        if (!ok || v >= Largest || v <= -Largest) break;
        values.whole.push_back(v);
    }
    // A shorter list means the loop broke off at an item that is no whole number or is too large;
    // what was gathered so far is dropped and all items are read again as reals.
    if (values.whole.size() == category.items.size()) return values;
    values.whole.clear();
    for (const QString& item : category.items)
        values.real.push_back(item.toDouble());
    return values;
}

// Here a and b are places in the category's list. Before, After and NextTo compare the places
// themselves, the distance clues the values at them: in a list 10, 20, 30 the places 1 and 0 are
// next to each other, and Plus holds for them with n = 10.
bool orderHolds(const Clue& clue, int a, int b, const OrderValues& values) {
    switch (clue.kind) {
    case ClueKind::Before:
        return a < b;
    case ClueKind::After:
        return a > b;
    case ClueKind::NextTo:
        return std::abs(a - b) == 1;
    case ClueKind::Plus:
    case ClueKind::Minus:
    case ClueKind::Apart: {
        // "A = B - n" means A minus B is -n, so Minus becomes Plus with the sign turned. Apart
        // drops the sign of the difference instead and keeps n as it is.
        const qint64 n = clue.kind == ClueKind::Minus ? -clue.n : clue.n;
        if (!values.whole.empty()) {
            qint64 d = values.whole[size_t(a)] - values.whole[size_t(b)];
            if (clue.kind == ClueKind::Apart) d = std::llabs(d);
            return d == n;
        }
        double d = values.real[size_t(a)] - values.real[size_t(b)];
        if (clue.kind == ClueKind::Apart) d = std::fabs(d);
        // Values such as 0.1 + 0.2 need a little room, large ones more.
        return std::fabs(d - double(n)) < 1e-9 * std::max(1.0, std::fabs(double(n)));
    }
    default:
        return false;
    }
}

// Works the category's values out again on every call, and needs clue.order to be a valid category
// index.
bool orderHolds(const Puzzle& puzzle, const Clue& clue, int a, int b) {
    return orderHolds(clue, a, b, orderValues(puzzle.categories[clue.order]));
}
