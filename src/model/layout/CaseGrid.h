#pragma once
// What "Setup Grid" makes of the case text and the two counts: the
// categories and the cell sizes, or the reason there is no grid.

#include "Sizing.h"
#include "model/case/Case.h"

#include <QStringList>

struct CaseGrid {
    enum Outcome { Ok, BadCounts, TooFewLines, NoColon, TooLarge } status = Ok;
    QString message; // for the user, when not Ok
    Categories cats;
    CellSizes sizes;
};

// `lines` are the case text's lines; the first N are read, M items each,
// into a grid `gridWidth` pixels wide, no cell larger than `maxCell` nor
// smaller than `minCell`, the font scaled by `fontScale` (sizeCells()).
CaseGrid buildCaseGrid(const QStringList& lines, int N, int M, int gridWidth,
                       const MeasureX& measure, int maxCell = MaxCellPixels, int minCell = 0,
                       double fontScale = 1);
