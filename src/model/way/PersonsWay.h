#pragma once
// The puzzle solved as a person would: a ladder of techniques, each a rule
// used on paper, tried cheapest first; then a supposition followed to a
// contradiction. What was needed rates the puzzle.

#include "model/grid/MarkGrid.h"
#include "model/proof/Proof.h"
#include "model/puzzle/Puzzle.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

// The ladder, cheapest first.
enum class Technique {
    Facts,         // a clue read straight into the grid ("=", "!=", all different)
    InBlocks,      // an O crosses out its lines; a line's last open cell is its O
    AcrossBlocks,  // two items that go together share what is known of either
    ClueAlone,     // one clue weighed against the marks (or, pairs, if, order)
    Ranges,        // an order or distance clue weighed again as its places narrow
    CluesTogether, // two order or distance clues on one item weighed at once
    Trial,         // one supposition followed to a contradiction
};
constexpr int TechniqueCount = 7;
// "facts from a clue", "the grid in blocks", ...
QString techniqueName(Technique t);

enum class Rating {
    None,          // no rating: no solution, or more than one
    Easy,          // facts and the grid in blocks
    Medium,        // across blocks, a clue weighed alone
    Hard,          // clues weighed together, order and distance over several steps
    VeryHard,      // a trial
    NeedsGuessing, // one solution, but no single supposition leads on
};
// "easy", "medium", "hard", "very hard", "needs guessing", "not rated".
QString ratingName(Rating r);

struct Step {
    QString text;           // in words, e.g. "clue 3 (Ann < Bob in Age): ..."
    std::vector<int> clues; // indexes of the clues it used; none for the grid
    Technique technique = Technique::Facts;
    int marks = 0; // how many marks it put
    // The marks themselves: cell numbers of the puzzle's PairGrid.
    std::vector<std::pair<int, Mark>> put;
};

// How many steps each technique gave, by Technique.
using TechniqueUses = std::array<int, TechniqueCount>;

struct PersonsWay {
    std::vector<Step> steps;
    bool solved = false; // every line of the grid has its O
    bool contradiction = false;
    TechniqueUses uses{};
    // The rating in words: "not rated" unless the puzzle has one solution.
    QString difficulty;
};

// Whether the steps are put in words. A rating needs only their
// techniques; without words the steps are the same, their texts empty.
enum class StepWords { Said, Unsaid };

// Suppositions are tried only when the puzzle has exactly one solution.
PersonsWay solveByRules(const Puzzle& puzzle, StepWords words = StepWords::Said);
// The same for a puzzle whose one solution is known already: only what the
// solution denies can lead a trial to a contradiction, so only that is tried.
PersonsWay solveByRules(const Puzzle& puzzle, const Solution& solution,
                        StepWords words = StepWords::Said);
// The same, asking for the solution only when it is needed, which may be
// never before the end: `only` gives the one solution, or nullptr when there
// is none or more than one. It may wait, for a proof running meanwhile.
using SolutionSource = std::function<const Solution*()>;
PersonsWay solveByRules(const Puzzle& puzzle, const SolutionSource& only, StepWords words);

// The rating the way earns for a puzzle with that many solutions (as the
// proof counts them, up to 2).
Rating rateWay(const PersonsWay& way, int solutions);

struct PuzzleRating {
    Rating rating = Rating::None;
    TechniqueUses uses{}; // what the person's way needed; all 0 unless rated
};
// The rating for a puzzle generator: counts the solutions and, for exactly
// one, solves by rules and rates it with the techniques it needed.
PuzzleRating ratePuzzle(const Puzzle& puzzle);
// The same for a puzzle whose one solution is known already.
PuzzleRating ratePuzzle(const Puzzle& puzzle, const Solution& solution);
