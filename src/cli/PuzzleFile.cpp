/*
 * Loads a puzzle file in stages, each of which can end the reading with a message of its own, and
 * runs --check or --solve on the result.
 */
#include "PuzzleFile.h"

#include "Terminal.h"
#include "model/CaseFile.h"
#include "model/PuzzleFile.h"
#include "model/PuzzleReport.h"
#include "model/TextFile.h"

PuzzleRead ReadPuzzle(const QString& path) {
    PuzzleRead r;
    // An empty message means the path may be read; otherwise it is already the reason to report.
    r.Message = NotAFile(path, QStringLiteral("puzzle"));
    if (!r.Message.isEmpty()) return r;
    const TReadResult read = ReadFileBytes(path, MaxCaseFileBytes);
    if (read.Status == TReadResult::CannotOpen) {
        r.Message = QStringLiteral("cannot open: %1").arg(read.Reason);
        return r;
    }
    if (read.Status == TReadResult::TooLarge) {
        r.Message = QStringLiteral("too large to be a puzzle file");
        return r;
    }
    QString text;
    if (!DecodePuzzleBytes(read.Bytes, &text)) {
        r.Message = QStringLiteral("not UTF-8 text");
        return r;
    }
    // Parsing reads `text` before it is moved into the result below, so the order of these steps
    // matters.
    PuzzleResult parsed = ParsePuzzle(text);
    if (!parsed.ok()) {
        r.Message = parsed.error;
        return r;
    }
    r.Contents = std::move(parsed.puzzle);
    r.Text = std::move(text);
    // Set last, so that no earlier return can pass for success.
    r.Ok = true;
    return r;
}

int RunPuzzle(const CommandLine& line) {
    const QString& file = line.Files.constFirst();
    const PuzzleRead read = ReadPuzzle(file);
    if (!read.Ok) return Complain(file, read.Message);
    const Report report = line.Mode == CommandLine::Check ? CheckReport(read.Contents)
                                                          : SolveReport(read.Contents, line.Steps);
    PrintOut(report.text);
    return report.exitStatus;
}
