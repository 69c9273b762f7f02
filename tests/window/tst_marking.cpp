// Solving on the window's grid: clicks and keys, the automatic marks and
// their reasons, undo, the status line, and marks kept per case.

#include "TestUtil.h"
#include "model/board/MarksFile.h"
#include "model/case/CaseText.h"
#include "model/layout/GridGeometry.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QUndoStack>

namespace {
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};

void click(MainWindow& f, int col, int row, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(gridView(f)->viewport(), b, {}, cellCentre(gridView(f), col, row));
}

QImage shownImage(MainWindow& f) {
    GridView* g = gridView(f);
    return g->shownImage().copy(0, 0, g->gridWidth(), g->gridHeight());
}

// What a cell shows: "", "X" or "O", with "+" for automatic and "!" for a
// conflict.
QString shows(MainWindow& f, int col, int row) {
    const GridGeometry::Pair p =
        GridGeometry(f.caseController()->categoryCount(), f.caseController()->itemCount())
            .at(col, row);
    const CellView v = f.marks()->board()->view(
        {p.column.category, p.column.item, p.row.category, p.row.item}, false);
    QString s = v.mark == Mark::X ? "X" : v.mark == Mark::O ? "O" : "";
    if (v.automatic) s += "+";
    if (v.conflict) s += "!";
    return s;
}

// Every staircase cell as shows() gives it, "." for a blank one.
QString allShown(MainWindow& f) {
    QStringList cells;
    const GridGeometry g(3, 2);
    for (int row = 1; row < 5; ++row)
        for (int col = 1; col < 5; ++col)
            if (g.kind(col, row) == CellKind::Staircase) {
                const QString s = shows(f, col, row);
                cells << (s.isEmpty() ? "." : s);
            }
    return cells.join(' ');
}

std::unique_ptr<MainWindow> sampleGrid() {
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    gridView(*form)->setFocus();
    return form;
}
} // namespace

class TstMarking : public QObject {
    Q_OBJECT
private slots:
    void init();
    void clicksCycle_data();
    void clicksCycle();
    void doubleClicks_data();
    void doubleClicks();
    void drawnMarks();
    void keys();
    void undoToBlank();
    void undoKeysBesideTheText();
    void clearIsOneStep();
    void stepsKept_data();
    void stepsKept();
    void levels_data();
    void levels();
    void statusLine();
    void reasonsInWords();
    void keptPerCase();
    void keptAcrossARestart_data();
    void keptAcrossARestart();
    void keptSoonWhileOpen();
    void damagedFileSetAside();
};

void TstMarking::init() {
    QDir(MarksController::folder()).removeRecursively();
}

// Left: blank, X, O, blank; right the other way.
void TstMarking::clicksCycle_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("states");
    QTest::newRow("left") << int(Qt::LeftButton) << QStringList{"X", "O", ""};
    QTest::newRow("right") << int(Qt::RightButton) << QStringList{"O", "X", ""};
}

void TstMarking::clicksCycle() {
    QFETCH(int, button);
    QFETCH(QStringList, states);
    auto form = sampleGrid();
    for (const QString& s : states) {
        click(*form, 1, 1, Qt::MouseButton(button));
        QCOMPARE(shows(*form, 1, 1), s);
    }
    // Outside the staircase, and the headings, nothing happens.
    click(*form, 3, 3);
    click(*form, 0, 1);
    QVERIFY(form->marks()->board()->isEmpty());
}

// Two quick clicks are two clicks, whether the screen's own double-click
// (press and release twice inside its interval, through the window) or the
// events a widget gets for one: press, release, double-click, release.
void TstMarking::doubleClicks_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("throughTheWindow");
    QTest::addColumn<QStringList>("states"); // after each double-click
    const QStringList left{"O", "X", ""}, right{"X", "O", ""};
    QTest::newRow("left, through the window") << int(Qt::LeftButton) << true << left;
    QTest::newRow("right, through the window") << int(Qt::RightButton) << true << right;
    QTest::newRow("left, as the widget gets it") << int(Qt::LeftButton) << false << left;
    QTest::newRow("right, as the widget gets it") << int(Qt::RightButton) << false << right;
}

