// Suppositions followed on bits: each line's O and X marks as one word, the
// rules of settle() as word operations. The rules only ever add marks and
// reach the same marks in whatever order they meet them, so this world
// ends where settle() ends; only the order and the reasons are not kept.

#include "WayRules.h"

#include <algorithm>

class WayRules::Bits {
public:
    Bits(const WayRules& r, const Deduction& base)
        : r_(r), g_(r.grid_), m_(g_.items()),
          full_(m_ == 64 ? ~quint64(0) : (quint64(1) << m_) - 1), clues_(r.p_.clues.size()),
          pairs_(r.pairs_.size()), o_(base.oBits()), x_(base.xBits()),
          oCategories_(base.oCategories()) {}

    Reach run(int cell) {
        set(cell, Mark::O);
        for (size_t next = 0; !clash_;) {
            if (next < queue_.size()) {
                grid(queue_[next++]);
                continue;
            }
            if (const int c = clues_.takeFirst(); c >= 0) {
                weigh(c);
                continue;
            }
            if (const int p = pairs_.takeFirst(); p >= 0) {
                together(r_.pairs_[size_t(p)]);
                continue;
            }
            break;
        }
        Reach reach;
        reach.clash = clash_;
        if (clash_) return reach;
        reach.marks.reserve(queue_.size());
        for (const int c : queue_)
            reach.marks.emplace_back(
                c, o_[size_t(g_.rowOf(c))] & bit(g_.cellAt(c).itemB) ? Mark::O : Mark::X);
        return reach;
    }

private:
    static quint64 bit(int t) { return quint64(1) << t; }
    template <class F> static void forEach(quint64 bits, F f) {
        for (; bits; bits &= bits - 1)
            f(qCountTrailingZeroBits(bits));
    }
    int line(ItemRef x, int across) const { return g_.lineOf(x, across); }

    Mark at(ItemRef x, ItemRef y) const {
        if (x.cat == y.cat) return x.item == y.item ? Mark::O : Mark::X;
        const int l = line(x, y.cat);
        return o_[size_t(l)] & bit(y.item)   ? Mark::O
               : x_[size_t(l)] & bit(y.item) ? Mark::X
                                             : Mark::Blank;
    }
    // Where x may be in category k.
    quint64 places(ItemRef x, int k) const {
        return x.cat == k ? bit(x.item) : full_ & ~x_[size_t(line(x, k))];
    }

    void set(int cell, Mark mark) {
        if (clash_) return;
        const PairCell c = g_.cellAt(cell);
        const size_t row = size_t(g_.rowOf(cell)), column = size_t(g_.columnOf(cell));
        std::vector<quint64>& mine = mark == Mark::O ? o_ : x_;
        const std::vector<quint64>& other = mark == Mark::O ? x_ : o_;
        if (other[row] & bit(c.itemB)) {
            clash_ = true;
            return;
        }
        if (mine[row] & bit(c.itemB)) return;
        mine[row] |= bit(c.itemB);
        mine[column] |= bit(c.itemA);
        if (mark == Mark::O) {
            oCategories_[size_t(c.catA * m_ + c.itemA)] |= bit(c.catB);
            oCategories_[size_t(c.catB * m_ + c.itemB)] |= bit(c.catA);
        }
        queue_.push_back(cell);
        clues_.add(r_.cellClueLines_.row(size_t(cell)));
        pairs_.add(r_.cellPairLines_.row(size_t(cell)));
    }
    // At place t of the line.
    void setOn(int l, int t, Mark mark) { set(g_.lineFirst(l) + t * g_.lineStride(l), mark); }
    void put(ItemRef x, ItemRef y, Mark mark) {
        if (x.cat == y.cat) {
            if (at(x, y) != mark) clash_ = true;
            return;
        }
        setOn(line(x, y.cat), y.item, mark);
    }

