// The only file that sees MiniSat.

#define __STDC_LIMIT_MACROS
#define __STDC_FORMAT_MACROS
#include "PuzzleSat.h"

#include "OrderTable.h"

#include <minisat/core/Solver.h>

#include <map>

using Minisat::lbool; // l_True is a macro that names it bare

namespace {

// A literal, or a value fixed before solving: two items of one category go
// together only when they are the same item.
struct Term {
    enum { False, True, Free } kind = False;
    Minisat::Lit lit;
    Term operator~() const {
        Term t = *this;
        if (kind == Free)
            t.lit = ~lit;
        else
            t.kind = kind == True ? False : True;
        return t;
    }
};

} // namespace

struct PuzzleSat::Impl {
    const Puzzle& puzzle;
    int N = 0, M = 0;
    Minisat::Solver solver;
    std::vector<int> blockBase; // first variable of each pair of categories
    std::vector<Minisat::Var> selector;
    std::map<Solution, Minisat::Var> exclusion;
    OrderTables orderTables;
    Minisat::vec<Minisat::Lit> scratch; // reused by Add
    int variables = 0, clauses = 0;     // before any exclusion

    explicit Impl(const Puzzle& p) : puzzle(p), orderTables(p) {}

    int Block(int a, int b) const { return a * N + b; }
    Term Together(ItemRef x, ItemRef y) const {
        Term t;
        if (x.cat == y.cat) {
            t.kind = x.item == y.item ? Term::True : Term::False;
            return t;
        }
        if (x.cat > y.cat) std::swap(x, y);
        t.kind = Term::Free;
        t.lit = Minisat::mkLit(blockBase[Block(x.cat, y.cat)] + x.item * M + y.item);
        return t;
    }
    // Adds the clause unless a fixed term already satisfies it; `guard`, when
    // set, switches it off.
    void Add(std::initializer_list<Term> terms, const Minisat::Lit* guard) {
        scratch.clear();
        for (const Term& t : terms) {
            if (t.kind == Term::True) return;
            if (t.kind == Term::Free) scratch.push(t.lit);
        }
        if (guard) scratch.push(~*guard);
        ++clauses;
        solver.addClause_(scratch);
    }
    void AddGrid();
    void AddClue(const Clue& clue, Minisat::Lit on);
    Minisat::Lit Exclusion(const Solution& s);
    Solution Model() const;
};

void PuzzleSat::Impl::AddGrid() {
    blockBase.assign(static_cast<size_t>(N * N), -1);
    for (int a = 0; a < N; ++a)
        for (int b = a + 1; b < N; ++b) {
            blockBase[Block(a, b)] = solver.nVars();
            for (int v = 0; v < M * M; ++v)
                solver.newVar();
        }
    // Every line of every block holds exactly one O.
    for (int a = 0; a < N; ++a)
        for (int b = a + 1; b < N; ++b)
            for (int side = 0; side < 2; ++side)
                for (int i = 0; i < M; ++i) {
                    auto at = [&](int j) {
                        return side == 0 ? Together({a, i}, {b, j}) : Together({a, j}, {b, i});
                    };
                    Minisat::vec<Minisat::Lit> some;
                    for (int j = 0; j < M; ++j)
                        some.push(at(j).lit);
                    ++clauses;
                    solver.addClause_(some);
                    for (int j = 0; j < M; ++j)
                        for (int k = j + 1; k < M; ++k)
                            Add({~at(j), ~at(k)}, nullptr);
                }
    // Any two of three pairs that go together bring the third; all three
    // directions, so that the solver sees each consequence at once. Only
    // the triples through the first category: its blocks fix the answer,
    // and with one O a line they fix every other block too, so the rest
    // would only be more clauses to watch.
    for (int b = 1; b < N; ++b)
        for (int c = b + 1; c < N; ++c)
            for (int i = 0; i < M; ++i)
                for (int j = 0; j < M; ++j)
                    for (int k = 0; k < M; ++k) {
                        const Term ab = Together({0, i}, {b, j});
                        const Term bc = Together({b, j}, {c, k});
                        const Term ac = Together({0, i}, {c, k});
                        Add({~ab, ~bc, ac}, nullptr);
                        Add({~ab, ~ac, bc}, nullptr);
                        Add({~ac, ~bc, ab}, nullptr);
                    }
}

void PuzzleSat::Impl::AddClue(const Clue& clue, Minisat::Lit on) {
    const std::vector<ItemRef>& r = clue.items;
    auto T = [&](int x, int y) { return Together(r[x], r[y]); };
    switch (clue.kind) {
    case ClueKind::Same:
        Add({T(0, 1)}, &on);
        break;
    case ClueKind::Differ:
        Add({~T(0, 1)}, &on);
        break;
    case ClueKind::Either:
        Add({T(0, 1), T(0, 2)}, &on);
        break;
    case ClueKind::AllDifferent:
        for (size_t x = 0; x < r.size(); ++x)
            for (size_t y = x + 1; y < r.size(); ++y)
                Add({~Together(r[x], r[y])}, &on);
        break;
    case ClueKind::Pairs: // (AC and BD) or (AD and BC), multiplied out
        Add({T(0, 2), T(0, 3)}, &on);
        Add({T(0, 2), T(1, 2)}, &on);
        Add({T(1, 3), T(0, 3)}, &on);
        Add({T(1, 3), T(1, 2)}, &on);
        break;
    case ClueKind::IfThen:
        Add({~T(0, 1), T(2, 3)}, &on);
        break;
    default: { // order clues: no two places that break it
        const std::vector<bool>& holds = orderTables.Holds(clue);
        for (int a = 0; a < M; ++a)
            for (int b = 0; b < M; ++b)
                if (!holds[static_cast<size_t>(a * M + b)])
                    Add({~Together(r[0], {clue.order, a}), ~Together(r[1], {clue.order, b})}, &on);
    }
    }
}

