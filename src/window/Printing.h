#pragma once
// "Print Grid..." and the answer key: one job routine over a printer that
// the window passes in. A job is the print dialog, then a page with one,
// two or four copies (a puzzle sheet's clues may go on to further pages);
// a failure abandons the job, never leaving it half open. Each copy goes on
// the page as vectors where the printer takes them, else as the bitmap.
// Each job carries its title as its name (the queue's job name, the PDF's
// title and file name), and a job the printer or the print service did not
// take says so.

#include "model/layout/PrintLayout.h"
#include "render/Graphics.h"
#include "render/GridPainter.h"
#include "render/SheetPainter.h"
#include "render/VectorGrid.h"

#include <QImage>
#include <QObject>
#include <QPainter>
#include <functional>
#include <memory>

struct AnswerKey;
class QPrinter;
class QWidget;

// The message shown when a copy is asked for with no job open.
extern const QString NoJobMessage;

// A printer as the program prints: the system's at high resolution, or,
// without one, a PDF file at 600 dpi, sharp enough for pen and paper and
// half the size of Qt's 1200.
std::unique_ptr<QPrinter> makePrinter();

class Printing : public QObject {
    Q_OBJECT
public:
    // Prints to the printer `makePrinter` makes when it is first wanted;
    // `owner` parents the print dialog.
    Printing(std::function<std::unique_ptr<QPrinter>()> makePrinter, QWidget* owner);
    ~Printing() override;

    QPrinter* printer() const;
    // True while a job is open.
    bool printing() const { return painter_.isActive(); }

    // A built grid in `layout` (0: one copy, 1: two, 2: four), its marks
    // over each copy (none: blank copies), as the job `title`.
    void printGrid(const QString& title, const GridPicture& grid, const CellMarks& marks,
                   int layout);
    // The puzzle sheet: the copies, the title and the numbered clues, which
    // go on to further pages when they do not fit.
    void printSheet(const GridPicture& grid, const CellMarks& marks, const QString& title,
                    const QStringList& clues, int layout);
    // The answer key's copies, each with its table.
    void printKey(const QString& title, const AnswerKey& key, int layout);
    // One copy into `box` of the open job's page; false when it could not go
    // on the page, with a message when no job is open.
    bool printPicture(const GridPicture& grid, const CellMarks& marks, const PrintBox& box);

    // For tests, which have no printer that breaks: the next job fails from
    // its (good + 1)th look at the printer on, as one that jams after `good`
    // copies would.
    void failNextJobAfter(int good) { nextFailAt_ = good; }

private:
    // The dialog, then `page` draws on the open job with the printable
    // area's width and height.
    void runJob(const QString& title, const std::function<bool(int width, int height)>& page);
    bool begin();
    // Closes the job; the reason it was not printed, or empty.
    QString end(const QString& title);
    void abort();
    bool failed() const;
    bool takesVectors() const;
    EdgeRect destination(const PrintBox& box, int bitmapW, int bitmapH) const;
    bool drawCopy(const GridPicture& grid, const CellMarks& marks, const EdgeRect& dest);

    std::function<std::unique_ptr<QPrinter>()> makePrinter_;
    mutable std::unique_ptr<QPrinter> printer_;
    QWidget* owner_;
    QPainter painter_;
    Canvas canvas_;
    int nextFailAt_ = -1, failAt_ = -1;
    mutable int asked_ = 0;
    PaperCopies blankCopies_; // a built grid's copy without its marks
};
