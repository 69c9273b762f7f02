#pragma once
// Puzzle files (.tnwp) from the command line, checked and solved.

#include "CommandLine.h"

// --check and --solve: the report on stdout and its status, or one line
// on stderr and status 1.
int runPuzzle(const CommandLine& line);
