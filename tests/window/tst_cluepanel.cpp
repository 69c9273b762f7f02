// The clue panel's edits as undo steps: add, edit, delete, cross off, clear,
// each taken back by Ctrl+Z in the list and done again by its redo, the
// clue in its place and the check's verdict with it.

#include "CluePanel.h"
#include "TestUtil.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {
const QByteArray Unique = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nAge: 20; 30; 40\nClues:\n"
                          "Ann = Ayr\nBob = 30\nCy = Cork\nAnn < Bob in Age\nAnn = 20\n";
const QString OneSolution = QStringLiteral("exactly one solution; it solves without guessing");

// The list as it shows: each clue's text, "x " before a crossed-off one,
// "? " where the check box and the strike-through disagree.
QStringList shown(const CluePanel& panel) {
    QStringList lines;
    for (int i = 0; i < panel.list()->count(); ++i) {
        const QListWidgetItem* item = panel.list()->item(i);
        const bool checked = item->checkState() == Qt::Checked;
        const QString mark = checked != item->font().strikeOut() ? "? " : checked ? "x " : "";
        lines << mark + item->text();
    }
    return lines;
}

// Waits for the check after the pause in typing, and its verdict.
bool verdictIs(MainWindow& f, const QString& start) {
    return QTest::qWaitFor(
        [&] { return !f.puzzle()->checking() && cluesOf(f)->verdict()->text().startsWith(start); },
        20000);
}

void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    w->setFocus();
    QTest::keyClick(w, key, mods);
}

void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods,
                      list->visualItemRect(list->item(row)).center());
}

// An edit as the user makes it, written "delete 2", "delete 1 3 5",
// "edit 3 <text>", "add <text>", "cross 1" (its check box) or "clear";
// clues count from 1, as the list shows them.
void edit(MainWindow& f, const QString& how) {
    CluePanel* panel = cluesOf(f);
    QListWidget* list = panel->list();
    const QString verb = how.section(' ', 0, 0);
    const QString rest = how.section(' ', 1);
    if (verb == "delete") {
        const QStringList rows = rest.split(' ');
        clickRow(list, rows[0].toInt() - 1);
        for (const QString& row : rows.mid(1))
            clickRow(list, row.toInt() - 1, Qt::ControlModifier);
        QCOMPARE(list->selectedItems().size(), rows.size());
        press(list, Qt::Key_Delete);
    } else if (verb == "edit") {
        const int row = rest.section(' ', 0, 0).toInt() - 1;
        clickRow(list, row); // the double-click's first press
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(list->item(row)).center());
        const QPointer<QLineEdit> editor = list->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor && editor->hasFocus());
        QCOMPARE(editor->text(), list->item(row)->text()); // the text, not its number
        editor->selectAll();
        QTest::keyClicks(editor, rest.section(' ', 1));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor || !editor->isVisible()); // it commits once the key is done
    } else if (verb == "add") {
        panel->newClue()->setText(rest);
        press(panel->newClue(), Qt::Key_Return);
    } else if (verb == "cross") {
        list->setCurrentRow(rest.toInt() - 1);
        press(list, Qt::Key_Space);
    } else if (verb == "clear") {
        QTest::mouseClick(panel->clearClues(), Qt::LeftButton);
    } else {
        QFAIL(qPrintable("no such edit: " + how));
    }
}
} // namespace

class TstCluePanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void undoAndRedo_data();
    void undoAndRedo();
    void stepsTakeBackInTurn();
    void entryKeepsItsOwnUndo();
    void undoGoesOnToTheMarks_data();
    void undoGoesOnToTheMarks();
    void clearButton();
    void loadStartsAfresh();

private:
    // The Unique puzzle loaded, checked, its second clue crossed off.
    std::unique_ptr<MainWindow> loaded();
    QTemporaryDir dir_;
};

void TstCluePanel::init() {
    QDir(MarksController::folder()).removeRecursively();
}

std::unique_ptr<MainWindow> TstCluePanel::loaded() {
    const QString path = dir_.filePath("p.tnwp");
    writeAll(path, Unique);
    auto form = shownForm();
    form->caseController()->loadCase(path);
    cluesOf(*form)->list()->item(1)->setCheckState(Qt::Checked);
    return form;
}

