/*
 * Builds a random puzzle around a hidden answer and writes puzzles out as facts. The answer is
 * fixed first; clues true of it are then drawn in batches until the proof finds one solution,
 * after which redundant clues go one at a time, with a new proof after each. Every random choice
 * comes from the caller's generator, which both the answer and the clues advance, so the order of
 * the draws shapes the puzzle. The facts name categories, items and clues by their index.
 */
#include "PuzzleMaker.h"

#include "model/proof/Proof.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws clues that are true of `at`. It holds the puzzle by reference, and order() reads its
// categories, so these must be filled before the first draw.
struct Maker {
    Puzzle& p;
    QRandomGenerator& rng;
    int N, m;
    Solution at; // at[k][row]: the item of k in that row; row = item of category 0

    // Each list in `at` is a permutation of the items, so the search always finds x, and its
    // position is the row.
    int rowOf(ItemRef x) const {
        const std::vector<int>& k = at[x.cat];
        return int(std::find(k.begin(), k.end(), x.item) - k.begin());
    }
    ItemRef any() { return {int(rng.bounded(N)), int(rng.bounded(m))}; }
    // Draws from one category fewer and steps over `notCat`: with N = 4 and notCat = 1, the draws
    // 0, 1, 2 become 0, 2, 3. Needs at least two categories.
    ItemRef inRow(int row, int notCat) {
        int k = int(rng.bounded(N - 1));
        if (k >= notCat) ++k;
        return {k, at[k][row]};
    }
    // Draws until both category and row differ from x's, so it ends only with at least two
    // categories and two items in each.
    ItemRef otherRow(ItemRef x) {
        for (;;) {
            const ItemRef y = any();
            if (y.cat != x.cat && rowOf(y) != rowOf(x)) return y;
        }
    }
    // Compares two items by their places in the category c.order. A false return can leave c half
    // filled, so the caller must start again with a fresh clue.
    bool order(Clue& c) {
        // Three draws in four take the last category, the numbered one; the rest take any, the
        // last included.
        c.order = rng.bounded(4) ? N - 1 : int(rng.bounded(N));
        const ItemRef a = any(), b = otherRow(a);
        if (a.cat == c.order || b.cat == c.order) return false;
        c.items = {a, b};
        // a and b stand in different rows, so u and v always differ and "not before" does mean
        // "after".
        const int u = at[c.order][rowOf(a)], v = at[c.order][rowOf(b)];
        const Category& k = p.categories[c.order];
        // Numbers are compared by value, other categories by place. With 1990, 1992, 1994, 1996
        // and u = 3, v = 1, d is 4, though the places are only 2 apart.
        const double d = isNumeric(k) ? k.items[u].toDouble() - k.items[v].toDouble() : u - v;
        switch (rng.bounded(4)) {
        case 0:
            c.kind = u < v ? ClueKind::Before : ClueKind::After;
            return true;
        case 1:
            c.kind = ClueKind::NextTo;
            return std::abs(u - v) == 1;
        case 2:
            c.kind = d > 0 ? ClueKind::Plus : ClueKind::Minus;
            c.n = int(std::fabs(d));
            return true;
        default:
            c.kind = ClueKind::Apart;
            c.n = int(std::fabs(d));
            return true;
        }
    }
    // A clue that holds on the answer, or false to try again.
    bool next(Clue& c) {
        const ItemRef a = any();
        const int row = rowOf(a);
        // Draws 9 to 11 fall to the default, so a comparison is tried three times in twelve.
        switch (rng.bounded(12)) {
        case 0:
            c.kind = ClueKind::Same;
            c.items = {a, inRow(row, a.cat)};
            return rng.bounded(3) == 0; // strong; seldom
        case 1:
        case 2:
        case 3:
            c.kind = ClueKind::Differ;
            c.items = {a, otherRow(a)};
            return true;
        case 4:
        case 5: {
            c.kind = ClueKind::Either;
            // b shares a's row and `other` does not, so exactly one of the two is right. They must
            // come from different categories, and the swap keeps the right one from always
            // standing first.
            ItemRef b = inRow(row, a.cat), other = otherRow(a);
            if (other.cat == b.cat) return false;
            if (rng.bounded(2)) std::swap(b, other);
            c.items = {a, b, other};
            return true;
        }
        case 6: {
            c.kind = ClueKind::AllDifferent;
            c.items = {a};
            std::vector<int> rows{row};
            // An item whose row is already taken is drawn again, so this ends only with three or
            // more items a category. Two of the three may share a category.
            while (c.items.size() < 3) {
                const ItemRef x = any();
                if (std::count(rows.begin(), rows.end(), rowOf(x))) continue;
                rows.push_back(rowOf(x));
                c.items.push_back(x);
            }
            return true;
        }
        case 7: {
            c.kind = ClueKind::Pairs;
            const ItemRef b = otherRow(a);
            // x goes with a and y with b; after the swap the clue no longer tells which belongs to
            // which.
            ItemRef x = inRow(row, a.cat), y = inRow(rowOf(b), b.cat);
            if (rng.bounded(2)) std::swap(x, y);
            c.items = {a, b, x, y};
            return true;
        }
        case 8: {
            c.kind = ClueKind::IfThen;
            // Both halves are true together or false together, so the implication holds on the
            // answer either way.
            const bool holds = rng.bounded(2);
            const ItemRef b = holds ? inRow(row, a.cat) : otherRow(a);
            const ItemRef x = any();
            const ItemRef y = holds ? inRow(rowOf(x), x.cat) : otherRow(x);
            c.items = {a, b, x, y};
            return true;
        }
        default:
            return order(c);
        }
    }
};

} // namespace

