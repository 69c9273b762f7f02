// Puzzles in the window: .tnwp files, the clue list, crossing off, the
// check as the author types, hints and the whole solution.

#include "CluePanel.h"
#include "TestUtil.h"
#include "model/GridGeometry.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// Only one answer fits: Ann Ayr 20, Bob Bath 30, Cy Cork 40. Clues 1 and 3 leave Bath for Bob,
// clues 5 and 2 leave 40 for Cy. Tests below rely on the clue order and on the bare \n line ends.
const QByteArray Unique = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nAge: 20; 30; 40\nClues:\n"
                          "Ann = Ayr\nBob = 30\nCy = Cork\nAnn < Bob in Age\nAnn = 20\n";

QString Verdict(MainWindow& f) {
    return Clues(f)->verdict()->text();
}

// Waits for the check that runs away from the window.
void Checked(MainWindow& f) {
    // The macro keeps the event loop turning while it polls, up to 20 seconds, so a result
    // delivered through that loop can still arrive.
    f.puzzle()->checkClues();
    QTRY_VERIFY_WITH_TIMEOUT(!f.puzzle()->checking(), 20000);
}

void TypeClue(MainWindow& f, const QString& clue) {
    Clues(f)->newClue()->setText(clue);
    // Setting the text alone submits nothing; Return adds the clue, as it would for someone
    // typing.
    QTest::keyClick(Clues(f)->newClue(), Qt::Key_Return);
}

std::unique_ptr<MainWindow> LoadedPuzzle(const QString& path, const QByteArray& bytes) {
    // The bytes must be on disk before the load. Tests share names such as p.tnwp with different
    // contents, so each call writes its own.
    WriteAll(path, bytes);
    auto form = ShownForm();
    form->caseController()->loadCase(path);
    return form;
}

// Gives a cell as short text: the mark's letter or nothing, then + if the mark is automatic.
// Categories and items count from 0, so (0, 1, 2, 1) is Bob against 30, and O+ there is an
// automatic O.
QString Shows(MainWindow& f, int catA, int itemA, int catB, int itemB) {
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
    void cluesAreUnsavedText();
    void panelGrowsTheWindow();
    void hintsAndUndo();
    void hintFindsTheWrongMark();
    void wholeSolution();
    void answerKey();

private:
    QTemporaryDir dir_;
};

void TstPuzzleWin::init() {
    // Qt Test runs init before each test function and each data row. Marks left by one test would
    // otherwise break later ones that expect an empty board for the same puzzle.
    QDir(MarksController::folder()).removeRecursively();
}

