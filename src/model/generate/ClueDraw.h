#pragma once
// Clues drawn at random from a known answer, each one true in it: the raw
// material of the puzzle generator.

#include "SeededRandom.h"
#include "model/proof/Proof.h"

// An answer with its rows looked up both ways.
class Answer {
public:
    Answer(const Puzzle& puzzle, const Solution& solution);
    const Puzzle& puzzle() const { return puzzle_; }
    const Solution& solution() const { return at_; }
    int row(ItemRef x) const { return row_[x.cat][x.item]; }
    ItemRef at(int cat, int row) const { return {cat, at_[cat][row]}; }
    bool with(ItemRef x, ItemRef y) const { return row(x) == row(y); }
    // Whether the answer keeps the clue, read from its words.
    bool holds(const Clue& clue) const;

private:
    const Puzzle& puzzle_;
    Solution at_;
    std::vector<std::vector<int>> row_;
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
