#pragma once

class TStringGrid;

// Sizes the grid control so that every cell shows without scrolling, its
// border and scroll bars included. The top-left corner stays put.
void FitGridToCells(TStringGrid* Grid);
