#pragma once
// Clues drawn at random from a known answer, each one true in it: the raw
// material of the puzzle generator.

#include "SeededRandom.h"
#include "model/puzzle/OrderTable.h"
#include "model/puzzle/Solution.h"

// An answer with its rows looked up both ways.
class Answer {
public:
    Answer(const Puzzle& puzzle, const Solution& solution)
        : puzzle_(puzzle), rows_(solution), orders_(puzzle) {}
    const Puzzle& puzzle() const { return puzzle_; }
    const SolutionRows& rows() const { return rows_; }
    // Whether the answer keeps the clue: clueHolds().
    bool holds(const Clue& clue) const { return clueHolds(clue, rows_, orders_.holdsFor(clue)); }

private:
    const Puzzle& puzzle_;
    SolutionRows rows_;
    mutable OrderTables orders_; // worked out as clues ask
};

// Each category's items shuffled against the first one's.
Solution randomSolution(int categories, int items, SeededRandom& rng);

// The category order clues compare in: the first whose items all read as
// numbers, else the last.
int orderedCategory(const Categories& categories);

// One clue of `kind` that holds in the answer, its order clues in `ordered`
// and their items from the other categories; false when the case has no
// such clue or none was met in a few draws.
bool drawClue(ClueKind kind, const Answer& answer, int ordered, SeededRandom& rng, Clue* clue);
