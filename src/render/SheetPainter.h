#pragma once
// Draws the sheets handed out with a puzzle. The puzzle sheet, as
// model/SheetLayout lays it out: the title and the clues as real text, and
// each copy of the grid by the caller's hand (a traced copy, the window's
// bitmap, a picture). The answer key: the solved grid and its table.

#include "GridPainter.h"
#include "VectorGrid.h"
#include "model/layout/Rect.h"
#include "model/layout/SheetLayout.h"
#include "model/proof/Proof.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <functional>
#include <vector>

// The sheet's fonts at a device's resolution: the title bold at 14 points,
// the clues at 10.
struct SheetFonts {
    QFont title, clue;
};
SheetFonts sheetFontsAt(int pixelsPerInch);
// A font's measures for the layout, in the device units of its pixel size.
SheetFont measured(const QFont& font);

using DrawSheetCopy = std::function<void(QPainter& p, const EdgeRect& dest)>;
// One page of the sheet: the copies on the first page, then the texts.
void drawSheetPage(QPainter& p, const SheetLayout& sheet, int page, const SheetFonts& fonts,
                   const DrawSheetCopy& copy);

// The puzzle sheet on paper: a page of W x H device units at
// `pixelsPerInch` whose printable area starts at the offsets, `layout` 0, 1
// or 2 for one, two or four copies of a bitmap of `copy` pixels (the grid
// and its frame). `clues` are the clue list's lines, numbered as the list
// numbers them.
struct PrintedSheet {
    SheetFonts fonts;
    SheetLayout layout;
};
PrintedSheet layOutPrintedSheet(int W, int H, int offsetX, int offsetY, int pixelsPerInch,
                                int layout, QSize copy, const QString& title,
                                const QStringList& clues);
// Every page of it, `newPage` called between two; false from it stops.
bool drawPrintedSheet(QPainter& p, const PrintedSheet& sheet, const DrawSheetCopy& copy,
                      const std::function<bool()>& newPage);

// One printed copy as vectors: `blank`, the grid's copy traced without its
// marks (tracePrintCopy()), stretched into `dest`, and the marks over it as
// strokes and ellipses, sharp at any size.
void drawMarkedCopy(QPainter& p, const VectorGrid& blank, const GridPicture& grid,
                    const CellMarks& marks, const EdgeRect& dest);

// On paper a label reads at this size at least, where the page allows.
constexpr int PaperLabelPoints = 7;
// A grid sized for paper is drawn at this density, then scaled to the page.
constexpr int PaperPixelsPerInch = 600;
// Whether `grid` has cells too small for its labels, or, stretched into a
// copy `side` device units wide on a page of `dpi`, rows too short for a
// label of PaperLabelPoints.
bool tooBigForCopy(const GridPicture& grid, int side, int dpi);
// The grid a copy `side` device units wide on a page of `dpi` shows: the
// grid itself unless it is too big for the copy; else the same grid sized
// anew for that width, its headings and labels shrunk to fit their cells at
// whatever size, never cut.
GridPicture paperGrid(const GridPicture& grid, int side, int dpi);
// Copies on paper of the grids last asked for, each traced once.
class PaperCopies {
public:
    // One copy of paperGrid() into `dest` on a page of `dpi`, the marks as
    // shapes over it (drawMarkedCopy()).
    void draw(QPainter& p, const GridPicture& grid, const CellMarks& marks, const EdgeRect& dest,
              int dpi);

private:
    CopyTracer tracer_;
};

// An answer key: the solved grid, and the solution as a table in the grid's
// font, in the staircase's largest empty corner that holds it, else below
// the grid. The same key, the same page, whoever asks.
struct AnswerKey {
    GridPicture grid;
    CellMarks marks; // O where two items go together, X elsewhere
    // The category names, then a row for each item of the first category.
    std::vector<QStringList> table;
    QPoint tableAt;            // its top-left corner, in the grid's pixels
    int width = 0, height = 0; // the grid and the table
};
// The key for `grid`, which shows `categories` in their order; the table
// names the items as `categories` does.
AnswerKey makeAnswerKey(const GridPicture& grid, const Categories& categories,
                        const Solution& solution);
// The table on a painter whose units are the grid's pixels.
void drawAnswerTable(QPainter& p, const AnswerKey& key);
// The key as vectors at the painter's origin, in the grid's pixels, over
// the window's colour where the table stands below the grid.
void drawAnswerKey(QPainter& p, const AnswerKey& key);
// The key as a bitmap: the grid pixel for pixel as the window draws it.
QImage answerKeyImage(const AnswerKey& key);
// One printed copy as vectors: the printed bitmap's geometry (the gray frame
// on the left and top, the cells from (2, 2)) stretched into `dest`, the
// table with it.
void drawAnswerKeyCopy(QPainter& p, const AnswerKey& key, const EdgeRect& dest);
// The copies of `layout` (0, 1 or 2: one, two or four) where Print Grid puts
// them, on a page of W x H units whose printable area starts at the offsets.
void drawAnswerKeyPage(QPainter& p, const AnswerKey& key, int layout, int W, int H, int offsetX,
                       int offsetY);
