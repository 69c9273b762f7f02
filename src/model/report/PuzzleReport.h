#pragma once
// The texts of "tarnwick --check" and "--solve", with their exit status.

#include "model/proof/Proof.h"
#include "model/way/PersonsWay.h"

#include <QString>
#include <vector>

struct Report {
    QString text;
    // 0 one solution, 3 none, 4 more than one; a bad file or clue is the
    // command line's 1.
    int exitStatus = 0;
};

// First line "exactly one solution", "no solution" or "more than one
// solution"; then the conflicting clues, two solutions side by side, or the
// redundant clues; then whether the rules alone solve it, and how hard it is.
Report checkReport(const Puzzle& puzzle);
// The solution, one row per item of the first category; with `steps`, the
// person's way after it, one numbered step per line.
Report solveReport(const Puzzle& puzzle, bool steps);

// A solution as a plain-text table, columns padded to line up.
QStringList solutionTable(const Categories& categories, const Solution& solution);

// A clue as a verdict names it: its number among the clues, from 1, and the
// line it was read from.
struct ClueNumber {
    int number = 0;
    int line = 0;
};

// A verdict as values to show: the clues that conflict (no solution), the
// clues each of which alone can go (one), or the cells where the two
// solutions found differ (more than one).
struct VerdictDetail {
    Verdict verdict = Verdict::None;
    std::vector<ClueNumber> conflicting;
    std::vector<ClueNumber> redundant;
    std::vector<PairCell> differing; // normalised, in the grid's cell order
};
VerdictDetail detailOf(const Puzzle& puzzle, const Proof& proof);
// Each solution's own marks: solutionMarks() (Proof.h).

// The verdict in one line, as the clue panel shows it: "exactly one
// solution; it solves without guessing, difficulty: easy. Clues 4 and 5
// can each go.", "no solution: clues 1 and 3 conflict", "more than one
// solution: two of them differ for Bob and Cy" (items of the first
// category).
QString verdictLine(const Puzzle& puzzle, const Proof& proof, const PersonsWay& way);
