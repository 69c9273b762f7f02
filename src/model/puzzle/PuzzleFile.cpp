/*
 * Converts between a puzzle file's text and its two parts, category text and clue lines, and reads
 * a whole puzzle from a path. Splitting and joining look no further than the "Clues:" line and
 * accept faulty text. Names and clues are checked once parsePuzzle() runs, from puzzleFromParts()
 * or readPuzzle().
 */
#include "PuzzleFile.h"

#include "model/case/CaseText.h"

PuzzleParts splitPuzzleText(const QString& text) {
    const QStringList lines = withLineBreaks(text).split(QLatin1Char('\n'));
    PuzzleParts parts;
    int at = 0;
    while (at < lines.size() &&
           lines[at].trimmed().compare(QLatin1String("Clues:"), Qt::CaseInsensitive) != 0)
        ++at;
    // The file's comments are not categories.
    QStringList categories;
    for (const QString& line : lines.mid(0, at))
        if (!line.trimmed().startsWith(QLatin1Char('#'))) categories << line;
    parts.caseText = categories.join(QLatin1Char('\n'));
    if (at < lines.size()) {
        parts.caseText += QLatin1Char('\n');
        parts.clueLines = lines.mid(at + 1);
        // "A = B\n" after the "Clues:" line splits into "A = B" and an empty piece. Just that one
        // piece goes, so blank lines left among the clues stay. The list is empty when "Clues:"
        // ends the text without a break.
        if (!parts.clueLines.isEmpty() && parts.clueLines.constLast().isEmpty())
            parts.clueLines.removeLast(); // the last line's break
    }
    return parts;
}

QString puzzleTitle(const QString& text) {
    for (const QString& line : withLineBreaks(text).split(QLatin1Char('\n'))) {
        const QString bare = line.trimmed();
        if (bare.startsWith(QLatin1Char('#'))) return bare.mid(1).trimmed();
        // A comment among the clues is a note, not the title.
        if (!bare.isEmpty()) break;
    }
    return {};
}

QString joinPuzzleText(const QString& caseText, const QStringList& clueLines) {
    QString text = caseText;
    // Without this break "Clues:" would run on from the last category line and not be found.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    text += QStringLiteral("Clues:\n");
    for (const QString& clue : clueLines)
        text += clue + QLatin1Char('\n');
    return text;
}

PuzzleResult puzzleFromParts(const QString& caseText, int categories,
                             const QStringList& clueLines) {
    const QStringList lines = splitCaseLines(caseText).mid(0, categories);
    // parsePuzzle() insists on a "Clues:" line, so one is added with no clues after it. The clues
    // are parsed separately, which makes their line numbers count from the top of the list.
    PuzzleResult result = parsePuzzle(joinPuzzleText(lines.join(QLatin1Char('\n')), {}));
    if (!result.ok()) return result;
    const CluesResult clues = parseClues(result.puzzle.categories, clueLines, 1);
    if (!clues.ok()) {
        result.error = clues.error;
        return result;
    }
    result.puzzle.clues = clues.clues;
    return result;
}

bool isPuzzlePath(const QString& path) {
    return path.endsWith(QLatin1String(".tnwp"), Qt::CaseInsensitive);
}

PuzzleRead readPuzzle(const QString& path) {
    PuzzleRead r;
    TextRead read = readTextFile(path, FileKind::Puzzle);
    switch (read.status) {
    case TextRead::Ok:
        break;
    case TextRead::NotAFile:
        r.message = read.reason;
        return r;
    case TextRead::CannotOpen:
        r.message = QStringLiteral("cannot open: %1").arg(read.reason);
        return r;
    case TextRead::TooLarge:
        r.message = QStringLiteral("too large to be a puzzle file");
        return r;
    case TextRead::NotUtf8:
        r.message = QStringLiteral("not UTF-8 text");
        return r;
    }
    PuzzleResult parsed = parsePuzzle(read.text);
    if (!parsed.ok()) {
        r.message = parsed.error;
        return r;
    }
    r.contents = std::move(parsed.puzzle);
    r.text = std::move(read.text);
    // Set last, so each early return above leaves `ok` false beside its message.
    r.ok = true;
    return r;
}
