// Where the window could lose work or say nothing: each a fault that stays mended.

#include "HelpWindows.h"
#include "TestUtil.h"

#include <QDialog>
#include <QScrollArea>
#include <QScrollBar>

// Drives the real main window with synthetic keys, clicks and wheel events, then checks what a
// user would see: text, value, message, dialog, scroll bar or tooltip. QtTest runs each private
// slot as a test, feeding it the rows of the slot with the same name plus "_data" where there is
// one. The tests share no state, as each builds its own window.
class TstTraps : public QObject {
    Q_OBJECT
private slots:
    void countChangeUndoable_data();
    void countChangeUndoable();
    void printWithoutGrid_data();
    void printWithoutGrid();
    void firstShowFitsTheScreen();
    void smallWindowScrolls();
    void labelsShowTheirText();
    void shortcutsInTooltips_data();
    void shortcutsInTooltips();
    void aboutLink();
};

// A count change still clears the text, but Ctrl+Z in the text brings it
// back, and that counts as the user's edit.
void TstTraps::countChangeUndoable_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("up arrow") << "arrow";
    QTest::newRow("mouse wheel") << "wheel";
}

void TstTraps::countChangeUndoable() {
    QFETCH(QString, how);
    auto form = shownForm();
    const QString before = caseText(*form)->text();
    if (how == "arrow") {
        categoriesEdit(*form)->setFocus();
        QTest::keyClick(categoriesEdit(*form), Qt::Key_Up);
    } else {
        // One wheel notch is an angle delta of 120, so this raises the count from 3 to 4 just as
        // one Up key does.
        QWheelEvent wheel(QPointF(5, 5), categoriesEdit(*form)->mapToGlobal(QPointF(5, 5)),
                          QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(categoriesEdit(*form), &wheel);
    }
    QCOMPARE(categoriesEdit(*form)->value(), 4);
    QCOMPARE(caseText(*form)->text(), QString());
    // Clearing by the count change must leave the case unmodified, so that the flag checked at the
    // end can only come from the undo.
    QVERIFY(!form->caseController()->isModified());
    caseText(*form)->setFocus();
    QTest::keyClick(caseText(*form), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(caseText(*form)->text(), before);
    QVERIFY(form->caseController()->isModified());
}

void TstTraps::printWithoutGrid_data() {
    QTest::addColumn<bool>("afterLoad");
    QTest::newRow("before Setup Grid") << false;
    QTest::newRow("after a load hid the grid") << true;
}

void TstTraps::printWithoutGrid() {
    QFETCH(bool, afterLoad);
    auto form = shownForm();
    if (afterLoad) {
        // A grid has to be set up first, so that the load has one to hide; the other row never has
        // a grid at all.
        QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
        QTemporaryDir dir;
        writeAll(dir.filePath("c.tnw"), "A: 1; 2\r\nB: 3; 4\r\nC: 5; 6; 7");
        form->caseController()->loadCase(dir.filePath("c.tnw"));
        QVERIFY(gridView(*form)->isHidden());
    }
    ModalAnswerer answer;
    // Both answerers stand ready before the click, and a print dialog opened by mistake is
    // rejected and counted instead of waiting for a user.
    DialogAnswerer dialogs([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QTest::mouseClick(buttonNamed(*form, "PrintBtn"), Qt::LeftButton);
    QCOMPARE(answer.texts, QStringList{"Press Setup Grid first: there is no grid to print."});
    QCOMPARE(dialogs.seen, 0); // no print dialog, no job
}

// The offscreen screen is 800 x 600: smaller than the design.
void TstTraps::firstShowFitsTheScreen() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // At 96 dpi the design is 1194 x 702 plus the menu bar, too large for this screen in both
    // directions.
    const QRect room = form.screen()->availableGeometry();
    QVERIFY2(form.width() <= room.width() && form.height() <= room.height(),
             qPrintable(QString("%1 x %2").arg(form.width()).arg(form.height())));
}

// A window smaller than the design scrolls its panel; the controls keep
// their designed places on it, and every button can be reached.
void TstTraps::smallWindowScrolls() {
    auto form = shownForm();
    const QRect setup = buttonNamed(*form, "SetupBtn1")->geometry();
    form->resize(800, 500);
    // Runs the event loop so that the resize is laid out before the bars are looked up.
    QTest::qWait(20);
    auto* scroller = form->findChild<QScrollArea*>();
    QVERIFY(scroller);
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    QVERIFY(scroller->horizontalScrollBar()->isVisible());
    // Geometry is relative to the parent, so it shows a moved control but not a scrolled panel.
    QCOMPARE(buttonNamed(*form, "SetupBtn1")->geometry(), setup);
    for (QPushButton* b : {buttonNamed(*form, "SetupBtn1"), buttonNamed(*form, "PrintBtn"),
                           buttonNamed(*form, "SaveBtn"), buttonNamed(*form, "LoadBtn")}) {
        scroller->ensureWidgetVisible(b);
        // The visible region leaves out what the ancestors clip, so an empty one means the button
        // is still scrolled out of view.
        QVERIFY(!b->visibleRegion().isEmpty());
    }
    QVERIFY(footer(*form)->geometry().bottom() < form->height()); // the footer stays
}

void TstTraps::labelsShowTheirText() {
    auto form = shownForm();
    for (QLabel* l : {labelNamed(*form, "Label1"), labelNamed(*form, "Label2")}) {
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        // Design units are at 120 dpi: 320 * 96 / 120 gives 256.
        QCOMPARE(l->y(), scaleDesign(320, 96));
    }
    QCOMPARE(labelNamed(*form, "Label2")->x(), scaleDesign(376, 96));
}

void TstTraps::shortcutsInTooltips_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("keys");
    // The row is tagged with the button's caption, but the search goes by its accessible name,
    // which has no dots.
    QTest::newRow("Setup Grid") << "Setup Grid"
                                << "Ctrl+Return";
    QTest::newRow("Print Grid...") << "Print Grid"
                                   << "Ctrl+P";
    QTest::newRow("Save...") << "Save"
                             << "Ctrl+S";
    QTest::newRow("Load...") << "Load"
                             << "Ctrl+O";
}

void TstTraps::shortcutsInTooltips() {
    QFETCH(QString, button);
    QFETCH(QString, keys);
    auto form = shownForm();
    QPushButton* found = nullptr;
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->accessibleName() == button) found = b;
    QVERIFY(found);
    QVERIFY2(found->toolTip().contains(keys), qPrintable(found->toolTip()));
}

// The footer's link opens the About box in the program; letting go away
// from it opens nothing, as with a push button.
void TstTraps::aboutLink() {
    auto form = shownForm();
    QTest::mousePress(footer(*form), Qt::LeftButton);
    // The point is relative to the footer, so this release falls just outside its top-left corner.
    QTest::mouseRelease(footer(*form), Qt::LeftButton, {}, QPoint(-5, -5));
    QVERIFY(!form->findChild<AboutBox*>());
    QTest::mouseClick(footer(*form), Qt::LeftButton);
    QVERIFY(form->aboutBox()->isVisible());
}

// Supplies main() with a QApplication; the moc output is included below because the Q_OBJECT class
// is defined in a source file.
QTEST_MAIN(TstTraps)
#include "tst_traps.moc"
