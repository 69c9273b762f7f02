#pragma once
// The one printer the program prints to, and its dialog.

#include "render/Graphics.h"

#include <QObject>
#include <QPainter>
#include <QPrinter>

class QWidget;

class TPrinter : public QObject {
    Q_OBJECT
public:
    explicit TPrinter(QObject* parent);

    QPrinter& Device() { return printer_; }
    // True while a job is open.
    bool Printing() const { return painter_.isActive(); }
    // Opens the job and its only page; false when it cannot be started.
    bool BeginDoc();
    // Ends the page and the job.
    void EndDoc();
    // Abandons an open job; a half-written file is removed.
    void Abort();
    // The job can no longer be drawn on.
    bool Failed() const;
    // For tests, which have no printer that breaks: the next job answers
    // Failed() with true from its (good + 1)th asking on, as one that jams
    // after `good` copies would.
    void FailNextJobAfter(int good) { nextFailAt_ = good; }

    // The driver draws shapes and text at its own resolution, so a grid
    // can go to it as vectors rather than as a bitmap.
    bool TakesVectors();

    // The printable area, in device units.
    int PageWidth() const;
    int PageHeight() const;
    // Where the printable area starts on the sheet, in device units.
    QPoint PrintingOffset() const;
    TCanvas& Canvas() { return canvas_; }

private:
    QPrinter printer_;
    QPainter painter_;
    TCanvas canvas_;
    int nextFailAt_ = -1, failAt_ = -1;
    mutable int asked_ = 0;
};

TPrinter& Printer();

class TPrintDialog {
public:
    explicit TPrintDialog(QWidget* owner) : owner_(owner) {}
    // Runs the dialog on Printer(); true when the user confirmed.
    bool Execute();

private:
    QWidget* owner_;
};
