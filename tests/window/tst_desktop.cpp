// The window as a desktop program: keys that work where they are pressed,
// quitting through the unsaved question, and the title naming the file.

#include "TestUtil.h"
#include "model/layout/GridGeometry.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWindow>

namespace {
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};

void click(MainWindow& f, int col, int row) {
    QTest::mouseClick(gridView(f)->viewport(), Qt::LeftButton, {},
                      cellCentre(gridView(f), col, row));
}

Mark userMark(MainWindow& f, int col, int row) {
    const GridGeometry::Pair p =
        GridGeometry(f.caseController()->categoryCount(), f.caseController()->itemCount())
            .at(col, row);
    return f.marks()->board()->userMark(
        normalised({p.column.category, p.column.item, p.row.category, p.row.item}));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Where the focus can be, by a name a row of a table can carry.
QWidget* place(MainWindow& f, const QString& name) {
    if (name == "Setup Grid") return buttonNamed(f, "SetupBtn1");
    if (name == "Clear marks") return buttonNamed(f, "ClearMarksButton");
    if (name == "grid") return gridView(f);
    if (name == "automatic marks") return autoMarks(f);
    if (name == "introduction") return intro(f);
    if (name == "case text") return caseText(f);
    if (name == "count") return categoriesEdit(f);
    if (name == "new clue") return cluesOf(f)->newClue();
    qFatal("no place %s", qPrintable(name));
}
} // namespace

class TstDesktop : public QObject {
    Q_OBJECT
private slots:
    void init();
    void undoKeys_data();
    void undoKeys();
    void clearMarksUndoneByKey();
    void quitAsks_data();
    void quitAsks();
    void titleNamesFile();
    void dialogsStartOnTheLastKind();
    void everyButtonInTheTabOrder();
    void zoom();
    void gridAsATable();
};

void TstDesktop::init() {
    QDir(MarksController::folder()).removeRecursively();
}

// Ctrl+Z and the redo keys work on the marks wherever the focus is, but in
// the two text boxes they stay the box's; a count and the clue entry with
// nothing of their own to take back pass them on.
void TstDesktop::undoKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("marks");
    QTest::newRow("Setup Grid") << "Setup Grid" << true;
    QTest::newRow("Clear marks") << "Clear marks" << true;
    QTest::newRow("grid") << "grid" << true;
    QTest::newRow("automatic marks") << "automatic marks" << true;
    QTest::newRow("case text") << "case text" << false;
    QTest::newRow("introduction") << "introduction" << false;
    QTest::newRow("count") << "count" << true;
    QTest::newRow("new clue") << "new clue" << true;
}

void TstDesktop::undoKeys() {
    QFETCH(QString, focus);
    QFETCH(bool, marks);
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    if (focus == "new clue") form->showClues(true);
    click(*form, 1, 1);
    QCOMPARE(userMark(*form, 1, 1), Mark::X);
    QWidget* w = place(*form, focus);
    w->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w);
    const Mark kept = marks ? Mark::Blank : Mark::X;
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(userMark(*form, 1, 1), kept);
    QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(userMark(*form, 1, 1), Mark::X);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(userMark(*form, 1, 1), Mark::X);
    // The buttons work wherever the focus is.
    QTest::mouseClick(buttonNamed(*form, "UndoButton"), Qt::LeftButton);
    QCOMPARE(userMark(*form, 1, 1), Mark::Blank);
}

