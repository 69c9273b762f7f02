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
    // Each clue's clauses, without their guard, for breaking it on demand.
    std::vector<std::vector<std::vector<Minisat::Lit>>> clueClauses;
    std::vector<Minisat::Var> breaker; // per clue, made when first asked for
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
        if (guard) {
            std::vector<Minisat::Lit>& kept = clueClauses.back().emplace_back();
            for (int i = 0; i < scratch.size(); ++i)
                kept.push_back(scratch[i]);
            scratch.push(~*guard);
        }
        ++clauses;
        solver.addClause_(scratch);
    }
    void AddGrid();
    void AddClue(const Clue& clue, Minisat::Lit on);
    Minisat::Lit Exclusion(const Solution& s);
    Minisat::Lit Breaker(int clue);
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

// True only where the clue is broken: some clause of it fails.
Minisat::Lit PuzzleSat::Impl::Breaker(int clue) {
    if (breaker[clue] >= 0) return Minisat::mkLit(breaker[clue]);
    const Minisat::Var v = solver.newVar();
    breaker[clue] = v;
    const Minisat::Lit on = Minisat::mkLit(v);
    const auto& parts = clueClauses[clue];
    Minisat::vec<Minisat::Lit> some;
    some.push(~on);
    for (const std::vector<Minisat::Lit>& part : parts) {
        // A single clause fails outright; of several, one chosen to fail.
        const Minisat::Lit fails = parts.size() == 1 ? on : Minisat::mkLit(solver.newVar());
        some.push(fails);
        for (const Minisat::Lit l : part)
            solver.addClause(~fails, ~l);
    }
    // No clause at all: nothing can break it.
    solver.addClause_(some);
    return on;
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
        d.clueClauses.emplace_back();
        d.AddClue(clue, Minisat::mkLit(d.selector.back()));
    }
    d.breaker.assign(puzzle.clues.size(), -1);
    d.variables = d.solver.nVars();
}

PuzzleSat::~PuzzleSat() = default;

bool PuzzleSat::SolveBreaking(const std::vector<int>& on, int broken) {
    Impl& d = *impl_;
    Minisat::vec<Minisat::Lit> assume;
    assume.push(d.Breaker(broken));
    for (int c : on)
        assume.push(Minisat::mkLit(d.selector[c]));
    return d.solver.solve(assume);
}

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

int PuzzleSat::Variables() const {
    return impl_->variables;
}

int PuzzleSat::Clauses() const {
    return impl_->clauses;
}