    // The grid's rules on a mark, as Deduction's propagate() applies them.
    void grid(int cell) {
        const PairCell c = g_.cellAt(cell);
        const ItemRef x{c.catA, c.itemA}, y{c.catB, c.itemB};
        const int row = g_.rowOf(cell), column = g_.columnOf(cell);
        const int *xLines = g_.linesOf(x), *yLines = g_.linesOf(y);
        if (o_[size_t(row)] & bit(y.item)) {
            // The rest of its row and column is out.
            forEach(full_ & ~bit(y.item) & ~x_[size_t(row)],
                    [&](int t) { setOn(row, t, Mark::X); });
            forEach(full_ & ~bit(x.item) & ~x_[size_t(column)],
                    [&](int t) { setOn(column, t, Mark::X); });
            // x and y go together: each has what the other has.
            for (int z = 0; z < g_.categories(); ++z) {
                if (z == x.cat || z == y.cat) continue;
                const int xl = xLines[z], yl = yLines[z];
                share(xl, yl);
                share(yl, xl);
            }
            return;
        }
        lastOpen(row);
        lastOpen(column);
        // x is not with y: what one of them is with, the other is not; that
        // is, in the categories where one of them has its O.
        const quint64 zs = (oCategories_[size_t(x.cat * m_ + x.item)] |
                            oCategories_[size_t(y.cat * m_ + y.item)]) &
                           ~(bit(x.cat) | bit(y.cat));
        forEach(zs, [&](int z) {
            const int xl = xLines[z], yl = yLines[z];
            forEach(o_[size_t(xl)] & ~x_[size_t(yl)], [&](int t) { setOn(yl, t, Mark::X); });
            forEach(o_[size_t(yl)] & ~x_[size_t(xl)], [&](int t) { setOn(xl, t, Mark::X); });
        });
    }
    void share(int from, int to) {
        forEach(o_[size_t(from)] & ~o_[size_t(to)], [&](int t) { setOn(to, t, Mark::O); });
        forEach(x_[size_t(from)] & ~x_[size_t(to)], [&](int t) { setOn(to, t, Mark::X); });
    }
    // A line all out contradicts; a line with one place left has its O there.
    void lastOpen(int l) {
        const quint64 open = full_ & ~x_[size_t(l)];
        if (!open)
            clash_ = true;
        else if (!(open & (open - 1)) && !o_[size_t(l)])
            setOn(l, qCountTrailingZeroBits(open), Mark::O);
    }

    void weigh(int index) {
        const Clue& c = r_.p_.clues[size_t(index)];
        const std::vector<ItemRef>& r = c.items;
        switch (c.kind) {
        case ClueKind::Same:
            put(r[0], r[1], Mark::O);
            break;
        case ClueKind::Differ:
            put(r[0], r[1], Mark::X);
            break;
        case ClueKind::AllDifferent:
            for (size_t a = 0; a < r.size(); ++a)
                for (size_t b = a + 1; b < r.size(); ++b)
                    put(r[a], r[b], Mark::X);
            break;
        case ClueKind::Either:
            oneOf(r[0], r[1], r[2]);
            break;
        case ClueKind::Pairs:
            for (int a = 0; a < 2; ++a) {
                oneOf(r[a], r[2], r[3]);
                oneOf(r[2 + a], r[0], r[1]);
            }
            break;
        case ClueKind::IfThen:
            if (at(r[0], r[1]) == Mark::O) put(r[2], r[3], Mark::O);
            if (at(r[2], r[3]) == Mark::X) put(r[0], r[1], Mark::X);
            break;
        default:
            order(index);
        }
    }

    // x is with y or with z.
    void oneOf(ItemRef x, ItemRef y, ItemRef z) {
        if (at(x, y) == Mark::X) put(x, z, Mark::O);
        if (at(x, z) == Mark::X) put(x, y, Mark::O);
        const auto out = [&](ItemRef v, int k) {
            return v.cat == k ? full_ & ~bit(v.item) : x_[size_t(line(v, k))];
        };
        for (int k = 0; k < g_.categories(); ++k) {
            if (k == x.cat) continue;
            const int xl = line(x, k);
            forEach(out(y, k) & out(z, k) & full_ & ~(o_[size_t(xl)] | x_[size_t(xl)]),
                    [&](int t) { setOn(xl, t, Mark::X); });
        }
    }

