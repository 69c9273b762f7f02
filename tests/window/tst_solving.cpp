// Solving a puzzle in the window as a user does it, with keys and clicks:
// hints and their undo, the check as the author edits the clues, and what a
// rebuilt window gives back of the marks, their undo and the level.

#include "CluePanel.h"
#include "TestUtil.h"
#include "model/board/MarksFile.h"
#include "model/layout/GridGeometry.h"

#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
const QByteArray Head = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nAge: 20; 30; 40\nClues:\n";
const QByteArray Unique = Head + "Ann = Ayr\nBob = 30\nCy = Cork\nAnn < Bob in Age\nAnn = 20\n";
// Its first step is the all different clue's three X marks.
const QByteArray AllDifferent = Head + "all different: Ann; Bath; 20\nBob = Bath\nCy = 20\n"
                                       "Ann = Ayr\nBob = 30\n";

// The cell of two items, by their names.
QPoint cellOf(MainWindow& f, const QString& a, const QString& b) {
    const Categories& cats = f.caseController()->categories();
    const auto find = [&](const QString& name) {
        for (size_t k = 0; k < cats.size(); ++k)
            for (size_t i = 0; i < cats[k].items.size(); ++i)
                if (cats[k].items[i].trimmed() == name) return GridCellRef{int(k), int(i)};
        qFatal("no item %s", qPrintable(name));
    };
    int col = 0, row = 0;
    GridGeometry(f.caseController()->categoryCount(), f.caseController()->itemCount())
        .cellOf(find(a), find(b), &col, &row);
    return {col, row};
}

// The marks as drawn, the user's black and the hints' grey ("+" and the
// clue that the cell's tooltip names), one cell a word:
// "Ann-Ayr:O+1 Bob-Bath:X".
QString marksText(MainWindow& f) {
    static const QRegularExpression clue(QStringLiteral("automatic\\. .*clue (\\d+)"));
    const MarkBoard* board = f.marks()->board();
    const Categories& cats = f.caseController()->categories();
    const GridGeometry geometry(f.caseController()->categoryCount(),
                                f.caseController()->itemCount());
    QStringList words;
    for (int cell = 0; cell < board->grid().cellCount(); ++cell) {
        const Mark m = board->userMarks()[cell];
        if (m == Mark::Blank) continue;
        const PairCell c = board->grid().cellAt(cell);
        QString word = cats[c.catA].items[c.itemA].trimmed() + "-" +
                       cats[c.catB].items[c.itemB].trimmed() + ":" + (m == Mark::X ? "X" : "O");
        if (!board->notes()[cell].isEmpty()) {
            int col = 0, row = 0;
            geometry.cellOf({c.catA, c.itemA}, {c.catB, c.itemB}, &col, &row);
            const QRegularExpressionMatch said = clue.match(session(f)->hint(col, row));
            word += "+" + (said.hasMatch() ? said.captured(1) : QStringLiteral("?"));
        }
        words << word;
    }
    words.sort();
    return words.join(' ');
}

// Waits for the check that runs away from the window.
std::unique_ptr<MainWindow> opened(const QString& path) {
    auto form = shownForm();
    form->caseController()->loadCase(path);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    waitForVerdict(*form);
    return form;
}

// The marks, their hints' words and the level on disk are those shown.
bool keptOnDisk(MainWindow& f) {
    const MarkBoard* shown = f.marks()->board();
    const GridSession* s = f.caseController()->session();
    const MarkBoard kept =
        MarksStore(MarksController::folder()).load(s->categories(), s->keyClues()).board;
    return kept.userMarks() == shown->userMarks() && kept.notes() == shown->notes() &&
           kept.level() == shown->level();
}

