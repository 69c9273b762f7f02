#include "UPrintgrid.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/StringGrid.h"
#include "render/GridPainter.h"

#include <QImage>

const QString NoJobMessage = QStringLiteral("Program must call \"Begindoc\" before \"Printgrid\" \r"
                                            "and \"Enddoc\" when printing is complete.");

bool Printgrid(TStringGrid* Grid, int Left, int Top, int MaxWidth, int MaxHeight) {
    if (!Printer().Printing()) {
        ShowMessage(NoJobMessage);
        return false;
    }
    return PrintImage(Grid->ShownImage().copy(0, 0, Grid->GridWidth(), Grid->GridHeight()), Left,
                      Top, MaxWidth, MaxHeight);
}

bool PrintImage(const QImage& grid, int Left, int Top, int MaxWidth, int MaxHeight) {
    const int gw = grid.width(), gh = grid.height();
    QImage bitmap(gw + 2, gh + 2, QImage::Format_RGB32);
    if (bitmap.isNull()) return false;
    bitmap.fill(Qt::white);
    TCanvas canvas;
    canvas.SetDevice(&bitmap);
    canvas.Pen.Width = 2;
    canvas.CopyRect({2, 2, gw + 2, gh + 2}, grid, {0, 0, gw, gh});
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