// Setup Grid, a click, Clear marks: Ctrl+Z with the focus on the Setup
// button brings the mark back, and Ctrl+Y clears again.
void TstDesktop::clearMarksUndoneByKey() {
    auto form = shownForm();
    setCase(*form, Sample, 3, 2);
    QPushButton* setup = buttonNamed(*form, "SetupBtn1");
    setup->setFocus();
    QTest::keyClick(setup, Qt::Key_Space);
    QTRY_VERIFY(gridView(*form)->isVisible());
    click(*form, 2, 1);
    QTest::mouseClick(buttonNamed(*form, "ClearMarksButton"), Qt::LeftButton);
    QVERIFY(form->marks()->board()->isEmpty());
    setup->setFocus();
    QTest::keyClick(setup, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(userMark(*form, 2, 1), Mark::X);
    QTest::keyClick(setup, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(form->marks()->board()->isEmpty());
}

// Ctrl+Q closes the window through the unsaved question; Cancel keeps it.
void TstDesktop::quitAsks_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing to lose") << false << int(QMessageBox::Cancel) << true;
    QTest::newRow("edited, cancelled") << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("edited, not saved") << true << int(QMessageBox::No) << true;
}

void TstDesktop::quitAsks() {
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    auto form = shownForm();
    if (edited) QTest::keyClicks(caseText(*form), "z");
    buttonNamed(*form, "SetupBtn1")->setFocus();
    ModalAnswerer answerer{QMessageBox::StandardButton(answer)};
    QTest::keyClick(buttonNamed(*form, "SetupBtn1"), Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(form->isVisible(), !closed);
    QCOMPARE(answerer.texts, edited ? QStringList{"Save the changes to Sample case before closing?"}
                                    : QStringList());
}

// The title names the file the case came from, with the modified mark
// after an edit; a new case takes the program's name back.
void TstDesktop::titleNamesFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("five.tnw");
    writeFile(path, "Boys: Bob; John\r\nGirls: Betty; Jane\r\n");
    auto form = shownForm();
    QCOMPARE(form->windowHandle()->title(), QStringLiteral("Tarnwick"));
    form->caseController()->loadCase(path);
    QCOMPARE(form->windowFilePath(), path);
    QCOMPARE(form->windowTitle(), QStringLiteral("five.tnw[*] - Tarnwick"));
    QCOMPARE(form->windowHandle()->title(), QStringLiteral("five.tnw - Tarnwick"));
    QTest::keyClicks(caseText(*form), "q");
    QVERIFY(form->isWindowModified());
    QCOMPARE(form->windowHandle()->title(), QStringLiteral("five.tnw* - Tarnwick"));
    ModalAnswerer no(QMessageBox::No);
    categoriesEdit(*form)->setValue(4);
    QCOMPARE(form->windowFilePath(), QString());
    QVERIFY(!form->isWindowModified());
    QCOMPARE(form->windowHandle()->title(), QStringLiteral("Tarnwick"));
    QTest::keyClicks(caseText(*form), "q");
    QCOMPARE(form->windowHandle()->title(), QStringLiteral("Tarnwick*"));
}

// The filter the next file dialog starts on, as it shows it, after one that chose `path` (or was
// cancelled, for an empty one).
QString nextFilter(MainWindow& form, const QString& path, bool save) {
    QString startedOn;
    DialogAnswerer answer([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) return;
        startedOn = d->selectedNameFilter();
        if (path.isEmpty()) return d->reject();
        auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    if (save)
        form.caseController()->saveAs();
    else
        form.caseController()->askAndLoad();
    return startedOn;
}

// The Open and Save dialogs start on the kind of file chosen last in
// either, a name typed with its suffix included, and so does the next run.
void TstDesktop::dialogsStartOnTheLastKind() {
    QTemporaryDir dir;
    const QString cases = "Tarnwick File (*,tnw)", puzzles = "Tarnwick puzzles (*.tnwp)";
    {
        auto form = shownForm();
        QCOMPARE(nextFilter(*form, dir.filePath("p.tnwp"), true), "Tarnwick Files (*,tnw)");
        QCOMPARE(nextFilter(*form, QString(), false), puzzles);
    }
    auto form = shownForm();
    QCOMPARE(nextFilter(*form, dir.filePath("p.tnwp"), false), puzzles);
    QCOMPARE(nextFilter(*form, dir.filePath("c.tnw"), true), "Tarnwick puzzles (*.tnwp)");
    QCOMPARE(nextFilter(*form, QString(), false), cases);
}

// With a grid and a mark, every enabled control comes in turn under Tab,
// the puzzle's buttons and the marks' included.
void TstDesktop::everyButtonInTheTabOrder() {
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    click(*form, 1, 1);
    buttonNamed(*form, "SetupBtn1")->setFocus();
    QSet<QWidget*> seen;
    for (int i = 0; i < 40; ++i) {
        QWidget* w = QApplication::focusWidget();
        QVERIFY(w);
        for (QWidget* up = w; up; up = up->parentWidget())
            seen << up;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    for (QPushButton* b : panel(*form)->findChildren<QPushButton*>())
        if (b->isEnabled()) QVERIFY2(seen.contains(b), qPrintable(b->objectName()));
    QVERIFY(seen.contains(autoMarks(*form)));
    QVERIFY(seen.contains(gridView(*form)));
}

// The widths of the dark runs along a line of the grid's body cells,
// right of the row headings.
QList<int> darkRuns(GridView* g, int y) {
    const QImage image = g->shownImage();
    QList<int> runs;
    int run = 0;
    for (int x = g->colWidth(0) + 1; x < g->gridWidth(); ++x) {
        if (qGray(image.pixel(x, y)) < 100) {
            ++run;
        } else if (run) {
            runs << run;
            run = 0;
        }
    }
    if (run) runs << run;
    return runs;
}

// Ctrl++ makes the cells larger with lines as thin as before, the marks and
// clicks follow the cells, the marks' history stays, and Ctrl+0 gives the
// designed grid back; Ctrl and the wheel zoom as well.
void TstDesktop::zoom() {
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    GridView* g = gridView(*form);
    const int cell = g->colWidth(1), width = g->deviceWidth();
    const QList<int> lines = darkRuns(g, cellCentre(g, 1, 1).y() - cell / 4);
    QVERIFY(!lines.isEmpty());
    QWidget* setup = buttonNamed(*form, "SetupBtn1");
    setup->setFocus();
    QTest::keyClick(setup, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(g->colWidth(1) < cell);
    QTest::keyClick(setup, Qt::Key_0, Qt::ControlModifier);
    QTest::keyClick(setup, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(setup, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form->caseController()->zoomStep(), 2);
    QVERIFY2(g->colWidth(1) > cell, qPrintable(QString::number(g->colWidth(1))));
    // Within its designed room, the rest scrolling.
    QVERIFY(g->width() <= scaleDesign(721, screenPixelsPerInch()));
    QCOMPARE(darkRuns(g, cellCentre(g, 1, 1).y() - g->colWidth(1) / 4).size(), lines.size());
    for (int run : darkRuns(g, cellCentre(g, 1, 1).y() - g->colWidth(1) / 4))
        QVERIFY2(lines.contains(run), "a line thicker than at the designed size");
    click(*form, 2, 1);
    QCOMPARE(userMark(*form, 2, 1), Mark::X);
    QTest::keyClick(setup, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(g->colWidth(1), cell);
    QCOMPARE(g->deviceWidth(), width);
    QCOMPARE(userMark(*form, 2, 1), Mark::X);
    QTest::keyClick(setup, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(userMark(*form, 2, 1), Mark::Blank);
    QWheelEvent wheel(QPointF(10, 10), g->viewport()->mapToGlobal(QPointF(10, 10)), {}, {0, 120},
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(g->viewport(), &wheel);
    QCOMPARE(form->caseController()->zoomStep(), 1);
    QVERIFY(g->colWidth(1) > cell);
    // Without Ctrl the wheel scrolls and leaves the zoom.
    QWheelEvent plain(QPointF(10, 10), g->viewport()->mapToGlobal(QPointF(10, 10)), {}, {0, -120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(g->viewport(), &plain);
    QCOMPARE(form->caseController()->zoomStep(), 1);
}

// A screen reader finds the grid as a table of its body: every cell, its
// two items and its mark, the headings as the cells' headers, each where it
// shows.
void TstDesktop::gridAsATable() {
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(gridView(*form));
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::Table);
    QAccessibleTableInterface* table = grid->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), gridView(*form)->rowCount() - 1);
    QCOMPARE(table->columnCount(), gridView(*form)->colCount() - 1);
    QAccessibleInterface* cell = table->cellAt(0, 1);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    const QString before = cell->text(QAccessible::Name);
    QVERIFY2(before.endsWith(": blank"), qPrintable(before));
    click(*form, 2, 1);
    QVERIFY2(cell->text(QAccessible::Name).endsWith(": X"),
             qPrintable(cell->text(QAccessible::Name)));
    QAccessibleTableCellInterface* c = cell->tableCellInterface();
    QCOMPARE(QPoint(c->columnIndex(), c->rowIndex()), QPoint(1, 0));
    QCOMPARE(c->columnHeaderCells().size(), 1);
    QVERIFY(c->columnHeaderCells()
                .constFirst()
                ->text(QAccessible::Name)
                .startsWith(session(*form)->headingText(2, 0).trimmed()));
    QCOMPARE(c->rowHeaderCells().constFirst()->role(), QAccessible::RowHeader);
    QCOMPARE(grid->indexOfChild(cell), 1);
    QCOMPARE(grid->child(grid->indexOfChild(cell)), cell);
}

QTEST_MAIN(TstDesktop)
#include "tst_desktop.moc"