Minisat::Lit PuzzleSat::Impl::Exclusion(const Solution& s) {
    auto found = exclusion.find(s);
    if (found != exclusion.end()) return Minisat::mkLit(found->second);
    const Minisat::Var v = solver.newVar();
    exclusion[s] = v;
    Minisat::vec<Minisat::Lit> lits;
    for (int k = 1; k < N; ++k)
        for (int i = 0; i < M; ++i)
            lits.push(~Together({0, i}, {k, s[k][i]}).lit);
    lits.push(Minisat::mkLit(v, true));
    solver.addClause_(lits);
    return Minisat::mkLit(v);
}

Solution PuzzleSat::Impl::Model() const {
    Solution s(static_cast<size_t>(N), std::vector<int>(static_cast<size_t>(M), 0));
    for (int i = 0; i < M; ++i)
        s[0][i] = i;
    for (int k = 1; k < N; ++k)
        for (int i = 0; i < M; ++i)
            for (int j = 0; j < M; ++j)
                if (solver.modelValue(Together({0, i}, {k, j}).lit) == l_True) s[k][i] = j;
    return s;
}

PuzzleSat::PuzzleSat(const Puzzle& puzzle) : impl_(std::make_unique<Impl>(puzzle)) {
    Impl& d = *impl_;
    d.N = static_cast<int>(puzzle.categories.size());
    d.M = d.N ? static_cast<int>(puzzle.categories[0].Items.size()) : 0;
    d.AddGrid();
    for (const Clue& clue : puzzle.clues) {
        d.selector.push_back(d.solver.newVar());
        d.AddClue(clue, Minisat::mkLit(d.selector.back()));
    }
    d.variables = d.solver.nVars();
}

PuzzleSat::~PuzzleSat() = default;

bool PuzzleSat::Solve(const std::vector<int>& on, const std::vector<Solution>& excluded,
                      Solution* found, std::vector<int>* conflict) {
    Impl& d = *impl_;
    Minisat::vec<Minisat::Lit> assume;
    for (int c : on)
        assume.push(Minisat::mkLit(d.selector[c]));
    for (const Solution& s : excluded)
        assume.push(d.Exclusion(s));
    if (d.solver.solve(assume)) {
        if (found) *found = d.Model();
        return true;
    }
    if (conflict) {
        conflict->clear();
        for (int i = 0; i < d.solver.conflict.size(); ++i)
            for (int c : on)
                if (Minisat::var(d.solver.conflict[i]) == d.selector[c]) conflict->push_back(c);
    }
    return false;
}

// One search for all the clues: a solution other than `unique` with at most
// one clue off breaks that clue, or it would be a second solution; so each
// one found shows its clue is needed, which stays on from then on. When none
// is left, every clue still free can go.
std::vector<int> PuzzleSat::Redundant(const Solution& unique, std::vector<bool> needed) {
    Impl& d = *impl_;
    const int clues = static_cast<int>(d.selector.size());
    // Its own switch, so that other searches excluding `unique` stay as they were.
    const Minisat::Lit active = Minisat::mkLit(d.solver.newVar());
    d.solver.addClause(~active, d.Exclusion(unique));
    const auto on = [&](int c) { return Minisat::mkLit(d.selector[c]); };
    for (int c = 0; c < clues; ++c)
        if (needed[c]) d.solver.addClause(~active, on(c));
    // At most one clue off: `before` says that one of the clues so far is.
    Minisat::Lit before = ~active;
    for (int c = 0; c < clues; ++c) {
        const Minisat::Lit upTo = Minisat::mkLit(d.solver.newVar());
        d.solver.addClause(~active, ~before, on(c));
        d.solver.addClause(~active, on(c), upTo);
        d.solver.addClause(~active, ~before, upTo);
        before = upTo;
    }
    // The solutions nearest `unique` break fewest clues: look there first,
    // with every clue on.
    std::vector<std::vector<int>> row(unique.size());
    for (size_t k = 0; k < unique.size(); ++k) {
        row[k].resize(unique[k].size());
        for (size_t i = 0; i < unique[k].size(); ++i)
            row[k][static_cast<size_t>(unique[k][i])] = static_cast<int>(i);
    }
    for (int a = 0; a < d.N; ++a)
        for (int b = a + 1; b < d.N; ++b)
            for (int i = 0; i < d.M; ++i)
                for (int j = 0; j < d.M; ++j)
                    d.solver.setPolarity(Minisat::var(d.Together({a, i}, {b, j}).lit),
                                         row[a][i] == row[b][j] ? l_False : l_True);
    for (int c = 0; c < clues; ++c)
        d.solver.setPolarity(d.selector[c], l_False);
    Minisat::vec<Minisat::Lit> assume;
    assume.push(active);
    while (d.solver.solve(assume)) {
        int off = -1;
        for (int c = 0; c < clues && off < 0; ++c)
            if (d.solver.modelValue(d.selector[c]) == l_False) off = c;
        if (off < 0) break; // a second solution: not the case this is for
        needed[off] = true;
        d.solver.addClause(~active, on(off));
    }
    for (Minisat::Var v = 0; v < d.solver.nVars(); ++v)
        d.solver.setPolarity(v, l_Undef);
    std::vector<int> redundant;
    for (int c = 0; c < clues; ++c)
        if (!needed[c]) redundant.push_back(c);
    return redundant;
}

int PuzzleSat::Variables() const {
    return impl_->variables;
}

int PuzzleSat::Clauses() const {
    return impl_->clauses;
}
