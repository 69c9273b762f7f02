#pragma once
// Draws the puzzle sheet that model/SheetLayout lays out: the title and the
// clues as real text, and each copy of the grid by the caller's hand (a
// traced copy, the window's bitmap, a picture).

#include "model/Rect.h"
#include "model/SheetLayout.h"

#include <QFont>
#include <QPainter>
#include <functional>

// The sheet's fonts at a device's resolution: the title bold at 14 points,
// the clues at 10.
struct SheetFonts {
    QFont Title, Clue;
};
SheetFonts SheetFontsAt(int pixelsPerInch);
// A font's measures for the layout, in the device units of its pixel size.
SheetFont Measured(const QFont& font);

using DrawSheetCopy = std::function<void(QPainter& p, const TRect& dest)>;
// One page of the sheet: the copies on the first page, then the texts.
void DrawSheetPage(QPainter& p, const SheetLayout& sheet, int page, const SheetFonts& fonts,
                   const DrawSheetCopy& copy);
