// Puzzles in the window: .tnwp files, the clue list, crossing off, the
// check as the author types, hints and the whole solution.

#include "CluePanel.h"
#include "FileAnswer.h"
#include "PrintAnswer.h"
#include "PuzzleData.h"
#include "TestUtil.h"
#include "model/layout/GridGeometry.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>

namespace {
const QByteArray Unique = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nAge: 20; 30; 40\nClues:\n"
                          "Ann = Ayr\nBob = 30\nCy = Cork\nAnn < Bob in Age\nAnn = 20\n";

QString verdictText(MainWindow& f) {
    return cluesOf(f)->verdict()->text();
}

// Waits for the check that runs away from the window.
void checked(MainWindow& f) {
    f.puzzle()->checkClues();
    QTRY_VERIFY_WITH_TIMEOUT(!f.puzzle()->checking(), 20000);
}

void typeClue(MainWindow& f, const QString& clue) {
    cluesOf(f)->newClue()->setText(clue);
    QTest::keyClick(cluesOf(f)->newClue(), Qt::Key_Return);
}

std::unique_ptr<MainWindow> loadedPuzzle(const QString& path, const QByteArray& bytes) {
    writeAll(path, bytes);
    auto form = shownForm();
    form->caseController()->loadCase(path);
    return form;
}

QString shows(MainWindow& f, int catA, int itemA, int catB, int itemB) {
    const CellView v = f.marks()->board()->view({catA, itemA, catB, itemB}, true);
    return QString(v.mark == Mark::X   ? "X"
                   : v.mark == Mark::O ? "O"
                                       : "") +
           (v.automatic ? "+" : "");
}
} // namespace

class TstPuzzleWin : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loadAndSave();
    void caseFileWarnsAboutClues_data();
    void caseFileWarnsAboutClues();
    void crossingOff();
    void checks_data();
    void checks();
    void clueErrorAtItsLine();
    void staleCheckSaysNothing();
    void editsStartTheCheck_data();
    void editsStartTheCheck();
    void cluesAreUnsavedText();
    void panelGrowsTheWindow();
    void hintsAndUndo();
    void aHintIsOneUndoStep();
    void undoGivesBackTheHintsWords();
    void hintFindsTheWrongMark();
    void wholeSolution();
    void answerKey();

private:
    QTemporaryDir dir_;
};

void TstPuzzleWin::init() {
    QDir(MarksController::folder()).removeRecursively();
}

// A puzzle fills the case text and the clue list, and saves back the same.
void TstPuzzleWin::loadAndSave() {
    const QString path = dir_.filePath("three.tnwp");
    auto form = loadedPuzzle(path, Unique);
    QVERIFY(cluesOf(*form)->isVisible());
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("three"));
    QCOMPARE(caseText(*form)->text(), QStringLiteral("Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\n"
                                                     "Age: 20; 30; 40\n"));
    QCOMPARE(categoriesEdit(*form)->value(), 3);
    QCOMPARE(cluesOf(*form)->clues(),
             (QStringList{"Ann = Ayr", "Bob = 30", "Cy = Cork", "Ann < Bob in Age", "Ann = 20"}));
    QVERIFY(!form->caseController()->isModified());
    writeAll(path, "changed on disk");
    QTest::mouseClick(buttonNamed(*form, "SaveBtn"), Qt::LeftButton);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), Unique);
    // A puzzle that is not UTF-8 is refused, and the panel keeps its clues.
    writeAll(dir_.filePath("latin.tnwp"), "N: Jos\xe9; Ann\nT: a; b\nClues:\nAnn = a\n");
    {
        ModalAnswerer refused;
        form->caseController()->loadCase(dir_.filePath("latin.tnwp"));
        QCOMPARE(refused.texts, QStringList{"\"" + dir_.filePath("latin.tnwp") +
                                            "\" is not UTF-8 text, as a puzzle file must be."});
    }
    QCOMPARE(cluesOf(*form)->clues().size(), 5);
    // A case file still loads as before, and leaves no clues behind.
    writeAll(dir_.filePath("plain.tnw"), "A: x; y\r\nB: p; q\r\n");
    form->caseController()->loadCase(dir_.filePath("plain.tnw"));
    QCOMPARE(cluesOf(*form)->clues(), QStringList());
}

