// The grid paints again only the cells a change of marks, cursor or frames
// touches, and what shows is what a full paint gives, pixel for pixel, at
// any zoom and at the density the run is given.

#include "TestUtil.h"

#include <QAbstractScrollArea>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QUndoStack>

namespace {
// The union of the regions the viewport paints while it lives.
class PaintRegions : public QObject {
public:
    explicit PaintRegions(QWidget* w) : w_(w) { w->installEventFilter(this); }
    ~PaintRegions() override { w_->removeEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_ && e->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(e)->region();
            ++paints;
        }
        return false;
    }

private:
    QWidget* w_;
};

// What shows of the grid's viewport. At one device pixel a logical one, the
// window's own pixels as last flushed, not a new paint of the control (the
// window stands at the screen's origin, where the grab finds it); on a
// denser screen the offscreen platform copies no scaled window, and the
// control's own copy of its pixels stands in.
QImage onScreen(MainWindow& form) {
    QCoreApplication::processEvents();
    QWidget* vp = gridView(form)->viewport();
    if (gridView(form)->pixelRatio() != 1)
        return vp->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = vp->mapToGlobal(QPoint(0, 0));
    return form.screen()
        ->grabWindow(0, at.x(), at.y(), vp->width(), vp->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same after the whole grid was drawn again and painted.
QImage fullyRepainted(MainWindow& form) {
    GridView* g = gridView(form);
    g->invalidate();
    g->viewport()->repaint();
    return onScreen(form);
}

// Where two pictures first differ, for the message.
QString firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QStringLiteral(": sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return QStringLiteral(": at %1, %2").arg(x).arg(y);
    return {};
}

// One step of a user's: "L c r" / "R c r" a click, "K name" a key on the
// grid, "undo", "redo", "level n", "out" the focus leaving the grid, "in"
// its return, "scroll" one column and row on.
void doStep(MainWindow& form, const QString& step) {
    GridView* g = gridView(form);
    const QStringList w = step.split(' ');
    if (w[0] == "L" || w[0] == "R") {
        const QPoint at = cellCentre(g, w[1].toInt(), w[2].toInt());
        QVERIFY2(!at.isNull(), qPrintable(step));
        QTest::mouseClick(g->viewport(), w[0] == "L" ? Qt::LeftButton : Qt::RightButton, {}, at);
    } else if (w[0] == "K") {
        const QHash<QString, Qt::Key> keys{{"X", Qt::Key_X},         {"O", Qt::Key_O},
                                           {"Space", Qt::Key_Space}, {"Del", Qt::Key_Delete},
                                           {"Right", Qt::Key_Right}, {"Down", Qt::Key_Down},
                                           {"Left", Qt::Key_Left},   {"Up", Qt::Key_Up}};
        QTest::keyClick(g, keys.value(w[1]));
    } else if (w[0] == "undo") {
        form.marks()->undoStack()->undo();
    } else if (w[0] == "redo") {
        form.marks()->undoStack()->redo();
    } else if (w[0] == "level") {
        autoMarks(form)->setCurrentIndex(w[1].toInt());
        emit autoMarks(form)->activated(w[1].toInt());
    } else if (w[0] == "out") {
        caseText(form)->setFocus();
    } else if (w[0] == "in") {
        g->setFocus();
    } else if (w[0] == "scroll") {
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->value() + 1);
        g->verticalScrollBar()->setValue(g->verticalScrollBar()->value() + 1);
    }
}

std::unique_ptr<MainWindow> grid4x3(int zoomStep) {
    auto form = shownForm();
    form->move(0, 0);
    setUp(*form, caseLines(4, 3), 4, 3);
    form->caseController()->setZoomStep(zoomStep);
    gridView(*form)->setFocus();
    QCoreApplication::processEvents();
    return form;
}
} // namespace

class TstPaint : public QObject {
    Q_OBJECT
private slots:
    void init();
    void sameAsAFullPaint_data();
    void sameAsAFullPaint();
    void clickPaintsItsCell_data();
    void clickPaintsItsCell();
    void cursorPaintsBothCells();
};

void TstPaint::init() {
    QDir(MarksController::folder()).removeRecursively();
}