    // A place of one item with no place of the other that fits is out.
    void order(int index) {
        const Clue& c = r_.p_.clues[size_t(index)];
        const std::vector<quint64>& allowed = r_.allowed_[size_t(index)];
        const ItemRef a = c.items[0], b = c.items[1];
        if (r_.apart_[size_t(index)]) put(a, b, Mark::X);
        const quint64 can[2] = {places(a, c.order), places(b, c.order)};
        forEach(can[0], [&](int t) {
            if (!(allowed[size_t(t)] & can[1])) put(a, {c.order, t}, Mark::X);
        });
        forEach(can[1], [&](int t) {
            if (!(allowed[size_t(m_ + t)] & can[0])) put(b, {c.order, t}, Mark::X);
        });
    }

    // Two order clues on one category at once: every choice of places for
    // their items; a place no choice uses is out.
    void together(const std::pair<int, int>& pair) {
        const Clue& c1 = r_.p_.clues[size_t(pair.first)];
        const Clue& c2 = r_.p_.clues[size_t(pair.second)];
        const int k = c1.order;
        ItemRef items[4];
        int n = 0, slot[4];
        const ItemRef all[4] = {c1.items[0], c1.items[1], c2.items[0], c2.items[1]};
        for (int i = 0; i < 4; ++i) {
            slot[i] =
                int(std::find_if(items, items + n, [&](ItemRef x) { return sameItem(x, all[i]); }) -
                    items);
            if (slot[i] == n) items[n++] = all[i];
        }
        quint64 can[4] = {}, seen[4] = {};
        Mark between[4][4];
        for (int i = 0; i < n; ++i) {
            can[i] = places(items[i], k);
            for (int j = 0; j < n; ++j)
                between[i][j] = at(items[i], items[j]);
        }
        const std::vector<quint64>& h1 = r_.allowed_[size_t(pair.first)];
        const std::vector<quint64>& h2 = r_.allowed_[size_t(pair.second)];
        int place[4] = {0, 0, 0, 0};
        const int ready1 = std::max(slot[0], slot[1]), ready2 = std::max(slot[2], slot[3]);
        const auto choose = [&](const auto& self, int i) -> void {
            if (i > 0 && ready1 == i - 1 && !(h1[size_t(place[slot[0]])] & bit(place[slot[1]])))
                return;
            if (i > 0 && ready2 == i - 1 && !(h2[size_t(place[slot[2]])] & bit(place[slot[3]])))
                return;
            if (i >= n) {
                for (int j = 0; j < n; ++j)
                    seen[j] |= bit(place[j]);
                return;
            }
            // Where the marks between them allow it, beside the items placed.
            quint64 open = can[i];
            for (int j = 0; j < i; ++j)
                open &= between[i][j] == Mark::O   ? bit(place[j])
                        : between[i][j] == Mark::X ? ~bit(place[j])
                                                   : ~quint64(0);
            forEach(open, [&](int a) {
                place[i] = a;
                self(self, i + 1);
            });
        };
        choose(choose, 0);
        for (int i = 0; i < n; ++i)
            forEach(can[i] & ~seen[i], [&](int a) { put(items[i], {k, a}, Mark::X); });
    }

    const WayRules& r_;
    const PairGrid& g_;
    const int m_;
    const quint64 full_;
    Flags clues_, pairs_;              // those reading a line that changed since weighed
    std::vector<quint64> o_, x_;       // by line, as Deduction keeps them
    std::vector<quint64> oCategories_; // by item: where it has its O
    std::vector<int> queue_;           // cells put, for the grid's rules in turn
    bool clash_ = false;
};

Reach WayRules::reach(const WayState& base, int cell) const {
    // The bits cover a category of up to 64 items; one item a category has
    // a rule of its own. Those are followed as settle() follows them.
    if (grid_.items() > 64 || grid_.items() < 2 || grid_.categories() > 64) {
        WayState t{base.d.withoutReasons(), base.clash, base.clashCell};
        t.d.put(cell, Mark::O);
        settle(t, base.d.order().size());
        Reach reach{t.clash, {}};
        if (!t.clash)
            for (size_t i = base.d.order().size(); i < t.d.order().size(); ++i)
                reach.marks.emplace_back(t.d.order()[i], t.d.mark(t.d.order()[i]));
        return reach;
    }
    return Bits(*this, base.d).run(cell);
}