// A puzzle fills the case text and the clue list, and saves back the same.
void TstPuzzleWin::loadAndSave() {
    const QString path = dir_.filePath("three.tnwp"), copy = dir_.filePath("copy.tnwp");
    auto form = LoadedPuzzle(path, Unique);
    QVERIFY(Clues(*form)->isVisible());
    QCOMPARE(Label(*form, "TitleLbl")->text(), QStringLiteral("three"));
    // Only the lines above Clues: go into the case text; the clues themselves go to the panel.
    QCOMPARE(CaseText(*form)->text(), QStringLiteral("Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\n"
                                                     "Age: 20; 30; 40\n"));
    QCOMPARE(CategoriesEdit(*form)->value(), 3);
    QCOMPARE(Clues(*form)->clues(),
             (QStringList{"Ann = Ayr", "Bob = 30", "Cy = Cork", "Ann < Bob in Age", "Ann = 20"}));
    QVERIFY(!form->caseController()->isModified());
    // The answerer must exist before the click on Save, which brings up the file dialog.
    // fileNameEdit is the name Qt's own file dialog gives its name field.
    DialogAnswerer answer([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        d->findChild<QLineEdit*>("fileNameEdit")->setText(copy);
        QTest::keyClick(d->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    QTest::mouseClick(Button(*form, "SaveBtn"), Qt::LeftButton);
    QFile f(copy);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so this compares exact bytes, line ends
    // included.
    QCOMPARE(f.readAll(), Unique);
    // A puzzle that is not UTF-8 is refused, and the panel keeps its clues.
    WriteAll(dir_.filePath("latin.tnwp"), "N: Jos\xe9; Ann\nT: a; b\nClues:\nAnn = a\n");
    {
        ModalAnswerer refused;
        form->caseController()->loadCase(dir_.filePath("latin.tnwp"));
        // In the bytes above, \xe9 opens a three-byte UTF-8 sequence, but a semicolon follows it,
        // so the text cannot be decoded.
        QCOMPARE(refused.texts, QStringList{"\"" + dir_.filePath("latin.tnwp") +
                                            "\" is not UTF-8 text, as a puzzle file must be."});
    }
    QCOMPARE(Clues(*form)->clues().size(), 5);
    // A case file still loads as before, and leaves no clues behind.
    WriteAll(dir_.filePath("plain.tnw"), "A: x; y\r\nB: p; q\r\n");
    form->caseController()->loadCase(dir_.filePath("plain.tnw"));
    QCOMPARE(Clues(*form)->clues(), QStringList());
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
    // The button's value goes into the name: Ok gives case1024.tnw, Cancel case4194304.tnw. The
    // file written by the OK row therefore cannot make the Cancel row's existence check fail.
    const QString out = dir_.filePath(QStringLiteral("case%1.tnw").arg(answer));
    auto form = LoadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    // Both answerers are set up before the click, since saving under a .tnw name raises a message
    // box as well as the file dialog.
    ModalAnswerer box{QMessageBox::StandardButton(answer)};
    DialogAnswerer dialog([&](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>("fileNameEdit");
        edit->setText(out);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::mouseClick(Button(*form, "SaveBtn"), Qt::LeftButton);
    QCOMPARE(box.texts.size(), 1);
    QVERIFY2(box.texts[0].contains("5 clues will not be in"), qPrintable(box.texts[0]));
    QCOMPARE(QFile::exists(out), written);
    if (written) {
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A case file ends its lines with \r\n and has no Clues: section, unlike the puzzle it
        // came from.
        QCOMPARE(f.readAll(), QByteArray("Name: Ann; Bob; Cy\r\nTown: Ayr; Bath; Cork\r\n"
                                         "Age: 20; 30; 40\r\n"));
    }
}

void TstPuzzleWin::crossingOff() {
    auto form = LoadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QListWidgetItem* item = Clues(*form)->list()->item(1);
    item->setCheckState(Qt::Checked);
    QVERIFY(item->font().strikeOut());
    QVERIFY(!Clues(*form)->list()->item(0)->font().strikeOut());
    item->setCheckState(Qt::Unchecked);
    QVERIFY(!item->font().strikeOut());
}

void TstPuzzleWin::checks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("verdict");
    // The expected texts are only beginnings; checks() compares with startsWith, so a verdict may
    // go on after them.
    QTest::newRow("one") << Unique << "exactly one solution; it solves without guessing";
    // Ann = Ayr and Ann != Ayr cannot both hold. Bob = Bath fits with either, so clue 2 must stay
    // out of the conflict.
    QTest::newRow("none") << QByteArray("Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nClues:\n"
                                        "Ann = Ayr\nBob = Bath\nAnn != Ayr\n")
                          << "no solution: clues 1 and 3 conflict";
    // With Ann in Ayr, Bob and Cy can still swap Bath and Cork, which makes two solutions.
    QTest::newRow("several")
        << QByteArray("Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nClues:\nAnn = Ayr\n")
        << "more than one solution";
    QTest::newRow("no clues") << QByteArray("Name: Ann; Bob\nTown: Ayr; Bath\nClues:\n")
                              << "No clues yet";
}

void TstPuzzleWin::checks() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, verdict);
    auto form = LoadedPuzzle(dir_.filePath("p.tnwp"), bytes);
    Checked(*form);
    QVERIFY2(Verdict(*form).startsWith(verdict), qPrintable(Verdict(*form)));
}

void TstPuzzleWin::clueErrorAtItsLine() {
    auto form = LoadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    TypeClue(*form, "Zebar = Ayr");
    Checked(*form);
    QCOMPARE(Verdict(*form), QStringLiteral("line 6: unknown item \"Zebar\""));
    QCOMPARE(Clues(*form)->list()->item(5)->toolTip(), Verdict(*form));
    QVERIFY(Clues(*form)->list()->item(4)->toolTip().isEmpty());
}

// Editing clues is unsaved work: a load asks first.
void TstPuzzleWin::cluesAreUnsavedText() {
    auto form = LoadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QVERIFY(!form->caseController()->isModified());
    TypeClue(*form, "Bob != Ayr");
    QVERIFY(form->caseController()->isModified());
    ModalAnswerer cancel(QMessageBox::Cancel);
    form->caseController()->loadCase(dir_.filePath("p.tnwp"));
    QCOMPARE(cancel.texts, QStringList{"Save existing values first?"});
    // Six means the typed clue survived the cancelled load; reading the file again would have
    // given five.
    QCOMPARE(Clues(*form)->clues().size(), 6);
}

// Shown, the panel widens the window; the designed controls stay put.
void TstPuzzleWin::panelGrowsTheWindow() {
    auto form = ShownForm();
    const int width = form->width();
    // Sizes are taken before the panel opens, as the baseline for the comparisons below.
    const QRect setup = Button(*form, "SetupBtn1")->geometry(), grid = Grid(*form)->geometry();
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(Clues(*form)->isVisible());
    QVERIFY(form->width() > width);
    // Starting at or past the old right edge, the panel takes only the added width and covers none
    // of the designed controls.
    QVERIFY(Clues(*form)->x() >= width);
    QCOMPARE(Button(*form, "SetupBtn1")->geometry(), setup);
    QCOMPARE(Grid(*form)->geometry(), grid);
    QTest::mouseClick(Button(*form, "CluesButton"), Qt::LeftButton);
    QVERIFY(!Clues(*form)->isVisible());
    QCOMPARE(form->width(), width);
}

// Three hints put marks with their reasons and light their clues; three
// undos give the blank grid back.
void TstPuzzleWin::hintsAndUndo() {
    auto form = LoadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QTest::mouseClick(Button(*form, "SetupBtn1"), Qt::LeftButton);
    Checked(*form);
    // Both pictures are taken without focus, here and after the undos, so that focus drawing
    // cannot make them differ.
    Grid(*form)->clearFocus();
    const QImage blank = Grid(*form)->shownImage();
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY2(Clues(*form)->hintText()->text().startsWith("Hint: clue 1 (Ann = Ayr)"),
             qPrintable(Clues(*form)->hintText()->text()));
    QCOMPARE(Shows(*form, 0, 0, 1, 0), QStringLiteral("O+")); // Ann = Ayr, as a hint
    QVERIFY(form->marks()->board()->view({0, 0, 1, 0}, true).reason.contains("clue 1"));
    QVERIFY(Clues(*form)->list()->item(0)->background() != QBrush()); // the clue it used
    QCOMPARE(Clues(*form)->list()->item(1)->background(), QBrush());
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    Grid(*form)->setFocus();
    // Three hints in all need exactly three undos, so each hint must be a single undo step.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(Grid(*form), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(form->marks()->board()->isEmpty());
    Grid(*form)->clearFocus();
    QVERIFY(Grid(*form)->shownImage() == blank);
}

void TstPuzzleWin::hintFindsTheWrongMark() {
    auto form = LoadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QTest::mouseClick(Button(*form, "SetupBtn1"), Qt::LeftButton);
    Checked(*form);
    int col = 0, row = 0;
    // The pairs are category and item from 0: {0, 1} is Bob, {1, 0} is Ayr. The O is wrong because
    // clue 1 gives Ayr to Ann.
    GridGeometry(3, 3).CellOf({0, 1}, {1, 0}, &col, &row); // Bob and Ayr
    form->marks()->markCell(col, row, Mark::O);
    form->puzzle()->hint();
    QCOMPARE(Clues(*form)->hintText()->text(), QStringLiteral("Your O on Bob and Ayr is wrong."));
    // The hint also has to leave the cursor on the wrong cell, so the user can see which mark is
    // meant.
    QCOMPARE(form->marks()->cursor(), QPoint(col, row));
}

void TstPuzzleWin::wholeSolution() {
    auto form = LoadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QTest::mouseClick(Button(*form, "SetupBtn1"), Qt::LeftButton);
    Checked(*form);
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(form->marks()->board()->solved());
    QCOMPARE(Shows(*form, 0, 1, 2, 1), QStringLiteral("O+")); // Bob = 30
    // Cy against Ayr: the solution fills in the crosses too, not just the matches.
    QCOMPARE(Shows(*form, 0, 2, 1, 0), QStringLiteral("X+"));
    // Unlike separate hints, the whole solution is undone at once, however many marks it placed.
    QTest::mouseClick(Button(*form, "UndoButton"), Qt::LeftButton); // one step
    QVERIFY(form->marks()->board()->isEmpty());
}

// The answer key prints the solved grid and the solution as a table, the
// grid on screen left as it was.
void TstPuzzleWin::answerKey() {
    auto form = LoadedPuzzle(dir_.filePath("p.tnwp"), Unique);
    QTest::mouseClick(Button(*form, "SetupBtn1"), Qt::LeftButton);
    Checked(*form);
    const QString pdf = dir_.filePath("key.pdf");
    // With an output file set, QPrinter writes there and needs no real printer; the .pdf ending
    // selects the format.
    form->printing()->printer()->setOutputFileName(pdf);
    DialogAnswerer answer([](QWidget* w) {
        w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(Button(*form, "AnswerKeyButton"), Qt::LeftButton);
    QCOMPARE(answer.seen, 1);
    QVERIFY(form->marks()->board()->isEmpty());
    // The -layout option keeps a table row's columns on one text line, and the final - sends the
    // text to standard output.
    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    // Each space and + in the patterns matches one or more blanks, so the column widths may change
    // but the order of the columns may not.
    for (const char* row : {"Ann +Ayr +20", "Bob +Bath +30", "Cy +Cork +40"})
        QVERIFY2(text.contains(QRegularExpression(row)), qPrintable(text));
    QVERIFY(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
}

// Widgets need the QApplication this macro creates. The .moc include below it is required because
// a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstPuzzleWin)
#include "tst_puzzlewin.moc"
