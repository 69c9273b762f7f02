// Drawing of one grid cell: the window's grid hands each cell to the one
// grid painter, with the counts as they stand now.

#include "U_Tarnwick.h"

#include "render/GridPainter.h"

void TForm1::StringGrid1DrawCell(int ACol, int ARow, const TRect& Rect, TGridDrawState) {
    TCanvas& canvas = StringGrid1->Canvas();
    DrawGridCell(canvas, GridGeometry(NbrVars, NbrVals), LabelFont ? &*LabelFont : nullptr, ACol,
                 ARow, Rect, StringGrid1->Cells(ACol, ARow));
    if (!IsMarkCell(ACol, ARow)) return;
    const bool cursor = KeyboardCursor && StringGrid1->hasFocus() && Cursor == QPoint(ACol, ARow);
    // A sheet with no marks of the user's is the blank sheet, even where
    // one-item categories leave nothing open.
    if (Board->isEmpty()) {
        if (cursor) DrawCellCursor(canvas, Rect);
        return;
    }
    const CellView v = Board->view(PairAt(ACol, ARow), false);
    const CellMark::Whose tone = v.conflict    ? CellMark::Conflict
                                 : v.automatic ? CellMark::Automatic
                                               : CellMark::User;
    DrawCellMark(canvas, Rect, {v.mark, tone});
    if (cursor) DrawCellCursor(canvas, Rect);
}
