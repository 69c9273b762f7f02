// The only file that sees MiniSat.

#define __STDC_LIMIT_MACROS
#define __STDC_FORMAT_MACROS
#include "PuzzleSat.h"

#include "model/puzzle/OrderTable.h"

#include <minisat/core/Solver.h>

#include <algorithm>
#include <map>

using Minisat::lbool; // l_True is a macro that names it bare

namespace {

// A literal, or a value fixed before solving: the base category's items hold
// their own places, and two items of one category go together only when they
// are the same item.
struct Term {
    enum { False, True, Free } kind = False;
    Minisat::Lit lit;
    static Term fixed(bool value) {
        Term t;
        t.kind = value ? True : False;
        return t;
    }
    Term operator~() const {
        Term t = *this;
        if (kind == Free)
            t.lit = ~lit;
        else
            t.kind = kind == True ? False : True;
        return t;
    }
};

// The category that order clues compare most often: with it as the base,
// they read places directly.
int baseCategory(const Puzzle& puzzle) {
    std::vector<int> uses(puzzle.categories.size(), 0);
    for (const Clue& clue : puzzle.clues)
        if (clue.order >= 0) ++uses[static_cast<size_t>(clue.order)];
    return uses.empty()
               ? 0
               : static_cast<int>(std::max_element(uses.begin(), uses.end()) - uses.begin());
}

} // namespace

// Variable (k, j, p): item j of category k takes place p of the base
// category. Each item takes exactly one place and each place exactly one
// item of every category; clues speak of places, so no transitivity is
// needed.
struct PuzzleSat::Impl {
    const Puzzle& puzzle;
    int n = 0, m = 0, base = 0;
    Minisat::Solver solver;
    std::vector<Minisat::Var> firstPlace;                 // of each category; -1 for the base
    std::map<std::pair<int, int>, Minisat::Var> together; // items paired by IfThen and order clues
    std::vector<Minisat::Var> selector;
    std::map<Solution, Minisat::Var> exclusion;
    OrderTables orderTables;
    std::vector<Term> terms;            // reused by the clues
    Minisat::vec<Minisat::Lit> scratch; // reused by Add
    int variables = 0, clauses = 0;     // before any exclusion

    explicit Impl(const Puzzle& p) : puzzle(p), orderTables(p) {}

    Term place(ItemRef x, int p) const {
        if (x.cat == base) return Term::fixed(x.item == p);
        Term t;
        t.kind = Term::Free;
        t.lit = Minisat::mkLit(firstPlace[static_cast<size_t>(x.cat)] + x.item * m + p);
        return t;
    }
    Term with(ItemRef x, ItemRef y);
    // Adds the clause unless a fixed term already satisfies it; `guard`, when
    // set, switches it off.
    void add(const Term* begin, const Term* end, const Minisat::Lit* guard) {
        scratch.clear();
        for (const Term* t = begin; t != end; ++t) {
            if (t->kind == Term::True) return;
            if (t->kind == Term::Free) scratch.push(t->lit);
        }
        if (guard) scratch.push(~*guard);
        ++clauses;
        solver.addClause_(scratch);
    }
    void add(std::initializer_list<Term> t, const Minisat::Lit* guard) {
        add(t.begin(), t.end(), guard);
    }
    void addTerms(const Minisat::Lit* guard) {
        add(terms.data(), terms.data() + terms.size(), guard);
    }
    void addPlaces();
    void addOrder(const Clue& clue, const Minisat::Lit* on);
    void addClue(const Clue& clue, Minisat::Lit on);
    Minisat::Lit exclusionOf(const Solution& s);
    Solution model() const;
};

// Whether two items go together: one variable, defined on their places, made
// the first time it is asked for.
Term PuzzleSat::Impl::with(ItemRef x, ItemRef y) {
    if (x.cat == y.cat) return Term::fixed(x.item == y.item);
    if (x.cat == base) return place(y, x.item);
    if (y.cat == base) return place(x, y.item);
    if (x.cat > y.cat) std::swap(x, y);
    const std::pair<int, int> key{x.cat * m + x.item, y.cat * m + y.item};
    auto found = together.find(key);
    Term w;
    w.kind = Term::Free;
    if (found != together.end()) {
        w.lit = Minisat::mkLit(found->second);
        return w;
    }
    w.lit = Minisat::mkLit(solver.newVar());
    together[key] = Minisat::var(w.lit);
    for (int p = 0; p < m; ++p) {
        add({~place(x, p), ~place(y, p), w}, nullptr);
        add({~w, ~place(x, p), place(y, p)}, nullptr);
        add({~w, place(x, p), ~place(y, p)}, nullptr);
    }
    return w;
}

void PuzzleSat::Impl::addPlaces() {
    firstPlace.assign(static_cast<size_t>(n), -1);
    for (int k = 0; k < n; ++k) {
        if (k == base) continue;
        firstPlace[static_cast<size_t>(k)] = solver.nVars();
        for (int v = 0; v < m * m; ++v)
            solver.newVar();
    }
    // Each item one place, each place one item.
    for (int k = 0; k < n; ++k) {
        if (k == base) continue;
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < m; ++i) {
                auto at = [&](int j) { return side == 0 ? place({k, i}, j) : place({k, j}, i); };
                terms.clear();
                for (int j = 0; j < m; ++j)
                    terms.push_back(at(j));
                addTerms(nullptr);
                for (int j = 0; j < m; ++j)
                    for (int l = j + 1; l < m; ++l)
                        add({~at(j), ~at(l)}, nullptr);
            }
    }
}

