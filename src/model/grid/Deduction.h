#pragma once
// What is known about every pair cell, and why: the marks put from outside
// (the user's, or a solver's clues) and the ones the grid rules work out
// from them, each with the cells it rests on.
//
// Use: make a Deduction on a PairGrid, put() the known marks (Rule::Given,
// or putNote() for a rule of your own with its words), then propagate() to
// let the grid rules follow. propagate() remembers how far it got, so putting
// more marks and propagating again only works through what is new; a rule
// of your own can run between calls, reading mark() and putting notes.
// Every mark stays once put: to try a guess, work on a copy.
// describeReason() and describeConflict() (MarkWords.h) put it in words.
//
// The grid rules:
//   in blocks  - an O crosses out the rest of its row and column (CrossedOut);
//                a line whose other cells are all X gets its O (OnlyInRow /
//                OnlyInColumn);
//   across     - O(a,b) and O(b,c) give O(a,c); O(a,b) and X(b,c) give
//                X(a,c) (Chain).

#include "MarkGrid.h"

#include <QString>
#include <QtAlgorithms>
#include <utility>
#include <vector>

enum class Rule : quint8 {
    Given,        // put from outside, resting on nothing
    CrossedOut,   // X: from[0] is an O in the same row or column
    OnlyInRow,    // O: the rest of its row is X
    OnlyInColumn, // O: the rest of its column is X
    Chain,        // from[0] is an O sharing an item with this cell; from[1]
                  // links from[0]'s other item to this cell's other item
    Note,         // a caller's rule; its words are in the note
};

struct Derivation {
    Rule rule = Rule::Given;
    int from[2] = {-1, -1};
    int note = -1; // Rule::Note: index into the notes
};

// A rule wanted `wanted` at `cell`, which holds the opposite: the marks
// contradict each other. The cell keeps its mark.
struct Clash {
    int cell = -1;
    Mark wanted = Mark::Blank;
    Derivation why;
};

class Deduction {
public:
    enum class Put { Added, Known, Clash };

    Deduction() = default;
    explicit Deduction(const PairGrid& grid);
    // Everything blank again, keeping the grid (and the memory).
    void reset();
    // A copy that keeps no reasons, from here on or before: derivation()
    // and noteText() are not to be asked of it. Cheaper to make and to mark,
    // for a line of reasoning read only for its marks.
    Deduction withoutReasons() const;

    const PairGrid& grid() const { return grid_; }
    Mark mark(int cell) const { return marks_[cell]; }
    const Derivation& derivation(int cell) const { return why_[cell]; }
    // For Rule::Note marks; empty for the others.
    QString noteText(int cell) const;
    // Every marked cell, in the order it was put.
    const std::vector<int>& order() const { return order_; }
    int os(int line) const { return os_[line]; }
    int xs(int line) const { return xs_[line]; }
    // The line's O and X marks as bits by place (bit t for the line's
    // t-th cell), kept on grids of at most 64 items and 64 categories; 0 on
    // wider ones.
    quint64 oBits(int line) const { return bits_ ? oBits_[line] : 0; }
    quint64 xBits(int line) const { return bits_ ? xBits_[line] : 0; }
    // Every line's, by line; empty on wider grids.
    const std::vector<quint64>& oBits() const { return oBits_; }
    const std::vector<quint64>& xBits() const { return xBits_; }
    // By item (category * items + item), as bits: the categories where it
    // has an O. Empty on grids too wide for bits.
    const std::vector<quint64>& oCategories() const { return oCategories_; }
    // Calls f(t) for each place t set in `places`, lowest first; on a grid
    // too wide for bits, for every place. For rules that pass over the
    // places the bits show they would leave alone.
    template <class F> void forEachPlace(quint64 places, F f) const {
        if (!bits_) {
            for (int t = 0; t < grid_.items(); ++t)
                f(t);
            return;
        }
        for (; places; places &= places - 1)
            f(qCountTrailingZeroBits(places));
    }
    // Calls f(cell) for each O of the line; without looking when there is
    // one or none, which is nearly always.
    template <class F> void forEachO(int line, F f) const {
        if (os_[line] == 1) return f(lastO_[line]);
        if (os_[line] == 0) return;
        for (int t = 0, c = grid_.lineFirst(line); t < grid_.items();
             ++t, c += grid_.lineStride(line))
            if (marks_[c] == Mark::O) f(c);
    }

    // Puts `mark` (X or O) at a blank cell: Added. The same mark already
    // there: Known, and the first reason stays. The opposite: Clash, nothing
    // changes.
    Put put(int cell, Mark mark, const Derivation& why = {});
    // A mark of the caller's own rule, with its words.
    Put putNote(int cell, Mark mark, const QString& text);
    // `known`, cells and their marks that the rules worked out before from
    // the first `at` marks put, join those as worked through already (with
    // no reasons kept); the marks put after `at` wait to be worked through
    // again. False, changing nothing, when one of `known` contradicts a mark.
    bool resume(size_t at, const std::vector<std::pair<int, Mark>>& known);

private:
    friend struct Propagation;
    void count(int cell, Mark mark);

    PairGrid grid_;
    std::vector<Mark> marks_;
    std::vector<Derivation> why_;
    std::vector<int> order_;
    std::vector<int> os_, xs_; // per line
    std::vector<int> lastO_;   // per line: the O put there last
    bool bits_ = false;
    std::vector<quint64> oBits_, xBits_; // per line, when bits_
    std::vector<quint64> oCategories_;   // per item, when bits_
    std::vector<QString> notes_;
    // How far the rules have worked through order_.
    size_t inBlocksDone_ = 0, acrossDone_ = 0;
    bool singleItemsDone_ = false;
};

// What one propagate() call did: the marks it added, in the order found (each
// one's reason is in the Deduction), and the contradictions it met (one
// may be met more than once).
struct Progress {
    std::vector<int> added;
    std::vector<Clash> clashes;
};

enum class Until {
    FixedPoint,
    // Works through earlier marks until one of them gives something new,
    // and stops after it: "Bob is with Betty" and all it crosses out at once.
    OneStep,
    FirstClash,
};

// Applies the rules of `level` (in-block rules before across-block ones).
Progress propagate(Deduction& d, AutoLevel level, Until until = Until::FixedPoint);

// A state the marks can never reach in a solution, found by looking at the
// marks alone, however they came.
struct Conflict {
    enum Kind : quint8 {
        TwoInLine, // cells: the O cells of one line
        LineAllX,  // cells: the whole line
        Triangle,  // cells: two O sharing an item, then the mark that denies
                   // their other items go together: an X between them, or
                   // an O from one of them to another item of the third
                   // category. The first O and that mark share an item.
    };
    Kind kind = TwoInLine;
    std::vector<int> cells;
    int line = -1; // the line kinds
};
// Those nearest the given marks come first.
std::vector<Conflict> findConflicts(const Deduction& d);
