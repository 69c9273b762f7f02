// Clues and puzzles written out, and what the order clues mean.

#include "Puzzle.h"

#include <cmath>
#include <cstdlib>

QString clueText(const Categories& categories, const Clue& clue) {
    QStringList names;
    for (const ItemRef& r : clue.items)
        names << qualifiedName(categories, r);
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

std::vector<double> orderValues(const Category& category) {
    const bool numeric = isNumeric(category);
    std::vector<double> values;
    for (size_t i = 0; i < category.items.size(); ++i)
        values.push_back(numeric ? category.items[i].toDouble() : double(i));
    return values;
}

bool orderHolds(const Clue& clue, int a, int b, const std::vector<double>& values) {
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
        double d = values[size_t(a)] - values[size_t(b)];
        if (clue.kind == ClueKind::Apart) d = std::fabs(d);
        // Values such as 0.1 + 0.2 need a little room.
        return std::fabs(d - (clue.kind == ClueKind::Minus ? -clue.n : clue.n)) < 1e-9;
    }
    default:
        return false;
    }
}

bool orderHolds(const Puzzle& puzzle, const Clue& clue, int a, int b) {
    return orderHolds(clue, a, b, orderValues(puzzle.categories[clue.order]));
}
