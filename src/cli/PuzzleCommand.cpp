#include "PuzzleCommand.h"

#include "Terminal.h"
#include "model/case/CaseFile.h"
#include "model/case/TextFile.h"
#include "model/puzzle/PuzzleFile.h"
#include "model/report/PuzzleReport.h"

PuzzleRead readPuzzle(const QString& path) {
    PuzzleRead r;
    r.message = notAFile(path, QStringLiteral("puzzle"));
    if (!r.message.isEmpty()) return r;
    const ReadResult read = readFileBytes(path, MaxCaseFileBytes);
    if (read.status == ReadResult::CannotOpen) {
        r.message = QStringLiteral("cannot open: %1").arg(read.reason);
        return r;
    }
    if (read.status == ReadResult::TooLarge) {
        r.message = QStringLiteral("too large to be a puzzle file");
        return r;
    }
    QString text;
    if (!decodePuzzleBytes(read.bytes, &text)) {
        r.message = QStringLiteral("not UTF-8 text");
        return r;
    }
    PuzzleResult parsed = parsePuzzle(text);
    if (!parsed.ok()) {
        r.message = parsed.error;
        return r;
    }
    r.contents = std::move(parsed.puzzle);
    r.text = std::move(text);
    r.ok = true;
    return r;
}

int runPuzzle(const CommandLine& line) {
    const QString& file = line.files.constFirst();
    const PuzzleRead read = readPuzzle(file);
    if (!read.ok) return complain(file, read.message);
    const Report report = line.mode == CommandLine::Check ? checkReport(read.contents)
                                                          : solveReport(read.contents, line.steps);
    printOut(report.text);
    return report.exitStatus;
}
