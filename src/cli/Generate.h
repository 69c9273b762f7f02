#pragma once
// tarnwick --generate CASEFILE: a new puzzle from a case's categories, with
// options of its own.

#include "CommandLine.h"

// A line that names --generate, read with those options: Generate, its
// help, or a usage error.
CommandLine parseGenerate(const QStringList& arguments);

// Writes the puzzle to the output file or stdout and prints nothing else:
// 0. A bad case, a difficulty not reached in time, or an unwritable file:
// one line on stderr, 1.
int runGenerate(const CommandLine& line);
