#pragma once
// Solutions found by a search of its own, for puzzles too large to try every
// assignment: the grid filled one cell (category, row) at a time, the cell
// with the fewest items left first, and each clue read from its words on
// what is known so far (true, false or not yet known). It shares nothing
// with the proof or the generator but the puzzle's types.
//
// It is the tests' one reading of a clue besides the model's clueHolds(),
// and stays apart from it on purpose: the proof, the generator and
// clueHolds() itself are checked against it, which a test reading clues by
// the model's own function could never do.

#include "model/puzzle/Puzzle.h"

#include <algorithm>
#include <cmath>
#include <vector>

class SearchOracle {
public:
    // perm[k][row]: the item of category k in the row of category 0's item.
    using Perm = std::vector<std::vector<int>>;

    // Only the clues whose `on` entry is true count; the clue `denied`, if
    // any, counts as its opposite.
    SearchOracle(const Puzzle& p, const std::vector<bool>& on, int denied = -1)
        : p_(p), on_(on), denied_(denied), N_(int(p.categories.size())),
          m_(int(p.categories[0].items.size())), at_(size_t(N_), std::vector<int>(size_t(m_), -1)),
          row_(at_), touches_(size_t(N_)), values_(size_t(N_)) {
        for (int k = 0; k < N_; ++k) {
            bool numbers = true;
            for (const QString& item : p.categories[k].items) {
                bool ok = false;
                item.toDouble(&ok);
                numbers = numbers && ok;
            }
            for (int i = 0; i < m_; ++i)
                values_[size_t(k)].push_back(numbers ? p.categories[k].items[i].toDouble() : i);
        }
        for (int i = 0; i < m_; ++i)
            at_[0][i] = row_[0][i] = i;
        for (int c = 0; c < int(p.clues.size()); ++c) {
            if (!on[size_t(c)] && c != denied) continue;
            std::vector<bool> seen(size_t(N_), false);
            for (ItemRef r : p.clues[c].items)
                seen[size_t(r.cat)] = true;
            if (p.clues[c].order >= 0) seen[size_t(p.clues[c].order)] = true;
            for (int k = 0; k < N_; ++k)
                if (seen[size_t(k)]) touches_[size_t(k)].push_back(c);
        }
    }

    // For kept() alone: no clue counts.
    explicit SearchOracle(const Puzzle& p) : SearchOracle(p, std::vector<bool>(p.clues.size())) {}

    // Up to `limit` solutions.
    std::vector<Perm> find(int limit) {
        limit_ = limit;
        found_.clear();
        // A clue false before anything is placed (its items all of the
        // first category) is never looked at again.
        for (int c = 0; c < int(p_.clues.size()); ++c)
            if (on_[size_t(c)] && counted(c) == No) return found_;
        search();
        return found_;
    }

    // Whether a whole assignment keeps the clue, by the same reading of its
    // words as the search: with every cell filled, none is left open.
    bool keeps(const Perm& perm, const Clue& clue) {
        fill(perm);
        const bool kept = holds(clue) == Yes;
        empty();
        return kept;
    }
    // The same for each of `clues`.
    std::vector<bool> kept(const Perm& perm, const std::vector<Clue>& clues) {
        fill(perm);
        std::vector<bool> kept;
        for (const Clue& c : clues)
            kept.push_back(holds(c) == Yes);
        empty();
        return kept;
    }
    // Whether it keeps every clue that counts.
    bool keepsAll(const Perm& perm) {
        fill(perm);
        bool all = true;
        for (int c = 0; c < int(p_.clues.size()) && all; ++c)
            all = !on_[size_t(c)] || counted(c) == Yes;
        empty();
        return all;
    }

private:
    enum Truth { No, Yes, Open };
    static Truth negated(Truth t) { return t == Open ? Open : t == Yes ? No : Yes; }
    static Truth both(Truth a, Truth b) {
        return a == No || b == No ? No : a == Open || b == Open ? Open : Yes;
    }
    static Truth either(Truth a, Truth b) { return negated(both(negated(a), negated(b))); }

