// New puzzles in the window: the difficulty asked for, the puzzle made away
// from the window, its clues as one edit that undo takes back, and Cancel.

#include "CluePanel.h"
#include "NewPuzzle.h"
#include "TestUtil.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QUndoStack>

namespace {
const QStringList Three = {"Name: Ann; Bob; Cy", "Town: Ayr; Bath; Cork", "Age: 20; 30; 40"};
const QStringList Six = {
    "Name: Ann; Bob; Cy; Di; Ed; Flo",       "Town: Ayr; Bath; Cork; Derby; Ely; Fife",
    "Pet: Cat; Dog; Eel; Fox; Gnu; Hen",     "Car: Audi; BMW; Fiat; Kia; Mini; Saab",
    "Job: Cook; Chef; Poet; Monk; Nun; Spy", "Age: 20; 30; 40; 50; 60; 70"};

// Three categories of twelve: a search for an easy puzzle there takes some
// seconds however fast the build, and finds none.
QStringList threeOfTwelve() {
    QStringList names{"Ann", "Bob", "Cy"}, towns{"Ayr", "Bath", "Cork"}, ages;
    for (int i = 4; i <= 12; ++i)
        names << QStringLiteral("N%1").arg(i), towns << QStringLiteral("T%1").arg(i);
    for (int i = 1; i <= 12; ++i)
        ages << QString::number(10 * i);
    return {"Name: " + names.join("; "), "Town: " + towns.join("; "), "Age: " + ages.join("; ")};
}

// A window with the case typed, one clue of the user's, the panel shown.
std::unique_ptr<MainWindow> typed(const QStringList& lines = Three) {
    auto form = shownForm();
    setCase(*form, lines, int(lines.size()), int(lines[0].count(';')) + 1);
    form->showClues(true);
    cluesOf(*form)->newClue()->setText("Ann = Ayr");
    QTest::keyClick(cluesOf(*form)->newClue(), Qt::Key_Return);
    return form;
}

// Picks the difficulty in the dialog, then OK, or Cancel.
void answerDialog(QWidget* w, const QString& difficulty, bool ok) {
    auto* d = qobject_cast<QDialog*>(w);
    QVERIFY(d && d->objectName() == "newPuzzleDialog");
    auto* box = d->findChild<QComboBox*>("difficultyBox");
    box->setCurrentIndex(box->findText(difficulty));
    ok ? d->accept() : d->reject();
}

QAction* newPuzzleAction(MainWindow& f) {
    return f.findChild<QAction*>("newPuzzleAction");
}
} // namespace

class TstNewPuzzle : public QObject {
    Q_OBJECT
private slots:
    void cluesLandAsOneEdit();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void caseWithoutPuzzleSaysWhy();
    void noPuzzleFoundSaysWhy();
    void caseEditedMeanwhile();
};

// The panel's button asks; the puzzle is made away from the window, so the
// old clues stand until it is done; then its clues have one solution, the
// grid is set up, and Ctrl+Z in the list brings the old clues back.
void TstNewPuzzle::cluesLandAsOneEdit() {
    auto form = typed();
    QVERIFY(!gridView(*form)->isVisible());
    DialogAnswerer answer([](QWidget* w) { answerDialog(w, "medium", true); });
    QTest::mouseClick(cluesOf(*form)->newPuzzle(), Qt::LeftButton);
    QCOMPARE(answer.seen, 1);
    QVERIFY(form->newPuzzle()->running());
    QCOMPARE(cluesOf(*form)->clues(), QStringList{"Ann = Ayr"});
    QTRY_VERIFY_WITH_TIMEOUT(!form->newPuzzle()->running(), 60000);
    const QStringList made = cluesOf(*form)->clues();
    QVERIFY(!made.isEmpty());
    QVERIFY(made != QStringList{"Ann = Ayr"});
    QVERIFY(gridView(*form)->isVisible());
    QCOMPARE(gridView(*form)->colCount(), 2 * 3 + 1);
    QTRY_VERIFY_WITH_TIMEOUT(cluesOf(*form)->verdict()->text().startsWith("exactly one solution"),
                             20000);

    // With a mark to undo too, Ctrl+Z in the list is the clues'.
    form->marks()->markCell(1, 1, Mark::X);
    QVERIFY(form->marks()->undoStack()->canUndo());
    QListWidget* list = cluesOf(*form)->list();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cluesOf(*form)->clues(), QStringList{"Ann = Ayr"});
    QVERIFY(form->marks()->undoStack()->canUndo());
    QCOMPARE(cluesOf(*form)->undoStack()->index(), 1); // one edit, before it the typed clue
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(cluesOf(*form)->clues(), made);
    QVERIFY(form->caseController()->isModified());

    // A clue typed after it is a step of its own.
    cluesOf(*form)->newClue()->setText("Bob = Bath");
    QTest::keyClick(cluesOf(*form)->newClue(), Qt::Key_Return);
    QCOMPARE(cluesOf(*form)->clues(), made + QStringList{"Bob = Bath"});
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cluesOf(*form)->clues(), made);
}

