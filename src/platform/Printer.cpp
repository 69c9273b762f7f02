/*
 * Carries a print job from start to end on one shared printer. BeginDoc starts the painter and
 * lends it to the canvas, the caller draws through Canvas() and may ask Failed() on the way, and
 * EndDoc or Abort takes the painter back. The canvas must follow the printer's resolution, so it
 * is set again wherever that may have changed.
 */
#include "Printer.h"

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <utility>

TPrinter::TPrinter(QObject* parent) : QObject(parent), printer_(QPrinter::HighResolution) {
    // Without a system printer Qt prints to PDF, where "high" means 1200
    // dpi; 600 is sharp enough for pen and paper and half the size.
    if (printer_.outputFormat() == QPrinter::PdfFormat) printer_.setResolution(600);
    canvas_.SetPixelsPerInch(printer_.resolution());
}

bool TPrinter::BeginDoc() {
    // A job already open is left alone and the second start refused.
    if (Printing()) return false;
    if (!painter_.begin(&printer_)) return false;
    canvas_.SetPixelsPerInch(printer_.resolution());
    canvas_.SetPainter(&painter_);
    // The exchange uses up the test setting, so it affects one job only. With 2 good askings,
    // Failed() says false twice and true from the third on.
    failAt_ = std::exchange(nextFailAt_, -1);
    asked_ = 0;
    return true;
}

void TPrinter::EndDoc() {
    // The canvas lets go of the painter before the painter ends.
    canvas_.SetPainter(nullptr);
    if (painter_.isActive()) painter_.end();
}

void TPrinter::Abort() {
    canvas_.SetPainter(nullptr);
    // This comes before end(), which would otherwise finish the job normally.
    printer_.abort();
    if (painter_.isActive()) painter_.end();
    const QString file = printer_.outputFileName();
    // Only a job printed to a file has a name to remove.
    if (!file.isEmpty()) QFile::remove(file);
}

bool TPrinter::Failed() const {
    if (failAt_ >= 0 && asked_++ >= failAt_) return true;
    return !painter_.isActive() || printer_.printerState() == QPrinter::Error ||
           printer_.printerState() == QPrinter::Aborted;
}

bool TPrinter::TakesVectors() {
    const QPaintEngine* engine = printer_.paintEngine();
    return engine && engine->hasFeature(QPaintEngine::PrimitiveTransform) &&
           engine->hasFeature(QPaintEngine::PainterPaths);
}

int TPrinter::PageWidth() const {
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

int TPrinter::PageHeight() const {
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

QPoint TPrinter::PrintingOffset() const {
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).topLeft();
}

// The first call creates the printer, so the application object must exist by then.
TPrinter& Printer() {
    // Owned by the application, so it goes before the platform does.
    static TPrinter* printer = new TPrinter(qApp);
    return *printer;
}

bool TPrintDialog::Execute() {
    QPrintDialog dialog(&Printer().Device(), owner_);
    // No page range or selection: a job is always one page.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // The user may have picked another printer or resolution in the dialog.
    Printer().Canvas().SetPixelsPerInch(Printer().Device().resolution());
    return ok;
}
