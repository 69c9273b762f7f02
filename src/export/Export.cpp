/*
 * Turns input files into pictures and writes them to one output, whose suffix picks the format:
 * PNG, SVG, or otherwise PDF with a fresh page for each file. runExport opens the output first,
 * then has buildSheet read a file and passes the Sheet to the drawing code for its format, which
 * differs for a plain grid, a puzzle sheet and an answer key. The first failure ends the run with
 * one complaint and its status. A regular output file is replaced only by the commit at the end.
 */
#include "Export.h"

#include "PdfPages.h"
#include "Sheet.h"
#include "cli/Terminal.h"

#include "model/case/CaseText.h"
#include "model/layout/PrintLayout.h"
#include "render/GridPainter.h"
#include "render/SheetPainter.h"
#include "render/VectorGrid.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <memory>

namespace {
QPageSize paperSize(const QString& name) {
    // Kept in the order of paperNames(), whose index picks the id. A name outside that list gives
    // index -1, so only listed names may be passed.
    static const QPageSize::PageSizeId ids[] = {QPageSize::A4, QPageSize::Letter, QPageSize::Legal,
                                                QPageSize::A3, QPageSize::A5};
    return QPageSize(ids[paperNames().indexOf(name)]);
}

// A puzzle sheet as one picture at the grid's density: the title, the grid
// and the clues below it.
struct SheetPicture {
    SheetFonts fonts;
    SheetLayout layout;
    int width = 0, height = 0;
};
SheetPicture pictureOf(const Sheet& sheet) {
    SheetPicture pic;
    const int ppi = sheet.grid.pixelsPerInch;
    pic.fonts = sheetFontsAt(ppi);
    // Five inches at least, so that a small grid leaves the clues room.
    pic.layout = layOutSheetPicture(sheet.grid.width(), sheet.grid.height(), 5 * ppi, sheet.title,
                                    sheet.clues, measured(pic.fonts.title),
                                    measured(pic.fonts.clue), &pic.width, &pic.height);
    return pic;
}

QImage puzzleImage(const Sheet& sheet) {
    const SheetPicture pic = pictureOf(sheet);
    const QImage grid = gridImage(sheet.grid, sheet.marks);
    QImage image(pic.width, pic.height, QImage::Format_RGB32);
    // QImage is null when its pixels cannot be allocated, as for a huge sheet. The empty result
    // then makes the save in runExport fail.
    if (grid.isNull() || image.isNull()) return {};
    image.fill(QGuiApplication::palette().color(QPalette::Base));
    QPainter p(&image);
    drawSheetPage(p, pic.layout, 0, pic.fonts,
                  [&](QPainter& on, const EdgeRect& at) { on.drawImage(at.left, at.top, grid); });
    return image;
}

// Sized in pixels, as a picture for a web page is expected to be.
QByteArray inPixels(QByteArray xml, int w, int h) {
    // QSvgGenerator writes the size in millimetres: 960 pixels at 96 per inch come out as 254mm
    // and become 960px here. The size stands in the opening svg tag, so the first 2048 bytes are
    // enough to search; without a match the text goes back unchanged.
    static const QRegularExpression mm(QStringLiteral(R"(width="[0-9.]+mm" height="[0-9.]+mm")"));
    const QRegularExpressionMatch m = mm.match(QString::fromLatin1(xml.left(2048)));
    if (m.hasMatch())
        xml.replace(m.captured().toLatin1(),
                    QStringLiteral(R"(width="%1px" height="%2px")").arg(w).arg(h).toLatin1());
    return xml;
}

QByteArray puzzleSvg(const Sheet& sheet) {
    const SheetPicture pic = pictureOf(sheet);
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(pic.width, pic.height));
    svg.setViewBox(QRect(0, 0, pic.width, pic.height));
    svg.setResolution(sheet.grid.pixelsPerInch);
    svg.setTitle(sheet.title);
    QPainter p(&svg);
    p.fillRect(0, 0, pic.width, pic.height, QGuiApplication::palette().color(QPalette::Base));
    const VectorGrid grid = traceGrid(sheet.grid);
    // The layout gives the grid's place on the sheet, while the trace and the marks are drawn from
    // the grid's own origin. The translation joins the two, and restore keeps it from shifting
    // whatever is drawn next.
    drawSheetPage(p, pic.layout, 0, pic.fonts, [&](QPainter& on, const EdgeRect& at) {
        on.save();
        on.translate(at.left, at.top);
        grid.draw(on);
        drawMarkShapes(on, sheet.grid, sheet.marks);
        on.restore();
    });
    // QSvgGenerator writes the document when painting ends, so the buffer is complete only after
    // this.
    p.end();
    return inPixels(buffer.data(), pic.width, pic.height);
}

