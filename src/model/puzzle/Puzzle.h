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
    int n = 0;      // the distance, for Plus, Minus and Apart
    int line = 0;   // where it was read, counted from 1
    QString text;   // as written, trimmed
};

// Same meaning: kind, items, K and n; where and how it was written aside.
bool sameClue(const Clue& a, const Clue& b);

struct Puzzle {
    Categories categories; // names and items trimmed
    std::vector<Clue> clues;
};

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

// Clue lines alone; the first is line `firstLineNumber`. Blank lines and
// lines starting with "#" are skipped.
CluesResult parseClues(const Categories& categories, const QStringList& lines,
                       int firstLineNumber = 1);

// The shortest name that reads back as this item: plain, or "item (Category)"
// when the plain name is in more than one category.
QString qualifiedName(const Categories& categories, ItemRef ref);

// One clue written out from its meaning; it reads back as the same clue.
QString clueText(const Categories& categories, const Clue& clue);

// The puzzle as a file; parsePuzzle() gives back the same categories and clues.
QString puzzleText(const Puzzle& puzzle);

// Whether every item of the category reads as a number; then "+ n" in that
// category is a difference of values, else n steps along the list.
bool isNumeric(const Category& category);

// Whether A at place a and B at place b of category K satisfy an order clue
// (Before to Apart).
bool orderHolds(const Puzzle& puzzle, const Clue& clue, int a, int b);
// The same from the values compared, orderValues() of K: read once, they can
// answer for every pair of places.
bool orderHolds(const Clue& clue, int a, int b, const std::vector<double>& values);
// The category's numbers when isNumeric(), else each item's place.
std::vector<double> orderValues(const Category& category);
