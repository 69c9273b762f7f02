// The marks: the grid rules, conflicts, levels, reasons, undo and solved.

#include "MarkHistory.h"
#include "MarkScript.h"
#include "MarksOracle.h"
#include "model/board/GridWords.h"
#include "model/board/Marks.h"
#include "model/grid/MarkWords.h"
#include "model/puzzle/Puzzle.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

// Tests MarkBoard, which takes user marks and shows what the grid rules make of them at a chosen
// level. Most tests write marks as text, which makeBoard and parse turn into a board, and then
// compare shown marks, reasons, conflicts or the solved state with a table. Others draw random
// boards and compare them with NaiveMarks, a plain closure, or with listed solutions. The history
// tests put marks through MarkHistory or single steps, which also carry a hint's words. Declaring
// AutoLevel as a metatype lets it be a table column.
Q_DECLARE_METATYPE(AutoLevel)

namespace {
// Sets the level before the marks, so each mark is put with the tested rules in force, and puts
// the marks in the order written, on which rows such as an X before its O depend. In the text "="
// is an O, "!" an X and "?" a blank.
MarkBoard makeBoard(const QString& marks, AutoLevel level, const Categories& cats = people()) {
    MarkBoard board(cats);
    board.setLevel(level);
    for (const Written& w : parse(cats, marks))
        board.setUserMark(w.cell, w.mark);
    return board;
}

// Looks at the named cells only, so a row has to list each cell it cares about. A failed check
// returns from this helper alone: the calling test is marked as failed but goes on with its next
// line.
void checkShown(const MarkBoard& board, const QString& expected) {
    for (const Written& w : parse(board.categories(), expected)) {
        const CellView v = board.view(w.cell);
        QVERIFY2(v.mark == w.mark,
                 qPrintable(QString("%1: shown %2").arg(expected).arg(int(v.mark))));
        // With Bob=Betty put by the user and the X on Bob/Jane worked out, the first is not
        // automatic and the second is; a blank cell is not.
        QCOMPARE(v.automatic, v.mark != Mark::Blank && board.userMark(w.cell) == Mark::Blank);
    }
}

// A user mark at each cell with probability `share` of the marked ones.
MarkBoard randomBoard(QRandomGenerator& rng, int n, int m, AutoLevel level, const Solution* truth) {
    Categories cats(static_cast<size_t>(n));
    // Names are numbers that run on through the categories, so no two items share one: with m of
    // 3, item 1 of category 2 is "7".
    for (int c = 0; c < n; ++c)
        for (int i = 0; i < m; ++i)
            cats[c].items.push_back(QString::number(c * m + i));
    MarkBoard board(cats);
    board.setLevel(level);
    // From 1 up to as many draws as one block has cells, 9 when m is 3. A cell can be drawn again,
    // and then the later mark replaces the earlier, so fewer cells may end up marked.
    const int count = rng.bounded(1, m * m + 1);
    for (int k = 0; k < count; ++k) {
        const PairCell c = board.grid().cellAt(rng.bounded(board.grid().cellCount()));
        // With a solution given, the mark is what that solution has at the cell, so drawing it
        // again changes nothing. Without one, an O comes up once in three, and the marks may
        // contradict each other.
        const Mark mark = truth ? (together(*truth, c) ? Mark::O : Mark::X)
                                : (rng.bounded(3) == 0 ? Mark::O : Mark::X);
        board.setUserMark(c, mark);
    }
    return board;
}
// The people with two clues, names trimmed as a puzzle has them.
Puzzle peopleClues() {
    // The order of the two clues is their number in the expected words: Bob = Betty is clue 1 and
    // Carl != Red clue 2. Categories and items have to agree with those of the board, or the clues
    // check nothing.
    return parsePuzzle(QStringLiteral("Boys: Bob; Carl; Dan\nGirls: Betty; Jane; Ann\n"
                                      "Hair: Blonde; Red; Dark\nClues:\nBob = Betty\nCarl != Red"))
        .puzzle;
}

} // namespace

class TestMarks : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void agreesWithPlainClosure();
    void agreesOnWideGrids();
    void marksFromASolutionHoldInIt();
    void conflictsMeanNoSolution();
    void conflicts_data();
    void conflicts();
    void reasons_data();
    void reasons();
    void namesAsShown();
    void solved_data();
    void solved();
    void oneItemEach();
    void cellsEitherWayRound();
    void stepByStep();
    void undoRedo();
    void history_data();
    void history();
    void undoEverythingIsBlank();
    void hintStepUndone();
    void againstClues_data();
    void againstClues();
    void againstCluesOnlyForTheseCategories();
    void cellWords_data();
    void cellWords();
};

