/*
 * Reads puzzle text into categories and clues, and writes an item's name in a form that a clue can
 * read back. parsePuzzle() collects the category lines up to "Clues:", checks their names
 * together, and only then passes the rest to parseClues(), because clues are read against the
 * finished categories. The first problem found ends the reading and is returned as a "line N: ..."
 * message. The names refused here and the quotes added by qualifiedName() serve the same end: a
 * name inside a clue must not read as part of the clue's own wording.
 */
#include "Puzzle.h"

#include "ClueReader.h"
#include "PuzzleNames.h"
#include "model/case/CaseText.h"

#include <algorithm>
#include <cmath>

namespace {

// Large enough for any puzzle a person solves, small enough for the proof.
constexpr int MaxCategories = 10;
constexpr int MaxItems = 12;

// The signs clues use; a name holding one between spaces is refused.
const char* const Signs[] = {" = ", " != ", " < ", " > ", " + ", " - ", " ± ", " +- ", "{", "}"};
// The words clues use: a name may hold them, and is quoted in a clue where
// it does.
const char* const Words[] = {" or ", " in ", " next to ", " then "};

// The number is filled in first, so a "%1" inside `what` stays as typed and is not taken for a
// place to fill.
QString lineError(int line, const QString& what) {
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

// Why a name cannot be used in clues, or empty.
QString nameProblem(const QString& name, bool isCategory) {
    if (name.isEmpty())
        return isCategory ? QStringLiteral("the category name is empty")
                          : QStringLiteral("an item is empty");
    // An item may: only a line's first character starts a comment.
    if (isCategory && name.startsWith(QLatin1Char('#')))
        return quotedText(name) + QStringLiteral(" starts with \"#\", which starts a comment");
    if (name.contains(QLatin1Char('"')))
        return quotedText(name) +
               QStringLiteral(" holds a double quote, which clues put round a name");
    // The added spaces let a sign match at either end of the name: "=" alone becomes " = " and is
    // refused, while "A=B" has no spaces round the sign and passes. The braces carry no spaces in
    // the list, so they are refused anywhere.
    const QString padded = QLatin1Char(' ') + name + QLatin1Char(' ');
    for (const char* r : Signs)
        if (padded.contains(QString::fromUtf8(r), Qt::CaseInsensitive))
            return quotedText(name) + QStringLiteral(" holds \"%1\", which clues use")
                                          .arg(QString::fromUtf8(r).trimmed());
    if (name.startsWith(QLatin1String("all different:"), Qt::CaseInsensitive))
        return quotedText(name) + QStringLiteral(" starts like a clue");
    // "{A; B}" and "all different:" part their names at ";".
    if (isCategory && name.contains(QLatin1Char(';')))
        return quotedText(name) + QStringLiteral(" holds \";\"");
    return {};
}

bool skipped(const QString& line) {
    return !isClueLine(line);
}

// Why the categories cannot make a puzzle, or empty; `lines` says where each
// was read.
QString categoryProblem(const Categories& cats, const std::vector<int>& lines) {
    for (size_t c = 0; c < cats.size(); ++c) {
        const Category& cat = cats[c];
        QString why = nameProblem(cat.name, true);
        // findCategory() gives the first match, ignoring case. With "Pet" at 0 and "pet" at 2, the
        // look-up for 2 answers 0, so the later line is the one reported. Items are checked the
        // same way below.
        if (why.isEmpty() && findCategory(cats, cat.name) != static_cast<int>(c))
            why = QStringLiteral("category %1 is listed twice").arg(quotedText(cat.name));
        for (size_t j = 0; j < cat.items.size() && why.isEmpty(); ++j) {
            const QString& item = cat.items[j];
            why = nameProblem(item, false);
            if (why.isEmpty() && findItem(cat, item) != static_cast<int>(j))
                why = QStringLiteral("%1 is listed twice").arg(quotedText(item));
            // "x (Colour)" must only ever mean Colour's x.
            ItemRef r;
            // An item "Red (Colour)" listed under Drink is refused when Colour has a Red, as the
            // text would then name two items. The category in brackets may come later in the text,
            // so this needs all categories to be read already.
            if (why.isEmpty() && qualified(cats, item, r) &&
                !sameItem(r, {static_cast<int>(c), static_cast<int>(j)}))
                why = QStringLiteral("%1 reads as %2 of %3")
                          .arg(quotedText(item), shownText(cats[r.cat].items[r.item]),
                               shownText(cats[r.cat].name));
        }
        if (!why.isEmpty()) return lineError(lines[c], why);
    }
    return {};
}

} // namespace

bool isClueLine(const QString& line) {
    const QString t = line.trimmed();
    return !t.isEmpty() && !t.startsWith(QLatin1Char('#'));
}

std::vector<int> clueNumbers(const QStringList& lines) {
    std::vector<int> numbers;
    int number = 0;
    // The index grows on clue lines only: "A = B", "", "# note", "C = D" give 1, 0, 0, 2.
    for (const QString& line : lines)
        numbers.push_back(isClueLine(line) ? clueNumber(size_t(number++)) : 0);
    return numbers;
}

bool sameClue(const Clue& a, const Clue& b) {
    // Given both ends of both lists, std::equal() also compares their lengths, so lists of
    // different sizes are unequal and neither is read past its end. Order counts: the same items
    // in another order make another clue.
    return a.kind == b.kind && a.order == b.order && a.n == b.n &&
           std::equal(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(), sameItem);
}

CluesResult parseClues(const Categories& categories, const QStringList& lines,
                       int firstLineNumber) {
    CluesResult result;
    for (int i = 0; i < lines.size(); ++i) {
        if (skipped(lines[i])) continue;
        Clue clue;
        QString error;
        if (!readClue(categories, lines[i], clue, error)) {
            // Clues already read are dropped, so a failed result holds an error and no partial
            // list.
            result.clues.clear();
            result.error = lineError(firstLineNumber + i, error);
            return result;
        }
        // readClue() is not told the line number, so it is set here.
        clue.line = firstLineNumber + i;
        result.clues.push_back(clue);
    }
    return result;
}

PuzzleResult parsePuzzle(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    PuzzleResult result;
    Categories& cats = result.puzzle.categories;
    std::vector<int> where;
    int i = 0;
    // `i` outlives the loop: it stops at the "Clues:" line, or equals lines.size() when there is
    // none.
    for (; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (skipped(line)) continue;
        // This must come before the colon test and the category reading, since "Clues:" has a
        // colon too and would be taken for a category.
        if (sameName(line, QStringLiteral("Clues:"))) break;
        const int number = i + 1;
        if (!line.contains(QLatin1Char(':'))) {
            result.error = lineError(number, QStringLiteral("expected \"Category: item; item; "
                                                            "...\" or \"Clues:\""));
            return result;
        }
        // As many items as ";"-separated pieces, a closing ";" optional.
        QString items = line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
        if (items.endsWith(QLatin1Char(';'))) items.chop(1);
        // "Colour: Red; Blue;" loses its closing ";" and keeps one, so M is 2. Nothing after the
        // colon still counts as 1.
        const int M = static_cast<int>(items.count(QLatin1Char(';'))) + 1;
        Category cat;
        int longest = 0;
        parseCaseLine(line, M, cat, longest);
        // sameName() compares lengths first, so a space left on a name here would keep it from
        // matching.
        cat.name = cat.name.trimmed();
        for (QString& item : cat.items)
            item = item.trimmed();
        if (!cats.empty() && M != static_cast<int>(cats[0].items.size())) {
            result.error = lineError(number, QStringLiteral("%1 items, but line %2 has %3")
                                                 .arg(M)
                                                 .arg(where[0])
                                                 .arg(cats[0].items.size()));
            return result;
        }
        // Tested before the push, so the tenth category is still accepted and the eleventh is
        // refused.
        if (M > MaxItems || static_cast<int>(cats.size()) == MaxCategories) {
            result.error = lineError(number, QStringLiteral("at most %1 categories of %2 items")
                                                 .arg(MaxCategories)
                                                 .arg(MaxItems));
            return result;
        }
        cats.push_back(cat);
        where.push_back(number);
    }
    if (i == lines.size()) {
        // A closing line break does not start another line.
        const int last =
            std::max(1, static_cast<int>(lines.size()) - (text.endsWith('\n') ? 1 : 0));
        result.error = lineError(last, QStringLiteral("no \"Clues:\" line"));
        return result;
    }
    if (cats.size() < 2) {
        result.error = lineError(i + 1, QStringLiteral("a puzzle needs two categories or more"));
        return result;
    }
    // Names are checked before any clue is read, so that a name in a clue cannot match two items
    // of one category.
    result.error = categoryProblem(cats, where);
    if (!result.ok()) return result;
    CluesResult clues = parseClues(cats, lines.mid(i + 1), i + 2);
    result.puzzle.clues = clues.clues;
    result.error = clues.error;
    return result;
}

// `ref` must point at an existing item, as neither index is checked.
QString qualifiedName(const Categories& categories, ItemRef ref) {
    const Category& cat = categories[ref.cat];
    const QString plain = cat.items[ref.item];
    // Quoted where a clue could read it otherwise, or as a comment.
    bool quote = plain.startsWith(QLatin1Char('#')) ||
                 plain.startsWith(QLatin1String("if "), Qt::CaseInsensitive);
    const QString padded = QLatin1Char(' ') + plain + QLatin1Char(' ');
    // Padded as in nameProblem(): an item "then" is quoted, but "Orange" is not, because " or "
    // needs its spaces.
    for (const char* w : Words)
        quote = quote || padded.contains(QLatin1String(w), Qt::CaseInsensitive);
    const QString name = quote ? QLatin1Char('"') + plain + QLatin1Char('"') : plain;
    const std::vector<ItemRef> found = itemsNamed(categories, plain);
    // The plain name will do only if it finds this item and no other. A "5" in both Age and Price
    // becomes "5 (Age)". Quotes go round the item alone, as qualified() strips them from the part
    // before the bracket.
    if (found.size() == 1 && sameItem(found[0], ref)) return name;
    return name + QStringLiteral(" (") + cat.name + QLatin1Char(')');
}
