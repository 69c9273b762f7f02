#pragma once
// A logic-grid puzzle: its categories and its clues, read from and written
// back to the puzzle text (.tnwp).

#include "model/case/Case.h"
#include "model/grid/MarkGrid.h"

#include <QString>
#include <QStringList>
#include <vector>

enum class ClueKind {
    Same,         // A = B
    Differ,       // A != B
    Either,       // A = B or C
    AllDifferent, // all different: A; B; ...
    Pairs,        // {A; B} = {C; D}
    Before,       // A < B in K
    After,        // A > B in K
    Plus,         // A = B + n in K
    Minus,        // A = B - n in K
    NextTo,       // A next to B in K
    Apart,        // A = B ± n in K (or +-): n from B, on either side
    IfThen,       // if A = B then C = D
};

struct Clue {
    ClueKind kind = ClueKind::Same;
    // A, B, then C, D in the order written; all of them for AllDifferent.
    std::vector<ItemRef> items;
    int order = -1; // K, the category compared, for Before to Apart
    qint64 n = 0;   // the distance, for Plus, Minus and Apart
    int line = 0;   // where it was read, counted from 1
    QString text;   // as written, trimmed
};

// Same meaning: kind, items, K and n; where and how it was written aside.
bool sameClue(const Clue& a, const Clue& b);

struct Puzzle {
    Categories categories; // names and items trimmed
    // A clue's number, in the list, the verdict, hints, steps and on the
    // sheet, is its place here, from 1: blank and comment lines have none.
    std::vector<Clue> clues;
};

// The number of clues[index], as everything that names a clue says it.
inline int clueNumber(size_t index) {
    return static_cast<int>(index) + 1;
}
// Whether a line of the clue list is a clue: not blank, and not a comment,
// whose first character past the spaces is "#".
bool isClueLine(const QString& line);
// Each line's clue number, from 1, or 0 for a line that is no clue.
std::vector<int> clueNumbers(const QStringList& lines);

// A value or the reason there is none, "line N: what is wrong".
struct PuzzleResult {
    Puzzle puzzle;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
struct CluesResult {
    std::vector<Clue> clues;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The whole file: category lines, a line "Clues:", one clue per line.
PuzzleResult parsePuzzle(const QString& text);

// Clue lines alone; the first is line `firstLineNumber`. Lines that are no
// clue are skipped.
CluesResult parseClues(const Categories& categories, const QStringList& lines,
                       int firstLineNumber = 1);

// The shortest name that reads back as this item: plain, or "item (Category)"
// when the plain name is in more than one category; between quotes when it
// holds a word clues use or starts with "#".
QString qualifiedName(const Categories& categories, ItemRef ref);

// One clue written out from its meaning; it reads back as the same clue.
QString clueText(const Categories& categories, const Clue& clue);

// The puzzle as a file; parsePuzzle() gives back the same categories and clues.
QString puzzleText(const Puzzle& puzzle);

// Whether every item of the category reads as a number; then "+ n" in that
// category is a difference of values, else n steps along the list.
bool isNumeric(const Category& category);

// A category's values as order clues compare them: each item's place, or
// its number when isNumeric(). Whole numbers are compared exactly, in 64
// bits; they stay under 2^62, so no difference of two overflows.
struct OrderValues {
    std::vector<qint64> whole; // when every value is whole
    std::vector<double> real;  // else
};
OrderValues orderValues(const Category& category);

// Whether A at place a and B at place b of category K satisfy an order clue
// (Before to Apart).
bool orderHolds(const Puzzle& puzzle, const Clue& clue, int a, int b);
// The same from orderValues() of K: read once, they can answer for every
// pair of places.
bool orderHolds(const Clue& clue, int a, int b, const OrderValues& values);
