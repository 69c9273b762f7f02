/*
 * Draws the case files of a command line into one PNG, SVG or PDF, chosen by the output's suffix.
 * RunExport opens the output once, has BuildSheet make a Sheet of each file and draws it: a
 * picture or an SVG is made in memory first, while the PDF writer and its painter start with the
 * first file and stay open, each later file starting a new page. A regular output file is put in
 * place only after the last file has succeeded, so an early return leaves what stood there before.
 */
#include "Export.h"

#include "PdfPages.h"
#include "Sheet.h"
#include "Terminal.h"

#include "model/CaseText.h"
#include "model/PrintLayout.h"
#include "render/GridPainter.h"
#include "render/SheetPainter.h"
#include "render/VectorGrid.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <memory>

namespace {
QPageSize PaperSize(const QString& name) {
    // Runs in the order of PaperNames(), whose index picks the entry; a paper added to one must be
    // added to the other at the same place. A name not in the list would give -1, so only checked
    // names may come here.
    static const QPageSize::PageSizeId ids[] = {QPageSize::A4, QPageSize::Letter, QPageSize::Legal,
                                                QPageSize::A3, QPageSize::A5};
    return QPageSize(ids[PaperNames().indexOf(name)]);
}

// A puzzle sheet as one picture at the grid's density: the title, the grid
// and the clues below it.
struct SheetPicture {
    SheetFonts Fonts;
    SheetLayout Layout;
    int Width = 0, Height = 0;
};
SheetPicture PictureOf(const Sheet& sheet) {
    SheetPicture pic;
    // Fonts and the least width both follow the grid's density, so the proportions hold at any: at
    // 96 pixels an inch the least width is 480.
    const int ppi = sheet.Grid.pixelsPerInch;
    pic.Fonts = SheetFontsAt(ppi);
    // Five inches at least, so that a small grid leaves the clues room.
    pic.Layout = LayOutSheetPicture(sheet.Grid.Width(), sheet.Grid.Height(), 5 * ppi, sheet.Title,
                                    sheet.Clues, Measured(pic.Fonts.Title),
                                    Measured(pic.Fonts.Clue), &pic.Width, &pic.Height);
    return pic;
}

QImage PuzzleImage(const Sheet& sheet) {
    const SheetPicture pic = PictureOf(sheet);
    const QImage grid = GridImage(sheet.Grid, sheet.Marks);
    QImage image(pic.Width, pic.Height, QImage::Format_RGB32);
    // A null image stands for failure: saving it fails in turn, and RunExport then stops with a
    // complaint.
    if (grid.isNull() || image.isNull()) return {};
    // A new QImage holds undefined pixels until it is filled.
    image.fill(toQColor(clWindow));
    QPainter p(&image);
    DrawSheetPage(p, pic.Layout, 0, pic.Fonts,
                  [&](QPainter& on, const EdgeRect& at) { on.drawImage(at.Left, at.Top, grid); });
    return image;
}

// Sized in pixels, as a picture for a web page is expected to be.
QByteArray InPixels(QByteArray xml, int w, int h) {
    // QSvgGenerator writes the size in millimetres, worked out from the resolution. At 96 pixels
    // an inch, 960 by 480 pixels stand as 254mm by 127mm and become 960px by 480px here.
    static const QRegularExpression mm(QStringLiteral(R"(width="[0-9.]+mm" height="[0-9.]+mm")"));
    // The size stands in the root element at the top, so the first 2048 bytes are enough and the
    // body is not searched. Without a match the text is returned as it was.
    const QRegularExpressionMatch m = mm.match(QString::fromLatin1(xml.left(2048)));
    if (m.hasMatch())
        xml.replace(m.captured().toLatin1(),
                    QStringLiteral(R"(width="%1px" height="%2px")").arg(w).arg(h).toLatin1());
    return xml;
}

QByteArray PuzzleSvg(const Sheet& sheet) {
    const SheetPicture pic = PictureOf(sheet);
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(pic.Width, pic.Height));
    svg.setViewBox(QRect(0, 0, pic.Width, pic.Height));
    svg.setResolution(sheet.Grid.pixelsPerInch);
    svg.setTitle(sheet.Title);
    QPainter p(&svg);
    p.fillRect(0, 0, pic.Width, pic.Height, toQColor(clWindow));
    const VectorGrid grid = TraceGrid(sheet.Grid);
    DrawSheetPage(p, pic.Layout, 0, pic.Fonts, [&](QPainter& on, const EdgeRect& at) {
        // The grid and its marks are drawn from their own origin, so the painter is moved to their
        // place; restore() keeps that shift from whatever is drawn next.
        on.save();
        on.translate(at.Left, at.Top);
        grid.Draw(on);
        DrawMarkShapes(on, sheet.Grid, sheet.Marks);
        on.restore();
    });
    // The generator writes the document when painting ends; read before this, the buffer would
    // lack it.
    p.end();
    return InPixels(buffer.data(), pic.Width, pic.Height);
}

