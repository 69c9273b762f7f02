#pragma once
// Prints a grid's image scaled into a box of the open print job's page: as
// vectors where the printer takes them, else as the bitmap.

#include "model/PrintLayout.h"

#include "render/Graphics.h"
#include "render/VectorGrid.h"

class TStringGrid;

// The message shown when no job is open.
extern const QString NoJobMessage;

// False when the copy could not be put on the page.
bool Printgrid(TStringGrid* Grid, int Left, int Top, int MaxWidth, int MaxHeight);
// The same for a grid built elsewhere, with its marks (an answer key).
bool PrintPicture(const GridPicture& grid, const CellMarks& marks, int Left, int Top, int MaxWidth,
                  int MaxHeight);
// The copy Printgrid puts on the page as vectors: the frame and the cells
// as they show, in the bitmap's pixels.
VectorGrid PrintCopy(TStringGrid* Grid);
int GetPrintOffsetX();
int GetPrintOffsetY();
