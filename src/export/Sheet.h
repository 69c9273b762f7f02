#pragma once
// What an export draws for one file: the grid and the marks on its
// staircase, a puzzle's sheet to solve from, or a puzzle's answer key.

#include "cli/CommandLine.h"
#include "render/GridPainter.h"
#include "render/SheetPainter.h"

#include <QStringList>
#include <optional>

struct Sheet {
    GridPicture grid;
    CellMarks marks;              // empty: a blank grid
    int width = 0, height = 0;    // the picture's, the answer's table included
    std::optional<AnswerKey> key; // a puzzle's answer: the grid solved, and the table
    // A puzzle sheet: the grid with the puzzle's title and clues.
    bool puzzle = false;
    QString title;
    QStringList clues;
};

struct SheetBuild {
    int status = 0; // 1 for a bad file; 3 or 4 for a puzzle with no single answer
    QString message;
    Sheet built;
};
// The file read as `line.draw` asks: a case or a puzzle's sheet (a .tnwp
// file), blank or with the marks kept for it in `marksFolder`, or a
// puzzle's answer.
SheetBuild buildSheet(const CommandLine& line, const QString& file, const QString& marksFolder);

// The whole sheet as a bitmap: the grid pixel for pixel as the window
// draws it, an answer's table on top or below.
QImage sheetImage(const Sheet& sheet);
