#pragma once
// Exports grids without a window: the model builds each case's grid (blank,
// with its kept marks, or a puzzle's answer) and the grid painter draws it
// into a PNG, an SVG or the pages of a PDF.

#include "cli/CommandLine.h"

// Writes OUT from the case or puzzle files; on failure one line on stderr,
// no file, and status 1 (3 or 4 for a puzzle without a single answer).
int runExport(const CommandLine& line);
