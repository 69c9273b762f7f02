#pragma once
// The marks checked against the clues: a mark that contradicts what a clue
// says of its cell in so many words cannot be right, whatever else holds.

#include "model/grid/MarkGrid.h"
#include "model/puzzle/Puzzle.h"

#include <QString>
#include <vector>

// A cell a clue speaks of: `said` is O where the clue puts the two items
// together ("A = B"), X where it keeps them apart ("A != B", and each pair
// of "all different").
struct StatedCell {
    int cell = 0;
    int clue = 0; // index into the puzzle's clues
    Mark said = Mark::Blank;
};

// What the clues say of the grid's cells, by cell, then clue; a clue that
// cannot hold even on its own says nothing. Empty when the puzzle's
// categories do not have the grid's size.
std::vector<StatedCell> statedCells(const Puzzle& puzzle, const PairGrid& grid);

// A mark on a stated cell that says the opposite.
struct MarkAgainstClue {
    int cell = 0;
    int clue = 0; // index into the puzzle's clues
    Mark mark = Mark::Blank;
};

struct MarksAgainstClues {
    std::vector<MarkAgainstClue> list; // by cell, then clue
    std::vector<int> firstOf;          // per cell: its first in `list`, or -1; may be empty
    bool empty() const { return list.empty(); }
    // The first clue the cell's mark goes against, or -1.
    int clueAt(int cell) const;
};

// `marks` by cell number, as the grid numbers them; of another size, or for
// a puzzle of another size, nothing is against a clue.
MarksAgainstClues checkMarksAgainstClues(const Puzzle& puzzle, const PairGrid& grid,
                                         const std::vector<Mark>& marks);
// The same from the stated cells, worked out once per puzzle and reused by
// the check after each mark.
MarksAgainstClues checkMarks(const std::vector<StatedCell>& stated, const std::vector<Mark>& marks);

// "The X on Ann and Dog goes against clue 3: Ann = Dog", the clue numbered
// from 1 as listed; the mark may be the user's or worked out.
QString markAgainstClueText(const Puzzle& puzzle, const PairGrid& grid,
                            const MarkAgainstClue& against);
