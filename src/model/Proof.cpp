#include "Proof.h"

#include "PuzzleSat.h"

#include <algorithm>
#include <numeric>

namespace {

std::vector<int> AllClues(const Puzzle& puzzle) {
    std::vector<int> all(puzzle.clues.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Drops clues one at a time while what is left still allows no solution. A
// clue that cannot go stays for good: leaving it out of any smaller set would
// allow a solution too. Each time the solver's conflict may drop more at once.
std::vector<int> Shrink(PuzzleSat& sat, std::vector<int> rest) {
    std::vector<int> needed;
    while (!rest.empty()) {
        const int clue = rest.back();
        rest.pop_back();
        std::vector<int> trial = needed, core;
        trial.insert(trial.end(), rest.begin(), rest.end());
        if (sat.Solve(trial, {}, nullptr, &core)) {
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

} // namespace

Proof Prove(const Puzzle& puzzle) {
    Proof proof;
    PuzzleSat sat(puzzle);
    proof.variables = sat.Variables();
    proof.clauses = sat.Clauses();
    const std::vector<int> all = AllClues(puzzle);
    Solution first, second;
    std::vector<int> conflict;
    if (!sat.Solve(all, {}, &first, &conflict)) {
        proof.conflict = Shrink(sat, conflict);
        return proof;
    }
    proof.solutions.push_back(first);
    if (sat.Solve(all, {first}, &second, nullptr)) {
        proof.verdict = Verdict::Several;
        proof.solutions.push_back(second);
        return proof;
    }
    proof.verdict = Verdict::One;
    proof.redundant = sat.Redundant(first);
    return proof;
}

int CountSolutions(const Puzzle& puzzle, const std::vector<bool>& on, int limit) {
    PuzzleSat sat(puzzle);
    std::vector<int> clues;
    for (int c : AllClues(puzzle))
        if (c < static_cast<int>(on.size()) && on[c]) clues.push_back(c);
    std::vector<Solution> seen;
    Solution s;
    while (static_cast<int>(seen.size()) < limit && sat.Solve(clues, seen, &s, nullptr))
        seen.push_back(s);
    return static_cast<int>(seen.size());
}
