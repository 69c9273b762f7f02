#pragma once
// The person's way's rules on one line of reasoning (private to the model):
// each clue weighed against the marks, two order clues weighed together,
// and everything but suppositions followed to a fixed point.

#include "WayWords.h"
#include "model/grid/Deduction.h"
#include "model/puzzle/OrderTable.h"
#include "model/puzzle/Puzzle.h"

#include <QStringList>
#include <QtAlgorithms>
#include <vector>

// What a step says: `subject` is (or is not) with `object`.
struct Statement {
    ItemRef subject, object;
    Mark mark = Mark::Blank;
};

// The marks of one line of reasoning, and whether they contradict.
struct WayState {
    Deduction d;
    bool clash = false;
    int clashCell = -1; // a cell that was wanted both ways, when known
};

// A flag for each clue, or for each pair of clues, kept as bits.
class Flags {
public:
    explicit Flags(size_t count = 0, bool set = false)
        : bits_((count + 63) / 64, set ? ~quint64(0) : 0) {}
    bool operator[](size_t i) const { return (bits_[i / 64] >> (i % 64)) & 1; }
    void clear(size_t i) { bits_[i / 64] &= ~(quint64(1) << (i % 64)); }
    // The lowest flag set, cleared; -1 when none is.
    int takeFirst() {
        for (size_t w = 0; w < bits_.size(); ++w)
            if (bits_[w]) {
                const int i = qCountTrailingZeroBits(bits_[w]);
                bits_[w] &= bits_[w] - 1;
                return static_cast<int>(w * 64) + i;
            }
        return -1;
    }
    // Sets those set in `row`, a row of a FlagRows made for as many.
    void add(const quint64* row) {
        for (size_t w = 0; w < bits_.size(); ++w)
            bits_[w] |= row[w];
    }

private:
    std::vector<quint64> bits_;
};

// Flags by row, a row for each item or line.
class FlagRows {
public:
    // Every flag of every row cleared.
    void reset(size_t rows, size_t count) {
        words_ = (count + 63) / 64;
        bits_.assign(rows * words_, 0);
    }
    void set(size_t row, size_t i) { bits_[row * words_ + i / 64] |= quint64(1) << (i % 64); }
    // Sets in `row` those set in `other`'s row `from`, made for as many.
    void add(size_t row, const FlagRows& other, size_t from) {
        for (size_t w = 0; w < words_; ++w)
            bits_[row * words_ + w] |= other.bits_[from * words_ + w];
    }
    const quint64* row(size_t r) const { return bits_.data() + r * words_; }

private:
    size_t words_ = 0;
    std::vector<quint64> bits_;
};

// Where a supposition leads: whether to a contradiction, and if not the
// marks it adds, in no particular order.
struct Reach {
    bool clash = false;
    std::vector<std::pair<int, Mark>> marks;
};

// What a rule put, in words: why, then the statements.
struct Said {
    QStringList because;
    std::vector<Statement> statements;
};

class WayRules {
public:
    explicit WayRules(const Puzzle& puzzle);
    // It points into its own tables.
    WayRules(const WayRules&) = delete;
    WayRules& operator=(const WayRules&) = delete;
    const Puzzle& puzzle() const { return p_; }
    const WayNames& names() const { return names_; }
    const PairGrid& grid() const { return grid_; }
    WayState start() const { return {Deduction(grid_)}; }

    static bool isFact(const Clue& c);
    static bool isOrder(const Clue& c);
    // Order clues on one category sharing an item, as clue index pairs.
    const std::vector<std::pair<int, int>>& pairs() const { return pairs_; }

    Mark at(const WayState& s, ItemRef x, ItemRef y) const {
        if (x.cat == y.cat) return x.item == y.item ? Mark::O : Mark::X;
        return s.d.mark(cell(x, y));
    }
    // The cell of two items of different categories.
    int cell(ItemRef x, ItemRef y) const {
        const int m = grid_.items(), b = blockOf_[x.cat * grid_.categories() + y.cat];
        return x.cat < y.cat ? (b * m + x.item) * m + y.item : (b * m + y.item) * m + x.item;
    }
    // Puts a mark; true when it is new. `said` (if given) gets it in words.
    bool put(WayState& s, ItemRef x, ItemRef y, Mark m, Said* said) const;
    // The clue against the marks; true when it put something.
    bool weigh(WayState& s, int clue, Said* said) const;
    // An order, distance or next-to clue's two items are different ones:
    // when neither is of the compared category nor of the other's, the X
    // between them, a fact read from the clue. True when it put it.
    bool implied(WayState& s, int clue, Said* said) const;
    // Two order clues on one category at once: the places of their items
    // that no choice satisfying both leaves.
    bool together(WayState& s, const std::pair<int, int>& pair, Said* said) const;
    // The grid's rules and every clue, alone and together, until nothing
    // more follows or the marks contradict. The marks before `from` (in
    // the order put) are settled already.
    void settle(WayState& s, size_t from) const;
    // Flags the clues and pairs reading a line that gained a mark at or
    // after `from`; returns where the marks end.
    size_t touch(const WayState& s, size_t from, Flags& clues, Flags& pairs) const;
    // Where an O at `cell` leads from `base`, settled: the marks settle()
    // would reach, worked out on each line's bits with neither reasons
    // nor order, for suppositions tried only to see whether they contradict.
    Reach reach(const WayState& base, int cell) const;

private:
    class Bits; // the world reach() works on
    // Flags the clues and pairs naming an item of a mark put at or after
    // `from`; returns where the marks end.
    size_t name(const WayState& s, size_t from, Flags& clues, Flags& pairs) const;
    std::vector<int> linesRead(const Clue& c) const;
    std::vector<int> linesRead(const std::pair<int, int>& pair) const;
    void places(const WayState& s, ItemRef x, int k, std::vector<char>& can) const;
    bool order(WayState& s, int clue, Said* said) const;
    bool oneOf(WayState& s, ItemRef x, ItemRef y, ItemRef z, Said* said) const;

    const Puzzle& p_;
    WayNames names_;
    PairGrid grid_;
    // By clue, for order clues: its table, a byte a pair of places since
    // the rules read it so often.
    std::vector<std::vector<char>> holds_;
    // The places of an order clue's two items while it is weighed; one
    // instance weighs one clue at a time.
    mutable std::vector<char> scratch_[2];
    mutable std::vector<char> scratchCan_, scratchSeen_; // the same for two clues together
    // By order clue, for grids of at most 64 items: for each place of its
    // first item, the places of the second it allows, then the same the
    // other way round.
    std::vector<std::vector<quint64>> allowed_;
    // By clue: whether it is an order clue that parts its two items, they
    // being of neither its category nor each other's (no place of one fits
    // the same place of the other: "= B + 0" parts nothing).
    std::vector<char> apart_;
    std::vector<std::pair<int, int>> pairs_;
    std::vector<int> blockOf_; // by category pair, as the grid numbers them
    // By cell: the clues and the pairs naming either of its items, and
    // those reading either of its lines.
    FlagRows cellClues_, cellPairs_, cellClueLines_, cellPairLines_;
};
