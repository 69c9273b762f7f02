#include "PersonsWay.h"

#include "WayRules.h"
#include "WayWords.h"
#include "model/proof/Proof.h"

#include <algorithm>

namespace {

// Past this many marks a trial's chain is told by its count.
constexpr int ChainShown = 6;

// Cells to suppose an O on, handed out best first. Usually only the first
// few are wanted, so they are picked a few at a time, each time in one pass
// over those not yet handed out, rather than all put in order.
class Candidates {
public:
    void add(int tried, int left, int cell) {
        keys_.push_back((quint64(tried + 1) << 42) | (quint64(left) << 21) | quint64(cell));
    }
    void reserve(size_t n) { keys_.reserve(n); }
    // The next cell, or -1.
    int next() {
        if (at_ == count_) pick();
        if (at_ == count_) return -1;
        last_ = few_[at_++];
        started_ = true;
        return static_cast<int>(last_ & ((quint64(1) << 21) - 1));
    }

private:
    static constexpr int Few = 16;
    // The Few least keys after the last handed out, least first. No two
    // keys are the same: each holds its cell.
    void pick() {
        count_ = at_ = 0;
        for (const quint64 key : keys_) {
            if (started_ && key <= last_) continue;
            if (count_ == Few && key >= few_[Few - 1]) continue;
            int i = count_ < Few ? count_++ : Few - 1;
            for (; i > 0 && few_[i - 1] > key; --i)
                few_[i] = few_[i - 1];
            few_[i] = key;
        }
    }

    std::vector<quint64> keys_;
    quint64 few_[Few] = {};
    int count_ = 0, at_ = 0;
    quint64 last_ = 0;
    bool started_ = false;
};

// Where a supposition led without a contradiction: the marks it added to
// the first `at` marks of its line of reasoning. A line only gains marks,
// so supposed again later it leads at least as far, and only what the line
// gained since needs following.
struct Followed {
    size_t at = 0;
    bool known = false;
    std::vector<std::pair<int, Mark>> marks;
};

class Ladder {
public:
    Ladder(const Puzzle& p, SolutionSource only, StepWords words)
        : words_(words == StepWords::Said), rules_(p), s_(rules_.start()), weighed_(p.clues.size()),
          tried_(static_cast<size_t>(rules_.grid().cellCount()), -1), stale_(p.clues.size(), true),
          pairStale_(rules_.pairs().size(), true), followed_(tried_.size()),
          seen_(tried_.size(), Mark::Blank), only_(std::move(only)) {}
    PersonsWay run();

private:
    // Whether the puzzle has one solution, asked the first time it matters.
    bool unique() {
        if (only_) {
            if (const Solution* solution = only_())
                truth_ = solutionMarks(rules_.grid(), *solution);
            only_ = nullptr;
        }
        return !truth_.empty();
    }
    const WayNames& names() const { return rules_.names(); }
    QString clueWords(int c) const {
        return QStringLiteral("clue %1 (%2)").arg(clueNumber(size_t(c))).arg(rules_.puzzle().clues[c].text);
    }
    // The words f() makes, or none when the way is not put in words.
    template <class F> QString say(F f) const { return words_ ? f() : QString(); }
    Said* said(Said& s) const { return words_ ? &s : nullptr; }
    // Marks the clues and pairs whose items gained a mark since last time.
    void touch();
    bool facts();
    bool grid(AutoLevel level, Technique t);
    bool alone();
    bool together();
    bool trial();
    void add(Technique t, QString text, std::vector<int> clues, size_t from);
    Candidates candidates(const WayState& s, const std::vector<int>& tried) const;
    // A copy of `base` with an O at `cell`, and what follows from it (the
    // marks alone: their reasons are never put in words).
    WayState suppose(const WayState& base, int cell) const;
    // Whether what `base` gained since `f` was followed may take it to a
    // contradiction; if not, `f` is brought up to `base`.
    bool leads(const WayState& base, Followed& f) const;
    // A cell whose O leads `base` to a contradiction (that world in
    // `found`), or -1. `tried`: by cell, when it last led nowhere;
    // `followed`, where it led then.
    int findTrial(const WayState& base, std::vector<int>& tried, std::vector<Followed>& followed,
                  WayState* found) const;
    QString chain(const WayState& s, size_t from, int skip) const;
    QString contradiction(const WayState& s) const;

