/*
 * Puts a picture of the grid on the page of a print job that is already open. Printgrid copies the
 * grid's image into a bitmap two pixels larger each way, adds the frame, and stretches the result
 * into the rectangle from PrintRect. PrintRect and DrawPrintFrame need no print job, so the PDF
 * export shares them.
 */
#include "UPrintgrid.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/StringGrid.h"

#include <QImage>

const QString NoJobMessage = QStringLiteral("Program must call \"Begindoc\" before \"Printgrid\" \r"
                                            "and \"Enddoc\" when printing is complete.");

TRect PrintRect(int Left, int Top, int MaxWidth, int MaxHeight, int bmpW, int bmpH, int pageW,
                int pageH, int offsetX, int offsetY) {
    // Keep the box at least the offset's distance from the far edges; the
    // corner itself never moves.
    if (pageH - offsetY < Top + MaxHeight) MaxHeight = pageH - offsetY - Top;
    // On a 1000 wide page with offset 50, a box at 500 that is 500 wide would pass 950, so it
    // shrinks to 450.
    if (pageW - offsetX < Left + MaxWidth) MaxWidth = pageW - offsetX - Left;
    const long double ScaleX = static_cast<long double>(MaxWidth) / bmpW;
    const long double ScaleY = static_cast<long double>(MaxHeight) / bmpH;
    // The smaller scale fits both ways: a 200 x 100 bitmap in a 450 x 300 box has 2.25 and 3, and
    // becomes 450 x 225.
    const long double Scale = ScaleX <= ScaleY ? ScaleX : ScaleY;
    // Truncated: the copy never overshoots its box.
    const int height = static_cast<int>(Scale * bmpH);
    const int width = static_cast<int>(Scale * bmpW);
    return {Left, Top, Left + width, Top + height};
}

void DrawPrintFrame(TCanvas& canvas, int w, int h) {
    canvas.Pen.Color = clGray;
    // A line of width 2 centred on 1 covers 0 to 2, exactly the margin left beside the cells.
    canvas.MoveTo(1, h);
    canvas.LineTo(1, 0);
    canvas.MoveTo(0, 1);
    canvas.LineTo(w, 1);
}

bool Printgrid(TStringGrid* Grid, int Left, int Top, int MaxWidth, int MaxHeight) {
    if (!Printer().Printing()) {
        ShowMessage(NoJobMessage);
        return false;
    }
    const int gw = Grid->GridWidth(), gh = Grid->GridHeight();
    QImage bitmap(gw + 2, gh + 2, QImage::Format_RGB32);
    if (bitmap.isNull()) return false;
    bitmap.fill(Qt::white);
    TCanvas canvas;
    canvas.SetDevice(&bitmap);
    canvas.Pen.Width = 2;
    canvas.CopyRect({2, 2, gw + 2, gh + 2}, Grid->ShownImage(), {0, 0, gw, gh});
    DrawPrintFrame(canvas, bitmap.width(), bitmap.height());
    canvas.Flush();

    const int OffsetX = GetPrintOffsetX();
    const int OffsetY = GetPrintOffsetY();
    const TRect dest = PrintRect(Left, Top, MaxWidth, MaxHeight, bitmap.width(), bitmap.height(),
                                 Printer().PageWidth(), Printer().PageHeight(), OffsetX, OffsetY);
    Printer().Canvas().StretchDraw(dest, bitmap);
    return !Printer().Failed();
}

int GetPrintOffsetX() {
    return Printer().PrintingOffset().x();
}
int GetPrintOffsetY() {
    return Printer().PrintingOffset().y();
}
