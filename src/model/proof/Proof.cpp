#include "Proof.h"

#include "PuzzleSat.h"
#include "model/puzzle/OrderTable.h"

#include <algorithm>
#include <numeric>

namespace {

std::vector<int> allClues(const Puzzle& puzzle) {
    std::vector<int> all(puzzle.clues.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Drops clues one at a time while what is left still allows no solution. A
// clue that cannot go stays for good: leaving it out of any smaller set would
// allow a solution too. Each time the solver's conflict may drop more at once.
std::vector<int> shrink(PuzzleSat& sat, std::vector<int> rest) {
    std::vector<int> needed;
    while (!rest.empty()) {
        const int clue = rest.back();
        rest.pop_back();
        std::vector<int> trial = needed, core;
        trial.insert(trial.end(), rest.begin(), rest.end());
        if (sat.solve(trial, {}, nullptr, &core)) {
            needed.push_back(clue);
            continue;
        }
        std::vector<int> kept;
        for (int c : rest)
            if (std::find(core.begin(), core.end(), c) != core.end()) kept.push_back(c);
        rest = kept;
    }
    std::sort(needed.begin(), needed.end());
    return needed;
}

// The clues that some near neighbour of `unique` breaks alone: two rows
// swapped in some of the categories. Each such clue is needed, and a check
// here costs far less than a search.
std::vector<bool> neededNearby(const Puzzle& puzzle, const Solution& unique) {
    const int N = static_cast<int>(unique.size()), M = static_cast<int>(unique[0].size());
    const int clues = static_cast<int>(puzzle.clues.size());
    std::vector<bool> needed(static_cast<size_t>(clues), false);
    SolutionRows rows(unique);
    OrderTables tables(puzzle);
    std::vector<const std::vector<bool>*> holds(static_cast<size_t>(clues), nullptr);
    for (int c = 0; c < clues; ++c)
        holds[c] = tables.holdsFor(puzzle.clues[c]);
    // Rows a and b swapped can change only the clues with an item in one of them.
    std::vector<std::vector<bool>> inRow(static_cast<size_t>(M), needed);
    for (int c = 0; c < clues; ++c)
        for (ItemRef x : puzzle.clues[c].items)
            inRow[rows.row(x)][c] = true;
    // Every choice of categories while they are few, else one at a time.
    const bool all = N <= 9;
    const int choices = all ? (1 << (N - 1)) - 1 : N - 1;
    std::vector<int> near;
    for (int a = 0; a < M; ++a)
        for (int b = a + 1; b < M; ++b) {
            near.clear();
            for (int c = 0; c < clues; ++c)
                if (inRow[a][c] || inRow[b][c]) near.push_back(c);
            for (int choice = 1; choice <= choices; ++choice) {
                const int mask = all ? choice : 1 << (choice - 1);
                for (int k = 1; k < N; ++k)
                    if (mask >> (k - 1) & 1) rows.swapRows(k, a, b);
                int broken = -1, count = 0;
                for (size_t i = 0; i < near.size() && count < 2; ++i)
                    if (!clueHolds(puzzle.clues[near[i]], rows, holds[near[i]]))
                        broken = near[i], ++count;
                if (count == 1) needed[broken] = true;
                for (int k = 1; k < N; ++k)
                    if (mask >> (k - 1) & 1) rows.swapRows(k, a, b);
            }
        }
    return needed;
}

} // namespace

Proof prove(const Puzzle& puzzle, const std::function<void(const Proof&)>& verdictKnown) {
    Proof proof;
    const auto known = [&] {
        if (verdictKnown) verdictKnown(proof);
    };
    PuzzleSat sat(puzzle);
    proof.variables = sat.variables();
    proof.clauses = sat.clauses();
    const std::vector<int> all = allClues(puzzle);
    Solution first, second;
    std::vector<int> conflict;
    if (!sat.solve(all, {}, &first, &conflict)) {
        known();
        proof.conflict = shrink(sat, conflict);
        return proof;
    }
    proof.solutions.push_back(first);
    if (sat.solve(all, {first}, &second, nullptr)) {
        proof.verdict = Verdict::Several;
        proof.solutions.push_back(second);
        known();
        return proof;
    }
    proof.verdict = Verdict::One;
    known();
    proof.redundant = sat.redundant(first, neededNearby(puzzle, first));
    return proof;
}

std::vector<Mark> solutionMarks(const PairGrid& grid, const Solution& solution) {
    const SolutionRows rows(solution);
    std::vector<Mark> marks(static_cast<size_t>(grid.cellCount()));
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        const PairCell c = grid.cellAt(cell);
        marks[cell] = rows.with({c.catA, c.itemA}, {c.catB, c.itemB}) ? Mark::O : Mark::X;
    }
    return marks;
}

bool onlySolution(const Puzzle& puzzle, Solution* solution) {
    PuzzleSat sat(puzzle);
    const std::vector<int> all = allClues(puzzle);
    Solution first;
    if (!sat.solve(all, {}, &first, nullptr) || sat.solve(all, {first}, nullptr, nullptr))
        return false;
    *solution = std::move(first);
    return true;
}
