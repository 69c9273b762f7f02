// The person's way's rules: the grid's marks put, the facts, either, pairs
// and if clues weighed, and everything followed to a fixed point. Order and
// distance clues are weighed in OrderClues.cpp.

#include "WayRules.h"

#include "WayWords.h"

#include <algorithm>

WayRules::WayRules(const Puzzle& puzzle)
    : p_(puzzle), names_(puzzle.categories),
      grid_(static_cast<int>(puzzle.categories.size()),
            static_cast<int>(puzzle.categories[0].items.size())) {
    const int n = grid_.categories();
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            blockOf_.push_back(a == b ? -1 : grid_.block(std::min(a, b), std::max(a, b)));
    const std::vector<Clue>& clues = p_.clues;
    for (size_t i = 0; i < clues.size(); ++i)
        for (size_t j = i + 1; j < clues.size(); ++j) {
            if (!isOrder(clues[i]) || !isOrder(clues[j]) || clues[i].order != clues[j].order)
                continue;
            bool shared = false;
            for (const ItemRef& a : clues[i].items)
                for (const ItemRef& b : clues[j].items)
                    shared = shared || sameItem(a, b);
            if (shared) pairs_.emplace_back(static_cast<int>(i), static_cast<int>(j));
        }
    OrderTables orders(puzzle);
    const int m = grid_.items();
    for (const Clue& c : clues) {
        holds_.emplace_back();
        allowed_.emplace_back();
        apart_.push_back(0);
        if (!isOrder(c)) continue;
        const std::vector<bool>& holds = orders.holds(c);
        holds_.back().assign(holds.begin(), holds.end());
        const int ka = c.items[0].cat, kb = c.items[1].cat;
        bool parts = ka != kb && ka != c.order && kb != c.order;
        for (int t = 0; t < m && parts; ++t)
            parts = !holds[size_t(t * m + t)];
        apart_.back() = parts;
        if (m > 64) continue;
        std::vector<quint64>& allowed = allowed_.back();
        allowed.assign(size_t(2 * m), 0);
        for (int a = 0; a < m; ++a)
            for (int b = 0; b < m; ++b)
                if (holds[size_t(a * m + b)]) {
                    allowed[size_t(a)] |= quint64(1) << b;
                    allowed[size_t(m + b)] |= quint64(1) << a;
                }
    }
    const size_t items = static_cast<size_t>(grid_.categories() * m);
    const size_t lines = static_cast<size_t>(grid_.lineCount());
    // By item (category * items + item) and by line first, then by cell.
    FlagRows itemClues, itemPairs, lineClues, linePairs;
    itemClues.reset(items, clues.size());
    lineClues.reset(lines, clues.size());
    itemPairs.reset(items, pairs_.size());
    linePairs.reset(lines, pairs_.size());
    for (size_t c = 0; c < clues.size(); ++c) {
        for (const ItemRef& x : clues[c].items)
            itemClues.set(static_cast<size_t>(x.cat * m + x.item), c);
        for (const int line : linesRead(clues[c]))
            lineClues.set(static_cast<size_t>(line), c);
    }
    for (size_t i = 0; i < pairs_.size(); ++i) {
        for (const int clue : {pairs_[i].first, pairs_[i].second})
            for (const ItemRef& x : clues[clue].items)
                itemPairs.set(static_cast<size_t>(x.cat * m + x.item), i);
        for (const int line : linesRead(pairs_[i]))
            linePairs.set(static_cast<size_t>(line), i);
    }
    const size_t cells = static_cast<size_t>(grid_.cellCount());
    cellClues_.reset(cells, clues.size());
    cellPairs_.reset(cells, pairs_.size());
    cellClueLines_.reset(cells, clues.size());
    cellPairLines_.reset(cells, pairs_.size());
    for (size_t cell = 0; cell < cells; ++cell) {
        const PairCell c = grid_.cellAt(static_cast<int>(cell));
        for (const int item : {c.catA * m + c.itemA, c.catB * m + c.itemB}) {
            cellClues_.add(cell, itemClues, static_cast<size_t>(item));
            cellPairs_.add(cell, itemPairs, static_cast<size_t>(item));
        }
        for (const int line :
             {grid_.rowOf(static_cast<int>(cell)), grid_.columnOf(static_cast<int>(cell))}) {
            cellClueLines_.add(cell, lineClues, static_cast<size_t>(line));
            cellPairLines_.add(cell, linePairs, static_cast<size_t>(line));
        }
    }
}

