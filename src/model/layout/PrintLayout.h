#pragma once
// Where the copies of a grid go on a printed page.

#include "Rect.h"

#include <vector>

int minInt(int A, int B);

// One copy's square box on the page, in device units.
struct PrintBox {
    int left, top, side;
};
inline bool operator==(const PrintBox& a, const PrintBox& b) {
    return a.left == b.left && a.top == b.top && a.side == b.side;
}
// The boxes of a layout (0: one copy, 1: two, 2: four), in printing order.
// `whole`: each box takes the whole of its share of the page, for a grid
// too big for the usual box.
std::vector<PrintBox> printBoxes(int ItemIndex, int W, int H, bool whole = false);

// Where a bitmap of bmpW x bmpH lands in the box (Left, Top, MaxWidth,
// MaxHeight): pulled in from the page's far edges by the sheet offsets, then
// scaled to fit keeping its proportions, anchored at the box's corner.
EdgeRect printRect(int Left, int Top, int MaxWidth, int MaxHeight, int bmpW, int bmpH, int pageW,
                   int pageH, int offsetX, int offsetY);
