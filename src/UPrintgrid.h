#pragma once
// Prints a grid's image scaled into a box of the open print job's page.

#include "platform/Graphics.h"

class TStringGrid;

// The message shown when no job is open.
extern const QString NoJobMessage;

// Where a bitmap of bmpW x bmpH lands in the box (Left, Top, MaxWidth,
// MaxHeight): pulled in from the page's far edges by the sheet offsets, then
// scaled to fit keeping its proportions, anchored at the box's corner.
TRect PrintRect(int Left, int Top, int MaxWidth, int MaxHeight, int bmpW, int bmpH, int pageW,
                int pageH, int offsetX, int offsetY);

// The gray frame along the left and top edges of a w x h copy, drawn with
// the canvas's pen width (2 for a print).
void DrawPrintFrame(TCanvas& canvas, int w, int h);

// False when the copy could not be put on the page.
bool Printgrid(TStringGrid* Grid, int Left, int Top, int MaxWidth, int MaxHeight);
int GetPrintOffsetX();
int GetPrintOffsetY();
