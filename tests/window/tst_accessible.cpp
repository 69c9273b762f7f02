// The window as a screen reader finds it through Qt's accessibility
// interfaces: the roles of the top level, the panel and the link, labels
// that read their own text, the grid's table and its focused cell, the
// clue list's words, the counts' values. Offscreen Qt passes no events on;
// the accessibility session hears them on the real bus.

#include "LinkLabel.h"
#include "TestUtil.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};
const QByteArray Unique = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nAge: 20; 30; 40\nClues:\n"
                          "Ann = Ayr\nBob = 30\nCy = Cork\nAnn < Bob in Age\nAnn = 20\n";

QAccessibleInterface* of(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}
QAccessibleTableInterface* tableOf(MainWindow& f) {
    return of(gridView(f))->tableInterface();
}
} // namespace

class TstAccessible : public QObject {
    Q_OBJECT
private slots:
    void init();
    void windowAndPane();
    void labelsReadTheirText();
    void footerLinkByKeys();
    void countsHaveValues();
    void noGridBeforeSetup();
    void gridHeadersAndCells();
    void cursorIsTheFocus();
    void clueListInWords();

private:
    QTemporaryDir dir_;
};

// Each case's marks start blank.
void TstAccessible::init() {
    QDir(MarksController::folder()).removeRecursively();
}

// A frame would read as a window of its own, not the active one.
void TstAccessible::windowAndPane() {
    auto form = shownForm();
    QCOMPARE(of(form.get())->role(), QAccessible::Window);
    QCOMPARE(of(form.get())->text(QAccessible::Name), QStringLiteral("Tarnwick"));
    QCOMPARE(of(panel(*form))->role(), QAccessible::Pane);
    QAccessibleInterface* setup = of(buttonNamed(*form, "SetupBtn1"));
    QCOMPARE(setup->text(QAccessible::Name), QStringLiteral("Setup Grid"));
    // The designed controls lie in the pane, the pane in the window.
    QAccessibleInterface* up = setup->parent();
    while (up && up->role() != QAccessible::Pane)
        up = up->parent();
    QVERIFY(up);
    QCOMPARE(up->object(), panel(*form));
}

// The labels the program writes are read by their text: a change of it is
// a change of the name, which Qt tells.
void TstAccessible::labelsReadTheirText() {
    auto form = shownForm();
    for (const char* name : {"Label3", "TitleLbl", "MarksStatus"}) {
        QLabel* l = labelNamed(*form, name);
        QVERIFY2(l->accessibleName().isEmpty(), name);
        QVERIFY2(!l->accessibleDescription().isEmpty(), name);
        QCOMPARE(of(l)->text(QAccessible::Name), l->text());
    }
    QCOMPARE(of(caseText(*form))->text(QAccessible::Name),
             QStringLiteral("Case text: one category a line"));
    QVERIFY(labelNamed(*form, "Label3")->buddy() == nullptr);
    setUp(*form, Sample, 3, 2);
    form->marks()->markCell(1, 1, Mark::O);
    form->marks()->markCell(1, 2, Mark::O); // Bob with Betty and with Jane
    const QString status = labelNamed(*form, "MarksStatus")->text();
    QVERIFY2(status.startsWith("Conflict: "), qPrintable(status));
    QCOMPARE(of(labelNamed(*form, "MarksStatus"))->text(QAccessible::Name), status);
    QLabel* verdict = cluesOf(*form)->verdict();
    QVERIFY(verdict->accessibleName().isEmpty());
    verdict->setText(QStringLiteral("Solved"));
    QCOMPARE(of(verdict)->text(QAccessible::Name), QStringLiteral("Solved"));
    QVERIFY(cluesOf(*form)->hintText()->accessibleName().isEmpty());
}

// Tab reaches the footer's link; Enter, Space and a reader's press follow it.
void TstAccessible::footerLinkByKeys() {
    auto form = shownForm();
    auto* link = qobject_cast<LinkLabel*>(footer(*form));
    QVERIFY(link);
    QCOMPARE(link->focusPolicy(), Qt::TabFocus);
    QAccessibleInterface* a = of(link);
    QCOMPARE(a->role(), QAccessible::Link);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("About Tarnwick"));
    QSignalSpy clicked(link, &LinkLabel::clicked);
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    QTest::keyClick(link, Qt::Key_A);
    QCOMPARE(clicked.count(), 2);
    QVERIFY(
        a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 3);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != form.get()) w->close();
}

void TstAccessible::countsHaveValues() {
    MainWindow form;
    categoriesEdit(form)->setValue(4);
    QAccessibleValueInterface* v = of(categoriesEdit(form))->valueInterface();
    QVERIFY(v);
    QCOMPARE(v->currentValue().toInt(), 4);
    QVERIFY(v->minimumValue().toInt() < 4 && v->maximumValue().toInt() > 4);
    v->setCurrentValue(5);
    QCOMPARE(categoriesEdit(form)->value(), 5);
}

// Before Setup Grid, no blank cells: an empty table that says why.
void TstAccessible::noGridBeforeSetup() {
    auto form = shownForm();
    QAccessibleInterface* grid = of(gridView(*form));
    QCOMPARE(grid->role(), QAccessible::Table);
    QCOMPARE(grid->childCount(), 0);
    QCOMPARE(tableOf(*form)->rowCount(), 0);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("No grid: press Setup Grid"));
    setUp(*form, Sample, 3, 2);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Puzzle grid"));
}