    const bool words_;
    WayRules rules_;
    WayState s_;
    std::vector<int> weighed_; // per clue: how many steps it gave
    std::vector<int> tried_;   // per cell: when a supposition there last led nowhere
    // Per clue and per pair: whether new marks on its items may let it give
    // more; one that gave nothing gives nothing again until they change.
    Flags stale_, pairStale_;
    size_t touched_ = 0; // how far touch() has read the marks' order
    // The one solution's marks, when known: an O it holds, supposed, can
    // never lead to a contradiction, so trials need not try it.
    std::vector<Mark> truth_;
    std::vector<Followed> followed_; // per cell: where its supposition led, by tried_
    mutable std::vector<Mark> seen_; // per cell, blank between uses
    SolutionSource only_;            // until asked
    PersonsWay way_;
};

// A step from the marks put since `from`.
void Ladder::add(Technique t, QString text, std::vector<int> clues, size_t from) {
    Step step{std::move(text), std::move(clues), t, 0, {}};
    const std::vector<int>& order = s_.d.order();
    for (size_t i = from; i < order.size(); ++i)
        step.put.emplace_back(order[i], s_.d.mark(order[i]));
    step.marks = static_cast<int>(step.put.size());
    way_.steps.push_back(std::move(step));
    ++way_.uses[static_cast<int>(t)];
}

void Ladder::touch() {
    touched_ = rules_.touch(s_, touched_, stale_, pairStale_);
}

// A clue read straight into the grid, or the difference of an order
// clue's two items.
bool Ladder::facts() {
    touch();
    for (int c = 0; c < static_cast<int>(rules_.puzzle().clues.size()); ++c) {
        const size_t from = s_.d.order().size();
        Said s;
        if (rules_.implied(s_, c, said(s))) {
            add(Technique::Facts,
                say([&] { return clueWords(c) + QStringLiteral(": ") + saidWords(names(), s); }),
                {c}, from);
            return true;
        }
        if (!stale_[c] || !WayRules::isFact(rules_.puzzle().clues[c])) continue;
        if (!rules_.weigh(s_, c, said(s))) {
            stale_.clear(c);
            continue;
        }
        add(Technique::Facts,
            say([&] { return clueWords(c) + QStringLiteral(": ") + saidWords(names(), s); }), {c},
            from);
        return true;
    }
    return false;
}

bool Ladder::grid(AutoLevel level, Technique t) {
    const size_t from = s_.d.order().size();
    const Progress progress = propagate(s_.d, level, Until::OneStep);
    if (!progress.clashes.empty()) {
        s_.clash = true;
        s_.clashCell = progress.clashes.front().cell;
    }
    if (progress.added.empty()) return false;
    add(t, say([&] { return QStringLiteral("grid: ") + gridWords(s_.d, names(), progress.added); }),
        {}, from);
    return true;
}

bool Ladder::alone() {
    touch();
    for (int c = 0; c < static_cast<int>(rules_.puzzle().clues.size()); ++c) {
        const Clue& clue = rules_.puzzle().clues[c];
        if (!stale_[c] || WayRules::isFact(clue)) continue;
        const size_t from = s_.d.order().size();
        Said s;
        if (!rules_.weigh(s_, c, said(s))) {
            stale_.clear(c);
            continue;
        }
        // An order clue narrowing again works on places other steps narrowed.
        const Technique t =
            WayRules::isOrder(clue) && weighed_[c] > 0 ? Technique::Ranges : Technique::ClueAlone;
        ++weighed_[c];
        add(t, say([&] { return clueWords(c) + QStringLiteral(": ") + saidWords(names(), s); }),
            {c}, from);
        return true;
    }
    return false;
}

bool Ladder::together() {
    touch();
    for (size_t i = 0; i < rules_.pairs().size(); ++i) {
        if (!pairStale_[i]) continue;
        const auto& pair = rules_.pairs()[i];
        const size_t from = s_.d.order().size();
        Said s;
        if (!rules_.together(s_, pair, said(s))) {
            pairStale_.clear(i);
            continue;
        }
        add(Technique::CluesTogether, say([&] {
                return clueWords(pair.first) + QStringLiteral(" and ") + clueWords(pair.second) +
                       QStringLiteral(" together: ") + statementWords(names(), s.statements);
            }),
            {pair.first, pair.second}, from);
        return true;
    }
    return false;
}

// The open cells to suppose an O on: those tried longest ago first (a
// supposition that led nowhere before most likely still does), then those
// of the most nearly closed lines, where a contradiction is nearest.
Candidates Ladder::candidates(const WayState& s, const std::vector<int>& tried) const {
    const PairGrid& g = rules_.grid();
    Candidates open;
    open.reserve(static_cast<size_t>(g.cellCount()));
    // Block by block, row by row: cell, row and column counted along.
    const int m = g.items();
    for (int block = 0, cell = 0; block < g.blockCount(); ++block)
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j, ++cell) {
                if (s.d.mark(cell) != Mark::Blank) continue;
                if (!truth_.empty() && truth_[cell] == Mark::O) continue;
                const int row = block * 2 * m + i, column = block * 2 * m + m + j;
                const int left = std::min(m - s.d.xs(row), m - s.d.xs(column));
                open.add(tried[cell], left, cell);
            }
    return open;
}