// Steps through cells beside the headings, across block lines and in the
// last row and column; after each, the screen against a full paint.
void TstPaint::sameAsAFullPaint_data() {
    QTest::addColumn<int>("zoomStep");
    QTest::addColumn<QStringList>("steps");
    const QStringList marking{"L 1 1",   "L 1 1", "R 3 3", "L 4 4", "K Right", "K X",   "K Down",
                              "K O",     "undo",  "undo",  "undo",  "redo",    "L 3 4", "L 3 4",
                              "level 2", "R 6 1", "out",   "in",    "K Left",  "undo",  "undo",
                              "level 0", "L 6 7", "K X",   "K Up",  "K Del",   "undo",  "redo"};
    QTest::newRow("designed size")
        << 0 << marking + QStringList{"L 9 1", "R 9 3", "L 1 9", "R 3 9", "undo"};
    QTest::newRow("zoomed twice") << 4 << marking;
    // Three cells across: the steps stay within them.
    const QStringList near{"L 1 1", "L 1 1",   "R 3 2",   "K Right", "K X",  "K Down", "undo",
                           "undo",  "redo",    "level 2", "L 2 3",   "out",  "in",     "K Left",
                           "undo",  "level 0", "L 3 3",   "K X",     "K Up", "redo",   "undo"};
    QTest::newRow("zoomed four times") << 12 << near;
    QTest::newRow("zoomed four times, scrolled")
        << 12
        << QStringList{"L 2 2", "K Right", "scroll", "L 3 3", "K X", "undo", "K Down", "L 4 4"};
}

void TstPaint::sameAsAFullPaint() {
    QFETCH(int, zoomStep);
    QFETCH(QStringList, steps);
    auto form = grid4x3(zoomStep);
    for (const QString& step : steps) {
        doStep(*form, step);
        const QImage shown = onScreen(*form);
        QVERIFY(!shown.isNull());
        const QImage full = fullyRepainted(*form);
        QVERIFY2(shown == full, qPrintable("after " + step + firstDifference(shown, full)));
    }
}

// A click with no automatic marks changes one cell: that cell is painted
// again, and nothing far from it.
void TstPaint::clickPaintsItsCell_data() {
    QTest::addColumn<int>("zoomStep");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("designed size, a body cell") << 0 << 4 << 5;
    QTest::newRow("designed size, beside the headings") << 0 << 1 << 1;
    QTest::newRow("designed size, the last column") << 0 << 9 << 2;
    QTest::newRow("zoomed, across a block line") << 4 << 4 << 4;
}

void TstPaint::clickPaintsItsCell() {
    QFETCH(int, zoomStep);
    QFETCH(int, col);
    QFETCH(int, row);
    auto form = grid4x3(zoomStep);
    doStep(*form, "level 0");
    GridView* g = gridView(*form);
    for (const char* button : {"L", "R"}) {
        PaintRegions regions(g->viewport());
        doStep(*form, QStringLiteral("%1 %2 %3").arg(button).arg(col).arg(row));
        QCoreApplication::processEvents();
        QVERIFY(regions.paints > 0);
        const QRect cell = g->cellRect(col, row);
        // The cell's logical pixels, rounded out by one at most.
        QVERIFY2(regions.painted.contains(cell), qPrintable(button));
        QVERIFY(cell.adjusted(-1, -1, 1, 1).contains(regions.painted.boundingRect()));
    }
}

// A key moves the cursor: the cell it left and the one it reached, only.
void TstPaint::cursorPaintsBothCells() {
    auto form = grid4x3(0);
    GridView* g = gridView(*form);
    doStep(*form, "K Right"); // the cursor shows from (1, 1) on
    QCoreApplication::processEvents();
    PaintRegions regions(g->viewport());
    const QRect from = g->cellRect(2, 1);
    doStep(*form, "K Right");
    QCoreApplication::processEvents();
    const QRect to = g->cellRect(3, 1);
    QVERIFY(regions.painted.contains(from));
    QVERIFY(regions.painted.contains(to));
    QVERIFY(from.united(to).adjusted(-1, -1, 1, 1).contains(regions.painted.boundingRect()));
}

QTEST_MAIN(TstPaint)
#include "tst_paint.moc"
