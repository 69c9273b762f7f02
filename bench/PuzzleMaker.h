#pragma once
// Puzzles for the check benchmark: random minimal ones from a random answer,
// and any puzzle as facts for bench/puzzle.lp.

#include "model/puzzle/Puzzle.h"

#include <QRandomGenerator>

// `categories` of `items` each, the last one numbered; clues of every kind
// that hold on a hidden answer, added until it is the only solution, then
// dropped while one can go alone.
Puzzle minimalPuzzle(int categories, int items, QRandomGenerator& rng);

// The puzzle as clingo facts: cat/1, item/2, base/1 and one fact a clue.
QByteArray aspFacts(const Puzzle& puzzle);