// Acts as the user: "hint", "undo", "redo", "level N" (by the keyboard on
// the level box), "left A B" or "right A B" (a click on the cell of items A
// and B: from blank, left puts an X and right an O), "type CLUE", "delete N"
// (the Nth clue, from 1), "pause" (until what the grid shows is on disk, so
// the next change has no write still waiting to carry it).
void act(MainWindow& f, const QString& action) {
    const QString verb = action.section(' ', 0, 0), rest = action.section(' ', 1);
    GridView* g = gridView(f);
    if (verb == "hint") {
        QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier);
    } else if (verb == "undo" || verb == "redo") {
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Z,
                        verb == "undo" ? Qt::ControlModifier
                                       : Qt::ControlModifier | Qt::ShiftModifier);
    } else if (verb == "level") {
        QComboBox* box = autoMarks(f);
        box->setFocus();
        const int want = rest.toInt();
        while (box->currentIndex() != want)
            QTest::keyClick(box, want > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    } else if (verb == "left" || verb == "right") {
        const QPoint cell = cellOf(f, rest.section(' ', 0, 0), rest.section(' ', 1, 1));
        QTest::mouseClick(g->viewport(), verb == "left" ? Qt::LeftButton : Qt::RightButton, {},
                          cellCentre(g, cell));
    } else if (verb == "type") {
        cluesOf(f)->newClue()->setText(rest);
        QTest::keyClick(cluesOf(f)->newClue(), Qt::Key_Return);
    } else if (verb == "pause") {
        QTRY_VERIFY_WITH_TIMEOUT(keptOnDisk(f), 3000);
    } else if (verb == "delete") {
        QListWidget* list = cluesOf(f)->list();
        list->setFocus();
        list->setCurrentRow(rest.toInt() - 1);
        QTest::keyClick(list, Qt::Key_Delete);
    } else {
        qFatal("no action %s", qPrintable(action));
    }
}
} // namespace

class TstSolving : public QObject {
    Q_OBJECT
private slots:
    void init();
    void hints_data();
    void hints();
    void liveCheck_data();
    void liveCheck();
    void keptAcrossWindows_data();
    void keptAcrossWindows();

private:
    QString write(const QByteArray& bytes);
    QTemporaryDir dir_;
};

void TstSolving::init() {
    QDir(MarksController::folder()).removeRecursively();
}

QString TstSolving::write(const QByteArray& bytes) {
    const QString path = dir_.filePath(QStringLiteral("puzzle.tnwp"));
    writeAll(path, bytes);
    return path;
}

void TstSolving::hints_data() {
    QTest::addColumn<QByteArray>("puzzle");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("said"); // the hint line at the end; the next step clears it
    QTest::addColumn<QString>("marks");
    QTest::newRow("an all different clue: three marks")
        << AllDifferent << QStringList{"hint"} << "Hint: clue 1"
        << "Ann-20:X+1 Ann-Bath:X+1 Bath-20:X+1";
    QTest::newRow("an all different clue: one undo takes all three")
        << AllDifferent << QStringList{"hint", "undo"} << ""
        << "";
    QTest::newRow("an all different clue: one redo puts all three")
        << AllDifferent << QStringList{"hint", "undo", "redo"} << ""
        << "Ann-20:X+1 Ann-Bath:X+1 Bath-20:X+1";
    QTest::newRow("a hint's O overwritten") << Unique << QStringList{"hint", "right Ann Ayr"} << ""
                                            << "Ann-Ayr:X";
    QTest::newRow("a hint's O overwritten and undone: grey again")
        << Unique << QStringList{"hint", "right Ann Ayr", "undo"} << ""
        << "Ann-Ayr:O+1";
    QTest::newRow("a wrong O") << Unique << QStringList{"right Bob Ayr", "hint"}
                               << "Your O on Bob and Ayr is wrong."
                               << "Bob-Ayr:O";
    QTest::newRow("a wrong X") << Unique << QStringList{"left Ann Ayr", "hint"}
                               << "Your X on Ann and Ayr is wrong."
                               << "Ann-Ayr:X";
    QTest::newRow("a right X: the next step")
        << Unique << QStringList{"left Bob Ayr", "hint"} << "Hint: clue 1"
        << "Ann-Ayr:O+1 Bob-Ayr:X";
}

// What the hint line says and the marks left, grey where a hint put them;
// a wrong mark has the keyboard's cursor on it.
void TstSolving::hints() {
    QFETCH(QByteArray, puzzle);
    QFETCH(QStringList, actions);
    QFETCH(QString, said);
    auto form = opened(write(puzzle));
    for (const QString& a : actions)
        act(*form, a);
    const QString line = cluesOf(*form)->hintText()->text();
    if (said.isEmpty())
        QCOMPARE(line, QString());
    else
        QVERIFY2(line.startsWith(said), qPrintable(line));
    QTEST(marksText(*form), "marks");
    if (said.startsWith("Your ")) {
        const QStringList items = actions.constFirst().split(' ');
        QCOMPARE(form->marks()->cursor(), cellOf(*form, items[1], items[2]));
    }
}

