// Drawing of one grid cell: the window's grid hands each cell to the one
// grid painter, with the counts as they stand now.

#include "U_Tarnwick.h"

#include "render/GridPainter.h"

void TForm1::StringGrid1DrawCell(int ACol, int ARow, const TRect& Rect, TGridDrawState) {
    DrawGridCell(StringGrid1->Canvas(), GridGeometry(NbrVars, NbrVals),
                 LabelFont ? &*LabelFont : nullptr, ACol, ARow, Rect,
                 StringGrid1->Cells(ACol, ARow));
}
