#pragma once
// New puzzles from a case's categories: a random answer, clues true in it
// until the proof finds no other, then every clue that is not needed taken
// out; kept when the person's way rates it as asked, else the next seed.

#include "model/puzzle/Puzzle.h"
#include "model/way/PersonsWay.h"

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

// The ratings Generate can aim at, easiest first.
constexpr Rating AimedRatings[] = {Rating::Easy, Rating::Medium, Rating::Hard, Rating::VeryHard};
// One of them by its ratingName(), or with a hyphen ("very-hard"); false for
// anything else.
bool readAimedRating(const QString& text, Rating* rating);

// A list of clue kinds by the operators the clues are written with,
// separated by commas: "=", "!=", "or", "all-different", "pairs", "<", ">",
// "+", "-", "next-to", "±" (or "+-"), "if".
struct ClueKindsRead {
    std::vector<ClueKind> kinds;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
ClueKindsRead readClueKinds(const QString& list);
// Every name readClueKinds() takes, in that order.
QStringList clueKindNames();

struct GenerateRequest {
    Categories categories;              // trimmed names, as a puzzle holds them
    Rating difficulty = Rating::Medium; // one of AimedRatings
    quint32 seed = 0;
    std::vector<ClueKind> kinds; // empty: every kind
    // Seeds tried at most, and for how long; the same seed tries the same
    // puzzles in the same order everywhere, so a limit only cuts it short.
    int attempts = 2000;
    int timeLimitMs = 30000;
    const std::atomic<bool>* cancel = nullptr;
    // Called after each attempt with how many were made.
    std::function<void(int)> progress;
};

struct Generated {
    Puzzle puzzle; // clue texts set; lines counted as generatedText() writes them
    // The seed of the attempt that made it: asked with this seed, the first
    // attempt gives the same puzzle.
    quint32 seed = 0;
    Rating rating = Rating::Medium;
    int attempts = 0;
    QString error; // why there is none
    bool ok() const { return error.isEmpty(); }
};

// Why the categories cannot make a puzzle, or empty.
QString generateProblem(const Categories& categories);

Generated generatePuzzle(const GenerateRequest& request);

// The puzzle file, led by a comment naming the seed, the size and the rating.
QString generatedText(const Generated& generated);
