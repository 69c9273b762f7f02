/*
 * Solves a puzzle by repeating simple rules and writes down each step that adds marks, with its
 * words and strength. The grid's own rules run until they give nothing; then clues are tried in
 * turn until one adds a mark, and the grid gets its turn again. Marks live in one Deduction that
 * clue rules and grid rules share, so each builds on what the other found. The loop ends at a
 * clash or when no clue adds anything, and the strongest rule used sets the difficulty.
 */
#include "PersonsWay.h"

#include "Deduction.h"
#include "MarkWords.h"
#include "OrderTable.h"

#include <algorithm>

namespace {

// Good for one run: marks, steps and the clash flag pile up in the members and are not reset. It
// holds a reference to the puzzle, which must outlive it. d_ is built from grid_, so grid_ has to
// stay declared first.
class Solver {
public:
    explicit Solver(const Puzzle& p)
        : p_(p), grid_(static_cast<int>(p.categories.size()),
                       static_cast<int>(p.categories[0].Items.size())),
          d_(grid_), orders_(p) {}
    PersonsWay Run();

private:
    // The cell of two items, or -1 when they share a category.
    int Cell(ItemRef x, ItemRef y) const { return x.cat == y.cat ? -1 : grid_.indexOf(x, y); }
    // Two items of one category have a fixed relation: an item is with itself and with no other.
    // Clue rules can thus ask about any two items without checking their categories first.
    Mark At(ItemRef x, ItemRef y) const {
        if (x.cat == y.cat) return x.item == y.item ? Mark::O : Mark::X;
        return d_.mark(Cell(x, y));
    }
    void Put(ItemRef x, ItemRef y, Mark m, const QString& why);
    bool ApplyClue(int c);
    void Order(const Clue& c, const QString& why);
    bool GridStep();

