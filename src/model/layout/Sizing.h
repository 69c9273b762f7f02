#pragma once
// The grid's sizing arithmetic: design lengths at the screen's density, and
// the heading and cell sizes that fit a case's longest item.

#include <functional>

// The window is designed at 120 pixels per inch.
constexpr int DesignPixelsPerInch = 120;
// The grid control's designed side, in design pixels.
constexpr int DesignedGridSide = 721;
// A cell is never larger than this many pixels on a screen of one device
// pixel per logical pixel; a denser screen scales it.
constexpr int MaxCellPixels = 36;
// Sizing starts from this many points, and never shrinks below the floor.
constexpr int GridFontPoints = 11;
constexpr int GridFontFloorPoints = 8;
// Drawing shrinks the text further where lines would strike it, never below
// this: smaller, it no longer reads on a screen.
constexpr int LegibleFontPoints = 6;

// A design length in pixels of a `ppi` device, rounded to nearest.
int scaleDesign(int designPx, int ppi);

// The width and height of "X" in the grid's font at a point size.
struct TextMeasure {
    int width = 0;
    int height = 0;
};
using MeasureX = std::function<TextMeasure(int points)>;

// Heading size H and cell size V for a grid of `cells` body columns whose
// longest item is L characters, in `gridWidth` pixels, and the point size
// the font shrank to while the cells were smaller than the text. No cell is
// smaller than `minCell`, however many there are; `fontScale` scales the
// points the font starts from and its floor, as a zoom scales the room.
struct CellSizes {
    long long heading = 0;
    long long cell = 0;
    int points = GridFontPoints;
};
CellSizes sizeCells(const MeasureX& measure, int L, long long cells, int gridWidth,
                    int maxCell = MaxCellPixels, int minCell = 0, double fontScale = 1);