// Clues saved as a .tnw case would be lost: the user is told first, and
// Cancel saves nothing.
void TstPuzzleWin::caseFileWarnsAboutClues_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("OK saves the categories") << int(QMessageBox::Ok) << true;
    QTest::newRow("Cancel saves nothing") << int(QMessageBox::Cancel) << false;
}

void TstPuzzleWin::caseFileWarnsAboutClues() {
    QFETCH(int, answer);
    QFETCH(bool, written);
    const QString out = dir_.filePath(QStringLiteral("case%1.tnw").arg(answer));
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    ModalAnswerer box{QMessageBox::StandardButton(answer)};
    FileAnswer dialog(out);
    form->caseController()->saveAs();
    QCOMPARE(box.texts.size(), 1);
    QVERIFY2(box.texts[0].contains("5 clues will not be in"), qPrintable(box.texts[0]));
    QCOMPARE(QFile::exists(out), written);
    if (written) {
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Name: Ann; Bob; Cy\r\nTown: Ayr; Bath; Cork\r\n"
                                         "Age: 20; 30; 40\r\n"));
    }
}

void TstPuzzleWin::crossingOff() {
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QListWidgetItem* item = cluesOf(*form)->list()->item(1);
    item->setCheckState(Qt::Checked);
    QVERIFY(item->font().strikeOut());
    QVERIFY(!cluesOf(*form)->list()->item(0)->font().strikeOut());
    item->setCheckState(Qt::Unchecked);
    QVERIFY(!item->font().strikeOut());
}

void TstPuzzleWin::checks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("one") << Unique << "exactly one solution; it solves without guessing";
    // Rated by a way that was given the proof's solution for its trial.
    QTest::newRow("one, with a trial")
        << puzzleFile(QStringLiteral("zebra.tnwp")).toUtf8()
        << "exactly one solution; it solves without guessing, difficulty: very hard.";
    QTest::newRow("none") << QByteArray("Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nClues:\n"
                                        "Ann = Ayr\nBob = Bath\nAnn != Ayr\n")
                          << "no solution: clues 1 and 3 conflict";
    QTest::newRow("several")
        << QByteArray("Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nClues:\nAnn = Ayr\n")
        << "more than one solution";
    QTest::newRow("no clues") << QByteArray("Name: Ann; Bob\nTown: Ayr; Bath\nClues:\n")
                              << "No clues yet";
}

void TstPuzzleWin::checks() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, verdict);
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), bytes);
    checked(*form);
    QVERIFY2(verdictText(*form).startsWith(verdict), qPrintable(verdictText(*form)));
}

// An edit as the user makes it, then the verdict line once the pause in
// typing has passed and the check has answered; nothing asks for the check.
void TstPuzzleWin::editsStartTheCheck_data() {
    QTest::addColumn<QString>("clues"); // the file's, one a line
    QTest::addColumn<QString>("typed"); // a new clue, or "delete N" for the Nth
    QTest::addColumn<QString>("verdict");
    QTest::newRow("a clue typed") << "Ann = Ayr"
                                  << "Bob = Bath"
                                  << "exactly one solution; it solves without guessing";
    QTest::newRow("a second clue that cannot hold") << "Ann = Ayr"
                                                    << "Ann = Bob"
                                                    << "no solution: clue 2 cannot hold";
    QTest::newRow("a third clue against the first") << "Ann = Ayr\nBob = Bath"
                                                    << "Ann != Ayr"
                                                    << "no solution: clues 1 and 3 conflict";
    QTest::newRow("Delete on a clue") << "Ann = Ayr\nBob = Bath"
                                      << "delete 2"
                                      << "more than one solution";
    QTest::newRow("Delete on the clue that could not hold") << "Ann = Ayr\nAnn = Bob"
                                                            << "delete 2"
                                                            << "more than one solution";
}

