/*
 * Writes the grids of all given files into a single PNG, SVG or PDF. RunExport has BuildSheet make
 * a sheet for each file, then the suffix of OUT picks an image, SVG text or a PDF page. Sheets
 * without a table are traced once as vectors, while those with one are painted through a canvas
 * and the table is added after. The suffix, paper and number of copies must already have passed
 * ParseCommandLine. OUT itself changes only at the final commit.
 */
#include "Export.h"

#include "PdfPages.h"
#include "Sheet.h"
#include "Terminal.h"

#include "model/CaseText.h"
#include "model/PrintLayout.h"
#include "render/GridPainter.h"
#include "render/VectorGrid.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <memory>

namespace {
// The ids stand in the order of PaperNames, and the name must be spelt as it is there.
QPageSize PaperSize(const QString& name) {
    static const QPageSize::PageSizeId ids[] = {QPageSize::A4, QPageSize::Letter, QPageSize::Legal,
                                                QPageSize::A3, QPageSize::A5};
    return QPageSize(ids[PaperNames().indexOf(name)]);
}

// One copy as vectors: the printed bitmap's geometry (a two-pixel gray
// frame on the left and top, the cells from (2, 2)) stretched into `dest`.
// The frame is the grid's alone, and a table below it sits outside.
void DrawVectorCopy(QPainter& p, const Sheet& sheet, const TRect& dest, int bmpW, int bmpH) {
    const GridPicture& grid = sheet.Grid;
    p.save();
    p.translate(dest.Left, dest.Top);
    // The move to the corner comes before the scaling, so it counts in page units. A 402-pixel
    // copy in a box 1608 wide is drawn at four times its size.
    p.scale(double(dest.Right - dest.Left) / bmpW, double(dest.Bottom - dest.Top) / bmpH);
    TCanvas canvas(grid.PixelsPerInch);
    canvas.SetPainter(&p);
    canvas.Pen.Width = 2;
    DrawPrintFrame(canvas, grid.Width() + 2, grid.Height() + 2);
    canvas.Flush();
    p.translate(2, 2);
    // Keeps wide edge lines inside the grid. The clip is lifted again before the table, which may
    // lie below the grid or reach past its right side.
    p.setClipRect(0, 0, grid.Width(), grid.Height());
    PaintGrid(canvas, grid, sheet.Marks);
    canvas.SetPainter(nullptr);
    p.setClipping(false);
    DrawTable(p, sheet);
    p.restore();
}

QByteArray SvgOf(const Sheet& sheet, const QString& title) {
    const GridPicture& grid = sheet.Grid;
    const int w = sheet.Width, h = sheet.Height;
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setResolution(grid.PixelsPerInch);
    svg.setTitle(title);
    QPainter p(&svg);
    if (sheet.Table.empty()) {
        // Few, large shapes: the grid and its marks traced once.
        TraceGrid(grid, sheet.Marks).Draw(p);
    } else {
        // A table in a free corner leaves the sheet as large as the grid; only a strip below makes
        // it larger and needs a ground of its own.
        if (w > grid.Width() || h > grid.Height()) p.fillRect(0, 0, w, h, ToQColor(clWindow));
        p.setClipRect(0, 0, grid.Width(), grid.Height());
        TCanvas canvas(grid.PixelsPerInch);
        canvas.SetPainter(&p);
        PaintGrid(canvas, grid, sheet.Marks);
        canvas.SetPainter(nullptr);
        p.setClipping(false);
        DrawTable(p, sheet);
    }
    // The generator writes the document when the painter ends, so the buffer is read only after
    // this.
    p.end();
    // Sized in pixels, as a picture for a web page is expected to be.
    QByteArray xml = buffer.data();
    static const QRegularExpression mm(QStringLiteral(R"(width="[0-9.]+mm" height="[0-9.]+mm")"));
    // The size stands in the root tag, so the head of the text is enough. Without a match the XML
    // goes out with the generator's own size.
    const QRegularExpressionMatch m = mm.match(QString::fromLatin1(xml.left(2048)));
    if (m.hasMatch())
        xml.replace(m.captured().toLatin1(),
                    QStringLiteral(R"(width="%1px" height="%2px")").arg(w).arg(h).toLatin1());
    return xml;
}

} // namespace