void TstSolving::liveCheck_data() {
    QTest::addColumn<QByteArray>("puzzle");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("after");
    QTest::newRow("a clue typed") << Head + "Ann = Ayr\n"
                                  << "more than one solution"
                                  << "type Bob = Bath"
                                  << "more than one solution";
    QTest::newRow("a second clue that cannot hold") << Head + "Ann = Ayr\n"
                                                    << "more than one solution"
                                                    << "type Bob = Cy"
                                                    << "no solution: clue 2 cannot hold";
    QTest::newRow("the first clue cannot hold") << Head + "Ann = Bob\nCy = Cork\n"
                                                << "no solution: clue 1 cannot hold"
                                                << "type Bob = Bath"
                                                << "no solution: clue 1 cannot hold";
    QTest::newRow("a clue deleted") << Unique << "exactly one solution"
                                    << "delete 2"
                                    << "more than one solution";
    QTest::newRow("the last clue deleted") << Head + "Ann = Ayr\n"
                                           << "more than one solution"
                                           << "delete 1"
                                           << "No clues yet";
}

// The verdict line follows the clues as they are typed and deleted, by
// the window's own timer.
void TstSolving::liveCheck() {
    QFETCH(QByteArray, puzzle);
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(QString, after);
    auto form = opened(write(puzzle));
    QLabel* verdict = cluesOf(*form)->verdict();
    QVERIFY2(verdict->text().startsWith(before), qPrintable(verdict->text()));
    verdict->clear(); // what the check writes next, even the same words
    act(*form, action);
    QTRY_VERIFY2_WITH_TIMEOUT(verdict->text().startsWith(after), qPrintable(verdict->text()),
                              10000);
}

void TstSolving::keptAcrossWindows_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("level");
    QTest::newRow("marks") << QStringList{"left Ann Ayr", "left Bob Bath"} << "Ann-Ayr:X Bob-Bath:X"
                           << 1;
    QTest::newRow("an undo") << QStringList{"left Ann Ayr", "left Bob Bath", "undo"} << "Ann-Ayr:X"
                             << 1;
    QTest::newRow("every mark undone") << QStringList{"left Ann Ayr", "undo"} << "" << 1;
    QTest::newRow("a redo") << QStringList{"left Ann Ayr", "undo", "redo"} << "Ann-Ayr:X" << 1;
    QTest::newRow("a hint's marks, grey") << QStringList{"hint"} << "Ann-Ayr:O+1" << 1;
    QTest::newRow("a hint undone") << QStringList{"hint", "undo"} << "" << 1;
    QTest::newRow("a hint's O overwritten and undone")
        << QStringList{"hint", "right Ann Ayr", "undo"} << "Ann-Ayr:O+1" << 1;
    QTest::newRow("no automatic marks") << QStringList{"level 0"} << "" << 0;
    QTest::newRow("across blocks") << QStringList{"level 2"} << "" << 2;
    QTest::newRow("across blocks, with a mark")
        << QStringList{"right Ann Ayr", "level 2"} << "Ann-Ayr:O" << 2;
    // Each change after the last write, which took the ones before it.
    QTest::newRow("an undo after a pause")
        << QStringList{"left Ann Ayr", "left Bob Bath", "pause", "undo"} << "Ann-Ayr:X" << 1;
    QTest::newRow("a hint undone after a pause") << QStringList{"hint", "pause", "undo"} << "" << 1;
    QTest::newRow("a redo after a pause")
        << QStringList{"left Ann Ayr", "undo", "pause", "redo"} << "Ann-Ayr:X" << 1;
    QTest::newRow("a level after a pause")
        << QStringList{"right Ann Ayr", "pause", "level 2"} << "Ann-Ayr:O" << 2;
}

// A window closed and a new one opened on the same puzzle: the marks as
// last shown, with their hints' words, and the level as last chosen.
void TstSolving::keptAcrossWindows() {
    QFETCH(QStringList, actions);
    const QString path = write(Unique);
    QString shown;
    {
        auto form = opened(path);
        for (const QString& a : actions)
            act(*form, a);
        shown = marksText(*form);
    }
    auto form = opened(path);
    QCOMPARE(marksText(*form), shown);
    QTEST(marksText(*form), "marks");
    QTEST(autoMarks(*form)->currentIndex(), "level");
}

QTEST_MAIN(TstSolving)
#include "tst_solving.moc"
