#pragma once
// The puzzle solved as a person would: one rule per clue kind on top of the
// grid's own rules (in blocks, across blocks), to a fixed point, no guessing.

#include "MarkGrid.h"
#include "Puzzle.h"

#include <QString>
#include <utility>
#include <vector>

// How strong a rule a step needed; each includes the ones before it.
enum class Strength {
    Facts,   // a clue read straight into the grid ("=", "!=", all different)
    Grid,    // the grid's rules, in blocks and across blocks
    Reasoned // a clue weighed against the marks (or, order, pairs, if)
};

struct Step {
    QString text;           // in words, e.g. "clue 3 (Ann < Bob in Age): ..."
    std::vector<int> clues; // indexes of the clues it used; none for the grid
    Strength strength = Strength::Facts;
    int marks = 0; // how many marks it put
    // The marks themselves: cell numbers of the puzzle's PairGrid.
    std::vector<std::pair<int, Mark>> put;
};

struct PersonsWay {
    std::vector<Step> steps;
    bool solved = false; // every line of the grid has its O
    bool contradiction = false;
    Strength strongest = Strength::Facts;
    QString difficulty; // "easy", "medium", "hard", or "needs guessing"
};

PersonsWay SolveByRules(const Puzzle& puzzle);