QByteArray svgOf(const Sheet& sheet, const QString& title) {
    if (sheet.puzzle) return puzzleSvg(sheet);
    const GridPicture& grid = sheet.grid;
    const int w = sheet.width, h = sheet.height;
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setResolution(grid.pixelsPerInch);
    svg.setTitle(title);
    QPainter p(&svg);
    if (!sheet.key) {
        // Few, large shapes: the grid traced once, its marks as strokes.
        traceGrid(grid).draw(p);
        drawMarkShapes(p, grid, sheet.marks);
    } else {
        drawAnswerKey(p, *sheet.key);
    }
    p.end();
    return inPixels(buffer.data(), w, h);
}

} // namespace

int runExport(const CommandLine& line) {
    // A device or a pipe is written through: a new file renamed onto it
    // would take its place.
    const QFileInfo target(line.out);
    const bool through = target.exists() && !target.isFile() && !target.isDir();
    QSaveFile saved(line.out);
    QFile direct(line.out);
    // Both objects exist, but just the chosen one is opened. QSaveFile collects the bytes in a
    // temporary file and discards it if destroyed without commit, so with it an early return below
    // leaves an existing target as it was.
    QFileDevice& out = through ? static_cast<QFileDevice&>(direct) : saved;
    if (!out.open(QIODevice::WriteOnly)) return complain(line.out, out.errorString());
    const QString ext = QFileInfo(line.out).suffix().toLower();
    std::unique_ptr<QPdfWriter> pdf;
    // Declared after pdf and so destroyed before it: on an early return the painter lets go of the
    // writer while that still exists.
    QPainter page;
    const QString marksFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                QStringLiteral("/marks");
    PaperCopies copies;
    for (const QString& file : line.files) {
        const SheetBuild built = buildSheet(line, file, marksFolder);
        if (built.status) {
            complain(file, built.message);
            // The sheet's own status goes out, so that 3 (no solution) and 4 (several) reach the
            // caller; complain would return 1 for both.
            return built.status;
        }
        const Sheet& sheet = built.built;
        const int gw = sheet.width, gh = sheet.height;
        if (ext == QLatin1String("png")) {
            const QImage image = sheet.puzzle ? puzzleImage(sheet) : sheetImage(sheet);
            if (!image.save(&out, "PNG")) return complain(line.out, out.errorString());
        } else if (ext == QLatin1String("svg")) {
            const QByteArray xml = svgOf(sheet, caseTitle(file));
            if (out.write(xml) != xml.size()) return complain(line.out, out.errorString());
        } else {
            // Made with the first sheet and kept for the rest, so that one painter spans the
            // pages. Resolution and layout are set before begin, which starts the first page.
            if (!pdf) {
                pdf = std::make_unique<QPdfWriter>(&out);
                pdf->setResolution(600);
                pdf->setPageLayout(pdfPageLayout(paperSize(line.paper), line.landscape));
                pdf->setCreator(QStringLiteral("Tarnwick"));
                page.begin(pdf.get());
            } else {
                pdf->newPage();
            }
            // The area inside the margins, in device pixels: 10 points at 600 pixels per inch make
            // about 83 on each side.
            const QRect area = pdf->pageLayout().paintRectPixels(pdf->resolution());
            const int W = area.width(), H = area.height();
            const int layout = line.copies == 1 ? 0 : line.copies == 2 ? 1 : 2;
            if (sheet.puzzle) {
                const PrintedSheet laid =
                    layOutPrintedSheet(W, H, area.left(), area.top(), pdf->resolution(), layout,
                                       QSize(gw + 2, gh + 2), sheet.title, sheet.clues);
                drawPrintedSheet(
                    page, laid,
                    [&](QPainter& on, const EdgeRect& at) {
                        copies.draw(on, sheet.grid, sheet.marks, at, pdf->resolution());
                    },
                    [&] { return pdf->newPage(); });
            } else if (sheet.key) {
                drawAnswerKeyPage(page, *sheet.key, layout, W, H, area.left(), area.top());
            } else {
                // One trace of the blank copy serves every box, and every
                // page of the same grid; the marks go over it as shapes. A
                // grid too big for its copy takes the whole of its share.
                const bool whole = tooBigForCopy(sheet.grid, printBoxes(layout, W, H).front().side,
                                                 pdf->resolution());
                for (const PrintBox& b : printBoxes(layout, W, H, whole))
                    copies.draw(page, sheet.grid, sheet.marks,
                                printRect(b.left, b.top, b.side, b.side, gw + 2, gh + 2, W, H,
                                          area.left(), area.top()),
                                pdf->resolution());
            }
        }
    }
    // Ending the painter completes the PDF, so it has to come before the commit. PNG and SVG never
    // begin this painter, hence the test.
    if (page.isActive()) page.end();
    // Buffered bytes can still fail to reach the disk here, so the result decides the status;
    // commit also renames the temporary file onto the target.
    if (through ? !direct.flush() : !saved.commit()) return complain(line.out, out.errorString());
    return 0;
}