void TstMarking::doubleClicks() {
    QFETCH(int, button);
    QFETCH(bool, throughTheWindow);
    QFETCH(QStringList, states);
    const auto b = Qt::MouseButton(button);
    auto form = sampleGrid();
    QWidget* viewport = gridView(*form)->viewport();
    const QPoint at = cellCentre(gridView(*form), 1, 1);
    for (const QString& s : states) {
        if (throughTheWindow) {
            QTest::mouseDClick(form->windowHandle(), b, {}, viewport->mapTo(form.get(), at));
        } else {
            QTest::mousePress(viewport, b, {}, at);
            QTest::mouseRelease(viewport, b, {}, at);
            QTest::mouseDClick(viewport, b, {}, at);
            QTest::mouseRelease(viewport, b, {}, at);
        }
        QCOMPARE(shows(*form, 1, 1), s);
    }
    // Each click is a step: one undo takes back the last click alone, five
    // clicks in from blank.
    form->marks()->undoAction()->trigger();
    QCOMPARE(shows(*form, 1, 1), states[0]);
}

// An O with grey X along its lines in the block, drawn on the real image:
// X crosses at the centre, O leaves its centre in the cell's colour.
void TstMarking::drawnMarks() {
    auto form = sampleGrid();
    gridView(*form)->clearFocus(); // no cursor frame in the picture
    const QImage blank = shownImage(*form);
    click(*form, 1, 1);
    click(*form, 1, 1);
    QCOMPARE(shows(*form, 1, 1), "O");
    QCOMPARE(shows(*form, 2, 1), "X+");
    QCOMPARE(shows(*form, 1, 2), "X+");
    QCOMPARE(shows(*form, 2, 2), "O+");
    gridView(*form)->clearFocus();
    const QImage marked = shownImage(*form);
    GridView* g = gridView(*form);
    const QPoint o = cellCentre(g, 1, 1), x = cellCentre(g, 2, 1);
    const QRgb face = blank.pixel(o);
    QCOMPARE(marked.pixel(o), face);                       // the ring's clear centre
    QCOMPARE(marked.pixel(x), QColor(Qt::darkGray).rgb()); // grey diagonals cross here
    QCOMPARE(marked.pixel(cellCentre(g, 2, 2)), face);     // an automatic O: clear centre too
    bool ring = false;
    for (int dx = 1; dx < g->colWidth(1) / 2 && !ring; ++dx)
        ring = marked.pixel(o + QPoint(dx, 0)) == QColor(Qt::black).rgb();
    QVERIFY2(ring, "no black ring right of the O's centre");
    // Only staircase cells changed.
    for (int y = 0; y < g->rowHeight(0); ++y)
        for (int xx = 0; xx < blank.width(); ++xx)
            QCOMPARE(marked.pixel(xx, y), blank.pixel(xx, y));
}

void TstMarking::keys() {
    auto form = sampleGrid();
    GridView* g = gridView(*form);
    QCOMPARE(form->marks()->cursor(), QPoint(1, 1));
    QTest::keyClick(g, Qt::Key_X);
    QCOMPARE(shows(*form, 1, 1), "X");
    QTest::keyClick(g, Qt::Key_Right);
    QTest::keyClick(g, Qt::Key_O);
    QCOMPARE(shows(*form, 2, 1), "O");
    // Right along row 1 runs through the staircase to column 4, then stops.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(g, Qt::Key_Right);
    QCOMPARE(form->marks()->cursor(), QPoint(4, 1));
    // Down from column 4 stops at row 2: rows 3 and 4 are the rim there.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(g, Qt::Key_Down);
    QCOMPARE(form->marks()->cursor(), QPoint(4, 2));
    QTest::keyClick(g, Qt::Key_Space);
    QCOMPARE(shows(*form, 4, 2), "X");
    QTest::keyClick(g, Qt::Key_Delete);
    QCOMPARE(shows(*form, 4, 2), "");
    QTest::keyClick(g, Qt::Key_Space);
    QTest::keyClick(g, Qt::Key_Backspace);
    QCOMPARE(shows(*form, 4, 2), "");
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier); // the Space's X back
    QCOMPARE(shows(*form, 4, 2), "X");
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shows(*form, 4, 2), "");
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(g, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shows(*form, 4, 2), "");
}