void TstCluePanel::undoAndRedo_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("verdict"); // after the edit
    QTest::newRow("delete one") << "delete 2"
                                << QStringList{"Ann = Ayr", "Cy = Cork", "Ann < Bob in Age",
                                               "Ann = 20"}
                                << "more than one solution";
    QTest::newRow("delete several, the crossed one too")
        << "delete 1 2 5" << QStringList{"Cy = Cork", "Ann < Bob in Age"}
        << "more than one solution";
    QTest::newRow("edit") << "edit 3 Cy = Ayr"
                          << QStringList{"Ann = Ayr", "x Bob = 30", "Cy = Ayr", "Ann < Bob in Age",
                                         "Ann = 20"}
                          << "no solution";
    QTest::newRow("edit the crossed one")
        << "edit 2 Bob = Zed"
        << QStringList{"Ann = Ayr", "x Bob = Zed", "Cy = Cork", "Ann < Bob in Age", "Ann = 20"}
        << "line 2: ";
    QTest::newRow("add") << "add Bob = Ayr"
                         << QStringList{"Ann = Ayr",        "x Bob = 30", "Cy = Cork",
                                        "Ann < Bob in Age", "Ann = 20",   "Bob = Ayr"}
                         << "no solution";
    QTest::newRow("cross off") << "cross 4"
                               << QStringList{"Ann = Ayr", "x Bob = 30", "Cy = Cork",
                                              "x Ann < Bob in Age", "Ann = 20"}
                               << OneSolution;
    QTest::newRow("uncross") << "cross 2"
                             << QStringList{"Ann = Ayr", "Bob = 30", "Cy = Cork",
                                            "Ann < Bob in Age", "Ann = 20"}
                             << OneSolution;
    QTest::newRow("clear") << "clear" << QStringList() << "No clues yet";
}

// One edit is one step: Ctrl+Z in the list puts every clue back as it was,
// in its place and crossed off or not, and the check runs again; redo
// does the edit again, by either of its keys.
void TstCluePanel::undoAndRedo() {
    QFETCH(QString, how);
    QFETCH(QStringList, after);
    QFETCH(QString, verdict);
    auto form = loaded();
    CluePanel* panel = cluesOf(*form);
    QListWidget* list = panel->list();
    QVERIFY(verdictIs(*form, OneSolution));
    const QStringList before = shown(*panel);
    QCOMPARE(before[1], "x Bob = 30");
    const int steps = panel->undoStack()->index();
    QSignalSpy edits(panel, &CluePanel::edited);

    edit(*form, how);
    QCOMPARE(shown(*panel), after);
    QCOMPARE(panel->undoStack()->index(), steps + 1);
    QCOMPARE(edits.size(), 1);
    QVERIFY2(verdictIs(*form, verdict), qPrintable(panel->verdict()->text()));

    press(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(*panel), before);
    QCOMPARE(edits.size(), 2);
    QVERIFY2(verdictIs(*form, OneSolution), qPrintable(panel->verdict()->text()));
    QVERIFY(form->caseController()->isModified());

    press(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown(*panel), after);
    QCOMPARE(edits.size(), 3);
    QVERIFY2(verdictIs(*form, verdict), qPrintable(panel->verdict()->text()));
    press(list, Qt::Key_Z, Qt::ControlModifier);
    press(list, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shown(*panel), after);
}

// Several edits come back one at a time, newest first, and the marks'
// undo is left alone.
void TstCluePanel::stepsTakeBackInTurn() {
    auto form = loaded();
    CluePanel* panel = cluesOf(*form);
    QListWidget* list = panel->list();
    form->marks()->markCell(1, 1, Mark::X);
    const int marks = form->marks()->undoStack()->index();
    const QStringList start = shown(*panel);
    edit(*form, "delete 1");
    const QStringList deleted = shown(*panel);
    edit(*form, "edit 1 Bob = 40");
    edit(*form, "add Cy = Bath");
    press(list, Qt::Key_Z, Qt::ControlModifier);
    press(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(*panel), deleted);
    press(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(*panel), start);
    // The clue that came back is the one chosen.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(0)});
    press(list, Qt::Key_Z, Qt::ControlModifier); // the crossing off in loaded()
    QCOMPARE(shown(*panel)[1], "Bob = 30");
    QCOMPARE(form->marks()->undoStack()->index(), marks);
}

