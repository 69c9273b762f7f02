#pragma once
// One clue line read in any of the clue forms, the spaces round its signs
// optional.

#include "Puzzle.h"

// The clue that `text` states; false, with `error` saying what is wrong,
// when it is none. `error` does not name the line.
bool readClue(const Categories& cats, const QString& text, Clue& clue, QString& error);
