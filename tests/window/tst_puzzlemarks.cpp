// A puzzle opened in the window: its grid ready at once, and its marks its
// own, apart from every other puzzle and case of the same categories.

#include "CluePanel.h"
#include "TestUtil.h"
#include "model/board/MarksFile.h"

#include <QTemporaryDir>

namespace {
const QByteArray Categories3 = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nAge: 20; 30; 40\n";
const QByteArray FirstClues =
    "Clues:\nAnn = Ayr\nBob = 30\nCy = Cork\nAnn < Bob in Age\nAnn = 20\n";
const QByteArray SecondClues =
    "Clues:\nAnn = Bath\nBob = 20\nCy = Ayr\nAnn < Cy in Age\nAnn = 30\n";

void click(MainWindow& f, int col, int row) {
    QTest::mouseClick(gridView(f)->viewport(), Qt::LeftButton, {},
                      cellCentre(gridView(f), col, row));
}

// What the user's own marks say, cell by cell: ".", "x" or "o".
QString marks(const MainWindow& f) {
    const MarkBoard* board = session(f)->board();
    if (!board) return QStringLiteral("no grid");
    QString text;
    for (Mark m : board->userMarks())
        text += m == Mark::X ? 'x' : m == Mark::O ? 'o' : '.';
    return text;
}
} // namespace

class TstPuzzleMarks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void openingSetsUpTheGrid_data();
    void openingSetsUpTheGrid();
    void puzzlesKeepTheirOwnMarks();
    void caseMarksGoToTheFirstPuzzle();
    void damagedMarksSaySo_data();
    void damagedMarksSaySo();

private:
    // Opens `name` in a window of its own, as Load does; a case is set up.
    std::unique_ptr<MainWindow> opened(const QString& name);
    QString write(const QString& name, const QByteArray& bytes);
    QTemporaryDir dir_;
};

void TstPuzzleMarks::init() {
    QDir(MarksController::folder()).removeRecursively();
    write("first.tnwp", "# First\n" + Categories3 + FirstClues);
    write("second.tnwp", "# Second\n" + Categories3 + SecondClues);
    write("case.tnw", Categories3);
}

QString TstPuzzleMarks::write(const QString& name, const QByteArray& bytes) {
    writeAll(dir_.filePath(name), bytes);
    return dir_.filePath(name);
}

std::unique_ptr<MainWindow> TstPuzzleMarks::opened(const QString& name) {
    auto form = shownForm();
    form->caseController()->loadCase(dir_.filePath(name));
    if (!name.endsWith(".tnwp")) QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    waitForVerdict(*form);
    return form;
}

// A puzzle, by Load or named on the command line, has its grid and gives a
// hint at once; a case still waits for Setup Grid.
void TstPuzzleMarks::openingSetsUpTheGrid_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("commandLine");
    QTest::addColumn<bool>("grid");
    QTest::newRow("a puzzle, by Load") << "first.tnwp" << false << true;
    QTest::newRow("a puzzle, on the command line") << "first.tnwp" << true << true;
    QTest::newRow("a case, by Load") << "case.tnw" << false << false;
    QTest::newRow("a case, on the command line") << "case.tnw" << true << false;
}

void TstPuzzleMarks::openingSetsUpTheGrid() {
    QFETCH(QString, file);
    QFETCH(bool, commandLine);
    QFETCH(bool, grid);
    std::unique_ptr<MainWindow> form;
    if (commandLine) {
        form = std::make_unique<MainWindow>(dir_.filePath(file));
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get(), 20000));
    } else {
        form = shownForm();
        form->caseController()->loadCase(dir_.filePath(file));
    }
    QCOMPARE(session(*form)->hasGrid(), grid);
    QCOMPARE(gridView(*form)->isVisible(), grid);
    if (!grid) return;
    waitForVerdict(*form);
    QVERIFY(cluesOf(*form)->newClue()->hasFocus());
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY2(cluesOf(*form)->hintText()->text().startsWith("Hint: clue 1 (Ann = Ayr)"),
             qPrintable(cluesOf(*form)->hintText()->text()));
    QVERIFY(!session(*form)->board()->isEmpty());
}

// Two puzzles of the same categories, and the case of them, each find only
// their own marks when opened again.
void TstPuzzleMarks::puzzlesKeepTheirOwnMarks() {
    QString first, second, plain;
    {
        auto form = opened("first.tnwp");
        click(*form, 1, 1);
        first = marks(*form);
    }
    {
        auto form = opened("second.tnwp");
        QVERIFY(session(*form)->board()->isEmpty());
        click(*form, 2, 1);
        click(*form, 2, 1);
        second = marks(*form);
    }
    {
        auto form = opened("case.tnw");
        QVERIFY(session(*form)->board()->isEmpty());
        click(*form, 1, 2);
        plain = marks(*form);
    }
    QVERIFY(first != second && first != plain && second != plain);
    for (const auto& [name, kept] :
         {std::pair{"second.tnwp", second}, {"first.tnwp", first}, {"case.tnw", plain}}) {
        auto form = opened(name);
        QCOMPARE(marks(*form), kept);
    }
    QCOMPARE(QDir(MarksController::folder()).entryList(QDir::Files).size(), 3);
}

// Marks kept by the categories alone, as they all were before puzzles had
// keys of their own, come back on the first puzzle of those categories
// opened, and stay with it.
void TstPuzzleMarks::caseMarksGoToTheFirstPuzzle() {
    QString made;
    {
        auto form = opened("case.tnw");
        click(*form, 1, 1);
        click(*form, 2, 2);
        made = marks(*form);
    }
    {
        auto form = opened("first.tnwp");
        QCOMPARE(marks(*form), made);
    }
    for (const char* name : {"second.tnwp", "case.tnw"}) {
        auto form = opened(name);
        QVERIFY2(session(*form)->board()->isEmpty(), name);
    }
    auto form = opened("first.tnwp");
    QCOMPARE(marks(*form), made);
}

// A damaged file says so when the puzzle opens, and is set aside, whether
// it was kept by the puzzle's key or by the categories alone.
void TstPuzzleMarks::damagedMarksSaySo_data() {
    QTest::addColumn<bool>("byCategories");
    QTest::newRow("the puzzle's own") << false;
    QTest::newRow("kept by the categories") << true;
}

void TstPuzzleMarks::damagedMarksSaySo() {
    QFETCH(bool, byCategories);
    Categories cats;
    {
        auto form = opened("first.tnwp");
        cats = session(*form)->categories();
    }
    const MarksStore store(MarksController::folder());
    const QStringList clues = QString(FirstClues).split('\n').mid(1);
    const QString path = byCategories ? store.pathFor(cats) : store.pathFor(cats, clues);
    QDir().mkpath(store.folder());
    writeAll(path, "{ not json");
    ModalAnswerer answer;
    auto form = shownForm();
    form->caseController()->loadCase(dir_.filePath("first.tnwp"));
    QCOMPARE(answer.texts.size(), 1);
    QVERIFY2(answer.texts[0].contains("damaged and have been set aside"),
             qPrintable(answer.texts.value(0)));
    QVERIFY(session(*form)->board()->isEmpty());
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TstPuzzleMarks)
#include "tst_puzzlemarks.moc"