// While the entry has typing to take back, Ctrl+Z there is its own; in the
// list it is the clues', and the typing stays. Once the entry has none,
// as just after Return, Ctrl+Z there takes back the clue it added.
void TstCluePanel::entryKeepsItsOwnUndo() {
    auto form = loaded();
    CluePanel* panel = cluesOf(*form);
    QLineEdit* entry = panel->newClue();
    const QStringList start = shown(*panel);
    edit(*form, "add Bob = Bath");
    QVERIFY(entry->text().isEmpty());
    press(entry, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(*panel), start);
    press(entry, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown(*panel), start + QStringList{"Bob = Bath"});

    entry->setFocus();
    QTest::keyClicks(entry, "Cy = ");
    press(panel->list(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(*panel), start);
    QCOMPARE(entry->text(), "Cy = ");
    press(entry, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entry->text(), "");
    QCOMPARE(shown(*panel), start);
    press(entry, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(entry->text(), "Cy = ");
    QCOMPARE(shown(*panel), start);
}

// Ctrl+Z takes back what is nearest: the typing in the entry, then the
// clue edits, then the marks, and the redo in the same order; the case text
// keeps its own. Each state is
// "mark|clues|entry": the cell's mark, the clues' count, the entry's text.
void TstCluePanel::undoGoesOnToTheMarks_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("before");     // "", "type" or "clue"
    QTest::addColumn<QStringList>("states"); // after Ctrl+Z twice, then its redo
    QTest::newRow("the entry, just opened") << "entry"
                                            << "" << QStringList{"|5|", "|5|", "X|5|"};
    QTest::newRow("the entry, typed in") << "entry"
                                         << "type" << QStringList{"X|5|", "|5|", "|5|q"};
    QTest::newRow("the entry, a clue added") << "entry"
                                             << "clue" << QStringList{"X|5|", "|5|", "|6|"};
    QTest::newRow("the list") << "list"
                              << "" << QStringList{"|5|", "|5|", "X|5|"};
    QTest::newRow("the list, a clue added") << "list"
                                            << "clue" << QStringList{"X|5|", "|5|", "|6|"};
    QTest::newRow("a count") << "count"
                             << "" << QStringList{"|5|", "|5|", "X|5|"};
    QTest::newRow("the case text") << "text"
                                   << "" << QStringList{"X|5|", "X|5|", "X|5|"};
}

void TstCluePanel::undoGoesOnToTheMarks() {
    QFETCH(QString, place);
    QFETCH(QString, before);
    QFETCH(QStringList, states);
    const QString path = dir_.filePath("p.tnwp");
    writeAll(path, Unique);
    auto form = shownForm();
    form->caseController()->loadCase(path);
    waitForVerdict(*form);
    CluePanel* panel = cluesOf(*form);
    QVERIFY(panel->newClue()->hasFocus()); // where opening leaves it
    QTest::mouseClick(gridView(*form)->viewport(), Qt::LeftButton, {},
                      cellCentre(gridView(*form), 1, 1));
    QWidget* at = place == "entry"  ? static_cast<QWidget*>(panel->newClue())
                  : place == "list" ? panel->list()
                  : place == "text" ? static_cast<QWidget*>(caseText(*form))
                                    : categoriesEdit(*form);
    if (before == "type") {
        panel->newClue()->setFocus();
        QTest::keyClicks(panel->newClue(), "q");
    } else if (before == "clue") {
        edit(*form, "add Ann = Bath");
    }
    const auto state = [&] {
        const QString mark =
            form->marks()->board()->userMark(normalised({0, 0, 1, 0})) == Mark::X ? "X" : "";
        return QStringLiteral("%1|%2|%3")
            .arg(mark)
            .arg(panel->clues().size())
            .arg(panel->newClue()->text());
    };
    QStringList seen;
    press(at, Qt::Key_Z, Qt::ControlModifier);
    seen << state();
    press(at, Qt::Key_Z, Qt::ControlModifier);
    seen << state();
    press(at, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    seen << state();
    QCOMPARE(seen, states);
    QCOMPARE(caseText(*form)->text(), QStringLiteral("Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\n"
                                                     "Age: 20; 30; 40\n"));
}

// Clear clues is there for a list with clues in it, and says what it does.
void TstCluePanel::clearButton() {
    auto form = loaded();
    QPushButton* clear = cluesOf(*form)->clearClues();
    QVERIFY(clear->isVisible() && clear->isEnabled());
    QCOMPARE(clear->accessibleName(), "Clear clues");
    QVERIFY(clear->toolTip().contains("Ctrl+Z"));
    edit(*form, "clear");
    QVERIFY(!clear->isEnabled());
    press(cluesOf(*form)->list(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(clear->isEnabled());
    for (int i = 0; i < 5; ++i)
        edit(*form, "delete 1");
    QVERIFY(!clear->isEnabled());
    edit(*form, "add Ann = Ayr");
    QVERIFY(clear->isEnabled());
}

// The clues a file brings are where history starts: nothing of the last
// puzzle's edits can be taken back into the new one.
void TstCluePanel::loadStartsAfresh() {
    auto form = loaded();
    CluePanel* panel = cluesOf(*form);
    edit(*form, "delete 3");
    QVERIFY(panel->undoStack()->canUndo());
    const QString other = dir_.filePath("other.tnwp");
    writeAll(other, "Name: Ann; Bob\nTown: Ayr; Bath\nClues:\nAnn = Ayr\n");
    form->caseController()->setModified(false);
    form->caseController()->loadCase(other);
    QCOMPARE(panel->clues(), QStringList{"Ann = Ayr"});
    QCOMPARE(panel->undoStack()->count(), 0);
    press(panel->list(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(*panel), QStringList{"Ann = Ayr"});
}

QTEST_MAIN(TstCluePanel)
#include "tst_cluepanel.moc"
