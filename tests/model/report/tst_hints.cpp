// The hint on a board: the user's own wrong mark named first, whichever
// it is, then the next step's marks, which the solution bears out.

#include "MarkScript.h"
#include "PuzzleData.h"
#include "PuzzleOracle.h"
#include "model/puzzle/Puzzle.h"
#include "model/report/Hints.h"

#include <QTest>

namespace {
// Ann is with Ayr and 20, Bob with Bath and 30, Cy with Cork and 40.
Puzzle unique() {
    const PuzzleResult r = parsePuzzle(puzzleFile("unique.tnwp"));
    if (!r.ok()) qWarning("unique.tnwp: %s", qPrintable(r.error));
    return r.puzzle;
}

QString words(const Categories& cats, const std::vector<std::pair<PairCell, Mark>>& marks) {
    QStringList words;
    for (const auto& [c, mark] : marks)
        words << cats[c.catA].items[c.itemA].trimmed() + (mark == Mark::O ? "=" : "!") +
                     cats[c.catB].items[c.itemB].trimmed();
    return words.join(' ');
}
} // namespace

class TestHints : public QObject {
    Q_OBJECT
private slots:
    void hint_data();
    void hint();
    void hintsFollowTheWay();
};

// Each row: the user's actions on a blank board, then what the hint says.
void TestHints::hint_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text"); // a wrong mark's words
    const int wrong = HintAnswer::WrongMark, next = HintAnswer::NextStep;
    QTest::newRow("a wrong O") << QStringList{"mark Bob=Ayr"} << wrong
                               << "Your O on Bob and Ayr is wrong.";
    QTest::newRow("a wrong X") << QStringList{"mark Ann!Ayr"} << wrong
                               << "Your X on Ann and Ayr is wrong.";
    QTest::newRow("a wrong X among right marks") << QStringList{"mark Ann=Ayr Bob!Ayr Cy=40 Ann!20"}
                                                 << wrong << "Your X on Ann and 20 is wrong.";
    QTest::newRow("a wrong X across blocks")
        << QStringList{"mark Bath!30"} << wrong << "Your X on Bath and 30 is wrong.";
    QTest::newRow("the user's X over a hint's right O")
        << QStringList{"hint Hint.: Ann=Ayr", "mark Ann!Ayr"} << wrong
        << "Your X on Ann and Ayr is wrong.";
    QTest::newRow("a blank board") << QStringList{} << next << "";
    QTest::newRow("right marks only") << QStringList{"mark Ann=Ayr Bob!Ayr Cy=40"} << next << "";
    QTest::newRow("a hint's marks, then")
        << QStringList{"hint Hint.: Ann=Ayr Ann!Bath"} << next << "";
    QTest::newRow("the solution") << QStringList{"level across",
                                                 "mark Ann=Ayr Bob=Bath Ann=20 Bob=30"}
                                  << int(HintAnswer::Solved) << "";
}

void TestHints::hint() {
    QFETCH(QStringList, actions);
    QFETCH(int, kind);
    QFETCH(QString, text);
    const Puzzle p = unique();
    const Proof proof = prove(p);
    QCOMPARE(proof.verdict, Verdict::One);
    const Solution& solution = proof.solutions[0];
    MarkBoard board(p.categories);
    MarkHistory history;
    play(board, history, actions);
    const HintAnswer h = nextHint(board, solveByRules(p), solution);
    QCOMPARE(int(h.kind), kind);
    if (kind == HintAnswer::WrongMark) {
        QCOMPARE(h.text, text);
        QCOMPARE(h.mark, board.userMark(h.cell));
        QVERIFY(h.mark != solutionMarks(board.grid(), solution)[board.grid().indexOf(h.cell)]);
    }
    if (kind != HintAnswer::NextStep) return;
    // Something new, all of it true.
    QVERIFY(h.text.startsWith("Hint: "));
    QVERIFY(!h.marks.empty());
    const std::vector<Mark> truth = solutionMarks(board.grid(), solution);
    for (const auto& [cell, mark] : h.marks) {
        QVERIFY2(board.view(cell, false).mark != mark, qPrintable(words(p.categories, h.marks)));
        QCOMPARE(mark, truth[board.grid().indexOf(normalised(cell))]);
    }
}

// Hint after hint puts the way's steps with their words until the grid is
// solved; a wrong mark of the user's own is found first.
void TestHints::hintsFollowTheWay() {
    const Puzzle p = fixture("unique.tnwp");
    const Proof proof = prove(p);
    const PersonsWay way = solveByRules(p);
    MarkBoard board(p.categories);
    MarkHistory history;
    size_t next = 0;
    for (HintAnswer h;
         (h = nextHint(board, way, proof.solutions[0])).kind == HintAnswer::NextStep;) {
        while (next < way.steps.size() && h.text != "Hint: " + stepLine(way.steps[next]))
            ++next; // steps the board's own rules showed already are passed over
        QVERIFY2(next < way.steps.size(), qPrintable(h.text));
        QCOMPARE(h.clues, way.steps[next].clues);
        QVERIFY(!h.marks.empty());
        history.hint(board, h.marks, h.text);
        for (const auto& [cell, mark] : h.marks)
            QCOMPARE(board.view(cell, true).reason, h.text);
        ++next; // each step is a hint once
    }
    QCOMPARE(nextHint(board, way, proof.solutions[0]).kind, HintAnswer::Solved);
    QVERIFY(board.solved());
    for (int cell = 0; cell < board.grid().cellCount(); ++cell)
        QCOMPARE(board.view(board.grid().cellAt(cell), false).mark,
                 inSolution(proof.solutions[0], board.grid().cellAt(cell)));
    MarkBoard mine(p.categories);
    mine.setUserMark({0, 1, 1, 0}, Mark::O); // Bob with Ayr
    const HintAnswer wrong = nextHint(mine, way, proof.solutions[0]);
    QCOMPARE(wrong.kind, HintAnswer::WrongMark);
    QCOMPARE(wrong.text, QStringLiteral("Your O on Bob and Ayr is wrong."));
    QVERIFY(wrong.cell == (PairCell{0, 1, 1, 0}));
}

QTEST_GUILESS_MAIN(TestHints)
#include "tst_hints.moc"
