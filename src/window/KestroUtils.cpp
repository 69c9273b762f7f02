#include "KestroUtils.h"

#include "platform/StringGrid.h"

void FitGridToCells(TStringGrid* Grid) {
    // Start from the cells alone and grow a pixel at a time: the first size
    // at which the control reports everything visible includes whatever its
    // border and any scroll bar take.
    int W = 0;
    for (int c = 0; c < Grid->ColCount(); ++c)
        W += Grid->ColWidths(c);
    Grid->SetWidth(W);
    do {
        Grid->SetWidth(Grid->Width() + 1);
    } while (Grid->VisibleColCount() + Grid->FixedCols() != Grid->ColCount());

    int Hgt = 0;
    for (int r = 0; r < Grid->RowCount(); ++r)
        Hgt += Grid->RowHeights(r);
    Grid->SetHeight(Hgt);
    do {
        Grid->SetHeight(Grid->Height() + 1);
    } while (Grid->VisibleRowCount() + Grid->FixedRows() != Grid->RowCount());

    Grid->Invalidate();
}