// Each row gives the marks put and a few cells to look at afterwards; a "?" there demands that the
// cell stays blank, which pins down where a rule stops.
void TestMarks::rules_data() {
    QTest::addColumn<AutoLevel>("level");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("shown");
    const auto in = AutoLevel::InBlocks, across = AutoLevel::AcrossBlocks;
    QTest::newRow("O crosses out its row") << in << "Bob=Betty"
                                           << "Bob!Jane Bob!Ann";
    QTest::newRow("O crosses out its column") << in << "Bob=Betty"
                                              << "Carl!Betty Dan!Betty";
    QTest::newRow("not outside its block") << in << "Bob=Betty"
                                           << "Bob?Blonde Betty?Red";
    QTest::newRow("last open cell of a row") << in << "Bob!Betty Bob!Jane"
                                             << "Bob=Ann Carl!Ann";
    QTest::newRow("last open cell of a column") << in << "Bob!Betty Carl!Betty"
                                                << "Dan=Betty";
    // Bob's row leaves Ann, which crosses out Carl/Ann and Dan/Ann. Carl then has Jane alone left,
    // and Betty's column has Dan alone left, so the block fills from three X.
    QTest::newRow("a whole block from three X") << in << "Bob!Betty Bob!Jane Carl!Betty"
                                                << "Bob=Ann Carl=Jane Dan=Betty Dan!Ann";
    QTest::newRow("no across at InBlocks") << in << "Bob=Betty Betty=Blonde"
                                           << "Bob?Blonde";
    // Carl has Ann, so Bob could be with no one, but with the rules off Bob/Ann stays blank and
    // nothing is reported.
    QTest::newRow("no conflict without the rule")
        << AutoLevel::None << "Bob!Betty Bob!Jane Carl=Ann"
        << "Bob?Ann";
    QTest::newRow("nothing at None") << AutoLevel::None << "Bob=Betty Bob!Jane Bob!Ann"
                                     << "Carl?Betty Bob!Jane";
    QTest::newRow("O and O give O") << across << "Bob=Betty Betty=Blonde"
                                    << "Bob=Blonde Carl!Blonde";
    QTest::newRow("O and O, shared third") << across << "Bob=Blonde Betty=Blonde"
                                           << "Bob=Betty";
    QTest::newRow("O and X give X") << across << "Bob=Betty Betty!Blonde"
                                    << "Bob!Blonde";
    QTest::newRow("X first, then O") << across << "Betty!Blonde Bob=Betty"
                                     << "Bob!Blonde";
    QTest::newRow("X at the O's other end") << across << "Bob=Betty Bob!Blonde"
                                            << "Betty!Blonde";
    QTest::newRow("X alone gives nothing") << across << "Bob!Betty"
                                           << "Bob?Blonde Betty?Blonde";
    // Two O give Bob=Blonde and two more Carl=Red; the last open cells then give Dan=Dark and
    // Dan=Ann, and across those two comes Ann=Dark.
    QTest::newRow("both kinds to the end") << across << "Bob=Betty Carl=Jane Betty=Blonde Jane=Red"
                                           << "Bob=Blonde Carl=Red Dan=Dark Dan=Ann Ann=Dark";
}

void TestMarks::rules() {
    QFETCH(AutoLevel, level);
    QFETCH(QString, marks);
    QFETCH(QString, shown);
    const MarkBoard board = makeBoard(marks, level);
    checkShown(board, shown);
    // The rows hold marks that can all be true or whose clash the level does not see, so a
    // conflict here is a false alarm.
    QVERIFY(board.conflicts().isEmpty());
}

// Any marks, any level: where a plain closure meets no contradiction, the
// board shows exactly what it does.
void TestMarks::agreesWithPlainClosure() {
    QRandomGenerator rng(7);
    int compared = 0;
    for (int round = 0; round < 400; ++round) {
        const int n = rng.bounded(2, 5), m = rng.bounded(1, 5);
        const auto level = AutoLevel(rng.bounded(3));
        const MarkBoard board = randomBoard(rng, n, m, level, nullptr);
        const PairGrid& g = board.grid();
        NaiveMarks plain(n, m);
        for (int cell = 0; cell < g.cellCount(); ++cell) {
            const PairCell c = g.cellAt(cell);
            plain.set(c.catA, c.itemA, c.catB, c.itemB, board.userMarks()[cell]);
        }
        // After a contradiction the marks shown may depend on which rule came first, so the two
        // need not agree and the board is passed over.
        if (!plain.close(level)) continue;
        ++compared;
        for (int cell = 0; cell < g.cellCount(); ++cell) {
            const PairCell c = g.cellAt(cell);
            QCOMPARE(board.deduction().mark(cell), plain.at(c.catA, c.itemA, c.catB, c.itemB));
        }
    }
    QVERIFY(compared > 100); // the random boards were not all contradictory
}

