#pragma once
// The puzzle as a satisfiability problem (private to the proof): every item
// takes one place of a base category, each clue switched on or off by an
// assumption.

#include "Proof.h"

#include <memory>

class PuzzleSat {
public:
    explicit PuzzleSat(const Puzzle& puzzle);
    ~PuzzleSat();
    PuzzleSat(const PuzzleSat&) = delete;
    PuzzleSat& operator=(const PuzzleSat&) = delete;

    // Looks for a solution that keeps the clues in `on` and is none of
    // `excluded`. Without one, `conflict` (if given) gets the clues of `on`
    // that the solver needed to see it.
    bool solve(const std::vector<int>& on, const std::vector<Solution>& excluded, Solution* found,
               std::vector<int>* conflict);

    // Given that `unique` is the only solution with every clue on, the clues
    // each of which can go alone: with it off, still no other solution. Those
    // marked in `needed` are known not to.
    std::vector<int> redundant(const Solution& unique, std::vector<bool> needed);

    int variables() const;
    int clauses() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