QByteArray SvgOf(const Sheet& sheet, const QString& title) {
    // A puzzle sheet has a layout and a title of its own; `title` serves the other sheets.
    if (sheet.Puzzle) return PuzzleSvg(sheet);
    const GridPicture& grid = sheet.Grid;
    const int w = sheet.Width, h = sheet.Height;
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setResolution(grid.pixelsPerInch);
    svg.setTitle(title);
    QPainter p(&svg);
    if (!sheet.Key) {
        // Few, large shapes: the grid traced once, its marks as strokes.
        TraceGrid(grid).Draw(p);
        DrawMarkShapes(p, grid, sheet.Marks);
    } else {
        DrawAnswerKey(p, *sheet.Key);
    }
    p.end();
    return InPixels(buffer.data(), w, h);
}

} // namespace

int RunExport(const CommandLine& line) {
    // A device or a pipe is written through: a new file renamed onto it
    // would take its place.
    const QFileInfo target(line.Out);
    // True for something like /dev/stdout or a named pipe. A folder is left to QSaveFile, whose
    // open() then fails with the reason.
    const bool through = target.exists() && !target.isFile() && !target.isDir();
    QSaveFile saved(line.Out);
    QFile direct(line.Out);
    // Only the chosen one is opened; the cast gives both arms of the choice a common type.
    QFileDevice& out = through ? static_cast<QFileDevice&>(direct) : saved;
    if (!out.open(QIODevice::WriteOnly)) return Complain(line.Out, out.errorString());
    const QString ext = QFileInfo(line.Out).suffix().toLower();
    // Declared after the output and before the painter: on an early return the painter goes first,
    // then the writer, then the file, so none outlives what it writes to.
    std::unique_ptr<QPdfWriter> pdf;
    QPainter page;
    const QString marksFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                QStringLiteral("/marks");
    // Kept outside the loop, so that a later file with the same grid can use the trace already
    // made.
    CopyTracer copies;
    for (const QString& file : line.Files) {
        const SheetBuild built = BuildSheet(line, file, marksFolder);
        if (built.Status) {
            Complain(file, built.Message);
            return built.Status;
        }
        const Sheet& sheet = built.Built;
        const int gw = sheet.Width, gh = sheet.Height;
        if (ext == QLatin1String("png")) {
            const QImage image = sheet.Puzzle ? PuzzleImage(sheet) : SheetImage(sheet);
            if (!image.save(&out, "PNG")) return Complain(line.Out, out.errorString());
        } else if (ext == QLatin1String("svg")) {
            const QByteArray xml = SvgOf(sheet, CaseTitle(file));
            if (out.write(xml) != xml.size()) return Complain(line.Out, out.errorString());
        } else {
            // Beginning to paint opens the first page, so newPage() is for later files only;
            // called for the first as well, it would leave a blank page in front.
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
            // Copies of 1, 2 and 4 become layouts 0, 1 and 2.
            const int layout = line.Copies == 1 ? 0 : line.Copies == 2 ? 1 : 2;
            if (sheet.Puzzle) {
                const PrintedSheet laid =
                    LayOutPrintedSheet(W, H, area.left(), area.top(), pdf->resolution(), layout,
                                       QSize(gw + 2, gh + 2), sheet.Title, sheet.Clues);
                const VectorGrid& copy = copies.Copy(sheet.Grid);
                // The second callback lets the sheet go on to further pages, and hands back
                // whether one could be started.
                DrawPrintedSheet(
                    page, laid,
                    [&](QPainter& on, const EdgeRect& at) {
                        DrawMarkedCopy(on, copy, sheet.Grid, sheet.Marks, at);
                    },
                    [&] { return pdf->newPage(); });
            } else if (sheet.Key) {
                DrawAnswerKeyPage(page, *sheet.Key, layout, W, H, area.left(), area.top());
            } else {
                // One trace of the blank copy serves every box, and every
                // page of the same grid; the marks go over it as shapes.
                const VectorGrid& copy = copies.Copy(sheet.Grid);
                for (const PrintBox& b : PrintBoxes(layout, W, H))
                    DrawMarkedCopy(page, copy, sheet.Grid, sheet.Marks,
                                   PrintRect(b.Left, b.Top, b.Side, b.Side, gw + 2, gh + 2, W, H,
                                             area.left(), area.top()));
            }
        }
    }
    // Ending the painter writes the rest of the PDF to the output, so it must come before the
    // flush or commit. For PNG and SVG this painter was never begun.
    if (page.isActive()) page.end();
    // commit() puts the finished file in OUT's place; a device has nothing to rename, only
    // buffered bytes to send.
    if (through ? !direct.flush() : !saved.commit()) return Complain(line.Out, out.errorString());
    return 0;
}
