#include "PuzzleFile.h"

#include "model/case/CaseText.h"

#include <QStringDecoder>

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
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    text += QStringLiteral("Clues:\n");
    for (const QString& clue : clueLines)
        text += clue + QLatin1Char('\n');
    return text;
}

bool decodePuzzleBytes(const QByteArray& bytes, QString* text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = withLineBreaks(utf8.decode(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes));
    return !utf8.hasError();
}

PuzzleResult puzzleFromParts(const QString& caseText, int categories,
                             const QStringList& clueLines) {
    const QStringList lines = splitCaseLines(caseText).mid(0, categories);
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
