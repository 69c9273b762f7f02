/*
 * Puts a framed copy of a grid on the printer's page, inside the rectangle that PrintRect returns.
 * A printer that takes vectors gets a traced VectorGrid drawn with the page's painter; any other
 * gets a bitmap stretched to the same rectangle. Both forms are two pixels wider and higher than
 * the grid, with the cells starting at (2, 2), so one size calculation serves both. Printgrid
 * reuses its last trace while the pixels shown stay the same; PrintPicture traces anew on each
 * call.
 */
#include "UPrintgrid.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/StringGrid.h"
#include "render/GridPainter.h"

#include <QImage>

const QString NoJobMessage = QStringLiteral("Program must call \"Begindoc\" before \"Printgrid\" \r"
                                            "and \"Enddoc\" when printing is complete.");

namespace {
// The last copy traced, and the pixels it was traced from: the copies of
// one job share it. It belongs to the printer, so it goes with the platform.
class CopyCache : public QObject {
public:
    using QObject::QObject;
    QImage Shown;
    VectorGrid Copy;
};

// Cuts the control's image to the grid's own size, so that CachedCopy compares nothing beyond it.
QImage Shown(TStringGrid* Grid) {
    return Grid->ShownImage().copy(0, 0, Grid->GridWidth(), Grid->GridHeight());
}

QImage Bitmap(TStringGrid* Grid) {
    const int gw = Grid->GridWidth(), gh = Grid->GridHeight();
    QImage bitmap(gw + 2, gh + 2, QImage::Format_RGB32);
    if (bitmap.isNull()) return bitmap;
    bitmap.fill(Qt::white);
    TCanvas canvas;
    canvas.SetDevice(&bitmap);
    canvas.Pen.Width = 2;
    // Source and target are the same size, so cells are copied pixel for pixel. A 300 x 200 grid
    // fills (2, 2) to (302, 202) of a 302 x 202 bitmap.
    canvas.CopyRect({2, 2, gw + 2, gh + 2}, Grid->ShownImage(), {0, 0, gw, gh});
    DrawPrintFrame(canvas, bitmap.width(), bitmap.height());
    canvas.Flush();
    return bitmap;
}

const VectorGrid& CachedCopy(TStringGrid* Grid) {
    auto* cache = Printer().findChild<CopyCache*>();
    if (!cache) cache = new CopyCache(&Printer());
    QImage shown = Shown(Grid);
    // A null image would equal the null one in a new cache and pass off its empty copy as traced,
    // so it always traces. The returned reference changes content when another picture is traced.
    if (shown.isNull() || shown != cache->Shown) {
        cache->Copy = PrintCopy(Grid);
        cache->Shown = std::move(shown);
    }
    return cache->Copy;
}
} // namespace

VectorGrid PrintCopy(TStringGrid* Grid) {
    const QSize size(Grid->GridWidth(), Grid->GridHeight());
    // Read once, because the tracer paints twice and both passes must agree.
    const bool visible = Grid->Visible();
    return TracePrintCopy(size,
                          [Grid, size, visible](QPainter& p, std::vector<TCanvasText>* texts) {
                              // A hidden grid shows its background only, as a copy of its pixels
                              // would.
                              if (visible)
                                  Grid->PaintTo(&p, texts);
                              else
                                  p.fillRect(QRect(QPoint(0, 0), size), ToQColor(clWindow));
                          });
}

bool Printgrid(TStringGrid* Grid, int Left, int Top, int MaxWidth, int MaxHeight) {
    if (!Printer().Printing()) {
        ShowMessage(NoJobMessage);
        return false;
    }
    // The frame counts in the size, so the proportions given to PrintRect are those of the whole
    // copy.
    const int bmpW = Grid->GridWidth() + 2, bmpH = Grid->GridHeight() + 2;
    const int OffsetX = GetPrintOffsetX();
    const int OffsetY = GetPrintOffsetY();
    const TRect dest = PrintRect(Left, Top, MaxWidth, MaxHeight, bmpW, bmpH, Printer().PageWidth(),
                                 Printer().PageHeight(), OffsetX, OffsetY);
    TCanvas& page = Printer().Canvas();
    if (Printer().TakesVectors()) {
        const VectorGrid& copy = CachedCopy(Grid);
        if (copy.Size().isEmpty()) return false;
        page.DrawQueued();
        copy.DrawInto(*page.Painter(), dest);
    } else {
        const QImage bitmap = Bitmap(Grid);
        if (bitmap.isNull()) return false;
        page.StretchDraw(dest, bitmap);
    }
    return !Printer().Failed();
}

// Leaves the check for an open job to the caller and shows no message itself.
bool PrintPicture(const GridPicture& grid, const CellMarks& marks, int Left, int Top, int MaxWidth,
                  int MaxHeight) {
    const int bmpW = grid.Width() + 2, bmpH = grid.Height() + 2;
    const TRect dest = PrintRect(Left, Top, MaxWidth, MaxHeight, bmpW, bmpH, Printer().PageWidth(),
                                 Printer().PageHeight(), GetPrintOffsetX(), GetPrintOffsetY());
    TCanvas& page = Printer().Canvas();
    if (Printer().TakesVectors()) {
        page.DrawQueued();
        TracePrintCopy(grid, marks).DrawInto(*page.Painter(), dest);
    } else {
        QImage bitmap(bmpW, bmpH, QImage::Format_RGB32);
        if (bitmap.isNull()) return false;
        bitmap.fill(Qt::white);
        TCanvas canvas;
        canvas.SetDevice(&bitmap);
        canvas.Pen.Width = 2;
        // Taking 2 off the bitmap's size gives back the grid's own, so this copy is not scaled
        // either; StretchDraw does the only scaling.
        canvas.CopyRect({2, 2, bmpW, bmpH}, GridImage(grid, marks), {0, 0, bmpW - 2, bmpH - 2});
        DrawPrintFrame(canvas, bmpW, bmpH);
        canvas.Flush();
        page.StretchDraw(dest, bitmap);
    }
    return !Printer().Failed();
}

int GetPrintOffsetX() {
    return Printer().PrintingOffset().x();
}
int GetPrintOffsetY() {
    return Printer().PrintingOffset().y();
}
