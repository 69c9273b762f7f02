#include "Printing.h"

#include "GridView.h"
#include "Messages.h"

#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <utility>

const QString NoJobMessage = QStringLiteral("Program must call \"Begindoc\" before \"Printgrid\" \r"
                                            "and \"Enddoc\" when printing is complete.");

std::unique_ptr<QPrinter> MakePrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (printer->outputFormat() == QPrinter::PdfFormat) printer->setResolution(600);
    return printer;
}

namespace {
QImage Shown(GridView* grid) {
    return grid->shownImage().copy(0, 0, grid->gridWidth(), grid->gridHeight());
}

// The shown cells inside the grey frame of a print, on white.
QImage FramedBitmap(const QImage& cells, int w, int h) {
    QImage bitmap(w + 2, h + 2, QImage::Format_RGB32);
    if (bitmap.isNull()) return bitmap;
    bitmap.fill(Qt::white);
    Canvas canvas;
    canvas.setDevice(&bitmap);
    canvas.pen.width = 2;
    canvas.drawImage({2, 2, w + 2, h + 2}, cells, {0, 0, w, h});
    DrawPrintFrame(canvas, bitmap.width(), bitmap.height());
    canvas.flush();
    return bitmap;
}
} // namespace

VectorGrid PrintCopy(GridView* grid) {
    const QSize size(grid->gridWidth(), grid->gridHeight());
    const bool visible = !grid->isHidden();
    return TracePrintCopy(size, [grid, size, visible](QPainter& p, std::vector<CanvasText>* texts) {
        // A hidden grid shows its background only, as a copy of its pixels
        // would.
        if (visible)
            grid->paintTo(&p, texts);
        else
            p.fillRect(QRect(QPoint(0, 0), size), toQColor(clWindow));
    });
}

Printing::Printing(std::unique_ptr<QPrinter> printer, QWidget* owner)
    : QObject(owner), printer_(std::move(printer)), owner_(owner) {
    setObjectName(QStringLiteral("Printing"));
    canvas_.setPixelsPerInch(printer_->resolution());
}

Printing::~Printing() {
    if (printing()) abort();
}

void Printing::runJob(const std::function<bool(int, int)>& page) {
    QPrintDialog dialog(printer_.get(), owner_);
    // No page range or selection: a job is always one page.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    canvas_.setPixelsPerInch(printer_->resolution());
    if (!confirmed) return;
    const QRect area = printer_->pageLayout().paintRectPixels(printer_->resolution());
    if (!begin()) {
        ShowMessage(QStringLiteral("The print job could not be started."));
        return;
    }
    if (!page(area.width(), area.height())) {
        abort();
        ShowMessage(QStringLiteral("Printing failed, so the print job was abandoned."));
        return;
    }
    end();
}

bool Printing::begin() {
    if (printing() || !painter_.begin(printer_.get())) return false;
    canvas_.setPixelsPerInch(printer_->resolution());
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
    printer_->abort();
    if (painter_.isActive()) painter_.end();
    const QString file = printer_->outputFileName();
    if (!file.isEmpty()) QFile::remove(file);
}

bool Printing::failed() const {
    if (failAt_ >= 0 && asked_++ >= failAt_) return true;
    return !painter_.isActive() || printer_->printerState() == QPrinter::Error ||
           printer_->printerState() == QPrinter::Aborted;
}

// A driver that draws shapes and text at its own resolution takes the grid
// as vectors rather than as a bitmap.
bool Printing::takesVectors() const {
    const QPaintEngine* engine = printer_->paintEngine();
    return engine && engine->hasFeature(QPaintEngine::PrimitiveTransform) &&
           engine->hasFeature(QPaintEngine::PainterPaths);
}

EdgeRect Printing::destination(const PrintBox& box, int bitmapW, int bitmapH) const {
    const QRect area = printer_->pageLayout().paintRectPixels(printer_->resolution());
    return PrintRect(box.left, box.top, box.side, box.side, bitmapW, bitmapH, area.width(),
                     area.height(), area.left(), area.top());
}

void Printing::printGrid(GridView* grid, int layout) {
    runJob([&](int w, int h) {
        for (const PrintBox& box : PrintBoxes(layout, w, h))
            if (!printCopy(grid, box)) return false;
        return true;
    });
}

const VectorGrid& Printing::cachedCopy(GridView* grid) {
    QImage shown = Shown(grid);
    if (shown.isNull() || shown != tracedFrom_) {
        traced_ = PrintCopy(grid);
        tracedFrom_ = std::move(shown);
    }
    return traced_;
}

bool Printing::printCopy(GridView* grid, const PrintBox& box) {
    if (!printing()) {
        ShowMessage(NoJobMessage);
        return false;
    }
    const int gw = grid->gridWidth(), gh = grid->gridHeight();
    const EdgeRect dest = destination(box, gw + 2, gh + 2);
    if (takesVectors()) {
        const VectorGrid& copy = cachedCopy(grid);
        if (copy.Size().isEmpty()) return false;
        canvas_.drawQueued();
        copy.DrawInto(painter_, dest);
    } else {
        const QImage bitmap = FramedBitmap(grid->shownImage(), gw, gh);
        if (bitmap.isNull()) return false;
        canvas_.drawImage(dest, bitmap);
    }
    return !failed();
}

bool Printing::printPicture(const GridPicture& grid, const CellMarks& marks, const PrintBox& box) {
    const int w = grid.width(), h = grid.height();
    const EdgeRect dest = destination(box, w + 2, h + 2);
    if (takesVectors()) {
        canvas_.drawQueued();
        TracePrintCopy(grid, marks).DrawInto(painter_, dest);
    } else {
        const QImage bitmap = FramedBitmap(GridImage(grid, marks), w, h);
        if (bitmap.isNull()) return false;
        canvas_.drawImage(dest, bitmap);
    }
    return !failed();
}

void Printing::printKey(const GridPicture& key, const CellMarks& marks, const QStringList& table,
                        int layout) {
    runJob([&](int w, int h) {
        int below = 0; // the lowest copy's bottom edge
        bool ok = true;
        for (const PrintBox& box : PrintBoxes(layout, w, h)) {
            ok = ok && printPicture(key, marks, box);
            below = std::max(below, box.top + box.side);
        }
        if (!ok) return false;
        // The table in a fixed-width font at 10 points, under the copies
        // when it fits, else on a page of its own.
        canvas_.drawQueued();
        QFont f(QStringLiteral("Liberation Mono"));
        f.setPixelSize(printer_->resolution() * 10 / 72);
        painter_.setFont(f);
        painter_.setPen(Qt::black);
        const int lineHeight = QFontMetrics(f, printer_.get()).lineSpacing();
        const int needed = lineHeight * static_cast<int>(table.size() + 1);
        int y = below + lineHeight;
        if (y + needed > h) {
            ok = printer_->newPage();
            y = lineHeight;
        }
        for (const QString& line : table)
            painter_.drawText(w / 10, y += lineHeight, line);
        return ok && !failed();
    });
}