Puzzle minimalPuzzle(int categories, int items, QRandomGenerator& rng) {
    Puzzle p;
    for (int k = 0; k < categories; ++k) {
        Category c{QStringLiteral("Cat%1").arg(k), {}};
        // The last category's numbers go up by two, so a difference in value there is twice the
        // difference in place.
        for (int j = 0; j < items; ++j)
            c.items.push_back(k == categories - 1
                                  ? QString::number(1990 + 2 * j)
                                  : QStringLiteral("%1%2").arg(QChar('a' + k)).arg(j + 1));
        p.categories.push_back(c);
    }
    Maker m{p, rng, categories, items, {}};
    m.at.assign(size_t(categories), std::vector<int>(size_t(items)));
    for (std::vector<int>& k : m.at) {
        for (int i = 0; i < items; ++i)
            k[i] = i;
        // Category 0 keeps its items in order, which is what lets a row be named by its item;
        // shuffling the others against it is enough to reach any answer.
        if (&k != &m.at[0]) std::shuffle(k.begin(), k.end(), rng);
    }
    Proof proof;
    do {
        // Failed draws and duplicates don't count, so each proof sees four new clues.
        for (int added = 0; added < 4;) {
            Clue c;
            if (!m.next(c)) continue;
            if (std::any_of(p.clues.begin(), p.clues.end(),
                            [&](const Clue& d) { return sameClue(c, d); }))
                continue;
            c.text = clueText(p.categories, c);
            p.clues.push_back(c);
            ++added;
        }
        proof = prove(p);
    } while (proof.verdict != Verdict::One);
    // Only one clue goes per proof: of two clues that each make the other needless, both are
    // listed but only one can go. The erase also shifts the indices in `redundant`, so the old
    // list can't be used again.
    while (!proof.redundant.empty()) {
        p.clues.erase(p.clues.begin() + proof.redundant[rng.bounded(int(proof.redundant.size()))]);
        proof = prove(p);
    }
    return p;
}

QByteArray aspFacts(const Puzzle& p) {
    QByteArray out;
    // An item becomes two arguments, so a Same clue on item 1 of category 0 and item 3 of category
    // 2 reads same(0,1,2,3).
    const auto item = [](ItemRef x) {
        return QByteArray::number(x.cat) + ',' + QByteArray::number(x.item);
    };
    const auto fact = [&](const char* name, std::initializer_list<QByteArray> args) {
        out += name;
        out += '(';
        out += QByteArrayList(args).join(',');
        out += ").\n";
    };
    // The base is the category most compared, as in the proof.
    std::vector<int> uses(p.categories.size(), 0);
    for (const Clue& c : p.clues)
        if (c.order >= 0) ++uses[size_t(c.order)];
    // The first of equal counts wins, so a puzzle with no comparing clue gets base(0).
    fact("base",
         {QByteArray::number(int(std::max_element(uses.begin(), uses.end()) - uses.begin()))});
    for (size_t k = 0; k < p.categories.size(); ++k) {
        fact("cat", {QByteArray::number(int(k))});
        for (size_t i = 0; i < p.categories[k].items.size(); ++i)
            fact("item", {QByteArray::number(int(k)), QByteArray::number(int(i))});
    }
    for (size_t n = 0; n < p.clues.size(); ++n) {
        const Clue& c = p.clues[n];
        const std::vector<ItemRef>& r = c.items;
        const QByteArray id = QByteArray::number(int(n));
        switch (c.kind) {
        case ClueKind::Same:
            fact("same", {item(r[0]), item(r[1])});
            break;
        case ClueKind::Differ:
            fact("differ", {item(r[0]), item(r[1])});
            break;
        case ClueKind::Either:
            fact("either", {item(r[0]), item(r[1]), item(r[2])});
            break;
        // Spelled out as pairs: three items give three differ facts.
        case ClueKind::AllDifferent:
            for (size_t x = 0; x < r.size(); ++x)
                for (size_t y = x + 1; y < r.size(); ++y)
                    fact("differ", {item(r[x]), item(r[y])});
            break;
        case ClueKind::Pairs:
            fact("pairs", {item(r[0]), item(r[1]), item(r[2]), item(r[3])});
            break;
        case ClueKind::IfThen:
            fact("ifthen", {id, item(r[0]), item(r[1]), item(r[2]), item(r[3])});
            break;
        // All comparing kinds share one form: the order fact names the items and the category, and
        // the ok facts list the pairs of places that satisfy the clue. The id ties them together.
        // With 8 items, 64 pairs are tried.
        default: {
            fact("order", {id, item(r[0]), item(r[1]), QByteArray::number(c.order)});
            const int m = int(p.categories[c.order].items.size());
            for (int u = 0; u < m; ++u)
                for (int v = 0; v < m; ++v)
                    if (orderHolds(p, c, u, v))
                        fact("ok", {id, QByteArray::number(u), QByteArray::number(v)});
        }
        }
    }
    return out;
}