// The same past 64 items a category, where the grid keeps no bits for its
// lines and the rules look at every place: some of a solution's marks, in
// random order, the O marks more often.
void TestMarks::agreesOnWideGrids() {
    QRandomGenerator rng(13);
    const int n = 3, m = 65;
    Categories cats(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c)
        for (int i = 0; i < m; ++i)
            cats[c].items.push_back(QString::number(c * m + i));
    for (int round = 0; round < 3; ++round) {
        Solution truth(static_cast<size_t>(n));
        for (auto& perm : truth) {
            perm.resize(static_cast<size_t>(m));
            std::iota(perm.begin(), perm.end(), 0);
            std::shuffle(perm.begin(), perm.end(), rng);
        }
        MarkBoard board(cats);
        board.setLevel(AutoLevel::AcrossBlocks);
        const PairGrid& g = board.grid();
        std::vector<int> cells(static_cast<size_t>(g.cellCount()));
        std::iota(cells.begin(), cells.end(), 0);
        std::shuffle(cells.begin(), cells.end(), rng);
        NaiveMarks plain(n, m);
        for (const int cell : cells) {
            const PairCell c = g.cellAt(cell);
            const bool o = together(truth, c);
            // Each block has 65 cells that are O in the solution and 4160 that are X, so one in 3
            // and one in 30 give about 22 O marks and 139 X marks a block.
            if (rng.bounded(o ? 3 : 30) != 0) continue;
            board.setUserMark(c, o ? Mark::O : Mark::X);
            plain.set(c.catA, c.itemA, c.catB, c.itemB, o ? Mark::O : Mark::X);
        }
        // The marks all come from one solution, so here a contradiction is a failure, not a reason
        // to skip the round.
        QVERIFY(plain.close(AutoLevel::AcrossBlocks));
        for (int cell = 0; cell < g.cellCount(); ++cell) {
            const PairCell c = g.cellAt(cell);
            QCOMPARE(board.deduction().mark(cell), plain.at(c.catA, c.itemA, c.catB, c.itemB));
        }
    }
}

// The rules are sound: marks copied from one solution never conflict, and
// every automatic mark is true in that solution.
void TestMarks::marksFromASolutionHoldInIt() {
    QRandomGenerator rng(11);
    for (int round = 0; round < 200; ++round) {
        const int n = rng.bounded(2, 5), m = rng.bounded(1, 5);
        Solution truth(static_cast<size_t>(n));
        for (auto& perm : truth) {
            perm.resize(static_cast<size_t>(m));
            std::iota(perm.begin(), perm.end(), 0);
            std::shuffle(perm.begin(), perm.end(), rng);
        }
        const MarkBoard board = randomBoard(rng, n, m, AutoLevel::AcrossBlocks, &truth);
        QVERIFY(board.conflicts().isEmpty());
        const PairGrid& g = board.grid();
        for (int cell = 0; cell < g.cellCount(); ++cell) {
            const Mark shown = board.deduction().mark(cell);
            if (shown != Mark::Blank) QCOMPARE(shown == Mark::O, together(truth, g.cellAt(cell)));
        }
    }
}

// A conflict is never a false alarm: no solution agrees with those marks.
void TestMarks::conflictsMeanNoSolution() {
    QRandomGenerator rng(5);
    int conflicting = 0;
    for (int round = 0; round < 300; ++round) {
        // At most 3 categories of 3 items, since every solution is tried on each conflicting board
        // and their number grows with the factorial of m.
        const int n = rng.bounded(2, 4), m = rng.bounded(1, 4);
        const MarkBoard board = randomBoard(rng, n, m, AutoLevel(rng.bounded(3)), nullptr);
        if (board.conflicts().isEmpty()) continue;
        ++conflicting;
        const PairGrid& g = board.grid();
        for (const Solution& s : allSolutions(n, m)) {
            bool agrees = true;
            for (int cell = 0; cell < g.cellCount() && agrees; ++cell) {
                const Mark u = board.userMarks()[cell];
                // A blank agrees with any solution; an O needs the two items together and an X
                // needs them apart. The loop stops at the first mark that does not fit.
                agrees = u == Mark::Blank || (u == Mark::O) == together(s, g.cellAt(cell));
            }
            QVERIFY(!agrees);
        }
    }
    QVERIFY(conflicting > 50);
}

// The flagged cells are a sample, not the full list: the test looks at those named and says
// nothing of others. The words are compared with the first conflict reported, so its choice among
// several is fixed here too.
void TestMarks::conflicts_data() {
    QTest::addColumn<AutoLevel>("level");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("flagged"); // cells with the conflict flag, by their shown mark
    QTest::addColumn<QString>("words");   // the first conflict
    const auto none = AutoLevel::None, in = AutoLevel::InBlocks, across = AutoLevel::AcrossBlocks;
    QTest::newRow("two O in a row") << none << "Bob=Betty Bob=Jane"
                                    << "Bob=Betty Bob=Jane"
                                    << "Bob is with both Betty and Jane.";
    QTest::newRow("two O in a column") << none << "Bob=Betty Carl=Betty"
                                       << "Carl=Betty"
                                       << "Betty is with both Bob and Carl.";
    QTest::newRow("three O in a row") << none << "Bob=Betty Bob=Jane Bob=Ann"
                                      << "Bob=Ann"
                                      << "Bob is with Betty, Jane and Ann at once.";
    QTest::newRow("a row all X") << none << "Bob!Betty Bob!Jane Bob!Ann"
                                 << "Bob!Jane"
                                 << "Bob must be with someone in Girls, yet all of them are "
                                    "crossed out.";
    // At this level the third side is not worked out, yet the clash between the three user marks
    // must still be found.
    QTest::newRow("a triangle of user marks")
        << in << "Bob=Betty Betty=Blonde Bob!Blonde"
        << "Bob=Betty Betty=Blonde Bob!Blonde"
        << "Bob is with Betty and Betty is with Blonde, yet Bob is not with Blonde.";
    // Bob's two X leave Ann, so Bob=Ann is worked out and meets the user's Carl=Ann in the same
    // column; both cells are flagged though one is automatic.
    QTest::newRow("user O against an automatic one") << in << "Bob!Betty Bob!Jane Carl=Ann"
                                                     << "Bob=Ann Carl=Ann"
                                                     << "Ann is with both Bob and Carl.";
    // Bob=Betty crosses out Carl/Betty, while Carl=Blonde and Betty=Blonde would put Carl with
    // Betty. The automatic X stays and the three cells are flagged together.
    QTest::newRow("a user O against what follows across")
        << across << "Bob=Betty Betty=Blonde Carl=Blonde"
        << "Carl=Blonde Betty=Blonde Carl!Betty"
        << "Carl is with Blonde and Blonde is with Betty, yet Carl is not with Betty.";
    // Betty/Red holds no X here, as the rules are off. Betty's O on Blonde is enough to say that
    // she is not with Red, so Bob=Red clashes.
    QTest::newRow("O elsewhere in the line, no rules")
        << none << "Bob=Betty Betty=Blonde Bob=Red"
        << "Bob=Betty Betty=Blonde Bob=Red"
        << "Betty is with Bob and Bob is with Red, yet Betty is with Blonde.";
}

