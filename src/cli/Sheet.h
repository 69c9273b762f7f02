#pragma once
// What an export draws for one file: the grid, the marks on its staircase,
// and for a puzzle's answer the solution as a table, inside the staircase's
// empty lower-right corner when it fits there, else below the grid.

#include "CommandLine.h"
#include "render/GridPainter.h"

#include <QPoint>
#include <QStringList>
#include <vector>

struct Sheet {
    GridPicture Grid;
    CellMarks Marks; // empty: a blank grid
    // The answer's rows of cells, the category names first; empty for none.
    std::vector<QStringList> Table;
    QPoint TableAt; // its top-left corner, in the grid's pixels
    int Width = 0, Height = 0;
    // A puzzle sheet: the grid with the puzzle's title and clues.
    bool Puzzle = false;
    QString Title;
    QStringList Clues;
};

struct SheetBuild {
    int Status = 0; // 1 for a bad file; 3 or 4 for a puzzle with no single answer
    QString Message;
    Sheet Built;
};
// The file read as `line.Draw` asks: a case or a puzzle's sheet (a .tnwp
// file), blank or with the marks kept for it in `marksFolder`, or a
// puzzle's answer.
SheetBuild BuildSheet(const CommandLine& line, const QString& file, const QString& marksFolder);

// A puzzle file, by its name, as the window tells them apart.
bool IsPuzzlePath(const QString& file);

// The table on a painter whose units are the grid's pixels.
void DrawTable(QPainter& p, const Sheet& sheet);
// The whole sheet as a bitmap: the grid pixel for pixel as the window
// draws it, the table on top or below.
QImage SheetImage(const Sheet& sheet);
