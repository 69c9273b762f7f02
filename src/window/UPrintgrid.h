#pragma once
// Prints a grid's image scaled into a box of the open print job's page.

#include "model/PrintLayout.h"

#include "render/Graphics.h"
#include <QImage>

class TStringGrid;

// The message shown when no job is open.
extern const QString NoJobMessage;

// False when the copy could not be put on the page.
bool Printgrid(TStringGrid* Grid, int Left, int Top, int MaxWidth, int MaxHeight);
// The same for a picture of a grid drawn elsewhere (an answer key), into
// the open job.
bool PrintImage(const QImage& grid, int Left, int Top, int MaxWidth, int MaxHeight);
int GetPrintOffsetX();
int GetPrintOffsetY();
