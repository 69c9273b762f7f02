#pragma once
// Prints a grid's image scaled into a box of the open print job's page.

#include "model/PrintLayout.h"
#include "render/Graphics.h"

class TStringGrid;

// The message shown when no job is open.
extern const QString NoJobMessage;

// False when the copy could not be put on the page.
bool Printgrid(TStringGrid* Grid, int Left, int Top, int MaxWidth, int MaxHeight);
int GetPrintOffsetX();
int GetPrintOffsetY();