    // Whether x and y share a row, as far as the cells filled tell.
    Truth with(ItemRef x, ItemRef y) const {
        if (x.cat == y.cat) return x.item == y.item ? Yes : No;
        const int rx = row_[x.cat][x.item], ry = row_[y.cat][y.item];
        if (rx >= 0 && ry >= 0) return rx == ry ? Yes : No;
        if (rx >= 0 && at_[y.cat][rx] >= 0) return No; // x's row holds another of y's category
        if (ry >= 0 && at_[x.cat][ry] >= 0) return No;
        return Open;
    }
    // x's place in the list of category k, or -1 while not known.
    int place(ItemRef x, int k) const {
        if (x.cat == k) return x.item;
        const int r = row_[x.cat][x.item];
        return r < 0 ? -1 : at_[k][r];
    }
    // The value a place stands for: the number written, else the place.
    double value(int k, int place) const { return values_[size_t(k)][size_t(place)]; }
    Truth holds(const Clue& c) const {
        const std::vector<ItemRef>& r = c.items;
        switch (c.kind) {
        case ClueKind::Same:
            return with(r[0], r[1]);
        case ClueKind::Differ:
            return negated(with(r[0], r[1]));
        case ClueKind::Either:
            return either(with(r[0], r[1]), with(r[0], r[2]));
        case ClueKind::AllDifferent: {
            Truth t = Yes;
            for (size_t x = 0; x < r.size(); ++x)
                for (size_t y = x + 1; y < r.size(); ++y)
                    t = both(t, negated(with(r[x], r[y])));
            return t;
        }
        case ClueKind::Pairs:
            return either(both(with(r[0], r[2]), with(r[1], r[3])),
                          both(with(r[0], r[3]), with(r[1], r[2])));
        case ClueKind::IfThen:
            return either(negated(with(r[0], r[1])), with(r[2], r[3]));
        default:
            break;
        }
        // The places each may still take; false when no pair of them fits.
        const unsigned as = places(r[0], c.order), bs = places(r[1], c.order);
        bool some = false;
        for (int a = 0; a < m_ && !some; ++a)
            for (int b = 0; b < m_ && !some; ++b)
                some = (as >> a & 1u) && (bs >> b & 1u) && orderFits(c, a, b);
        if (!some) return No;
        return (as & (as - 1)) == 0 && (bs & (bs - 1)) == 0 ? Yes : Open;
    }

    bool orderFits(const Clue& c, int a, int b) const {
        const double d = value(c.order, a) - value(c.order, b);
        switch (c.kind) {
        case ClueKind::Before:
            return a < b;
        case ClueKind::After:
            return a > b;
        case ClueKind::NextTo:
            return std::abs(a - b) == 1;
        case ClueKind::Plus:
            return std::fabs(d - c.n) < 1e-9;
        case ClueKind::Minus:
            return std::fabs(d + c.n) < 1e-9;
        case ClueKind::Apart:
            return std::fabs(std::fabs(d) - c.n) < 1e-9;
        default:
            return false;
        }
    }

    // As bits, the places of K that x may still have: its own when known;
    // else those whose row is open, or open for x's category.
    unsigned places(ItemRef x, int k) const {
        const int known = place(x, k);
        if (known >= 0) return 1u << known;
        const int rx = row_[x.cat][x.item];
        unsigned bits = 0;
        for (int i = 0; i < m_; ++i) {
            const int ri = row_[k][i];
            const bool open = rx >= 0 ? ri < 0 : ri < 0 || at_[x.cat][ri] < 0;
            if (open) bits |= 1u << i;
        }
        return bits;
    }

    Truth counted(int c) const {
        const Truth t = holds(p_.clues[size_t(c)]);
        return c == denied_ ? negated(t) : t;
    }

    void fill(const Perm& perm) {
        for (int k = 1; k < N_; ++k)
            for (int r = 0; r < m_; ++r)
                put(k, r, perm[k][r]);
    }
    // Back to nothing placed but the first category.
    void empty() {
        for (int k = 1; k < N_; ++k) {
            std::fill(at_[k].begin(), at_[k].end(), -1);
            std::fill(row_[k].begin(), row_[k].end(), -1);
        }
    }
    void put(int k, int r, int item) {
        at_[k][r] = item;
        row_[k][item] = item < 0 ? -1 : r;
    }
    // Whether item may go in row r of category k: no clue false then. Only
    // the clues that name the item or an item of row r can change.
    bool fits(int k, int r, int item) {
        put(k, r, item);
        bool fits = true;
        for (size_t i = 0; i < touches_[k].size() && fits; ++i) {
            const int c = touches_[k][i];
            bool affected = p_.clues[size_t(c)].order == k;
            for (ItemRef x : p_.clues[size_t(c)].items)
                affected = affected || (x.cat == k && x.item == item) || row_[x.cat][x.item] == r;
            fits = !affected || counted(c) != No;
        }
        at_[k][r] = -1;
        row_[k][item] = -1;
        return fits;
    }

    void search() {
        if (int(found_.size()) >= limit_) return;
        int bestK = -1, bestR = -1;
        std::vector<int> best, items;
        // The cell with the fewest items left; one with a single item ends the look.
        for (int k = 1; k < N_ && best.size() != 1; ++k)
            for (int r = 0; r < m_ && best.size() != 1; ++r) {
                if (at_[k][r] >= 0) continue;
                items.clear();
                for (int item = 0; item < m_; ++item)
                    if (row_[k][item] < 0 && fits(k, r, item)) items.push_back(item);
                if (items.empty()) return;
                if (bestK < 0 || items.size() < best.size()) bestK = k, bestR = r, best = items;
            }
        if (bestK < 0) { // every cell filled, and no clue false
            found_.push_back(at_);
            return;
        }
        for (int item : best) {
            put(bestK, bestR, item);
            search();
            at_[bestK][bestR] = -1;
            row_[bestK][item] = -1;
        }
    }

    const Puzzle& p_;
    std::vector<bool> on_;
    int denied_;
    int N_, m_;
    Perm at_, row_;                         // row_[k][item]: its row, or -1
    std::vector<std::vector<int>> touches_; // per category, the clues that read it
    std::vector<std::vector<double>> values_;
    int limit_ = 2;
    std::vector<Perm> found_;
};
