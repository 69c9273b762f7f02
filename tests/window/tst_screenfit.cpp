// The window on the screen it is shown on, run once for each of several
// screens: with a puzzle and its clue panel it stays inside the screen's
// free area, the clue entry and the verdict show, and the designed controls
// keep their places, and the introduction needs no scrolling.

#include "Design.h"
#include "PuzzleData.h"
#include "TestUtil.h"

#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

namespace {
QRect freeArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Shows the whole of `w` inside the window, on the screen.
bool showing(const MainWindow& form, const QWidget* w) {
    if (!w->isVisible() || w->width() <= 0 || w->height() <= 0) return false;
    const QRect inWindow(w->mapTo(&form, QPoint(0, 0)), w->size());
    return form.rect().contains(inWindow) &&
           freeArea().contains(inWindow.translated(form.geometry().topLeft()));
}

// Every designed control at its designed place on the panel, at the
// window's density.
void designedInPlace(const MainWindow& form) {
    const int ppi = form.pixelsPerInch();
    for (const DesignedControl& d : designedControls()) {
        const QWidget* w = panel(form)->findChild<QWidget*>(QLatin1String(d.name));
        QVERIFY2(w, d.name);
        QCOMPARE(w->pos(), QPoint(scaleDesign(d.rect.x(), ppi), scaleDesign(d.rect.y(), ppi)));
    }
}

// The whole window in view: every designed control whole on the screen,
// nothing to scroll, and each of the puzzle's clues on one line of the list.
void wholeWindowShows(const MainWindow& form) {
    for (const DesignedControl& d : designedControls()) {
        const QWidget* w = panel(form)->findChild<QWidget*>(QLatin1String(d.name));
        QVERIFY2(showing(form, w), d.name);
    }
    const auto* scroller =
        qobject_cast<const QScrollArea*>(panel(form)->parentWidget()->parentWidget());
    QVERIFY(scroller);
    QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(scroller->verticalScrollBar()->maximum(), 0);
    const QListWidget* list = cluesOf(form)->list();
    QVERIFY(showing(form, list));
    const int check = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
    for (int i = 0; i < list->count(); ++i) {
        const QString line = QStringLiteral("%1. %2").arg(i + 1).arg(list->item(i)->text());
        const int needs = list->fontMetrics().horizontalAdvance(line) + 2 * check;
        QVERIFY2(needs <= list->viewport()->width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 px of %3")
                                .arg(line)
                                .arg(needs)
                                .arg(list->viewport()->width())));
    }
}
} // namespace

class TstScreenFit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void puzzleFromTheStart();
    void panelShownAndHidden();
    void introFits();
    void entryStaysPut();
    void densityWhereItFits();
    void gridTakesTheRoom();
};

void TstScreenFit::init() {
    QDir(MarksController::folder()).removeRecursively();
}

// As from the command line: the puzzle opens the clue panel before the
// window shows.
void TstScreenFit::puzzleFromTheStart() {
    MainWindow form(puzzleDir() + "/zebra.tnwp");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(cluesOf(form)->isVisible());
    QVERIFY2(freeArea().contains(form.frameGeometry()),
             qPrintable(QStringLiteral("window %1 x %2 at %3, %4")
                            .arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().height())
                            .arg(form.x())
                            .arg(form.y())));
    QVERIFY(showing(form, cluesOf(form)->newClue()));
    QVERIFY(showing(form, cluesOf(form)->verdict()));
    QVERIFY(showing(form, cluesOf(form)->list()));
    QVERIFY(!cluesOf(form)->verdict()->text().isEmpty());
    // Room for a clue's words, however narrow the screen.
    QVERIFY(cluesOf(form)->newClue()->width() >= scaleDesign(150, form.pixelsPerInch()));
    designedInPlace(form);
    wholeWindowShows(form);
    // Below the designed controls only where the screen has no room beside
    // them but has it under them.
    const bool below = QGuiApplication::primaryScreen()->name() == "square";
    QCOMPARE(form.cluesBelow(), below);
    if (below)
        QVERIFY(cluesOf(form)->y() >= scaleDesign(DesignedPanelHeight, form.pixelsPerInch()));
}