// Order clues as supports: A at each place of K needs B at a place that
// keeps the clue, and the other way round.
void PuzzleSat::Impl::addOrder(const Clue& clue, const Minisat::Lit* on) {
    const std::vector<bool>& holds = orderTables.holds(clue);
    const ItemRef a = clue.items[0], b = clue.items[1];
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < m; ++i) {
            terms.clear();
            terms.push_back(~with(side == 0 ? a : b, {clue.order, i}));
            for (int j = 0; j < m; ++j)
                if (holds[static_cast<size_t>(side == 0 ? i * m + j : j * m + i)])
                    terms.push_back(with(side == 0 ? b : a, {clue.order, j}));
            addTerms(on);
        }
}

void PuzzleSat::Impl::addClue(const Clue& clue, Minisat::Lit on) {
    const std::vector<ItemRef>& r = clue.items;
    auto P = [&](size_t x, int p) { return place(r[x], p); };
    for (int p = 0; p < m; ++p)
        switch (clue.kind) {
        case ClueKind::Same:
            add({~P(0, p), P(1, p)}, &on);
            add({P(0, p), ~P(1, p)}, &on);
            break;
        case ClueKind::Differ:
            add({~P(0, p), ~P(1, p)}, &on);
            break;
        case ClueKind::Either:
            add({~P(0, p), P(1, p), P(2, p)}, &on);
            break;
        case ClueKind::AllDifferent:
            for (size_t x = 0; x < r.size(); ++x)
                for (size_t y = x + 1; y < r.size(); ++y)
                    add({~P(x, p), ~P(y, p)}, &on);
            break;
        case ClueKind::Pairs: // A and B with C and D, and the other way round
            add({~P(0, p), P(2, p), P(3, p)}, &on);
            add({~P(1, p), P(2, p), P(3, p)}, &on);
            add({~P(2, p), P(0, p), P(1, p)}, &on);
            add({~P(3, p), P(0, p), P(1, p)}, &on);
            break;
        default:
            break;
        }
    if (clue.kind == ClueKind::IfThen) add({~with(r[0], r[1]), with(r[2], r[3])}, &on);
    if (clue.order >= 0) addOrder(clue, &on);
}

Minisat::Lit PuzzleSat::Impl::exclusionOf(const Solution& s) {
    auto found = exclusion.find(s);
    if (found != exclusion.end()) return Minisat::mkLit(found->second);
    const Minisat::Var v = solver.newVar();
    exclusion[s] = v;
    Minisat::vec<Minisat::Lit> lits;
    for (int k = 0; k < n; ++k)
        if (k != base)
            for (int i = 0; i < m; ++i)
                lits.push(~place({k, s[k][i]}, s[base][i]).lit);
    lits.push(Minisat::mkLit(v, true));
    solver.addClause_(lits);
    return Minisat::mkLit(v);
}

Solution PuzzleSat::Impl::model() const {
    // atPlace[k][p]: the item of k at place p.
    std::vector<std::vector<int>> atPlace(static_cast<size_t>(n),
                                          std::vector<int>(static_cast<size_t>(m)));
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < m; ++j)
            for (int p = 0; p < m; ++p)
                if (k == base ? p == j : solver.modelValue(place({k, j}, p).lit) == l_True)
                    atPlace[k][p] = j;
    std::vector<int> placeOfRow(static_cast<size_t>(m));
    for (int p = 0; p < m; ++p)
        placeOfRow[atPlace[0][p]] = p;
    Solution s(static_cast<size_t>(n), std::vector<int>(static_cast<size_t>(m), 0));
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < m; ++i)
            s[k][i] = atPlace[k][placeOfRow[i]];
    return s;
}

PuzzleSat::PuzzleSat(const Puzzle& puzzle) : impl_(std::make_unique<Impl>(puzzle)) {
    Impl& d = *impl_;
    d.n = static_cast<int>(puzzle.categories.size());
    d.m = d.n ? static_cast<int>(puzzle.categories[0].items.size()) : 0;
    d.base = baseCategory(puzzle);
    d.addPlaces();
    for (const Clue& clue : puzzle.clues) {
        d.selector.push_back(d.solver.newVar());
        d.addClue(clue, Minisat::mkLit(d.selector.back()));
    }
    d.variables = d.solver.nVars();
}

PuzzleSat::~PuzzleSat() = default;

bool PuzzleSat::solve(const std::vector<int>& on, const std::vector<Solution>& excluded,
                      Solution* found, std::vector<int>* conflict) {
    Impl& d = *impl_;
    Minisat::vec<Minisat::Lit> assume;
    for (int c : on)
        assume.push(Minisat::mkLit(d.selector[c]));
    for (const Solution& s : excluded)
        assume.push(d.exclusionOf(s));
    if (d.solver.solve(assume)) {
        if (found) *found = d.model();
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
std::vector<int> PuzzleSat::redundant(const Solution& unique, std::vector<bool> needed) {
    Impl& d = *impl_;
    const int clues = static_cast<int>(d.selector.size());
    // Its own switch, so that other searches excluding `unique` stay as they were.
    const Minisat::Lit active = Minisat::mkLit(d.solver.newVar());
    d.solver.addClause(~active, d.exclusionOf(unique));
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
    for (int k = 0; k < d.n; ++k)
        if (k != d.base)
            for (int i = 0; i < d.m; ++i)
                for (int p = 0; p < d.m; ++p)
                    d.solver.setPolarity(Minisat::var(d.place({k, i}, p).lit),
                                         unique[d.base][row[k][i]] == p ? l_False : l_True);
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

int PuzzleSat::variables() const {
    return impl_->variables;
}

int PuzzleSat::clauses() const {
    return impl_->clauses;
}