void TestMarks::conflicts() {
    QFETCH(AutoLevel, level);
    QFETCH(QString, marks);
    QFETCH(QString, flagged);
    QFETCH(QString, words);
    const MarkBoard board = makeBoard(marks, level);
    QVERIFY(!board.conflicts().isEmpty());
    QCOMPARE(board.conflicts().first(), words);
    checkShown(board, flagged);
    for (const Written& w : parse(board.categories(), flagged)) {
        QVERIFY(board.view(w.cell).conflict);
        QVERIFY(!board.view(w.cell).conflictText.isEmpty());
    }
    QVERIFY(!board.solved());
}

// The words start from the item whose line settled the cell. For Bob/Jane that is Bob's row, and
// for Carl/Betty it is Betty's column, so Betty is named first although the cell lists Carl first.
void TestMarks::reasons_data() {
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("reason");
    QTest::newRow("crossed out along the row") << "Bob=Betty"
                                               << "Bob!Jane"
                                               << "Bob is not with Jane: Bob is with Betty.";
    QTest::newRow("crossed out down the column") << "Bob=Betty"
                                                 << "Carl!Betty"
                                                 << "Betty is not with Carl: Betty is with Bob.";
    QTest::newRow("last in a row") << "Bob!Betty Bob!Jane"
                                   << "Bob=Ann"
                                   << "Bob is with Ann: Bob can be with no one else in Girls.";
    QTest::newRow("last in a column")
        << "Bob!Betty Carl!Betty"
        << "Dan=Betty"
        << "Betty is with Dan: Betty can be with no one else in Boys.";
    QTest::newRow("last across a trimmed name")
        << "Bob!Blonde Bob!Red"
        << "Bob=Dark"
        << "Bob is with Dark: Bob can be with no one else in Hair.";
    QTest::newRow("O and O") << "Bob=Betty Betty=Blonde"
                             << "Bob=Blonde"
                             << "Bob is with Blonde: Bob is with Betty, and Betty is with Blonde.";
    QTest::newRow("O and X") << "Bob=Betty Betty!Blonde"
                             << "Bob!Blonde"
                             << "Bob is not with Blonde: Bob is with Betty, and Betty is not with "
                                "Blonde.";
    QTest::newRow("X at the far end") << "Bob=Betty Bob!Blonde"
                                      << "Betty!Blonde"
                                      << "Betty is not with Blonde: Betty is with Bob, and Bob is "
                                         "not with Blonde.";
    QTest::newRow("a user mark has none") << "Bob=Betty"
                                          << "Bob=Betty"
                                          << "";
}

void TestMarks::reasons() {
    QFETCH(QString, marks);
    QFETCH(QString, cell);
    QFETCH(QString, reason);
    const MarkBoard board = makeBoard(marks, AutoLevel::AcrossBlocks);
    // The cell text also carries the mark expected there, and comparing it first keeps a wrong
    // mark from being reported as wrong words.
    const Written w = parse(board.categories(), cell).front();
    QCOMPARE(board.view(w.cell).mark, w.mark);
    QCOMPARE(board.view(w.cell).reason, reason);
}

// Spaces around a name go; an empty one is called by its place.
void TestMarks::namesAsShown() {
    // An item of two spaces is empty once trimmed and falls back to its place, counted from 1:
    // index 1 becomes "item 2". The unnamed second category becomes "category 2" in the same way.
    const Categories cats = {{" Girls ", {" Betty ", "  "}}, {"", {"x", "y"}}};
    QCOMPARE(itemName(cats, {0, 0}), QString("Betty"));
    QCOMPARE(itemName(cats, {0, 1}), QString("item 2 of Girls"));
    QCOMPARE(itemName(cats, {1, 1}), QString("y"));
    QCOMPARE(categoryName(cats, 1), QString("category 2"));
    MarkBoard board(cats);
    // No level is set, so the reason checked next rests on the board's starting level crossing out
    // the rest of an O's line.
    board.setUserMark({0, 0, 1, 0}, Mark::O);
    QCOMPARE(board.view({0, 1, 1, 0}).reason,
             QString("x is not with item 2 of Girls: x is with Betty."));
}

