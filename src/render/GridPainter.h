#pragma once
// The one painter of a grid. It draws through a Canvas, so the same code
// fills the window's image, a bitmap for the printer, an SVG or a PDF page.
//
// Each cell fills its inside but its outermost pixel ring; the sides are
// lines on the cell's edges. Neighbouring cells overlap on those lines, and
// cells are visited in a fixed order (corner, heading row, heading column,
// body row by row), so a later cell's line covers an earlier one: that order
// is part of the picture.

#include "Graphics.h"
#include "model/board/Marks.h"
#include "model/case/Case.h"
#include "model/grid/MarkGrid.h"
#include "model/layout/GridGeometry.h"
#include "model/layout/Sizing.h"

#include <QImage>
#include <functional>

// A mark to draw in a body cell, and whose it is: the user's own in black,
// an automatic one in grey, one that conflicts in red.
struct CellMark {
    using Whose = CellView::Tone;
    static constexpr Whose User = CellView::User, Automatic = CellView::Automatic,
                           Conflict = CellView::Conflict;
    Mark shown = Mark::Blank;
    Whose tone = User;
};
using CellMarks = std::function<CellMark(int col, int row)>;

// X is two diagonals that cross at the cell's centre; O a ring round the
// centre that leaves the centre pixel in the cell's colour. Both grow with
// the cell.
void drawCellMark(Canvas& canvas, const EdgeRect& rect, const CellMark& mark);
// The same two lines or ellipse on a painter in the grid's pixels: at the
// grid's own size the same pixels, at any other still shapes.
void drawMarkShape(QPainter& p, const EdgeRect& rect, const CellMark& mark);
// The keyboard's cell cursor: a dotted frame inside the cell.
void drawCellCursor(Canvas& canvas, const EdgeRect& rect);

// How headings and labels shrink where the lines would strike them: all to
// the size at which `sample`, as tall a line as any of them, fits, though
// never below `smallest` points. Not `opaque`, a text's box leaves what it
// overlaps, as the text moved clear of its lines may stand out of its cell.
struct TextFit {
    int smallest = LegibleFontPoints;
    QString sample = QStringLiteral("Hdgjy");
    bool opaque = true;
};

// One cell at `rect`, with the canvas's brush and current font. Headings are
// turned to run downward; row labels use `labelFont` when given. Either
// shrinks to `fit` the cell.
void drawGridCell(Canvas& canvas, const GridGeometry& g, const CanvasFont* labelFont, int col,
                  int row, const EdgeRect& rect, const QString& text, const TextFit& fit = {});

// A built grid: its categories, counts and sizes, all a painter needs.
struct GridPicture {
    Categories cats;
    GridGeometry geometry{0, 0};
    CellSizes sizes;
    int pixelsPerInch = 96;
    // On screen the texts stop at the size that reads; on paper, where they
    // must never be cut, they fit by their own letters, to any size.
    TextFit fit;

    int width() const;
    int height() const;
    // Where cell (col, row) stands, in the grid's pixels.
    EdgeRect cell(int col, int row) const;
    // The font the grid was sized to; headings start from it.
    CanvasFont font() const;
};

// Every cell, in the fixed order, over a QPalette::Base background, at the origin
// of whatever the canvas draws on; staircase cells with their marks.
void paintGrid(Canvas& canvas, const GridPicture& grid, const CellMarks& marks = {});
QImage gridImage(const GridPicture& grid, const CellMarks& marks = {});
// The staircase's marks alone, as shapes: drawn over the blank grid, the
// marked grid paintGrid() draws. Nothing a cell draws later covers a mark, so
// they can come last.
void drawMarkShapes(QPainter& p, const GridPicture& grid, const CellMarks& marks);

// A puzzle's one solution (a Solution of model/Proof.h) as marks to draw: O
// where two items go together, X elsewhere.
CellMarks solutionPicture(const GridGeometry& geometry,
                          const std::vector<std::vector<int>>& solution);

// The gray frame along the left and top edges of a w x h copy, drawn with
// the canvas's pen width (2 for a print).
void drawPrintFrame(Canvas& canvas, int w, int h);

// The grid's measures of "X" at each point size, for sizing.
MeasureX gridFontMeasure(int pixelsPerInch);
// The smallest cell in which a row label at `points`, by default the
// smallest size that reads, stays clear of the lines.
int legibleCell(int pixelsPerInch, int points = LegibleFontPoints);
