/*
 * Reads the one puzzle file on the line and prints its check or its solution; the report brings
 * the exit status, so "no solution" can differ from success.
 */
#include "PuzzleCommand.h"

#include "Terminal.h"
#include "model/puzzle/PuzzleFile.h"
#include "model/report/PuzzleReport.h"

int runPuzzle(const CommandLine& line) {
    const QString& file = line.files.constFirst();
    const PuzzleRead read = readPuzzle(file);
    if (!read.ok) return complain(file, read.message);
    const Report report = line.mode == CommandLine::Check ? checkReport(read.contents)
                                                          : solveReport(read.contents, line.steps);
    printOut(report.text);
    return report.exitStatus;
}