void TestMarks::solved_data() {
    QTest::addColumn<AutoLevel>("level");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<bool>("solved");
    // Each boy has a girl and a hair colour here, which leaves the block of girls against hair to
    // be worked out across.
    const QString twoBlocks = "Bob=Betty Carl=Jane Dan=Ann Bob=Red Carl=Blonde Dan=Dark";
    QTest::newRow("blank") << AutoLevel::InBlocks << "" << false;
    QTest::newRow("two blocks across") << AutoLevel::AcrossBlocks << twoBlocks << true;
    QTest::newRow("two blocks, third open") << AutoLevel::InBlocks << twoBlocks << false;
    QTest::newRow("from few marks")
        << AutoLevel::AcrossBlocks << "Bob=Betty Carl=Jane Bob=Red Carl=Blonde" << true;
    // The blocks have all their O marks with no X beside them, so solved must not wait for the
    // crossed-out cells.
    QTest::newRow("every O, no X, no rules")
        << AutoLevel::None << twoBlocks + " Betty=Red Jane=Blonde Ann=Dark" << true;
    // A cell holds one user mark, so Dan!Dark replaces the O put there earlier in the list, while
    // Dan=Ann and Ann=Dark still join Dan to Dark.
    QTest::newRow("every O but a conflict")
        << AutoLevel::None << twoBlocks + " Betty=Red Jane=Blonde Ann=Dark Dan!Dark" << false;
    // Each line has its one O, but Bob is with Betty and Red while Betty is with Blonde, so
    // counting the marks is not enough.
    QTest::newRow("a wrong third block")
        << AutoLevel::None << twoBlocks + " Betty=Blonde Jane=Red Ann=Dark" << false;
}

void TestMarks::solved() {
    QFETCH(AutoLevel, level);
    QFETCH(QString, marks);
    QFETCH(bool, solved);
    QCOMPARE(makeBoard(marks, level).solved(), solved);
}

// One item each: everything goes together, and an X is impossible.
void TestMarks::oneItemEach() {
    const Categories cats = {{"A", {"a"}}, {"B", {"b"}}, {"C", {"c"}}};
    // With one item a category, the single cell of each row is already its last open one, so the
    // rules fill the board from nothing.
    QVERIFY(makeBoard("", AutoLevel::InBlocks, cats).solved());
    QVERIFY(!makeBoard("", AutoLevel::None, cats).solved());
    // The X empties a's row, and the other two blocks still fill by themselves; c then joins a to
    // b, which makes the second conflict. The list is compared whole, so its order counts.
    const MarkBoard crossed = makeBoard("a!b", AutoLevel::InBlocks, cats);
    QCOMPARE(crossed.conflicts(),
             QStringList({"a must be with someone in B, yet all of them are crossed out.",
                          "a is with c and c is with b, yet a is not with b."}));
    checkShown(crossed, "a!b a=c b=c");
}

void TestMarks::cellsEitherWayRound() {
    MarkBoard board(people());
    const PairCell forward{0, 1, 2, 0}, backward{2, 0, 0, 1};
    QCOMPARE(normalised(backward), forward);
    board.setUserMark(backward, Mark::O);
    QCOMPARE(board.userMark(forward), Mark::O);
    QCOMPARE(board.view(backward).mark, Mark::O);
    // In turn: two items of one category, an item past the last of three, a category past the last
    // of three, and a category below 0. Such a cell has to be ignored when set and blank when
    // read.
    for (const PairCell& outside : {PairCell{0, 0, 0, 1}, PairCell{0, 3, 1, 0},
                                    PairCell{0, 0, 3, 0}, PairCell{-1, 0, 1, 0}}) {
        board.setUserMark(outside, Mark::X);
        QCOMPARE(board.userMark(outside), Mark::Blank);
    }
    QVERIFY(!board.isEmpty());
    board.clear();
    QVERIFY(board.isEmpty());
    QCOMPARE(board.view(forward).mark, Mark::Blank);
}