void TstPuzzleWin::editsStartTheCheck() {
    QFETCH(QString, clues);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    auto form =
        loadedPuzzle(dir_.filePath("p.tnwp"),
                     "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nClues:\n" + clues.toUtf8() + "\n");
    QTRY_VERIFY_WITH_TIMEOUT(!verdictText(*form).isEmpty() && !form->puzzle()->checking(), 20000);
    const QString before = verdictText(*form);
    if (typed.startsWith("delete ")) {
        QListWidget* list = cluesOf(*form)->list();
        list->setFocus();
        list->setCurrentRow(typed.section(' ', 1).toInt() - 1);
        QTest::keyClick(list, Qt::Key_Delete);
    } else {
        typeClue(*form, typed);
    }
    QVERIFY2(!verdictText(*form).startsWith(verdict), qPrintable(before));
    QTRY_VERIFY2_WITH_TIMEOUT(verdictText(*form).startsWith(verdict),
                              qPrintable(verdictText(*form)), 20000);
}

void TstPuzzleWin::clueErrorAtItsLine() {
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    typeClue(*form, "Zebar = Ayr");
    checked(*form);
    QCOMPARE(verdictText(*form), QStringLiteral("line 6: unknown item \"Zebar\""));
    QCOMPARE(cluesOf(*form)->list()->item(5)->toolTip(), verdictText(*form));
    QVERIFY(cluesOf(*form)->list()->item(4)->toolTip().isEmpty());
}

// A check that ends after the clues changed says nothing: the verdict on
// the clues as they stand remains.
void TstPuzzleWin::staleCheckSaysNothing() {
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    form->puzzle()->checkClues(); // runs away from the window
    typeClue(*form, "Zebar = Ayr");
    form->puzzle()->checkClues(); // refused at once, on the window's side
    const QString refused = verdictText(*form);
    QCOMPARE(refused, QStringLiteral("line 6: unknown item \"Zebar\""));
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(50); // the first check's answer reaches the window
    QCOMPARE(verdictText(*form), refused);
    QVERIFY(!form->puzzle()->checking());
}

// Editing clues is unsaved work: a load asks first.
void TstPuzzleWin::cluesAreUnsavedText() {
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QVERIFY(!form->caseController()->isModified());
    typeClue(*form, "Bob != Ayr");
    QVERIFY(form->caseController()->isModified());
    ModalAnswerer cancel(QMessageBox::Cancel);
    form->caseController()->loadCase(dir_.filePath("p.tnwp"));
    QCOMPARE(cancel.texts, QStringList{"Save the changes to p.tnwp before opening a file?"});
    QCOMPARE(cluesOf(*form)->clues().size(), 6);
}

// Shown, the panel widens the window; the designed controls stay put.
void TstPuzzleWin::panelGrowsTheWindow() {
    auto form = shownForm();
    const int width = form->width();
    const QRect setup = buttonNamed(*form, "SetupBtn1")->geometry(),
                grid = gridView(*form)->geometry();
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(cluesOf(*form)->isVisible());
    QVERIFY(form->width() > width);
    QVERIFY(cluesOf(*form)->x() >= width);
    QCOMPARE(buttonNamed(*form, "SetupBtn1")->geometry(), setup);
    QCOMPARE(gridView(*form)->geometry(), grid);
    QTest::mouseClick(buttonNamed(*form, "CluesButton"), Qt::LeftButton);
    QVERIFY(!cluesOf(*form)->isVisible());
    QCOMPARE(form->width(), width);
}

