#include "Printing.h"

#include "Messages.h"
#include "render/SheetPainter.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <utility>

const QString NoJobMessage = QStringLiteral("Program must call \"Begindoc\" before \"Printgrid\" \r"
                                            "and \"Enddoc\" when printing is complete.");

std::unique_ptr<QPrinter> makePrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (printer->outputFormat() == QPrinter::PdfFormat) printer->setResolution(600);
    return printer;
}

namespace {
// The shown cells inside the grey frame of a print, on white.
QImage framedBitmap(const QImage& cells, int w, int h) {
    QImage bitmap(w + 2, h + 2, QImage::Format_RGB32);
    if (bitmap.isNull()) return bitmap;
    bitmap.fill(Qt::white);
    Canvas canvas;
    canvas.setDevice(&bitmap);
    canvas.setPen({2, canvas.pen().color});
    canvas.drawImage({2, 2, w + 2, h + 2}, cells, {0, 0, w, h});
    drawPrintFrame(canvas, bitmap.width(), bitmap.height());
    canvas.flush();
    return bitmap;
}
} // namespace

Printing::Printing(std::function<std::unique_ptr<QPrinter>()> makePrinter, QWidget* owner)
    : QObject(owner), makePrinter_(std::move(makePrinter)), owner_(owner) {
    setObjectName(QStringLiteral("Printing"));
}

// Made on first use: the system's printers load with it, which the window's
// start has no need of.
QPrinter* Printing::printer() const {
    if (!printer_) printer_ = makePrinter_();
    return printer_.get();
}

Printing::~Printing() {
    if (printing()) abort();
}

void Printing::runJob(const std::function<bool(int, int)>& page) {
    QPrintDialog dialog(printer(), owner_);
    // No page range or selection: a job is always one page.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    canvas_.setPixelsPerInch(printer()->resolution());
    if (!confirmed) return;
    const QRect area = printer()->pageLayout().paintRectPixels(printer()->resolution());
    if (!begin()) {
        showMessage(QStringLiteral("The print job could not be started."));
        return;
    }
    if (!page(area.width(), area.height())) {
        abort();
        showMessage(QStringLiteral("Printing failed, so the print job was abandoned."));
        return;
    }
    end();
}

bool Printing::begin() {
    if (printing() || !painter_.begin(printer())) return false;
    canvas_.setPixelsPerInch(printer()->resolution());
    canvas_.setPainter(&painter_);
    failAt_ = std::exchange(nextFailAt_, -1);
    asked_ = 0;
    return true;
}

void Printing::end() {
    canvas_.setPainter(nullptr);
    if (painter_.isActive()) painter_.end();
}

// A half-written file is removed.
void Printing::abort() {
    canvas_.setPainter(nullptr);
    printer()->abort();
    if (painter_.isActive()) painter_.end();
    const QString file = printer()->outputFileName();
    if (!file.isEmpty()) QFile::remove(file);
}

bool Printing::failed() const {
    if (failAt_ >= 0 && asked_++ >= failAt_) return true;
    return !painter_.isActive() || printer()->printerState() == QPrinter::Error ||
           printer()->printerState() == QPrinter::Aborted;
}

// A driver that draws shapes and text at its own resolution takes the grid
// as vectors rather than as a bitmap.
bool Printing::takesVectors() const {
    const QPaintEngine* engine = printer()->paintEngine();
    return engine && engine->hasFeature(QPaintEngine::PrimitiveTransform) &&
           engine->hasFeature(QPaintEngine::PainterPaths);
}

EdgeRect Printing::destination(const PrintBox& box, int bitmapW, int bitmapH) const {
    const QRect area = printer()->pageLayout().paintRectPixels(printer()->resolution());
    return printRect(box.left, box.top, box.side, box.side, bitmapW, bitmapH, area.width(),
                     area.height(), area.left(), area.top());
}

bool Printing::printPicture(const GridPicture& grid, const CellMarks& marks, const PrintBox& box) {
    if (!printing()) {
        showMessage(NoJobMessage);
        return false;
    }
    return drawCopy(grid, marks, destination(box, grid.width() + 2, grid.height() + 2));
}

// The marks go over the blank copy as shapes, sharp at the printer's
// resolution.
bool Printing::drawCopy(const GridPicture& grid, const CellMarks& marks, const EdgeRect& dest) {
    if (takesVectors()) {
        canvas_.drawQueued();
        drawMarkedCopy(painter_, blankCopies_.copy(grid), grid, marks, dest);
    } else {
        const QImage bitmap = framedBitmap(gridImage(grid, marks), grid.width(), grid.height());
        if (bitmap.isNull()) return false;
        canvas_.drawImage(dest, bitmap);
    }
    return !failed();
}

void Printing::printGrid(const GridPicture& grid, const CellMarks& marks, int layout) {
    runJob([&](int w, int h) {
        for (const PrintBox& box : printBoxes(layout, w, h))
            if (!printPicture(grid, marks, box)) return false;
        return true;
    });
}

void Printing::printSheet(const GridPicture& grid, const CellMarks& marks, const QString& title,
                          const QStringList& clues, int layout) {
    runJob([&](int w, int h) {
        const QRect area = printer()->pageLayout().paintRectPixels(printer()->resolution());
        const PrintedSheet sheet =
            layOutPrintedSheet(w, h, area.left(), area.top(), printer()->resolution(), layout,
                               QSize(grid.width() + 2, grid.height() + 2), title, clues);
        bool ok = true;
        canvas_.drawQueued();
        const bool drawn = drawPrintedSheet(
            painter_, sheet,
            [&](QPainter&, const EdgeRect& dest) { ok = ok && drawCopy(grid, marks, dest); },
            [&] { return ok && printer()->newPage(); });
        return drawn && ok && !failed();
    });
}

void Printing::printKey(const AnswerKey& key, int layout) {
    runJob([&](int w, int h) {
        const QRect area = printer()->pageLayout().paintRectPixels(printer()->resolution());
        if (takesVectors()) {
            canvas_.drawQueued();
            drawAnswerKeyPage(painter_, key, layout, w, h, area.left(), area.top());
            return !failed();
        }
        const QImage image = answerKeyImage(key);
        if (image.isNull()) return false;
        const QImage bitmap = framedBitmap(image, image.width(), image.height());
        for (const PrintBox& box : printBoxes(layout, w, h)) {
            canvas_.drawImage(destination(box, bitmap.width(), bitmap.height()), bitmap);
            if (failed()) return false;
        }
        return true;
    });
}
