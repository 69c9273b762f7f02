#pragma once
// The puzzle file (.tnwp, UTF-8) as the window holds it: the case text of
// its category lines, and its clue lines.

#include "Puzzle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct PuzzleParts {
    QString caseText;      // the lines before "Clues:" but comments, breaks as "\n"
    QStringList clueLines; // the lines after it, as written
};
// Split at the first line that reads "Clues:"; without one, all is case.
PuzzleParts splitPuzzleText(const QString& text);
// The words of the comment line ("# ...") that opens the file, or empty.
QString puzzleTitle(const QString& text);
// The file's text from the two parts; splitPuzzleText() gives them back.
QString joinPuzzleText(const QString& caseText, const QStringList& clueLines);
// The file's text, breaks as "\n"; false when the bytes are not UTF-8, as
// names read wrongly would only come back as unknown items in clues.
bool decodePuzzleBytes(const QByteArray& bytes, QString* text);

// The puzzle of a case text and a clue list: categories from the text's
// first `categories` lines, clues numbered by their line in the list.
PuzzleResult puzzleFromParts(const QString& caseText, int categories, const QStringList& clueLines);