// Three hints put marks with their reasons and light their clues; three
// undos give the blank grid back.
void TstPuzzleWin::hintsAndUndo() {
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    checked(*form);
    gridView(*form)->clearFocus();
    const QImage blank = gridView(*form)->shownImage();
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY2(cluesOf(*form)->hintText()->text().startsWith("Hint: clue 1 (Ann = Ayr)"),
             qPrintable(cluesOf(*form)->hintText()->text()));
    QCOMPARE(shows(*form, 0, 0, 1, 0), QStringLiteral("O+")); // Ann = Ayr, as a hint
    QCOMPARE(form->marks()->undoAction()->text(), QStringLiteral("Undo Hint")); // the step's name
    QVERIFY(form->marks()->board()->view({0, 0, 1, 0}, true).reason.contains("clue 1"));
    QVERIFY(cluesOf(*form)->list()->item(0)->background() != QBrush()); // the clue it used
    QCOMPARE(cluesOf(*form)->list()->item(1)->background(), QBrush());
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    gridView(*form)->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(gridView(*form), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(form->marks()->board()->isEmpty());
    gridView(*form)->clearFocus();
    QVERIFY(gridView(*form)->shownImage() == blank);
}

// With no automatic marks, the way's grid step puts four X at once (Ann is
// with Ayr, so not with Bath or Cork; Ayr is not with Bob or Cy): one
// Ctrl+Z takes all four back.
void TstPuzzleWin::aHintIsOneUndoStep() {
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    checked(*form);
    autoMarks(*form)->setCurrentIndex(0);
    emit autoMarks(*form)->activated(0);
    for (int i = 0; i < 4; ++i) // the facts, a mark each
        QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    const std::vector<Mark> facts = form->marks()->board()->userMarks();
    QCOMPARE(std::count(facts.begin(), facts.end(), Mark::O), 4L);
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    const std::vector<Mark> grid = form->marks()->board()->userMarks();
    QCOMPARE(std::count(grid.begin(), grid.end(), Mark::X), 4L);
    gridView(*form)->setFocus();
    QTest::keyClick(gridView(*form), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(form->marks()->board()->userMarks() == facts);
}

// The hint's O on Ann and Ayr turned into the user's X with a click, and
// undone: grey again, with the hint's words.
void TstPuzzleWin::undoGivesBackTheHintsWords() {
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    checked(*form);
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    const QString words = cluesOf(*form)->hintText()->text();
    QCOMPARE(shows(*form, 0, 0, 1, 0), QStringLiteral("O+"));
    int col = 0, row = 0;
    GridGeometry(3, 3).cellOf({0, 0}, {1, 0}, &col, &row);
    GridView* g = gridView(*form);
    QTest::mouseClick(g->viewport(), Qt::RightButton, {},
                      cellCentre(g, col, row)); // after O comes X
    QCOMPARE(shows(*form, 0, 0, 1, 0), QStringLiteral("X"));
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shows(*form, 0, 0, 1, 0), QStringLiteral("O+"));
    QCOMPARE(form->marks()->board()->view({0, 0, 1, 0}, true).reason, words);
}

void TstPuzzleWin::hintFindsTheWrongMark() {
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    checked(*form);
    int col = 0, row = 0;
    GridGeometry(3, 3).cellOf({0, 1}, {1, 0}, &col, &row); // Bob and Ayr
    form->marks()->markCell(col, row, Mark::O);
    form->puzzle()->hint();
    QCOMPARE(cluesOf(*form)->hintText()->text(), QStringLiteral("Your O on Bob and Ayr is wrong."));
    QCOMPARE(form->marks()->cursor(), QPoint(col, row));
}

void TstPuzzleWin::wholeSolution() {
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    checked(*form);
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(form->marks()->board()->solved());
    QCOMPARE(shows(*form, 0, 1, 2, 1), QStringLiteral("O+")); // Bob = 30
    QCOMPARE(shows(*form, 0, 2, 1, 0), QStringLiteral("X+"));
    QTest::mouseClick(buttonNamed(*form, "UndoButton"), Qt::LeftButton); // one step
    QVERIFY(form->marks()->board()->isEmpty());
}

// The answer key prints the solved grid and the solution as a table, the
// grid on screen left as it was.
void TstPuzzleWin::answerKey() {
    auto form = loadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    checked(*form);
    const QString pdf = dir_.filePath("key.pdf");
    DialogAnswerer answer([&](QWidget* w) { answerPrintToFile(w, pdf); });
    QTest::mouseClick(buttonNamed(*form, "AnswerKeyButton"), Qt::LeftButton);
    QCOMPARE(answer.seen, 1);
    QCOMPARE(pdfTitle(pdf), QStringLiteral("p")); // the file's name: the puzzle has no title
    QVERIFY(form->marks()->board()->isEmpty());
    const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
    for (const char* row : {"Ann +Ayr +20", "Bob +Bath +30", "Cy +Cork +40"})
        QVERIFY2(text.contains(QRegularExpression(row)), qPrintable(text));
    QVERIFY(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
}

QTEST_MAIN(TstPuzzleWin)
#include "tst_puzzlewin.moc"