WayState Ladder::suppose(const WayState& base, int cell) const {
    WayState t{base.d.withoutReasons(), base.clash, base.clashCell};
    t.d.put(cell, Mark::O);
    rules_.settle(t, base.d.order().size());
    return t;
}

// The rules reach the same marks whatever order they meet them in, so
// the world a supposition led to, with the marks `base` gained since, is
// followed from there rather than from the start.
bool Ladder::leads(const WayState& base, Followed& f) const {
    const std::vector<int>& order = base.d.order();
    const size_t from = order.size();
    for (const auto& [cell, mark] : f.marks)
        seen_[cell] = mark;
    bool more = false, clash = false;
    for (size_t i = f.at; i < from && !clash; ++i) {
        const Mark was = seen_[order[i]];
        if (was == base.d.mark(order[i])) continue;
        clash = was != Mark::Blank;
        more = true;
    }
    for (const auto& [cell, mark] : f.marks)
        seen_[cell] = Mark::Blank;
    if (clash) return true;
    if (!more) {
        // The world holds all the base gained: it is where it led before.
        f.marks.erase(std::remove_if(f.marks.begin(), f.marks.end(),
                                     [&](const std::pair<int, Mark>& m) {
                                         return base.d.mark(m.first) != Mark::Blank;
                                     }),
                      f.marks.end());
        f.at = from;
        return false;
    }
    WayState t{base.d.withoutReasons(), base.clash, base.clashCell};
    if (!t.d.resume(f.at, f.marks)) return true;
    rules_.settle(t, f.at + f.marks.size());
    if (t.clash) return true;
    f.marks.clear();
    for (size_t i = f.at; i < t.d.order().size(); ++i) {
        const int cell = t.d.order()[i];
        if (base.d.mark(cell) == Mark::Blank) f.marks.emplace_back(cell, t.d.mark(cell));
    }
    f.at = from;
    return false;
}

// Every O a supposition led to without a contradiction would, supposed in
// its place, lead to no more than it did: those need no trial of their own.
// One that may now lead to a contradiction is followed again from the
// start, for the words of its chain.
int Ladder::findTrial(const WayState& base, std::vector<int>& tried,
                      std::vector<Followed>& followed, WayState* found) const {
    const size_t from = base.d.order().size();
    std::vector<bool> skip(tried.size(), false);
    Candidates open = candidates(base, tried);
    for (int cell; (cell = open.next()) >= 0;) {
        if (skip[cell]) continue;
        Followed& f = followed[cell];
        // Following on from where it led pays only while the base gained
        // little since; past that it is quicker from the start.
        if (!f.known || from - f.at > f.marks.size() / 8 || leads(base, f)) {
            Reach r = rules_.reach(base, cell);
            if (r.clash) {
                // Followed again with the marks in order, for the words.
                if (found) *found = suppose(base, cell);
                return cell;
            }
            f.known = true;
            f.at = from;
            f.marks = std::move(r.marks);
        }
        for (const auto& [o, mark] : f.marks) {
            if (mark != Mark::O) continue;
            skip[o] = true;
            tried[o] = static_cast<int>(from);
        }
    }
    return -1;
}

// The O marks a trial found after `from`, its supposition `skip` aside.
QString Ladder::chain(const WayState& s, size_t from, int skip) const {
    const PairGrid& g = rules_.grid();
    std::vector<Statement> os;
    int xs = 0;
    for (size_t i = from; i < s.d.order().size(); ++i) {
        const int cell = s.d.order()[i];
        if (cell == skip) continue;
        const PairCell c = g.cellAt(cell);
        if (s.d.mark(cell) == Mark::O)
            os.push_back({{c.catA, c.itemA}, {c.catB, c.itemB}, Mark::O});
        else
            ++xs;
    }
    QString text;
    if (os.empty())
        return xs ? QStringLiteral("%1 crossings out follow").arg(xs)
                  : QStringLiteral("nothing more follows");
    const int more = static_cast<int>(os.size()) - ChainShown;
    if (more > 0) os.resize(ChainShown);
    text = statementWords(names(), os);
    if (more > 0) text += QStringLiteral("; and %1 more").arg(more);
    return text;
}

QString Ladder::contradiction(const WayState& s) const {
    if (s.clashCell < 0) return QStringLiteral("the marks contradict each other");
    const PairCell c = rules_.grid().cellAt(s.clashCell);
    return QStringLiteral("%1 would be both with and not with %2")
        .arg(names()({c.catA, c.itemA}), names()({c.catB, c.itemB}));
}

