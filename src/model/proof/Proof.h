#pragma once
// The proof that a puzzle has exactly one solution, or what stands in the way:
// the clues that conflict, or two solutions that differ.

#include "model/puzzle/Puzzle.h"
#include "model/puzzle/Solution.h"

#include <functional>
#include <vector>

enum class Verdict { None, One, Several };

struct Proof {
    Verdict verdict = Verdict::None;
    // None: empty; One: the solution; Several: two that differ.
    std::vector<Solution> solutions;
    // None: indexes into the clues of a set that allows no solution, each one
    // needed (without any one of them a solution exists).
    std::vector<int> conflict;
    // One: the clues whose removal alone keeps the solution the only one.
    std::vector<int> redundant;
    // The size of the encoding, for the curious and the benchmarks.
    int variables = 0;
    int clauses = 0;
};

// `verdictKnown`, when given, is told the verdict and the solutions as soon
// as they are known, before the search for redundant clues.
Proof prove(const Puzzle& puzzle, const std::function<void(const Proof&)>& verdictKnown = {});

// The solution as marks on the grid: O where two items go together, X
// elsewhere; by cell number.
std::vector<Mark> solutionMarks(const PairGrid& grid, const Solution& solution);

// The one solution, or none when there is none or more than one.
bool onlySolution(const Puzzle& puzzle, Solution* solution);
