#include "PuzzleFile.h"

#include "Terminal.h"
#include "model/CaseText.h"
#include "model/PuzzleReport.h"
#include "model/TextFile.h"

#include <QFileInfo>
#include <QStringDecoder>

PuzzleRead ReadPuzzle(const QString& path) {
    PuzzleRead r;
    if (path != QLatin1String("-")) {
        const QFileInfo info(path);
        if (!info.exists()) {
            r.Message = QStringLiteral("no such file");
            return r;
        }
        if (info.isDir()) {
            r.Message = QStringLiteral("is a folder, not a puzzle file");
            return r;
        }
    }
    const TReadResult read = ReadFileBytes(path, MaxCaseFileBytes);
    if (read.Status == TReadResult::CannotOpen) {
        r.Message = QStringLiteral("cannot open: %1").arg(read.Reason);
        return r;
    }
    if (read.Status == TReadResult::TooLarge) {
        r.Message = QStringLiteral("too large to be a puzzle file");
        return r;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(read.Bytes);
    // Names read wrongly would only come back as unknown items in clues.
    if (utf8.hasError()) {
        r.Message = QStringLiteral("not UTF-8 text");
        return r;
    }
    PuzzleResult parsed = ParsePuzzle(WithLineBreaks(text));
    if (!parsed.ok()) {
        r.Message = parsed.error;
        return r;
    }
    r.Contents = std::move(parsed.puzzle);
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