void TstNewPuzzle::cancelChangesNothing_data() {
    QTest::addColumn<bool>("atProgress");
    QTest::newRow("the difficulty") << false;
    QTest::newRow("the progress") << true;
}

// Cancelled in the dialog, or while the puzzle is made: the clues, the text
// and the grid are as they were, and no box says anything. Three
// categories make no easy puzzle (the grid alone would finish one), and
// with twelve items the search runs long enough for the progress to show.
void TstNewPuzzle::cancelChangesNothing() {
    QFETCH(bool, atProgress);
    auto form = typed(atProgress ? threeOfTwelve() : Three);
    const QString text = caseText(*form)->text();
    ModalAnswerer boxes;
    DialogAnswerer answer([&](QWidget* w) { answerDialog(w, "easy", atProgress); });
    newPuzzleAction(*form)->trigger();
    QCOMPARE(answer.seen, 1);
    if (atProgress) {
        QVERIFY(form->newPuzzle()->running());
        QProgressDialog* progress = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (progress = form->findChild<QProgressDialog*>()) && progress->isVisible(), 10000);
        QVERIFY(!progress->isModal()); // the window stays usable
        progress->findChild<QPushButton*>()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form->newPuzzle()->running(), 30000);
        QVERIFY(!progress->isVisible());
    }
    QVERIFY(!form->newPuzzle()->running());
    QCOMPARE(cluesOf(*form)->clues(), QStringList{"Ann = Ayr"});
    QCOMPARE(cluesOf(*form)->undoStack()->count(), 1); // the typed clue alone
    QCOMPARE(caseText(*form)->text(), text);
    QVERIFY(!gridView(*form)->isVisible());
    QTest::qWait(50);
    QCOMPARE(boxes.texts, QStringList());
}

// Categories of one item each make no puzzle: a box says so, before any
// question, and nothing changes.
void TstNewPuzzle::caseWithoutPuzzleSaysWhy() {
    auto form = shownForm();
    setCase(*form, {"Name: Ann", "Town: Ayr"}, 2, 1);
    form->showClues(true);
    ModalAnswerer boxes;
    newPuzzleAction(*form)->trigger();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].startsWith("No puzzle from this case: "), qPrintable(boxes.texts[0]));
    QVERIFY(!form->newPuzzle()->running());
    QVERIFY(cluesOf(*form)->clues().isEmpty());
}

// A search that finds none ends in a box that says so; nothing changes.
void TstNewPuzzle::noPuzzleFoundSaysWhy() {
    auto form = typed();
    ModalAnswerer boxes;
    DialogAnswerer answer([](QWidget* w) { answerDialog(w, "easy", true); });
    newPuzzleAction(*form)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!form->newPuzzle()->running(), 90000);
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].startsWith("No puzzle was made: no easy puzzle of 3 × 3"),
             qPrintable(boxes.texts[0]));
    QCOMPARE(cluesOf(*form)->clues(), QStringList{"Ann = Ayr"});
    QCOMPARE(cluesOf(*form)->undoStack()->count(), 1); // the typed clue alone
    QVERIFY(!gridView(*form)->isVisible());
    const auto* progress = form->findChild<QProgressDialog*>();
    QVERIFY(!progress || !progress->isVisible());
}

// A puzzle for a case that has changed since it was asked for is not put in.
void TstNewPuzzle::caseEditedMeanwhile() {
    auto form = typed();
    ModalAnswerer boxes;
    DialogAnswerer answer([](QWidget* w) { answerDialog(w, "medium", true); });
    newPuzzleAction(*form)->trigger();
    QVERIFY(form->newPuzzle()->running());
    caseText(*form)->setLines({"Name: Ann; Bob; Di", Three[1], Three[2]});
    QTRY_VERIFY_WITH_TIMEOUT(!form->newPuzzle()->running(), 60000);
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].startsWith("The case changed"), qPrintable(boxes.texts[0]));
    QCOMPARE(cluesOf(*form)->clues(), QStringList{"Ann = Ayr"});
    QVERIFY(!gridView(*form)->isVisible());
}

QTEST_MAIN(TstNewPuzzle)
#include "tst_newpuzzle.moc"
