/*
 * Reads a puzzle from text, category lines first, then "Clues:" and one clue to a line, and turns
 * names into category and item indexes. Names are checked before any clue is read, because the
 * clue patterns rely on names holding none of the words and signs that clues use. Lookups ignore
 * case, and a name found in several categories must be written as "item (Category)". Reading stops
 * at the first problem, reported with its line number counted from 1. The way back, from an index
 * to a name that reads without doubt, uses the same lookup.
 */
#include "Puzzle.h"

#include "CaseText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Large enough for any puzzle a person solves, small enough for the proof.
constexpr int MaxCategories = 10;
constexpr int MaxItems = 12;

// What clues read as operators; a name holding one could be read two ways.
const char* const Reserved[] = {" = ",  " != ", " < ",  " > ",       " + ",    " - ", " ± ",
                                " +- ", " or ", " in ", " next to ", " then ", "{",   "}"};
// These matter only at the start of a name, where a clue beginning with it would be taken for
// another kind.
const char* const Leading[] = {"if ", "all different:"};

bool Same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString Quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString LineError(int line, const QString& what) {
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

// Why a name cannot be used in clues, or empty.
QString NameProblem(const QString& name, bool isCategory) {
    if (name.isEmpty())
        return isCategory ? QStringLiteral("the category name is empty")
                          : QStringLiteral("an item is empty");
    // Skipped drops lines that start with "#", so a clue beginning with such a name would be
    // passed over without an error.
    if (name.startsWith(QLatin1Char('#')))
        return Quoted(name) + QStringLiteral(" starts with \"#\"");
    // The added spaces let an operator at either end be found: "Tom or" becomes " Tom or " and
    // holds " or ", while "Gordon" does not. In a clue, the spaces around the name would complete
    // the operator in the same way.
    const QString padded = QLatin1Char(' ') + name + QLatin1Char(' ');
    for (const char* r : Reserved)
        if (padded.contains(QString::fromUtf8(r), Qt::CaseInsensitive))
            return Quoted(name) + QStringLiteral(" holds \"%1\", which clues use")
                                      .arg(QString::fromUtf8(r).trimmed());
    for (const char* r : Leading)
        if (name.startsWith(QLatin1String(r), Qt::CaseInsensitive))
            return Quoted(name) + QStringLiteral(" starts like a clue");
    // Qualified cuts at the last "(", which must be the one that opens the category name. Items
    // may hold brackets; CategoryProblem checks those.
    if (isCategory && (name.contains(QLatin1Char('(')) || name.contains(QLatin1Char(')')) ||
                       name.contains(QLatin1Char(';'))))
        return Quoted(name) + QStringLiteral(" holds a bracket or \";\"");
    return {};
}

// Gives the first match or -1. The search for duplicates relies on getting the first.
int FindCategory(const Categories& cats, const QString& name) {
    for (size_t c = 0; c < cats.size(); ++c)
        if (Same(cats[c].Name, name)) return static_cast<int>(c);
    return -1;
}

int FindItem(const Category& cat, const QString& name) {
    for (size_t j = 0; j < cat.Items.size(); ++j)
        if (Same(cat.Items[j], name)) return static_cast<int>(j);
    return -1;
}

// The item that "item (Category)" names, if the text has that form.
bool Qualified(const Categories& cats, const QString& text, ItemRef& ref) {
    // The last bracket counts, so an item may have its own: "Tea (hot) (Drink)" is "Tea (hot)" of
    // Drink. A position of 0 would leave no item name, and -1 means there is no bracket.
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (!text.endsWith(QLatin1Char(')')) || open <= 0) return false;
    // For "Red (Colour)" the size is 12 and `open` is 4, so 6 characters from position 5 give
    // "Colour". `ref` is written even when the lookup fails, so use it only after a true result.
    ref.cat = FindCategory(cats, text.mid(open + 1, text.size() - open - 2).trimmed());
    if (ref.cat < 0) return false;
    ref.item = FindItem(cats[ref.cat], text.left(open).trimmed());
    return ref.item >= 0;
}

// Every item the text can name: by its plain name, or qualified.
std::vector<ItemRef> Candidates(const Categories& cats, const QString& raw) {
    const QString text = raw.trimmed();
    std::vector<ItemRef> found;
    for (size_t c = 0; c < cats.size(); ++c) {
        // At most one plain match for each category, so two entries here mean that two categories
        // hold the name.
        const int j = FindItem(cats[c], text);
        if (j >= 0) found.push_back({static_cast<int>(c), j});
    }
    ItemRef q;
    // An item already found by its plain name must not be added again, or the name would seem to
    // have two meanings.
    if (Qualified(cats, text, q) &&
        std::none_of(found.begin(), found.end(), [&](ItemRef f) { return SameItem(f, q); }))
        found.push_back(q);
    return found;
}

// Reads one clue line; on failure `error` says what is wrong.
class ClueReader {
public:
    ClueReader(const Categories& cats, int line) : cats_(cats), line_(line) {}
    bool Read(const QString& text, Clue& clue);
    QString error;

private:
    bool Item(const QString& text, ItemRef& ref);
    bool Order(const QString& text, int& k);
    // Returns false so that callers can set the error and leave in one statement.
    bool Fail(const QString& what) {
        error = LineError(line_, what);
        return false;
    }
    const Categories& cats_;
    int line_;
};

bool ClueReader::Item(const QString& text, ItemRef& ref) {
    const std::vector<ItemRef> found = Candidates(cats_, text);
    if (found.empty()) return Fail(QStringLiteral("unknown item ") + Quoted(text.trimmed()));
    // The message names the first two categories and shows the way out, as in: "Green" is in
    // Colour and Team; write "Green (Colour)".
    if (found.size() > 1) {
        const Category& c = cats_[found[0].cat];
        return Fail(QStringLiteral("%1 is in %2 and %3; write \"%4 (%2)\"")
                        .arg(Quoted(text.trimmed()), c.Name, cats_[found[1].cat].Name,
                             c.Items[found[0].item]));
    }
    ref = found[0];
    return true;
}

bool ClueReader::Order(const QString& text, int& k) {
    k = FindCategory(cats_, text.trimmed());
    return k >= 0 || Fail(QStringLiteral("unknown category ") + Quoted(text.trimmed()));
}

// Tries the patterns from the most particular to the loosest, and the first match decides, with no
// way back if an item in it is unknown. The order matters: "A = B or C" also fits the plain "="
// pattern, which would look for an item called "B or C". On failure `clue` may be half filled.
bool ClueReader::Read(const QString& text, Clue& clue) {
    static const QRegularExpression allDifferent(QStringLiteral("^all different:(.*)$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pairs(QStringLiteral("^\\{([^;{}]*);([^;{}]*)\\}\\s*=\\s*"
                                                         "\\{([^;{}]*);([^;{}]*)\\}$"));
    static const QRegularExpression ifThen(QStringLiteral("^if (.*) = (.*) then (.*) = (.*)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ordered(QStringLiteral("^(.*) (<|>|next to) (.*) in (.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The amount is matched as any run without spaces, so that a wrong one such as "two" gets its
    // own message below instead of "not a clue".
    static const QRegularExpression apart(
        QStringLiteral("^(.*) = (.*) (\\+-|±|\\+|-) (\\S*) in (.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression either(QStringLiteral("^(.*) = (.*) or (.*)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression binary(QStringLiteral("^(.*) (!=|=) (.*)$"));

    clue = Clue();
    clue.line = line_;
    clue.text = text.trimmed();
    const QString& t = clue.text;
    QRegularExpressionMatch m;
    // Looks up the given groups of the current match and appends the items in that order, on which
    // the solver's rules depend. `m` is captured by reference, so each branch must have matched
    // before it calls this.
    auto items = [&](std::initializer_list<int> groups) {
        for (int g : groups) {
            clue.items.emplace_back();
            if (!Item(m.captured(g), clue.items.back())) return false;
        }
        return true;
    };
    if ((m = allDifferent.match(t)).hasMatch()) {
        clue.kind = ClueKind::AllDifferent;
        const QStringList names = m.captured(1).split(QLatin1Char(';'));
        // Splitting an empty text still gives one piece, so "all different:" with nothing after it
        // is caught here.
        if (names.size() < 2) return Fail(QStringLiteral("\"all different\" needs two items"));
        for (const QString& name : names) {
            clue.items.emplace_back();
            if (!Item(name, clue.items.back())) return false;
        }
        return true;
    }
    // No name may hold a brace, so a line that starts with one can only be a pairs clue and the
    // other patterns need not be tried.
    if (t.startsWith(QLatin1Char('{'))) {
        if (!(m = pairs.match(t)).hasMatch())
            return Fail(QStringLiteral("not a clue: ") + Quoted(t));
        clue.kind = ClueKind::Pairs;
        return items({1, 2, 3, 4});
    }
    if ((m = ifThen.match(t)).hasMatch()) {
        clue.kind = ClueKind::IfThen;
        return items({1, 2, 3, 4});
    }
    if ((m = ordered.match(t)).hasMatch()) {
        const QString op = m.captured(2);
        // "next to" is matched in any case, so it is left as the remaining choice rather than
        // compared.
        clue.kind = op == QLatin1String("<")   ? ClueKind::Before
                    : op == QLatin1String(">") ? ClueKind::After
                                               : ClueKind::NextTo;
        return items({1, 3}) && Order(m.captured(4), clue.order);
    }
    if ((m = apart.match(t)).hasMatch()) {
        const QString op = m.captured(3);
        // What remains is "+-" or "±", two spellings of the same clue.
        clue.kind = op == QLatin1String("+")   ? ClueKind::Plus
                    : op == QLatin1String("-") ? ClueKind::Minus
                                               : ClueKind::Apart;
        // Six digits at most keep the value within an int. Signs, fractions and an empty amount
        // are refused.
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
        if (!digits.match(m.captured(4)).hasMatch())
            return Fail(Quoted(m.captured(4)) + QStringLiteral(" is not a whole number"));
        clue.n = m.captured(4).toInt();
        return items({1, 2}) && Order(m.captured(5), clue.order);
    }
    if ((m = either.match(t)).hasMatch()) {
        clue.kind = ClueKind::Either;
        return items({1, 2, 3});
    }
    if ((m = binary.match(t)).hasMatch()) {
        clue.kind = m.captured(2) == QLatin1String("=") ? ClueKind::Same : ClueKind::Differ;
        return items({1, 3});
    }
    return Fail(QStringLiteral("not a clue: ") + Quoted(t));
}

bool Skipped(const QString& line) {
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#'));
}

// Why the categories cannot make a puzzle, or empty; `lines` says where each
// was read.
QString CategoryProblem(const Categories& cats, const std::vector<int>& lines) {
    for (size_t c = 0; c < cats.size(); ++c) {
        const Category& cat = cats[c];
        QString why = NameProblem(cat.Name, true);
        // The lookup gives the first category of that name, so another index than its own means an
        // earlier one has it: a second "Colour" at index 2 finds 0. Items are checked the same way
        // below.
        if (why.isEmpty() && FindCategory(cats, cat.Name) != static_cast<int>(c))
            why = QStringLiteral("category %1 is listed twice").arg(Quoted(cat.Name));
        for (size_t j = 0; j < cat.Items.size() && why.isEmpty(); ++j) {
            const QString& item = cat.Items[j];
            why = NameProblem(item, false);
            if (why.isEmpty() && FindItem(cat, item) != static_cast<int>(j))
                why = QStringLiteral("%1 is listed twice").arg(Quoted(item));
            // "x (Colour)" must only ever mean Colour's x.
            ItemRef r;
            // If Drink has "Tea", an item of Food called "Tea (Drink)" is refused, as a clue using
            // it could mean either one.
            if (why.isEmpty() && Qualified(cats, item, r) &&
                !SameItem(r, {static_cast<int>(c), static_cast<int>(j)}))
                why = QStringLiteral("%1 reads as %2 of %3")
                          .arg(Quoted(item), cats[r.cat].Items[r.item], cats[r.cat].Name);
        }
        // `lines` runs parallel to `cats`, so the two must be filled together.
        if (!why.isEmpty()) return LineError(lines[c], why);
    }
    return {};
}

} // namespace

// Compares what the clue says; its wording and line number may differ. Lists of different length
// are unequal, and the same items in another order are too.
bool SameClue(const Clue& a, const Clue& b) {
    return a.kind == b.kind && a.order == b.order && a.n == b.n &&
           std::equal(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(), SameItem);
}

// All or nothing: the first bad line empties the clues read so far and returns its error. Blank
// lines and "#" lines are passed over but still counted in the line numbers.
CluesResult ParseClues(const Categories& categories, const QStringList& lines,
                       int firstLineNumber) {
    CluesResult result;
    for (int i = 0; i < lines.size(); ++i) {
        if (Skipped(lines[i])) continue;
        ClueReader reader(categories, firstLineNumber + i);
        Clue clue;
        if (!reader.Read(lines[i], clue)) {
            result.clues.clear();
            result.error = reader.error;
            return result;
        }
        result.clues.push_back(clue);
    }
    return result;
}

PuzzleResult ParsePuzzle(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    PuzzleResult result;
    Categories& cats = result.puzzle.categories;
    std::vector<int> where;
    int i = 0;
    for (; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (Skipped(line)) continue;
        // Leaves `i` on the "Clues:" line, which the checks and the clue numbering below rely on.
        if (Same(line, QStringLiteral("Clues:"))) break;
        const int number = i + 1;
        if (!line.contains(QLatin1Char(':'))) {
            result.error = LineError(number, QStringLiteral("expected \"Category: item; item; "
                                                            "...\" or \"Clues:\""));
            return result;
        }
        // As many items as ";"-separated pieces, a closing ";" optional.
        QString items = line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
        if (items.endsWith(QLatin1Char(';'))) items.chop(1);
        // "Colour: red; blue; green" has two ";" and so M = 3. A line with nothing after the colon
        // gives M = 1, and its empty item is refused later by CategoryProblem.
        const int M = static_cast<int>(items.count(QLatin1Char(';'))) + 1;
        Category cat;
        int longest = 0;
        ParseCaseLine(line, M, cat, longest);
        cat.Name = cat.Name.trimmed();
        for (QString& item : cat.Items)
            item = item.trimmed();
        // Each category is held to the size of the first, so the pair grid can use one item count
        // throughout.
        if (!cats.empty() && M != static_cast<int>(cats[0].Items.size())) {
            result.error = LineError(number, QStringLiteral("%1 items, but line %2 has %3")
                                                 .arg(M)
                                                 .arg(where[0])
                                                 .arg(cats[0].Items.size()));
            return result;
        }
        // Checked before the category is added: with ten already read, the eleventh stops here.
        if (M > MaxItems || static_cast<int>(cats.size()) == MaxCategories) {
            result.error = LineError(number, QStringLiteral("at most %1 categories of %2 items")
                                                 .arg(MaxCategories)
                                                 .arg(MaxItems));
            return result;
        }
        cats.push_back(cat);
        where.push_back(number);
    }
    // The loop ran out without meeting "Clues:".
    if (i == lines.size()) {
        // A closing line break does not start another line.
        const int last =
            std::max(1, static_cast<int>(lines.size()) - (text.endsWith('\n') ? 1 : 0));
        result.error = LineError(last, QStringLiteral("no \"Clues:\" line"));
        return result;
    }
    if (cats.size() < 2) {
        result.error = LineError(i + 1, QStringLiteral("a puzzle needs two categories or more"));
        return result;
    }
    // Waits until all categories are read, because whether an item's name is clear depends on the
    // others, later ones included.
    result.error = CategoryProblem(cats, where);
    if (!result.ok()) return result;
    CluesResult clues = ParseClues(cats, lines.mid(i + 1), i + 2);
    result.puzzle.clues = clues.clues;
    result.error = clues.error;
    return result;
}

// Gives the plain name if it can mean only this item, otherwise adds the category: "Green" in both
// Colour and Team becomes "Green (Colour)".
QString QualifiedName(const Categories& categories, ItemRef ref) {
    const Category& cat = categories[ref.cat];
    const QString plain = cat.Items[ref.item];
    const std::vector<ItemRef> found = Candidates(categories, plain);
    if (found.size() == 1 && SameItem(found[0], ref)) return plain;
    return plain + QStringLiteral(" (") + cat.Name + QLatin1Char(')');
}