// One step works through earlier marks until one gives something new, and
// stops after it; steps in turn reach the same marks as one full run.
void TestMarks::stepByStep() {
    const MarkBoard full = makeBoard("Bob=Betty Betty=Blonde Carl!Red", AutoLevel::AcrossBlocks);
    Deduction d(full.grid());
    for (int cell = 0; cell < full.grid().cellCount(); ++cell)
        if (full.userMarks()[cell] != Mark::Blank) d.put(cell, full.userMarks()[cell]);
    const Progress first = propagate(d, AutoLevel::AcrossBlocks, Until::OneStep);
    // Bob=Betty crosses out its row and column, and nothing more yet.
    QCOMPARE(first.added.size(), size_t(4));
    // Bob=Blonde also follows from these marks, but by the rule across blocks, so it must not be
    // among the first four.
    for (int cell : first.added)
        QCOMPARE(d.derivation(cell).rule, Rule::CrossedOut);
    while (!propagate(d, AutoLevel::AcrossBlocks, Until::OneStep).added.empty()) {
    }
    for (int cell = 0; cell < full.grid().cellCount(); ++cell)
        QCOMPARE(d.mark(cell), full.deduction().mark(cell));
}
// Walks three steps, an O, an X and a rubbed-out X, back and forth. The shown mark and the user's
// mark are checked apart, because Bob/Jane still shows an X once the user's own is gone.
void TestMarks::undoRedo() {
    const Categories cats = people();
    MarkBoard board(cats);
    MarkHistory history;
    const PairCell bobBetty = parse(cats, "Bob=Betty").front().cell;
    const PairCell bobJane = parse(cats, "Bob=Jane").front().cell;
    QVERIFY(!history.canUndo() && !history.canRedo());
    history.setMark(board, bobBetty, Mark::O);
    history.setMark(board, bobBetty, Mark::O); // no change, no step
    history.setMark(board, bobJane, Mark::X);
    history.setMark(board, bobJane, Mark::Blank);
    QVERIFY(history.undo(board));
    QCOMPARE(board.userMark(bobJane), Mark::X);
    QVERIFY(history.undo(board));
    QCOMPARE(board.userMark(bobJane), Mark::Blank);
    QCOMPARE(board.view(bobJane).mark, Mark::X); // crossed out by Bob=Betty
    QVERIFY(history.redo(board));
    QCOMPARE(board.userMark(bobJane), Mark::X);
    // Clearing is one step, and undoing it brings every mark back.
    history.clearMarks(board);
    QVERIFY(board.isEmpty());
    QVERIFY(history.undo(board));
    QCOMPARE(board.userMark(bobBetty), Mark::O);
    QCOMPARE(board.userMark(bobJane), Mark::X);
    QVERIFY(history.canRedo());
    // A new action forgets what could be redone.
    history.setMark(board, bobJane, Mark::Blank);
    QVERIFY(!history.canRedo());
    QVERIFY(!history.redo(board));
    history.reset();
    QVERIFY(!history.canUndo());
}

// What each action leaves, as the user would see it: hint marks grey with
// their words, the user's own black.
void TestMarks::history_data() {
    // An action is "hint", a name and its marks, or "mark", "undo", "redo" or "clear". In the
    // outcome a mark followed by a name in brackets is a hint's, and one without is the user's
    // own.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("kept");
    // An all different clue's hint puts three marks: one step.
    const QString three = "hint three: Bob!Betty Carl!Betty Dan=Betty";
    QTest::newRow("a hint, undone at once") << QStringList{three, "undo"} << "";
    QTest::newRow("a hint, undone and redone")
        << QStringList{three, "undo", "redo"}
        << "Bob!Betty[three] Carl!Betty[three] Dan=Betty[three]";
    QTest::newRow("a user's mark before a hint stays")
        << QStringList{"mark Bob=Jane", three, "undo"} << "Bob=Jane";
    QTest::newRow("the user's X over a hint's O")
        << QStringList{"hint one: Bob=Betty", "mark Bob!Betty"} << "Bob!Betty";
    QTest::newRow("the user's X over a hint's O, undone")
        << QStringList{"hint one: Bob=Betty", "mark Bob!Betty", "undo"} << "Bob=Betty[one]";
    QTest::newRow("the user's X over a hint's O, undone and redone")
        << QStringList{"hint one: Bob=Betty", "mark Bob!Betty", "undo", "redo"} << "Bob!Betty";
    // The mark does not change, but the hint's words go, so this counts as a step and the row
    // after it can undo it.
    QTest::newRow("the user's O over a hint's O: now the user's")
        << QStringList{"hint one: Bob=Betty", "mark Bob=Betty"} << "Bob=Betty";
    QTest::newRow("the user's O over a hint's O, undone")
        << QStringList{"hint one: Bob=Betty", "mark Bob=Betty", "undo"} << "Bob=Betty[one]";
    QTest::newRow("a hint's O rubbed out, undone")
        << QStringList{"hint one: Bob=Betty", "mark Bob?Betty", "undo"} << "Bob=Betty[one]";
    QTest::newRow("a hint over the user's mark, undone")
        << QStringList{"mark Bob!Betty", "hint one: Bob=Betty", "undo"} << "Bob!Betty";
    // Undoing the second hint has to bring back the first one's words on Bob/Betty, not a blank
    // cell or bare mark, and take away Carl!Jane.
    QTest::newRow("a hint over a hint, undone")
        << QStringList{"hint one: Bob=Betty", "hint two: Bob=Betty Carl!Jane", "undo"}
        << "Bob=Betty[one]";
    QTest::newRow("hints cleared, undone")
        << QStringList{"hint one: Bob=Betty", "mark Carl=Jane", "clear", "undo"}
        << "Bob=Betty[one] Carl=Jane";
    QTest::newRow("two hints, the last undone")
        << QStringList{"hint one: Bob=Betty", "hint two: Carl=Jane", "undo"} << "Bob=Betty[one]";
    QTest::newRow("two hints, both undone, one redone")
        << QStringList{"hint one: Bob=Betty", "hint two: Carl=Jane", "undo", "undo", "redo"}
        << "Bob=Betty[one]";
}