int RunExport(const CommandLine& line) {
    QSaveFile out(line.Out);
    if (!out.open(QIODevice::WriteOnly)) return Complain(line.Out, out.errorString());
    const QString ext = QFileInfo(line.Out).suffix().toLower();
    // Declared after the output file on purpose: locals are destroyed in reverse, so on an early
    // return the painter goes first, then the PDF writer, then its device.
    std::unique_ptr<QPdfWriter> pdf;
    QPainter page;
    const QString marksFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                QStringLiteral("/marks");
    CopyTracer copies;
    for (const QString& file : line.Files) {
        const SheetBuild built = BuildSheet(line, file, marksFolder);
        // The sheet's own status is returned, so that a puzzle's 3 or 4 reaches the caller.
        if (built.Status) {
            Complain(file, built.Message);
            return built.Status;
        }
        const Sheet& sheet = built.Built;
        const int gw = sheet.Width, gh = sheet.Height;
        if (ext == QLatin1String("png")) {
            if (!SheetImage(sheet).save(&out, "PNG")) return Complain(line.Out, out.errorString());
        } else if (ext == QLatin1String("svg")) {
            const QByteArray xml = SvgOf(sheet, CaseTitle(file));
            if (out.write(xml) != xml.size()) return Complain(line.Out, out.errorString());
        } else {
            // Resolution and layout must be set before begin(), which opens the first page;
            // newPage() is therefore for later files only.
            if (!pdf) {
                pdf = std::make_unique<QPdfWriter>(&out);
                pdf->setResolution(600);
                pdf->setPageLayout(PdfPageLayout(PaperSize(line.Paper), line.Landscape));
                pdf->setCreator(QStringLiteral("Tarnwick"));
                page.begin(pdf.get());
            } else {
                pdf->newPage();
            }
            const QRect area = pdf->pageLayout().paintRectPixels(pdf->resolution());
            const int W = area.width(), H = area.height();
            // The index PrintBoxes expects. Two copies on an area of 4800 by 6800 give S = 3400,
            // so boxes of side 2720 at (340, 340) and (340, 3740).
            const int layout = line.Copies == 1 ? 0 : line.Copies == 2 ? 1 : 2;
            if (sheet.Table.empty()) {
                // One trace of the copy serves every box, and every page of
                // the same blank grid.
                VectorGrid marked;
                // The shared tracer is given only the grid, so a sheet with marks gets a trace of
                // its own, kept in `marked` while the boxes are drawn.
                const VectorGrid& copy = sheet.Marks
                                             ? (marked = TracePrintCopy(sheet.Grid, sheet.Marks))
                                             : copies.Copy(sheet.Grid);
                for (const TPrintBox& b : PrintBoxes(layout, W, H))
                    copy.DrawInto(page, PrintRect(b.Left, b.Top, b.Side, b.Side, gw + 2, gh + 2, W,
                                                  H, area.left(), area.top()));
            } else {
                for (const TPrintBox& b : PrintBoxes(layout, W, H)) {
                    // The 2 added is the frame on the left and top; DrawVectorCopy must get the
                    // same size, or the copy would not fill its box.
                    const TRect dest = PrintRect(b.Left, b.Top, b.Side, b.Side, gw + 2, gh + 2, W,
                                                 H, area.left(), area.top());
                    DrawVectorCopy(page, sheet, dest, gw + 2, gh + 2);
                }
            }
        }
    }
    // Ending the painter writes the rest of the PDF, so it must precede the commit, which also
    // reports write errors the PDF branch has not checked.
    if (page.isActive()) page.end();
    if (!out.commit()) return Complain(line.Out, out.errorString());
    return 0;
}
