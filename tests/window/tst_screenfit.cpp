// The window on the screen it is shown on, run once for each of several
// screens: with a puzzle and its clue panel it stays inside the screen's
// free area, the clue entry and the verdict show, and the designed controls
// keep their places, and the introduction needs no scrolling.

#include "Design.h"
#include "PuzzleData.h"
#include "TestUtil.h"

#include <QScreen>
#include <QScrollBar>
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

// Every designed control at its designed place on the panel.
void designedInPlace(const MainWindow& form) {
    const int ppi = screenPixelsPerInch();
    for (const DesignedControl& d : designedControls()) {
        const QWidget* w = panel(form)->findChild<QWidget*>(QLatin1String(d.name));
        QVERIFY2(w, d.name);
        QCOMPARE(w->pos(), QPoint(scaleDesign(d.rect.x(), ppi), scaleDesign(d.rect.y(), ppi)));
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
    QVERIFY(cluesOf(form)->newClue()->width() >= scaleDesign(150, screenPixelsPerInch()));
    designedInPlace(form);
    // Below the designed controls only where the screen has no room beside
    // them but has it under them.
    const bool below = QGuiApplication::primaryScreen()->name() == "square";
    QCOMPARE(form.cluesBelow(), below);
    if (below)
        QVERIFY(cluesOf(form)->y() >= scaleDesign(DesignedPanelHeight, screenPixelsPerInch()));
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

QTEST_MAIN(TstScreenFit)
#include "tst_screenfit.moc"