// Ctrl+L shows the panel within the screen and takes back what it added.
void TstScreenFit::panelShownAndHidden() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize before = form.size();
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(cluesOf(form)->isVisible());
    QVERIFY(freeArea().contains(form.frameGeometry()));
    QVERIFY(showing(form, cluesOf(form)->newClue()));
    QVERIFY(showing(form, cluesOf(form)->verdict()));
    designedInPlace(form);
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!cluesOf(form)->isVisible());
    QCOMPARE(form.size(), before);
}

// The introduction is read without scrolling: wrapped in its designed box
// at the screen's density, all of it is in view.
void TstScreenFit::introFits() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(intro(form)->verticalScrollBar()->maximum(), 0);
}

// The clue entry keeps its place however many lines the verdict and the
// hint take.
void TstScreenFit::entryStaysPut() {
    MainWindow form(puzzleDir() + "/zebra.tnwp");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(cluesOf(form)->isVisible());
    const auto entryAt = [&] {
        QApplication::processEvents();
        return cluesOf(form)->newClue()->mapTo(&form, QPoint());
    };
    cluesOf(form)->verdict()->setText("Solved.");
    cluesOf(form)->hintText()->clear();
    const QPoint at = entryAt();
    cluesOf(form)->verdict()->setText(QString("Clue 3 conflicts with clue 7. ").repeated(12));
    cluesOf(form)->hintText()->setText(
        QString("Kools = Yellow, so Kools is not Red. ").repeated(6));
    QCOMPARE(entryAt(), at);
    QVERIFY(showing(form, cluesOf(form)->newClue()));
}

// A screen with the room keeps the designed look at its own density; a
// small one shows the whole window smaller.
void TstScreenFit::densityWhereItFits() {
    MainWindow form;
    const QString name = QGuiApplication::primaryScreen()->name();
    if (name == "desk" || name == "wall" || name == "square")
        QCOMPARE(form.pixelsPerInch(), screenPixelsPerInch());
    else
        QVERIFY(form.pixelsPerInch() < screenPixelsPerInch());
}

// A window larger than the design both ways gives the grid that room: the
// cells grow, the controls under the grid move down with it and none is
// covered or cut; back at the designed size, the designed pixels.
void TstScreenFit::gridTakesTheRoom() {
    MainWindow form;
    const int ppi = form.pixelsPerInch();
    const QSize designed(scaleDesign(DesignedPanelWidth, ppi),
                         form.menuHeight() + scaleDesign(DesignedPanelHeight, ppi) +
                             scaleDesign(DesignedFooterHeight, ppi));
    form.resize(designed);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    setUp(form, caseLines(5, 5), 5, 5);
    GridView* grid = gridView(form);
    QTRY_VERIFY(grid->isVisible());
    const int cell = grid->colWidth(1);
    const QImage before = grid->shownImage();
    const QRect at = grid->geometry();

    form.resize(designed + QSize(600, 400));
    QTRY_VERIFY(grid->colWidth(1) > cell);
    QVERIFY(grid->width() > at.width() && grid->height() > at.height());
    QCOMPARE(grid->pos(), at.topLeft());
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
    for (const DesignedControl& d : designedControls()) {
        const QWidget* w = panel(form)->findChild<QWidget*>(QLatin1String(d.name));
        QVERIFY2(panel(form)->rect().contains(w->geometry()), d.name);
        if (w != grid) QVERIFY2(!w->geometry().intersects(grid->geometry()), d.name);
    }

    form.resize(designed);
    QTRY_COMPARE(grid->colWidth(1), cell);
    designedInPlace(form);
    QCOMPARE(grid->geometry(), at);
    QVERIFY(grid->shownImage() == before);
}

QTEST_MAIN(TstScreenFit)
#include "tst_screenfit.moc"
