#include "Printing.h"

#include "Messages.h"
#include "model/case/DialogMemory.h"
#include "render/SheetPainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#ifdef TARNWICK_CUPS
#include <cups/cups.h>
#endif

const QString NoJobMessage = QStringLiteral("Program must call \"Begindoc\" before \"Printgrid\" \r"
                                            "and \"Enddoc\" when printing is complete.");

std::unique_ptr<QPrinter> makePrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (printer->outputFormat() == QPrinter::PdfFormat) printer->setResolution(600);
    return printer;
}

namespace {
const QString FolderKey = QStringLiteral("printing/folder");

// Where a PDF goes first: the folder of the last one printed, while it is
// there; else the documents folder, or home without one.
QString printFolder() {
    const QString kept = QSettings(settingsPath(), SettingsFormat).value(FolderKey).toString();
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// A title as a file name: no folder separators or control characters.
QString pdfName(const QString& title) {
    QString name = title.trimmed();
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return (name.isEmpty() ? QStringLiteral("Untitled") : name) + QStringLiteral(".pdf");
}

QString serviceGone(const QString& title) {
    return QStringLiteral("The print service cannot be reached, so \"%1\" was not printed. "
                          "Check that it is running, then print again.")
        .arg(title);
}

// Before a job goes to `queue`: why it cannot, or empty. The dialog may
// have stayed open while the service stopped or the printer went.
QString queueGone(const QString& queue, const QString& title) {
    if (!QPrinterInfo::printerInfo(queue).isNull()) return {};
    if (QPrinterInfo::availablePrinterNames().isEmpty()) return serviceGone(title);
    return QStringLiteral("The printer \"%1\" is no longer there, so \"%2\" was not printed.")
        .arg(queue, title);
}

// After a job went to `queue`: why it was not printed, or empty. The
// print engine hands the job to the service and keeps its answer to
// itself; the service's library still holds it.
QString queueAnswer(const QString& queue, const QString& title) {
#ifdef TARNWICK_CUPS
    const ipp_status_t status = cupsLastError();
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        // Read before asking the service again, which answers anew.
        const QString said = QString::fromUtf8(cupsLastErrorString());
        const QString gone = queueGone(queue, title);
        if (!gone.isEmpty()) return gone;
        return QStringLiteral("The printer \"%1\" did not accept \"%2\", so nothing was printed. "
                              "It said: %3")
            .arg(queue, title, said);
    }
#endif
    // A stopped printer keeps the job until it is started again.
    const QPrinter::PrinterState state = QPrinterInfo::printerInfo(queue).state();
    if (state == QPrinter::Error || state == QPrinter::Aborted)
        return QStringLiteral("The printer \"%1\" is stopped: \"%2\" waits in its queue and "
                              "prints once the printer is started again.")
            .arg(queue, title);
    return {};
}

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

void Printing::runJob(const QString& title, const std::function<bool(int, int)>& page) {
    QPrintDialog dialog(printer(), owner_);
    // No page range or selection: a job is always one page.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    printer()->setDocName(title);
    // Printing to a file proposes the title in the folder of the last PDF,
    // never the working folder's "print.pdf".
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        file->setText(QDir(printFolder()).filePath(pdfName(title)));
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    canvas_.setPixelsPerInch(printer()->resolution());
    if (!confirmed) return;
    // The dialog's change of destination may have made a new engine that
    // forgot the name.
    printer()->setDocName(title);
    const bool toFile = printer()->outputFormat() == QPrinter::PdfFormat;
    if (!toFile) {
        const QString gone = queueGone(printer()->printerName(), title);
        if (!gone.isEmpty()) return showMessage(gone);
    }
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
    const QString failure = end(title);
    if (!failure.isEmpty()) return showMessage(failure);
    if (toFile)
        QSettings(settingsPath(), SettingsFormat)
            .setValue(FolderKey, QFileInfo(printer()->outputFileName()).absolutePath());
}

bool Printing::begin() {
    if (printing() || !painter_.begin(printer())) return false;
    canvas_.setPixelsPerInch(printer()->resolution());
    canvas_.setPainter(&painter_);
    failAt_ = std::exchange(nextFailAt_, -1);
    asked_ = 0;
    return true;
}

// Only a job the printer finished and the queue took has been printed; a
// file that was not finished is removed.
QString Printing::end(const QString& title) {
    canvas_.setPainter(nullptr);
    const QPrinter::PrinterState state = printer()->printerState();
    const bool ended = painter_.end();
    const bool toFile = printer()->outputFormat() == QPrinter::PdfFormat;
    if (!ended || state == QPrinter::Error || state == QPrinter::Aborted) {
        if (toFile) QFile::remove(printer()->outputFileName());
        return QStringLiteral("Printing \"%1\" failed: the job could not be finished, so nothing "
                              "was printed.")
            .arg(title);
    }
    return toFile ? QString() : queueAnswer(printer()->printerName(), title);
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
    const int dpi = printer()->resolution();
    if (takesVectors()) {
        canvas_.drawQueued();
        blankCopies_.draw(painter_, grid, marks, dest, dpi);
    } else {
        const GridPicture paper = paperGrid(grid, dest.right - dest.left, dpi);
        const QImage bitmap = framedBitmap(gridImage(paper, marks), paper.width(), paper.height());
        if (bitmap.isNull()) return false;
        canvas_.drawImage(dest, bitmap);
    }
    return !failed();
}

void Printing::printGrid(const QString& title, const GridPicture& grid, const CellMarks& marks,
                         int layout) {
    runJob(title, [&](int w, int h) {
        // A grid too big for its copy takes the whole of its share.
        const bool whole =
            tooBigForCopy(grid, printBoxes(layout, w, h).front().side, printer()->resolution());
        for (const PrintBox& box : printBoxes(layout, w, h, whole))
            if (!printPicture(grid, marks, box)) return false;
        return true;
    });
}

void Printing::printSheet(const GridPicture& grid, const CellMarks& marks, const QString& title,
                          const QStringList& clues, int layout) {
    runJob(title, [&](int w, int h) {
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

void Printing::printKey(const QString& title, const AnswerKey& key, int layout) {
    runJob(title, [&](int w, int h) {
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
