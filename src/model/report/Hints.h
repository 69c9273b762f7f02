#pragma once
// What Hint and the whole solution put on the grid, worked out once for the
// window and the command line alike.

#include "model/board/Marks.h"
#include "model/proof/Proof.h"
#include "model/way/PersonsWay.h"

#include <QString>
#include <utility>
#include <vector>

// A step as the hint line and "--solve --steps" say it: its words, then
// the technique it needed in brackets.
QString stepLine(const Step& step);

struct HintAnswer {
    enum Kind {
        WrongMark, // one of the user's own marks disagrees with the solution
        NextStep,  // the first step of the person's way that shows something new
        Solved,    // nothing is left to show
        Stuck,     // what is left needs guessing
    };
    Kind kind = Stuck;
    PairCell cell;           // WrongMark: where
    Mark mark = Mark::Blank; // WrongMark: the user's mark there
    std::vector<int> clues;  // NextStep: the clues the step used
    // NextStep: the step's marks the board does not show yet.
    std::vector<std::pair<PairCell, Mark>> marks;
    QString text; // WrongMark and NextStep: the line for the user
};

// For a puzzle of one solution, on a board of its categories.
HintAnswer nextHint(const MarkBoard& board, const PersonsWay& way, const Solution& solution);

// Every cell as the solution marks it, O or X, in the board's cell order.
std::vector<std::pair<PairCell, Mark>> solutionOnGrid(const PairGrid& grid,
                                                      const Solution& solution);