// Undoing every step gives back the blank grid's very pixels; the case
// text's own undo is not touched.
void TstMarking::undoToBlank() {
    auto form = sampleGrid();
    gridView(*form)->clearFocus();
    const QImage blank = shownImage(*form);
    click(*form, 1, 1);
    click(*form, 1, 1);
    click(*form, 3, 1);
    gridView(*form)->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(gridView(*form), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(form->marks()->board()->isEmpty());
    QVERIFY(!buttonNamed(*form, "UndoButton")->isEnabled());
    gridView(*form)->clearFocus();
    QVERIFY(shownImage(*form) == blank);
    QTest::mouseClick(buttonNamed(*form, "RedoButton"), Qt::LeftButton);
    QCOMPARE(shows(*form, 1, 1), "X");
    QCOMPARE(caseText(*form)->text(), Sample.join('\n') + '\n');
}

// Ctrl+Z takes back a mark only while the grid has the focus: in the case
// text it is the text's own, and on a button it does nothing.
void TstMarking::undoKeysBesideTheText() {
    auto form = sampleGrid();
    click(*form, 1, 1);
    QCOMPARE(shows(*form, 1, 1), "X");
    caseText(*form)->setFocus();
    QTest::keyClicks(caseText(*form), "q");
    QTest::keyClick(caseText(*form), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(caseText(*form)->text(), Sample.join('\n') + '\n');
    QCOMPARE(shows(*form, 1, 1), "X");
    // Outside the text the keys are the marks', on a button as on the grid.
    buttonNamed(*form, "SetupBtn1")->setFocus();
    QTest::keyClick(buttonNamed(*form, "SetupBtn1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shows(*form, 1, 1), "");
    gridView(*form)->setFocus();
    QTest::keyClick(gridView(*form), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shows(*form, 1, 1), "X");
    QTest::keyClick(gridView(*form), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shows(*form, 1, 1), "");
    QVERIFY(!buttonNamed(*form, "UndoButton")->isEnabled());
    QVERIFY(buttonNamed(*form, "RedoButton")->isEnabled());
}

void TstMarking::clearIsOneStep() {
    auto form = sampleGrid();
    click(*form, 1, 1);
    click(*form, 2, 2);
    QTest::mouseClick(buttonNamed(*form, "ClearMarksButton"), Qt::LeftButton);
    QVERIFY(form->marks()->board()->isEmpty());
    QTest::mouseClick(buttonNamed(*form, "UndoButton"), Qt::LeftButton);
    QCOMPARE(shows(*form, 1, 1), "X");
    QCOMPARE(shows(*form, 2, 2), "X");
}

// The undo stack keeps a step for each action that changes a mark, and a
// new action forgets what could be redone.
void TstMarking::stepsKept_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("undoable");
    QTest::newRow("X once") << QStringList{"X"} << 1 << 1;
    QTest::newRow("X on an X: nothing new") << QStringList{"X", "X"} << 1 << 1;
    QTest::newRow("Delete on a blank cell") << QStringList{"Delete"} << 0 << 0;
    QTest::newRow("clear on a blank grid") << QStringList{"clear"} << 0 << 0;
    QTest::newRow("X, O, then clear") << QStringList{"X", "O", "clear"} << 3 << 3;
    QTest::newRow("undone") << QStringList{"X", "O", "undo"} << 2 << 1;
    QTest::newRow("a new mark forgets the redo")
        << QStringList{"X", "O", "undo", "Delete"} << 2 << 2;
}

void TstMarking::stepsKept() {
    QFETCH(QStringList, keys);
    QFETCH(int, steps);
    QFETCH(int, undoable);
    auto form = sampleGrid();
    GridView* g = gridView(*form);
    g->setFocus();
    for (const QString& k : keys) {
        if (k == "clear")
            QTest::mouseClick(buttonNamed(*form, "ClearMarksButton"), Qt::LeftButton);
        else if (k == "undo")
            QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
        else
            QTest::keyClick(g, k == "X" ? Qt::Key_X : k == "O" ? Qt::Key_O : Qt::Key_Delete);
        g->setFocus();
    }
    QCOMPARE(form->marks()->undoStack()->count(), steps);
    QCOMPARE(form->marks()->undoStack()->index(), undoable);
    QCOMPARE(buttonNamed(*form, "UndoButton")->isEnabled(), undoable > 0);
}

void TstMarking::levels_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("sameBlock"); // (2, 1) after an O at (1, 1)
    QTest::addColumn<QString>(
        "acrossBlocks"); // (3, 1): Bob and Blonde, after O(Bob, Blonde's girl)
    QTest::newRow("none") << 0 << ""
                          << "";
    QTest::newRow("in blocks") << 1 << "X+"
                               << "";
    QTest::newRow("across blocks") << 2 << "X+"
                                   << "O+";
}

void TstMarking::levels() {
    QFETCH(int, level);
    auto form = sampleGrid();
    autoMarks(*form)->setCurrentIndex(level);
    emit autoMarks(*form)->activated(level);
    // Bob with Betty (1, 1), and Betty with Blonde: column 3 is Hair in
    // block (Hair x Girls), row 1 Betty.
    form->marks()->markCell(1, 1, Mark::O);
    form->marks()->markCell(3, 1, Mark::O);
    QTEST(shows(*form, 2, 1), "sameBlock");
    int col = 0, row = 0;
    GridGeometry(3, 2).cellOf({0, 0}, {2, 0}, &col, &row); // Bob and Blonde
    QTEST(shows(*form, col, row), "acrossBlocks");
}

void TstMarking::statusLine() {
    auto form = sampleGrid();
    QCOMPARE(labelNamed(*form, "MarksStatus")->text(), QString());
    form->marks()->markCell(1, 1, Mark::O);
    form->marks()->markCell(2, 1, Mark::O); // two O in one line
    QVERIFY2(labelNamed(*form, "MarksStatus")->text().startsWith("Conflict: "),
             qPrintable(labelNamed(*form, "MarksStatus")->text()));
    QCOMPARE(shows(*form, 2, 1), "O!");
    form->marks()->markCell(2, 1, Mark::Blank);
    autoMarks(*form)->setCurrentIndex(2);
    emit autoMarks(*form)->activated(2);
    int col = 0, row = 0;
    GridGeometry(3, 2).cellOf({0, 0}, {2, 0}, &col, &row);
    form->marks()->markCell(col, row, Mark::O); // Bob is Blonde
    form->marks()->markCell(3, 1, Mark::X);     // Betty is not Blonde
    QVERIFY(labelNamed(*form, "MarksStatus")
                ->text()
                .startsWith(QStringLiteral("Conflict: ") +
                            form->marks()->board()->conflicts().constFirst()));
    form->marks()->markCell(3, 1, Mark::O);
    QCOMPARE(labelNamed(*form, "MarksStatus")->text(), QStringLiteral("Solved"));
}

// The tooltip and the accessible text say the items, the mark and why.
void TstMarking::reasonsInWords() {
    auto form = sampleGrid();
    form->marks()->markCell(1, 1, Mark::O);
    const QString hint = session(*form)->hint(2, 1);
    QVERIFY2(hint.startsWith("John and Betty: X, automatic. "), qPrintable(hint));
    QVERIFY2(hint.contains("Bob") && hint.contains("Betty"), qPrintable(hint));
    QCOMPARE(session(*form)->hint(1, 1), QStringLiteral("Bob and Betty: O"));
    QCOMPARE(session(*form)->hint(1, 2).isEmpty(), false);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(gridView(*form));
    QVERIFY(grid->tableInterface()->cellAt(0, 1)->text(QAccessible::Name).startsWith(hint));
}

// Marks come back when the same case is set up again, and each case keeps
// its own; they never go into the case file.
void TstMarking::keptPerCase() {
    {
        auto form = sampleGrid();
        form->marks()->markCell(2, 2, Mark::X);
    }
    auto form = sampleGrid();
    QCOMPARE(shows(*form, 2, 2), "X");
    setUp(*form, {"Boys: Bob; John", "Girls: Betty; Ann", "Hair: Blonde; Brunette"}, 3, 2);
    QVERIFY(form->marks()->board()->isEmpty());
    form->marks()->markCell(1, 1, Mark::O);
    setUp(*form, Sample, 3, 2);
    QCOMPARE(shows(*form, 2, 2), "X");
    QCOMPARE(shows(*form, 1, 1), "X+"); // the other case's O stayed there
    QCOMPARE(QDir(MarksController::folder()).entryList(QDir::Files).size(), 2);
}

// The user's clicks, keys and choices, then the window closed and a new
// one set up for the same case: it shows what the first showed, at the
// level chosen.
void TstMarking::keptAcrossARestart_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("level");
    QTest::newRow("marks") << QStringList{"click 1 1", "right 3 2"} << 1;
    QTest::newRow("marks, the last undone") << QStringList{"click 1 1", "right 3 2", "undo"} << 1;
    QTest::newRow("all undone") << QStringList{"click 1 1", "undo"} << 1;
    QTest::newRow("undone, then redone") << QStringList{"click 1 1", "undo", "redo"} << 1;
    QTest::newRow("cleared") << QStringList{"click 1 1", "right 3 2", "clear"} << 1;
    QTest::newRow("cleared, then undone")
        << QStringList{"click 1 1", "right 3 2", "clear", "undo"} << 1;
    QTest::newRow("no automatic marks") << QStringList{"right 1 1", "level 0"} << 0;
    QTest::newRow("across blocks") << QStringList{"right 1 1", "right 3 1", "level 2"} << 2;
    QTest::newRow("a level on a blank grid") << QStringList{"level 0"} << 0;
}

void TstMarking::keptAcrossARestart() {
    QFETCH(QStringList, actions);
    QFETCH(int, level);
    QString before;
    {
        auto form = sampleGrid();
        for (const QString& action : actions) {
            const QStringList w = action.split(' ');
            if (w[0] == "click" || w[0] == "right")
                click(*form, w[1].toInt(), w[2].toInt(),
                      w[0] == "click" ? Qt::LeftButton : Qt::RightButton);
            else if (w[0] == "undo")
                QTest::keyClick(gridView(*form), Qt::Key_Z, Qt::ControlModifier);
            else if (w[0] == "redo")
                QTest::mouseClick(buttonNamed(*form, "RedoButton"), Qt::LeftButton);
            else if (w[0] == "clear")
                QTest::mouseClick(buttonNamed(*form, "ClearMarksButton"), Qt::LeftButton);
            else if (w[0] == "level") {
                autoMarks(*form)->setCurrentIndex(w[1].toInt());
                emit autoMarks(*form)->activated(w[1].toInt());
            }
            gridView(*form)->setFocus();
        }
        QCOMPARE(autoMarks(*form)->currentIndex(), level);
        before = allShown(*form);
    }
    auto form = sampleGrid();
    QCOMPARE(autoMarks(*form)->currentIndex(), level);
    QCOMPARE(allShown(*form), before);
}

// A burst of clicks is written once, soon after, with the window still
// open: a crash then loses a moment's marks at most.
void TstMarking::keptSoonWhileOpen() {
    auto form = sampleGrid();
    const QString path =
        MarksStore(MarksController::folder()).pathFor(form->caseController()->categories());
    click(*form, 2, 2);
    click(*form, 1, 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 3000);
    const MarksLoad back =
        MarksStore(MarksController::folder()).load(form->caseController()->categories());
    QCOMPARE(back.board.userMark(session(*form)->pairAt(2, 2)), Mark::X);
    QCOMPARE(back.board.userMark(session(*form)->pairAt(1, 1)), Mark::X);
}

void TstMarking::damagedFileSetAside() {
    Categories cats;
    for (const QString& line : Sample) {
        Category c;
        int L = 0;
        parseCaseLine(line, 2, c, L);
        cats.push_back(c);
    }
    const QString path = MarksStore(MarksController::folder()).pathFor(cats);
    QDir().mkpath(MarksController::folder());
    writeAll(path, "{ not json");
    auto form = shownForm();
    ModalAnswerer answer;
    setUp(*form, Sample, 3, 2);
    QCOMPARE(answer.texts.size(), 1);
    QVERIFY2(answer.texts[0].contains("set aside"), qPrintable(answer.texts.value(0)));
    QVERIFY(form->marks()->board()->isEmpty());
    QVERIFY(QFile::exists(path + ".damaged"));
}

QTEST_MAIN(TstMarking)
#include "tst_marking.moc"