void TestMarks::history() {
    QFETCH(QStringList, actions);
    QFETCH(QString, kept);
    MarkBoard board(people());
    MarkHistory history;
    play(board, history, actions);
    QCOMPARE(keptText(board), kept);
    // From the last step, undoing everything always ends blank, and redoing
    // it all comes back.
    while (history.redo(board)) {
    }
    // Some rows end with steps undone, so the last state is reached by redoing first; it can hold
    // more than the kept column.
    const QString top = keptText(board);
    while (history.undo(board)) {
    }
    QCOMPARE(keptText(board), QString());
    while (history.redo(board)) {
    }
    QCOMPARE(keptText(board), top);
}

void TestMarks::undoEverythingIsBlank() {
    QRandomGenerator rng(3);
    const Categories cats = people();
    MarkBoard board(cats);
    board.setLevel(AutoLevel::AcrossBlocks);
    MarkHistory history;
    const int cells = board.grid().cellCount();
    // Drawing a mark the cell already has makes no step, so the steps are counted on the way back,
    // not taken as 60.
    for (int k = 0; k < 60; ++k) {
        if (rng.bounded(10) == 0)
            history.clearMarks(board);
        else
            history.setMark(board, board.grid().cellAt(rng.bounded(cells)), Mark(rng.bounded(3)));
    }
    const std::vector<Mark> last = board.userMarks();
    int steps = 0;
    while (history.undo(board))
        ++steps;
    QVERIFY(board.isEmpty());
    while (history.redo(board))
        --steps;
    QCOMPARE(steps, 0);
    QVERIFY(board.userMarks() == last);
}

// A hint's step puts its marks with its words, leaves out what it would not
// change, and taken back restores the marks and the words there before.
void TestMarks::hintStepUndone() {
    const Categories cats = people();
    MarkBoard board(cats);
    const PairCell bobBetty = parse(cats, "Bob=Betty").front().cell;
    const PairCell bobJane = parse(cats, "Bob=Jane").front().cell;
    applyStep(board, setMarkStep(board, bobJane, Mark::X), false);
    QVERIFY(setMarkStep(board, bobJane, Mark::X).empty());
    const MarkStep step =
        hintStep(board, {{bobBetty, Mark::O}, {bobJane, Mark::X}}, QStringLiteral("Hint: why"));
    QCOMPARE(step.size(), size_t(2)); // Bob=Jane gains the words
    applyStep(board, step, false);
    // Words are kept by cell number, so the pair is first put in the grid's order and then turned
    // into its index.
    const int betty = board.grid().indexOf(normalised(bobBetty));
    const int jane = board.grid().indexOf(normalised(bobJane));
    QCOMPARE(board.userMark(bobBetty), Mark::O);
    QCOMPARE(board.notes()[betty], QStringLiteral("Hint: why"));
    QCOMPARE(board.notes()[jane], QStringLiteral("Hint: why"));
    applyStep(board, step, true);
    QCOMPARE(board.userMark(bobBetty), Mark::Blank);
    // The X was the user's before the hint, so it outlives the hint's step; the words on it do
    // not.
    QCOMPARE(board.userMark(bobJane), Mark::X);
    QVERIFY(board.notes()[betty].isEmpty() && board.notes()[jane].isEmpty());
    QVERIFY(clearStep(MarkBoard(cats)).empty());
}

// Marks against the clues' plain words are conflicts too, named by the
// clue; the grid's own conflict is named first.
void TestMarks::againstClues_data() {
    QTest::addColumn<AutoLevel>("level");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("cell");  // "Bob?Betty": the cell looked at
    QTest::addColumn<QString>("words"); // its conflict, or empty
    QTest::addColumn<QStringList>("conflicts");
    const QString bobBetty = "The X on Bob and Betty goes against clue 1: Bob = Betty";
    const auto none = AutoLevel::None, in = AutoLevel::InBlocks;
    QTest::newRow("the user's X on =") << none << "Bob!Betty"
                                       << "Bob?Betty" << bobBetty << QStringList{bobBetty};
    // The user did not touch Bob/Betty; Bob=Jane crosses it out, and the worked-out X is held
    // against the clue like a user's.
    QTest::newRow("a worked-out X on =") << in << "Bob=Jane"
                                         << "Bob?Betty" << bobBetty << QStringList{bobBetty};
    QTest::newRow("an O on !=") << none << "Carl=Red"
                                << "Carl?Red"
                                << "The O on Carl and Red goes against clue 2: Carl != Red"
                                << QStringList{
                                       "The O on Carl and Red goes against clue 2: Carl != Red"};
    QTest::newRow("agreeing") << in << "Bob=Betty Carl!Red"
                              << "Bob?Betty"
                              << "" << QStringList{};
    // The X on Bob/Betty is part of two conflicts. The cell gives the grid's, and the list has the
    // clue's after it.
    QTest::newRow("the grid's own conflict first")
        << in << "Bob!Betty Bob!Jane Bob!Ann"
        << "Bob?Betty"
        << "Bob must be with someone in Girls, yet all of them are crossed out."
        << QStringList{"Bob must be with someone in Girls, yet all of them are crossed out.",
                       bobBetty};
}

