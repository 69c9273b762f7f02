#pragma once
// Exports grids without a window: the model builds each case's grid and the
// grid painter draws it into a PNG, an SVG or the pages of a PDF.

#include "CommandLine.h"

// Writes OUT from the case files; on failure one line on stderr, no file,
// and status 1.
int RunExport(const CommandLine& line);
