#pragma once
// Puzzle files (.tnwp) from the command line: read as UTF-8 from a file,
// "-" or a stream, checked and solved.

#include "CommandLine.h"
#include "model/puzzle/Puzzle.h"

struct PuzzleRead {
    bool ok = false;
    QString message; // why not: the file's trouble, or "line N: ..."
    Puzzle contents;
    QString text; // the file as read, breaks as "\n"
};
// The puzzle in `path`, with the same size limit as a case file.
PuzzleRead readPuzzle(const QString& path);

// --check and --solve: the report on stdout and its status, or one line
// on stderr and status 1.
int runPuzzle(const CommandLine& line);
