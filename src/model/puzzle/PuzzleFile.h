#pragma once
// The puzzle file (.tnwp, UTF-8) as the window holds it: the case text of
// its category lines, and its clue lines; and read whole, as the command
// line reads it.

#include "Puzzle.h"
#include "model/case/CaseFile.h"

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

// The puzzle of a case text and a clue list: categories from the text's
// first `categories` lines, clues numbered by their line in the list.
PuzzleResult puzzleFromParts(const QString& caseText, int categories, const QStringList& clueLines);

// Whether the file is a puzzle file by its name: it ends in ".tnwp", in any case.
bool isPuzzlePath(const QString& path);

struct PuzzleRead {
    bool ok = false;
    QString message; // why not, as the command line says it: the file's trouble, or "line N: ..."
    Puzzle contents;
    QString text; // the file as read, breaks as "\n"
};
// The puzzle in `path`, read by readTextFile().
PuzzleRead readPuzzle(const QString& path);
