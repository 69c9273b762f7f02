#pragma once
// tarnwick --generate CASEFILE: a new puzzle from a case's categories, with
// options of its own.

#include <QStringList>

// Whether the arguments ask for a generated puzzle; then runGenerate() takes
// them all.
bool asksToGenerate(int argc, char** argv);

// Writes the puzzle to the output file or stdout and prints nothing else:
// 0. A bad case, a difficulty not reached in time, or an unwritable file:
// one line on stderr, 1. A usage error: 2.
int runGenerate(const QStringList& arguments);