// The lines holding the cells weighing the clue reads (and so those it
// puts marks on): while they keep their marks, it gives nothing new.
std::vector<int> WayRules::linesRead(const Clue& c) const {
    std::vector<int> lines;
    const auto cellOf = [&](ItemRef x, ItemRef y) {
        if (x.cat != y.cat) lines.push_back(grid_.lineOf(x, y.cat));
    };
    const auto allOf = [&](ItemRef x) {
        for (int k = 0; k < grid_.categories(); ++k)
            if (k != x.cat) lines.push_back(grid_.lineOf(x, k));
    };
    const std::vector<ItemRef>& r = c.items;
    switch (c.kind) {
    case ClueKind::Same:
    case ClueKind::Differ:
        cellOf(r[0], r[1]);
        break;
    case ClueKind::AllDifferent:
        for (size_t x = 0; x < r.size(); ++x)
            for (size_t y = x + 1; y < r.size(); ++y)
                cellOf(r[x], r[y]);
        break;
    case ClueKind::Either:
    case ClueKind::Pairs:
        for (const ItemRef& x : r)
            allOf(x);
        break;
    case ClueKind::IfThen:
        cellOf(r[0], r[1]);
        cellOf(r[2], r[3]);
        break;
    default:
        for (const ItemRef& x : r)
            if (x.cat != c.order) lines.push_back(grid_.lineOf(x, c.order));
        if (apart_[size_t(&c - p_.clues.data())]) cellOf(r[0], r[1]);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

bool WayRules::isFact(const Clue& c) {
    return c.kind == ClueKind::Same || c.kind == ClueKind::Differ ||
           c.kind == ClueKind::AllDifferent;
}

bool WayRules::put(WayState& s, ItemRef x, ItemRef y, Mark m, Said* said) const {
    if (x.cat == y.cat) {
        if (at(s, x, y) != m) s.clash = true;
        return false;
    }
    const int c = cell(x, y);
    const Deduction::Put r = s.d.put(c, m);
    if (r == Deduction::Put::Clash) {
        s.clash = true;
        s.clashCell = c;
    }
    if (r != Deduction::Put::Added) return false;
    if (said) said->statements.push_back({x, y, m});
    return true;
}

// x is with y or with z: without one, it is the other; what neither of
// them is with, x is not with either.
bool WayRules::oneOf(WayState& s, ItemRef x, ItemRef y, ItemRef z, Said* said) const {
    bool any = false;
    // Each conclusion with the marks it comes from; of an item of x's own
    // category, that it is not x, goes without saying.
    const auto because = [&](const QString& why) {
        if (said && !said->because.contains(why)) said->because << why;
    };
    const auto without = [&](ItemRef out, ItemRef other) {
        if (at(s, x, out) != Mark::X || !put(s, x, other, Mark::O, said)) return;
        any = true;
        if (said && out.cat != x.cat) because(markWords(names_(x), names_(out), Mark::X));
    };
    without(y, z);
    without(z, y);
    const int M = grid_.items();
    QStringList neither, yOut, zOut, bothIn;
    // A line without an X of y's or z's, or without a blank of x's, gives nothing.
    const auto noX = [&](ItemRef v, int k) {
        return v.cat != k && s.d.xs(grid_.lineOf(v, k)) == 0;
    };
    for (int k = 0; k < grid_.categories(); ++k) {
        if (k == x.cat || noX(y, k) || noX(z, k)) continue;
        const int xLine = grid_.lineOf(x, k);
        if (s.d.xs(xLine) + s.d.os(xLine) == M) continue;
        // Each line read cell by cell; an item of k itself is with itself alone.
        const auto line = [&](ItemRef v, int& first, int& stride) {
            if (v.cat == k) return;
            first = cell(v, {k, 0});
            stride = v.cat < k ? 1 : M;
        };
        int xFirst = 0, xStride = 0, yFirst = 0, yStride = 0, zFirst = 0, zStride = 0;
        line(x, xFirst, xStride);
        line(y, yFirst, yStride);
        line(z, zFirst, zStride);
        const auto markOf = [&](ItemRef v, int first, int stride, int j) {
            if (v.cat == k) return v.item == j ? Mark::O : Mark::X;
            return s.d.mark(first + j * stride);
        };
        // Only where both y and z are out can x be put out.
        const auto out = [&](ItemRef v) {
            return v.cat == k ? ~(quint64(1) << v.item) : s.d.xBits(grid_.lineOf(v, k));
        };
        // What x was put out of, by whose marks it rests on: an item of k is
        // out of every other place of k, so only the other one's count, and
        // with both of k the clue alone says it.
        QStringList& outs = y.cat == k ? (z.cat == k ? bothIn : zOut) : z.cat == k ? yOut : neither;
        s.d.forEachPlace(out(y) & out(z) & ~(s.d.oBits(xLine) | s.d.xBits(xLine)), [&](int j) {
            if (j < M && s.d.mark(xFirst + j * xStride) == Mark::Blank &&
                markOf(y, yFirst, yStride, j) == Mark::X &&
                markOf(z, zFirst, zStride, j) == Mark::X && put(s, x, {k, j}, Mark::X, said)) {
                any = true;
                if (said) outs << names_({k, j});
            }
        });
    }
    const auto notWith = [&](ItemRef v, const QStringList& outs) {
        if (!outs.isEmpty())
            because(markWords(names_(v), listWords(outs, QStringLiteral("or")), Mark::X));
    };
    if (sameItem(y, z))
        notWith(y, neither);
    else if (!neither.isEmpty())
        because(QStringLiteral("neither %1 nor %2 is with %3")
                    .arg(names_(y), names_(z), listWords(neither, QStringLiteral("or"))));
    notWith(y, yOut);
    notWith(z, zOut);
    return any;
}

bool WayRules::weigh(WayState& s, int index, Said* said) const {
    const Clue& c = p_.clues[index];
    const std::vector<ItemRef>& r = c.items;
    bool any = false;
    auto mark = [&](ItemRef x, ItemRef y, Mark m) { any = put(s, x, y, m, said) || any; };
    switch (c.kind) {
    case ClueKind::Same:
        mark(r[0], r[1], Mark::O);
        break;
    case ClueKind::Differ:
        mark(r[0], r[1], Mark::X);
        break;
    case ClueKind::AllDifferent:
        for (size_t x = 0; x < r.size(); ++x)
            for (size_t y = x + 1; y < r.size(); ++y)
                mark(r[x], r[y], Mark::X);
        break;
    case ClueKind::Either:
        any = oneOf(s, r[0], r[1], r[2], said);
        break;
    case ClueKind::Pairs:
        // Each of the four is with one of the other pair.
        for (int a = 0; a < 2; ++a) {
            any = oneOf(s, r[a], r[2], r[3], said) || any;
            any = oneOf(s, r[2 + a], r[0], r[1], said) || any;
        }
        break;
    case ClueKind::IfThen:
        if (at(s, r[0], r[1]) == Mark::O) mark(r[2], r[3], Mark::O);
        if (at(s, r[2], r[3]) == Mark::X) mark(r[0], r[1], Mark::X);
        break;
    default:
        any = order(s, index, said);
    }
    return any;
}

// The clues whose items gained a mark are weighed again, round by round:
// the rest would find what they found before. Of those, one none of whose
// lines changed since it was last weighed would find nothing, and is passed
// over; the rounds, and so the order of the marks, stay the same.
void WayRules::settle(WayState& s, size_t from) const {
    Flags named(p_.clues.size()), pairNamed(pairs_.size());
    Flags changed(p_.clues.size()), pairChanged(pairs_.size());
    size_t seen = from, read = from;
    for (;;) {
        const Progress progress = propagate(s.d, AutoLevel::AcrossBlocks, Until::FirstClash);
        if (!progress.clashes.empty()) {
            s.clash = true;
            s.clashCell = progress.clashes.front().cell;
        }
        if (s.clash) return;
        seen = name(s, seen, named, pairNamed);
        bool any = false;
        for (size_t c = 0; c < p_.clues.size() && !s.clash; ++c)
            if (named[c]) {
                named.clear(c);
                if (read < s.d.order().size()) read = touch(s, read, changed, pairChanged);
                if (!changed[c]) continue;
                changed.clear(c);
                any = weigh(s, static_cast<int>(c), nullptr) || any;
            }
        for (size_t i = 0; i < pairs_.size() && !any && !s.clash; ++i)
            if (pairNamed[i]) {
                pairNamed.clear(i);
                if (read < s.d.order().size()) read = touch(s, read, changed, pairChanged);
                if (!pairChanged[i]) continue;
                pairChanged.clear(i);
                any = together(s, pairs_[i], nullptr);
            }
        if (!any || s.clash) return;
    }
}

size_t WayRules::name(const WayState& s, size_t from, Flags& clues, Flags& pairs) const {
    const std::vector<int>& order = s.d.order();
    for (; from < order.size(); ++from) {
        clues.add(cellClues_.row(static_cast<size_t>(order[from])));
        pairs.add(cellPairs_.row(static_cast<size_t>(order[from])));
    }
    return from;
}

size_t WayRules::touch(const WayState& s, size_t from, Flags& clues, Flags& pairs) const {
    const std::vector<int>& order = s.d.order();
    for (; from < order.size(); ++from) {
        clues.add(cellClueLines_.row(static_cast<size_t>(order[from])));
        pairs.add(cellPairLines_.row(static_cast<size_t>(order[from])));
    }
    return from;
}
