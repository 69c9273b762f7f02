#include "Export.h"

#include "PdfPages.h"
#include "model/CaseFile.h"
#include "model/CaseGrid.h"
#include "model/PrintLayout.h"
#include "render/GridPainter.h"
#include "render/VectorGrid.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cstdio>
#include <memory>

namespace {
// Exports are drawn at the density the window has on a 96-dpi screen.
constexpr int ExportPixelsPerInch = 96;

QPageSize PaperSize(const QString& name) {
    static const QPageSize::PageSizeId ids[] = {QPageSize::A4, QPageSize::Letter, QPageSize::Legal,
                                                QPageSize::A3, QPageSize::A5};
    return QPageSize(ids[PaperNames().indexOf(name)]);
}

int Complain(const QString& what, const QString& why) {
    QString line = QStringLiteral("tarnwick: %1: %2\n").arg(what, why);
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    return 1;
}

QByteArray SvgOf(const GridPicture& grid, const QString& title) {
    const int w = grid.Width(), h = grid.Height();
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setResolution(ExportPixelsPerInch);
    svg.setTitle(title);
    QPainter p(&svg);
    TraceGrid(grid).Draw(p);
    p.end();
    // Sized in pixels, as a picture for a web page is expected to be.
    QByteArray xml = buffer.data();
    static const QRegularExpression mm(QStringLiteral(R"(width="[0-9.]+mm" height="[0-9.]+mm")"));
    const QRegularExpressionMatch m = mm.match(QString::fromLatin1(xml.left(2048)));
    if (m.hasMatch())
        xml.replace(m.captured().toLatin1(),
                    QStringLiteral(R"(width="%1px" height="%2px")").arg(w).arg(h).toLatin1());
    return xml;
}

// The case's grid as the window would build it on a 96-dpi screen after
// loading the file, or the reason there is none.
bool BuildPicture(const QString& file, GridPicture* picture, QString* why) {
    const CaseRead read = ReadCase(file);
    if (!read.Ok) {
        *why = read.Message;
        return false;
    }
    if (read.Clean.N == 0) {
        *why = QStringLiteral("no categories: the case holds no line of text");
        return false;
    }
    const CaseGrid built = BuildCaseGrid(
        SplitCaseLines(read.Clean.Text), read.Clean.N, read.Clean.M,
        ScaleDesign(DesignedGridSide, ExportPixelsPerInch), GridFontMeasure(ExportPixelsPerInch));
    if (built.Status != CaseGrid::Ok) {
        *why = built.Message;
        return false;
    }
    picture->Cats = built.Cats;
    picture->Geometry = GridGeometry(read.Clean.N, read.Clean.M);
    picture->Sizes = built.Sizes;
    picture->PixelsPerInch = ExportPixelsPerInch;
    return true;
}
} // namespace

int RunExport(const CommandLine& line) {
    QSaveFile out(line.Out);
    if (!out.open(QIODevice::WriteOnly)) return Complain(line.Out, out.errorString());
    const QString ext = QFileInfo(line.Out).suffix().toLower();
    std::unique_ptr<QPdfWriter> pdf;
    QPainter page;
    CopyTracer copies;
    for (const QString& file : line.Files) {
        GridPicture grid;
        QString why;
        if (!BuildPicture(file, &grid, &why)) return Complain(file, why);
        const int gw = grid.Width(), gh = grid.Height();
        if (ext == QLatin1String("png")) {
            if (!GridImage(grid).save(&out, "PNG")) return Complain(line.Out, out.errorString());
        } else if (ext == QLatin1String("svg")) {
            const QByteArray xml = SvgOf(grid, CaseTitle(file));
            if (out.write(xml) != xml.size()) return Complain(line.Out, out.errorString());
        } else {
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
            const int layout = line.Copies == 1 ? 0 : line.Copies == 2 ? 1 : 2;
            const VectorGrid& copy = copies.Copy(grid);
            for (const TPrintBox& b : PrintBoxes(layout, W, H))
                copy.DrawInto(page, PrintRect(b.Left, b.Top, b.Side, b.Side, gw + 2, gh + 2, W, H,
                                              area.left(), area.top()));
        }
    }
    if (page.isActive()) page.end();
    if (!out.commit()) return Complain(line.Out, out.errorString());
    return 0;
}