void TestMarks::againstClues() {
    QFETCH(AutoLevel, level);
    QFETCH(QString, marks);
    QFETCH(QString, cell);
    QFETCH(QString, words);
    QFETCH(QStringList, conflicts);
    MarkBoard board = makeBoard(QString(), level);
    // Clues go in before the marks, so the check has to be brought up to date by each mark that
    // follows.
    board.setClues(peopleClues());
    for (const Written& w : parse(board.categories(), marks))
        board.setUserMark(w.cell, w.mark);
    const CellView v = board.view(parse(board.categories(), cell).front().cell);
    QCOMPARE(v.conflict, !words.isEmpty());
    QCOMPARE(v.conflictText, words);
    QCOMPARE(board.conflicts(), conflicts);
    // Ending the check leaves the grid's own conflicts alone.
    board.setClues(Puzzle());
    QVERIFY(board.againstClues().empty());
    // Each row with conflicts has one from the clues, so the list shrinks by one: from 2 to 1
    // where the grid has its own, and from 1 to 0 elsewhere.
    QCOMPARE(board.conflicts().size(), conflicts.size() - (conflicts.isEmpty() ? 0 : 1));
}

// A filled grid that breaks a clue is not solved; clues of other categories
// check nothing.
void TestMarks::againstCluesOnlyForTheseCategories() {
    // Bob is with Jane, against clue 1, while Carl with Blonde agrees with clue 2; hence one entry
    // and no more.
    const QString filled = "Bob=Jane Carl=Betty Dan=Ann Bob=Red Carl=Blonde Dan=Dark";
    MarkBoard board = makeBoard(filled, AutoLevel::AcrossBlocks);
    QVERIFY(board.solved());
    board.setClues(peopleClues());
    QVERIFY(!board.solved());
    QCOMPARE(board.againstClues().list.size(), size_t(1));
    Puzzle other = peopleClues();
    other.categories[0].name = QStringLiteral("Men");
    board.setClues(other);
    QVERIFY(board.solved());
    other = peopleClues();
    other.categories[2].items[1] = QStringLiteral("Grey");
    board.setClues(other);
    QVERIFY(board.againstClues().empty());
}

// Every cell of the staircase in words, as a screen reader reads it. The
// grid: Boys then Hair across, Girls then Hair down.
void TestMarks::cellWords_data() {
    QTest::addColumn<AutoLevel>("level");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<bool>("clues");
    // Column 0 and row 0 are the headings. Columns 1 to 3 are Boys and 4 to 6 Hair; rows 1 to 3
    // are Girls and 4 to 6 Hair, so column 1, row 6 is Bob and Dark.
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("words");
    const auto none = AutoLevel::None, in = AutoLevel::InBlocks;
    QTest::newRow("blank") << none << "" << false << 1 << 1 << "Bob and Betty: blank";
    QTest::newRow("the user's O") << none << "Bob=Betty" << false << 1 << 1 << "Bob and Betty: O";
    QTest::newRow("the user's X") << none << "Dan!Ann" << false << 3 << 3 << "Dan and Ann: X";
    QTest::newRow("worked out") << in << "Bob=Betty" << false << 2 << 1
                                << "Carl and Betty: X, automatic. Betty is not with Carl: Betty "
                                   "is with Bob.";
    QTest::newRow("a lower block") << none << "Bob=Dark" << false << 1 << 6 << "Bob and Dark: O";
    QTest::newRow("the right block, its column first")
        << none << "Red!Jane" << false << 5 << 2 << "Red and Jane: X";
    QTest::newRow("against a clue")
        << none << "Bob!Betty" << true << 1 << 1
        << "Bob and Betty: X. Conflict: The X on Bob and Betty goes against clue 1: Bob = Betty";
    QTest::newRow("column heading") << none << "" << false << 2 << 0 << "Carl";
    QTest::newRow("row label") << none << "" << false << 0 << 5 << "Red";
    QTest::newRow("corner") << none << "" << false << 0 << 0 << "";
    // Column 4 and row 4 are both Blonde; Hair against itself has no cells, so there are no words.
    QTest::newRow("the rim") << none << "" << false << 4 << 4 << "";
}

void TestMarks::cellWords() {
    QFETCH(AutoLevel, level);
    QFETCH(QString, marks);
    QFETCH(bool, clues);
    QFETCH(int, col);
    QFETCH(int, row);
    MarkBoard board = makeBoard(marks, level);
    if (clues) board.setClues(peopleClues());
    const GridGeometry g(3, 3);
    QTEST(gridCellWords(board, g, col, row), "words");
    PairCell pair;
    // Headings, the corner and the rim have no pair behind them, and pairOfCell must say so by
    // returning false.
    QCOMPARE(pairOfCell(g, col, row, &pair), g.kind(col, row) == CellKind::Staircase);
}

QTEST_GUILESS_MAIN(TestMarks)
#include "tst_marks.moc"