    const Puzzle& p_;
    PairGrid grid_;
    Deduction d_;
    OrderTables orders_;
    int added_ = 0;
    std::vector<std::pair<int, Mark>> put_; // what this step put
    QStringList words_;                     // what this step put, in words
    // Once set it stays set, and Run stops at its next check.
    bool clash_ = false;
    PersonsWay way_;
};

void Solver::Put(ItemRef x, ItemRef y, Mark m, const QString& why) {
    const int cell = Cell(x, y);
    if (cell < 0) {
        // There is no cell to write here, so the clue either agrees with the fixed relation or
        // contradicts it.
        if (At(x, y) != m) clash_ = true;
        return;
    }
    const Deduction::Put r = d_.putNote(cell, m, why);
    // Only a mark that is new counts. One that was already there leaves added_ alone, which is how
    // ApplyClue knows that a clue had nothing more to give.
    if (r == Deduction::Put::Added) {
        ++added_;
        put_.emplace_back(cell, m);
        words_ << QualifiedName(p_.categories, x) +
                      (m == Mark::O ? QStringLiteral(" is with ")
                                    : QStringLiteral(" is not with ")) +
                      QualifiedName(p_.categories, y);
    }
    if (r == Deduction::Put::Clash) clash_ = true;
}

// Where A (or B) may still be in K: the places of K not crossed out for it.
void Solver::Order(const Clue& c, const QString& why) {
    const int M = grid_.items();
    // A table of M * M entries: the row is the place of items[0], the column that of items[1].
    // With M = 4, places 1 and 2 are looked up at 1 * 4 + 2 = 6.
    const std::vector<bool>& holds = orders_.Holds(c);
    std::vector<bool> can[2];
    for (int s = 0; s < 2; ++s)
        for (int a = 0; a < M; ++a)
            can[s].push_back(At(c.items[s], {c.order, a}) != Mark::X);
    // Works from the `can` lists taken above, so what is crossed out for A is not yet seen for B;
    // a later round picks that up. With M = 3 and a table that holds only for a < b, A loses place
    // 2 and B loses place 0.
    for (int s = 0; s < 2; ++s)
        for (int a = 0; a < M; ++a) {
            if (!can[s][a]) continue;
            bool partner = false; // a place for the other one that fits
            for (int b = 0; b < M && !partner; ++b)
                partner = can[1 - s][b] && (s == 0 ? holds[a * M + b] : holds[b * M + a]);
            if (!partner) Put(c.items[s], {c.order, a}, Mark::X, why);
        }
}

bool Solver::ApplyClue(int index) {
    const Clue& c = p_.clues[index];
    const std::vector<ItemRef>& r = c.items;
    const QString why = QStringLiteral("clue %1 (%2)").arg(index + 1).arg(c.text);
    added_ = 0;
    put_.clear();
    words_.clear();
    Strength strength = Strength::Reasoned;
    switch (c.kind) {
    case ClueKind::Same:
        Put(r[0], r[1], Mark::O, why), strength = Strength::Facts;
        break;
    case ClueKind::Differ:
        Put(r[0], r[1], Mark::X, why), strength = Strength::Facts;
        break;
    case ClueKind::AllDifferent:
        for (size_t x = 0; x < r.size(); ++x)
            for (size_t y = x + 1; y < r.size(); ++y)
                Put(r[x], r[y], Mark::X, why);
        strength = Strength::Facts;
        break;
    case ClueKind::Either:
        // Crossed out with one means with the other. If both are crossed out, this Put meets an X
        // and reports the clash.
        if (At(r[0], r[1]) == Mark::X) Put(r[0], r[2], Mark::O, why);
        if (At(r[0], r[2]) == Mark::X) Put(r[0], r[1], Mark::O, why);
        if (r[1].cat == r[2].cat && r[1].cat != r[0].cat) // A is one of the two: not the rest
            for (int j = 0; j < grid_.items(); ++j)
                if (j != r[1].item && j != r[2].item) Put(r[0], {r[1].cat, j}, Mark::X, why);
        break;
    case ClueKind::Pairs:
        // 1 - s swaps items 0 and 1, and 5 - t swaps 2 and 3. So an O for items 0 and 2 puts an O
        // for 1 and 3, while an X there puts an O for 0 and 3.
        for (int s = 0; s < 2; ++s)
            for (int t = 2; t < 4; ++t) {
                // s with t means the other with the other; s not with t, the swap.
                if (At(r[s], r[t]) == Mark::O) Put(r[1 - s], r[5 - t], Mark::O, why);
                if (At(r[s], r[t]) == Mark::X) Put(r[s], r[5 - t], Mark::O, why);
            }
        // With both partners in one category, neither of the first two can be with a third item of
        // it: with partners 1 and 3 of five, places 0, 2 and 4 are crossed out.
        if (r[2].cat == r[3].cat)
            for (int s = 0; s < 2; ++s)
                for (int j = 0; j < grid_.items(); ++j)
                    if (r[s].cat != r[2].cat && j != r[2].item && j != r[3].item)
                        Put(r[s], {r[2].cat, j}, Mark::X, why);
        break;
    case ClueKind::IfThen:
        if (At(r[0], r[1]) == Mark::O) Put(r[2], r[3], Mark::O, why);
        // The same rule read backwards: if the second part is false, the first must be too. A
        // false first part or a true second part tells nothing.
        if (At(r[2], r[3]) == Mark::X) Put(r[0], r[1], Mark::X, why);
        break;
    default:
        Order(c, why);
    }
    if (added_ == 0) return false;
    way_.steps.push_back({why + QStringLiteral(": ") + words_.join(QStringLiteral("; ")),
                          {index},
                          strength,
                          added_,
                          put_});
    // Relies on the enumerators being declared from weakest to strongest.
    way_.strongest = std::max(way_.strongest, strength);
    return true;
}

// One round of the grid's rules, told by the first mark it found.
bool Solver::GridStep() {
    const Progress progress = Propagate(d_, AutoLevel::AcrossBlocks, Until::OneStep);
    if (!progress.clashes.empty()) clash_ = true;
    if (progress.added.empty()) return false;
    const int first = progress.added.front();
    QString text = QStringLiteral("grid: ") + DescribeReason(d_, p_.categories, first);
    // The closing full stop goes so that the count can follow: four marks in one round read "...,
    // and 3 mark(s) more".
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (progress.added.size() > 1)
        text += QStringLiteral(", and %1 mark(s) more").arg(progress.added.size() - 1);
    std::vector<std::pair<int, Mark>> put;
    for (int cell : progress.added)
        put.emplace_back(cell, d_.mark(cell));
    way_.steps.push_back(
        {text, {}, Strength::Grid, static_cast<int>(progress.added.size()), std::move(put)});
    way_.strongest = std::max(way_.strongest, Strength::Grid);
    return true;
}

PersonsWay Solver::Run() {
    // Plain facts first, as a person reads them straight into the grid; the
    // clues that need weighing only when those and the grid give nothing.
    std::vector<int> order;
    for (int pass = 0; pass < 2; ++pass)
        for (int c = 0; c < static_cast<int>(p_.clues.size()); ++c) {
            const ClueKind k = p_.clues[c].kind;
            const bool fact =
                k == ClueKind::Same || k == ClueKind::Differ || k == ClueKind::AllDifferent;
            // The first pass takes the facts, the second the rest, each in the puzzle's order: an
            // Either, a Same and a Differ clue give 1, 2, 0.
            if (fact == (pass == 0)) order.push_back(c);
        }
    for (;;) {
        while (!clash_ && GridStep()) {
        }
        bool any = false;
        // Stops at the first clue that adds a mark, so the grid's cheaper rules run before the
        // next clue is weighed. Each further round needs a new mark, and the cells are finite, so
        // the loop ends.
        for (size_t i = 0; i < order.size() && !any && !clash_; ++i)
            any = ApplyClue(order[i]);
        if (!any || clash_) break;
    }
    way_.contradiction = clash_;
    way_.solved = !clash_;
    for (int line = 0; line < grid_.lineCount() && way_.solved; ++line)
        way_.solved = d_.os(line) == 1;
    // A contradiction lands here as well; way_.contradiction tells the two cases apart.
    if (!way_.solved)
        way_.difficulty = QStringLiteral("needs guessing");
    else if (way_.strongest == Strength::Reasoned)
        way_.difficulty = QStringLiteral("hard");
    else if (way_.strongest == Strength::Grid)
        way_.difficulty = QStringLiteral("medium");
    else
        way_.difficulty = QStringLiteral("easy");
    return way_;
}

} // namespace

PersonsWay SolveByRules(const Puzzle& puzzle) {
    // The constructor reads categories[0], so this check must come first. The empty result is
    // neither solved nor a contradiction, and its difficulty is empty.
    if (puzzle.categories.size() < 2 || puzzle.categories[0].Items.empty()) return {};
    return Solver(puzzle).Run();
}