// The body's cells make the table; the headings are its headers, each its
// item with its category; the rim is no blank cell.
void TstAccessible::gridHeadersAndCells() {
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    QAccessibleTableInterface* table = tableOf(*form);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 4);
    QAccessibleInterface* cell = table->cellAt(0, 1); // John and Betty
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("John and Betty: blank"));
    QAccessibleTableCellInterface* c = cell->tableCellInterface();
    QCOMPARE(c->columnHeaderCells().constFirst()->role(), QAccessible::ColumnHeader);
    QCOMPARE(c->columnHeaderCells().constFirst()->text(QAccessible::Name),
             QStringLiteral("John (Boys)"));
    QCOMPARE(c->rowHeaderCells().constFirst()->role(), QAccessible::RowHeader);
    QCOMPARE(c->rowHeaderCells().constFirst()->text(QAccessible::Name),
             QStringLiteral("Betty (Girls)"));
    QCOMPARE(table->columnDescription(2), QStringLiteral("Blonde (Hair)"));
    QCOMPARE(table->rowDescription(3), QStringLiteral("Brunette (Hair)"));
    // Hair against Hair: no cell to mark, and not read as a blank one.
    QAccessibleInterface* rim = table->cellAt(3, 3);
    QVERIFY(rim);
    QCOMPARE(rim->text(QAccessible::Name), QStringLiteral("Not part of the grid"));
    QVERIFY(rim->state().disabled && !rim->state().focusable);
    // Every child is a cell or a header with a name, and its index finds it.
    QAccessibleInterface* grid = of(gridView(*form));
    QCOMPARE(grid->childCount(), 16 + 4 + 4);
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface* child = grid->child(i);
        QVERIFY(!child->text(QAccessible::Name).isEmpty());
        QCOMPARE(grid->indexOfChild(child), i);
        QCOMPARE(child->parent(), grid);
    }
    QCOMPARE(grid->indexOfChild(cell), 1);
    // Where it shows: its centre is the cell a click there marks.
    int col = 0, row = 0;
    QVERIFY(gridView(*form)->cellAt(
        gridView(*form)->viewport()->mapFromGlobal(cell->rect().center()), &col, &row));
    QCOMPARE(QPoint(col, row), QPoint(2, 1));
}

// The cursor's cell is focused and selected, and the only one; a mark on
// it is its new name.
void TstAccessible::cursorIsTheFocus() {
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    GridView* g = gridView(*form);
    g->setFocus();
    QAccessibleTableInterface* table = tableOf(*form);
    QTRY_VERIFY(table->cellAt(0, 0)->state().focused);
    QTest::keyClick(g, Qt::Key_Right);
    QAccessibleInterface* cell = table->cellAt(0, 1);
    QVERIFY(cell->state().focused && cell->state().selected && cell->state().focusable);
    QVERIFY(!table->cellAt(0, 0)->state().focused && !table->cellAt(0, 0)->state().selected);
    QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{cell});
    QVERIFY(cell->tableCellInterface()->isSelected());
    QTest::keyClick(g, Qt::Key_X);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("John and Betty: X"));
    // The grid's own words stay how to use it: a cell's go in its name.
    QVERIFY(g->accessibleDescription().isEmpty());
    QVERIFY(of(g)->text(QAccessible::Description).contains("Arrow keys"));
    g->clearFocus();
    QVERIFY(!cell->state().focused && cell->state().selected);
}

// Each clue says its number, its text and what the list shows of it, and
// says it again when that changes.
void TstAccessible::clueListInWords() {
    const QString path = dir_.filePath("p.tnwp");
    writeAll(path, Unique);
    auto form = shownForm();
    form->caseController()->loadCase(path);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    form->puzzle()->checkClues();
    QTRY_VERIFY_WITH_TIMEOUT(!form->puzzle()->checking(), 20000);
    QAccessibleInterface* list = of(cluesOf(*form)->list());
    const auto item = [&](int row) {
        return cluesOf(*form)->list()->item(row)->data(Qt::AccessibleTextRole).toString();
    };
    QCOMPARE(item(1), QStringLiteral("2. Bob = 30"));
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(item(0), QStringLiteral("1. Ann = Ayr (used by the hint)"));
    QCOMPARE(of(cluesOf(*form)->hintText())->text(QAccessible::Name),
             cluesOf(*form)->hintText()->text());
    cluesOf(*form)->list()->item(1)->setCheckState(Qt::Checked);
    QCOMPARE(item(1), QStringLiteral("2. Bob = 30 (crossed off)"));
    QCOMPARE(list->child(1)->text(QAccessible::Name), item(1));
    cluesOf(*form)->markVerdict({2}, {3});
    QCOMPARE(item(2), QStringLiteral("3. Cy = Cork (conflicting)"));
    QCOMPARE(item(3), QStringLiteral("4. Ann < Bob in Age (not needed)"));
    // A comment among the clues has no number, and the clues after it keep
    // the numbers the verdict and the hints give them.
    cluesOf(*form)->list()->setCurrentRow(0);
    cluesOf(*form)->newClue()->setText("# a note");
    QTest::keyClick(cluesOf(*form)->newClue(), Qt::Key_Return);
    const int last = cluesOf(*form)->list()->count() - 1;
    QCOMPARE(item(last), QStringLiteral("# a note"));
    cluesOf(*form)->newClue()->setText("Cy != 20");
    QTest::keyClick(cluesOf(*form)->newClue(), Qt::Key_Return);
    QCOMPARE(item(last + 1), QStringLiteral("%1. Cy != 20").arg(last + 1));
}

QTEST_MAIN(TstAccessible)
#include "tst_accessible.moc"
