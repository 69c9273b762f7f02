// Drawing of one grid cell. The same handler paints the screen, images and
// printed pages: it only ever talks to the grid's canvas.
//
// Each cell fills its inside but its outermost pixel ring; the sides are
// lines on the cell's edges. Neighbouring cells overlap on those lines, and
// the grid visits cells in a fixed order, so a later cell's line covers an
// earlier one: that order is part of the picture.

#include "U_Tarnwick.h"

namespace {
// The first (1) or last (0) place inside a block; Delphi's mod keeps the
// dividend's sign, as C++'s % does.
int Place(int index, int M) {
    return index % M;
}
} // namespace

void TForm1::StringGrid1DrawCell(int ACol, int ARow, const TRect& Rect, TGridDrawState) {
    const int M = NbrVals;
    if (M == 0) return; // before any division by M
    TCanvas& canvas = StringGrid1->Canvas();
    const TCell cell{ACol, ARow, Rect};

    canvas.FillRect({Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1});

    if (ARow == 0) {
        // Text on end, reading downward: the unturned top-left corner sits
        // half a text height left of the column's right side.
        canvas.Font.Escapement = 2700;
        const QString S = StringGrid1->Cells(ACol, ARow);
        const int h = canvas.TextHeight(S);
        canvas.TextOut(StringGrid1->ColWidths(ACol) + Rect.Left - h / 2, Rect.Top + 2, S);
        DrawSide(cell, 'B', 2);
        DrawSide(cell, 'L', Place(ACol, M) == 1 ? 3 : 1);
        DrawSide(cell, 'R', Place(ACol, M) == 0 ? 2 : 1);
    } else if (ACol == 0) {
        if (LabelFont) canvas.Font.Assign(*LabelFont);
        canvas.TextOut(Rect.Left + 2, Rect.Top + 2, StringGrid1->Cells(ACol, ARow));
        // Only row 1 gets a heavy top; later block tops are thin.
        DrawSide(cell, 'T', ARow == 1 ? 3 : 1);
        DrawSide(cell, 'B', Place(ARow, M) == 0 ? 3 : 1);
    } else {
        // 64 bits: counts left over from the editors may be extreme.
        const long long blocks = static_cast<long long>((ACol - 1) / M) + (ARow - 1) / M;
        const long long rim = static_cast<long long>(NbrVars) - 1;
        if (blocks == rim) {
            // Closes the staircase from outside.
            if (Place(ARow, M) == 1) DrawSide(cell, 'T', 3);
            if (Place(ACol, M) == 1) DrawSide(cell, 'L', 3);
        } else if (blocks < rim) {
            DrawSide(cell, 'L', Place(ACol, M) == 1 ? 3 : 1);
            DrawSide(cell, 'R', Place(ACol, M) == 0 ? 3 : 1);
            DrawSide(cell, 'T', Place(ARow, M) == 1 ? 3 : 1);
            DrawSide(cell, 'B', Place(ARow, M) == 0 ? 3 : 1);
        }
    }
}

void TForm1::DrawSide(const TCell& cell, char Side, int PenWidth) {
    TCanvas& canvas = StringGrid1->Canvas();
    canvas.Pen.Width = PenWidth;
    canvas.Pen.Color = PenWidth == 1 ? clSilver : clBlack;
    const TRect& r = cell.Rect;
    const long long last = (static_cast<long long>(NbrVars) - 1) * NbrVals;
    QPoint from, to;
    switch (Side) {
    case 'L':
        from = {r.Left, r.Top}, to = {r.Left, r.Bottom};
        break;
    case 'R': { // the last column's right side stands two pixels in
        const int x = cell.ACol == last ? r.Right - 2 : r.Right;
        from = {x, r.Top}, to = {x, r.Bottom};
        break;
    }
    case 'T':
        from = {r.Left, r.Top}, to = {r.Right, r.Top};
        break;
    case 'B': // the last row's bottom side only one pixel up, and to Right
        if (cell.ARow == last)
            from = {r.Left, r.Bottom - 1}, to = {r.Right, r.Bottom - 1};
        else
            from = {r.Left, r.Bottom}, to = {r.Right - 1, r.Bottom};
        break;
    default:
        return;
    }
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}