QString supposed(const WayNames& names, const PairGrid& g, int cell) {
    const PairCell c = g.cellAt(cell);
    return markWords(names({c.catA, c.itemA}), names({c.catB, c.itemB}), Mark::O);
}

QString denied(const WayNames& names, const PairGrid& g, int cell) {
    const PairCell c = g.cellAt(cell);
    return markWords(names({c.catA, c.itemA}), names({c.catB, c.itemB}), Mark::X);
}

// One supposition, followed by the rules to a contradiction.
bool Ladder::trial() {
    const PairGrid& g = rules_.grid();
    WayState t;
    const int cell = findTrial(s_, tried_, followed_, words_ ? &t : nullptr);
    if (cell < 0) return false;
    const size_t from = s_.d.order().size();
    s_.d.put(cell, Mark::X);
    add(Technique::Trial, say([&] {
            return QStringLiteral("Suppose %1. Then %2, but %3. So %4.")
                .arg(supposed(names(), g, cell), chain(t, from, cell), contradiction(t),
                     denied(names(), g, cell));
        }),
        {}, from);
    return true;
}

PersonsWay Ladder::run() {
    // Cheapest first; after any step, back to the bottom of the ladder.
    // Suppositions only for a puzzle of one solution: the others get no
    // rating, and without the solution to steer them they cost the most.
    while (!s_.clash && (facts() || grid(AutoLevel::InBlocks, Technique::InBlocks) ||
                         grid(AutoLevel::AcrossBlocks, Technique::AcrossBlocks) || alone() ||
                         together() || (unique() && trial()))) {
    }
    way_.contradiction = s_.clash;
    way_.solved = !s_.clash;
    for (int line = 0; line < rules_.grid().lineCount() && way_.solved; ++line)
        way_.solved = s_.d.os(line) == 1;
    way_.difficulty = ratingName(rateWay(way_, unique() ? 1 : 0));
    return way_;
}

} // namespace

QString techniqueName(Technique t) {
    switch (t) {
    case Technique::Facts:
        return QStringLiteral("facts from a clue");
    case Technique::InBlocks:
        return QStringLiteral("the grid in blocks");
    case Technique::AcrossBlocks:
        return QStringLiteral("the grid across blocks");
    case Technique::ClueAlone:
        return QStringLiteral("a clue weighed alone");
    case Technique::Ranges:
        return QStringLiteral("order and distance over several steps");
    case Technique::CluesTogether:
        return QStringLiteral("clues weighed together");
    case Technique::Trial:
        return QStringLiteral("a trial");
    }
    return {};
}

QString ratingName(Rating r) {
    switch (r) {
    case Rating::None:
        return QStringLiteral("not rated");
    case Rating::Easy:
        return QStringLiteral("easy");
    case Rating::Medium:
        return QStringLiteral("medium");
    case Rating::Hard:
        return QStringLiteral("hard");
    case Rating::VeryHard:
        return QStringLiteral("very hard");
    case Rating::NeedsGuessing:
        return QStringLiteral("needs guessing");
    }
    return {};
}

PersonsWay solveByRules(const Puzzle& puzzle, StepWords words) {
    Solution only;
    return solveByRules(
        puzzle, [&] { return onlySolution(puzzle, &only) ? &only : nullptr; }, words);
}

PersonsWay solveByRules(const Puzzle& puzzle, const Solution& solution, StepWords words) {
    return solveByRules(
        puzzle, [&] { return &solution; }, words);
}

PersonsWay solveByRules(const Puzzle& puzzle, const SolutionSource& only, StepWords words) {
    if (puzzle.categories.size() < 2 || puzzle.categories[0].items.empty()) return {};
    return Ladder(puzzle, only, words).run();
}

Rating rateWay(const PersonsWay& way, int solutions) {
    if (solutions != 1) return Rating::None;
    if (!way.solved) return Rating::NeedsGuessing;
    const auto used = [&](Technique t) { return way.uses[static_cast<int>(t)] > 0; };
    if (used(Technique::Trial)) return Rating::VeryHard;
    if (used(Technique::Ranges) || used(Technique::CluesTogether)) return Rating::Hard;
    if (used(Technique::AcrossBlocks) || used(Technique::ClueAlone)) return Rating::Medium;
    return Rating::Easy;
}

PuzzleRating ratePuzzle(const Puzzle& puzzle) {
    Solution only;
    if (puzzle.categories.size() < 2 || !onlySolution(puzzle, &only)) return {};
    return ratePuzzle(puzzle, only);
}

PuzzleRating ratePuzzle(const Puzzle& puzzle, const Solution& solution) {
    const PersonsWay way = solveByRules(puzzle, solution, StepWords::Unsaid);
    return {rateWay(way, 1), way.uses};
}
