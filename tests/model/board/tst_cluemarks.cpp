// Marks against the clues: the words for the first clue a mark goes
// against, checked against every assignment.

#include "PuzzleOracle.h"
#include "model/board/ClueMarks.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <tuple>

// Puts marks on a puzzle's grid and checks which clue checkMarksAgainstClues names for them. Three
// tests share that call: a table of single marks with the exact words expected, random puzzles
// compared with a brute-force search, and marks whose count or grid does not fit the puzzle. In
// the table test, Qt Test first runs the _data slot and then the test once for each row, and the
// cell is found by its name before the mark is put. Declaring Mark as a metatype lets it be a
// column of that table.
Q_DECLARE_METATYPE(Mark)

class TstClueMarks : public QObject {
    Q_OBJECT
private slots:
    void marksAgainstClues_data();
    void marksAgainstClues();
    void marksAgainstCluesBruteForce();
    void marksOfAnotherGrid();
};

// One mark against a small case's clues: the words for the first it goes
// against, or nothing.
void TstClueMarks::marksAgainstClues_data() {
    QTest::addColumn<QString>("clues");
    // The text has to match cellNames exactly, so the items stand in the grid's order even where
    // the clue has them the other way round.
    QTest::addColumn<QString>("cell"); // "item/item"
    QTest::addColumn<Mark>("mark");
    QTest::addColumn<QString>("against");
    QTest::newRow("X on =") << "Ann = Dog"
                            << "Ann/Dog" << Mark::X
                            << "The X on Ann and Dog goes against clue 1: Ann = Dog";
    QTest::newRow("O on =") << "Ann = Dog"
                            << "Ann/Dog" << Mark::O << "";
    QTest::newRow("O on !=") << "Ann != Dog"
                             << "Ann/Dog" << Mark::O
                             << "The O on Ann and Dog goes against clue 1: Ann != Dog";
    QTest::newRow("X on !=") << "Ann != Dog"
                             << "Ann/Dog" << Mark::X << "";
    QTest::newRow("written the other way")
        << "Dog=Ann"
        << "Ann/Dog" << Mark::X << "The X on Ann and Dog goes against clue 1: Dog=Ann";
    QTest::newRow("a later block")
        << "Cat = 30"
        << "Cat/30" << Mark::X << "The X on Cat and 30 goes against clue 1: Cat = 30";
    // Only what the clue says of its own two items; the rest is working out.
    QTest::newRow("a cell the clue rules out by working") << "Ann = Dog"
                                                          << "Bob/Dog" << Mark::O << "";
    // Clues are counted, not lines: the comment between them takes no number, so the clue on the
    // third line is clue 2.
    QTest::newRow("numbered from 1")
        << "Bob = Cat\n# Ann's\nAnn = Dog"
        << "Ann/Dog" << Mark::X << "The X on Ann and Dog goes against clue 2: Ann = Dog";
    QTest::newRow("the first of two")
        << "Ann != Dog\nall different: Dog; Ann; 30"
        << "Ann/Dog" << Mark::O << "The O on Ann and Dog goes against clue 1: Ann != Dog";
    QTest::newRow("all different") << "all different: Ann; Dog; 30"
                                   << "Dog/30" << Mark::O
                                   << "The O on Dog and 30 goes against clue 1: all different: "
                                      "Ann; Dog; 30";
    QTest::newRow("all different, X") << "all different: Ann; Dog; 30"
                                      << "Ann/30" << Mark::X << "";
    // Ann cannot differ from herself, so the clue holds in no assignment and has nothing to say
    // about Ann and Dog.
    QTest::newRow("all different naming one twice") << "all different: Ann; Dog; Ann"
                                                    << "Ann/Dog" << Mark::O << "";
    // Ann, Bob and Cy take up all three pets, so Dog must go with one of them and the clue cannot
    // hold.
    QTest::newRow("all different past a category's items") << "all different: Ann; Bob; Cy; Dog"
                                                           << "Ann/Dog" << Mark::O << "";
}

void TstClueMarks::marksAgainstClues() {
    QFETCH(QString, clues);
    QFETCH(QString, cell);
    QFETCH(Mark, mark);
    QFETCH(QString, against);
    const PuzzleResult r = parsePuzzle(
        QStringLiteral("Name: Ann; Bob; Cy\nPet: Dog; Cat; Eel\nAge: 20; 30; 40\nClues:\n") +
        clues);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const Puzzle& p = r.puzzle;
    const PairGrid grid(3, 3);
    std::vector<Mark> marks(grid.cellCount(), Mark::Blank);
    int at = -1;
    for (int c = 0; c < grid.cellCount(); ++c)
        if (cellNames(p.categories, {grid.cellAt(c)}) == cell) at = c;
    // A name in the table that fits no cell stops here, before it is used as an index.
    QVERIFY(at >= 0);
    marks[at] = mark;
    const MarksAgainstClues found = checkMarksAgainstClues(p, grid, marks);
    QCOMPARE(found.empty(), against.isEmpty());
    for (int c = 0; c < grid.cellCount(); ++c)
        if (c != at) QCOMPARE(found.clueAt(c), -1);
    if (against.isEmpty()) {
        QCOMPARE(found.clueAt(at), -1);
        return;
    }
    QCOMPARE(found.list.front().cell, at);
    QCOMPARE(found.clueAt(at), found.list.front().clue);
    QCOMPARE(markAgainstClueText(p, grid, found.list.front()), against);
}

// Random puzzles and random marks: a mark is against a clue that says "=",
// "!=" or "all different" exactly when that clue alone, over every
// assignment, leaves the mark's cell only the other mark; a clue that
// cannot hold alone is against nothing.
void TstClueMarks::marksAgainstCluesBruteForce() {
    // The fixed seed draws the same puzzles on each run, so a failure can be repeated.
    QRandomGenerator rng(20261223);
    int seen = 0;
    for (int round = 0; round < 150; ++round) {
        const Puzzle p = randomPuzzle(rng);
        const int N = int(p.categories.size()), M = int(p.categories[0].items.size());
        const PairGrid grid(N, M);
        std::vector<Mark> marks(grid.cellCount());
        for (Mark& m : marks)
            m = Mark(rng.bounded(3));
        // No clue may narrow this list, as each clue is tried alone against it below.
        const std::vector<Solution> every = bruteForce(p, std::vector<bool>(p.clues.size(), false));
        std::vector<std::tuple<int, int, Mark>> expected;
        for (int c = 0; c < int(p.clues.size()); ++c) {
            const Clue& clue = p.clues[c];
            if (clue.kind != ClueKind::Same && clue.kind != ClueKind::Differ &&
                clue.kind != ClueKind::AllDifferent)
                continue;
            std::vector<const Solution*> holding;
            SearchOracle oracle(p);
            for (const Solution& s : every)
                if (oracle.keeps(s, clue)) holding.push_back(&s);
            // With nothing holding, the count and the size below would both be 0 and an O would
            // look forced.
            if (holding.empty()) continue;
            const std::vector<ItemRef>& r = clue.items;
            for (size_t x = 0; x < r.size(); ++x)
                for (size_t y = x + 1; y < r.size(); ++y) {
                    if (r[x].cat == r[y].cat) continue;
                    const int cell = grid.indexOf(r[x], r[y]);
                    // Its kind is left unset, and the counts below rest on the default meaning
                    // that the two go together.
                    Clue together;
                    together.items = {r[x], r[y]};
                    const auto with = std::count_if(holding.begin(), holding.end(), [&](auto s) {
                        return oracle.keeps(*s, together);
                    });
                    // If 12 assignments hold, a count of 12 forces an O, 0 forces an X, and 5
                    // leaves the cell open.
                    const Mark forced = with == qsizetype(holding.size()) ? Mark::O
                                        : with == 0                       ? Mark::X
                                                                          : Mark::Blank;
                    if (forced != Mark::Blank && marks[cell] != Mark::Blank &&
                        marks[cell] != forced)
                        expected.emplace_back(cell, c, marks[cell]);
                }
        }
        // Gathered clue by clue, the entries are sorted by cell and then clue, the order the list
        // must have; a pair met twice in one clue counts once.
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        const MarksAgainstClues found = checkMarksAgainstClues(p, grid, marks);
        std::vector<std::tuple<int, int, Mark>> got;
        for (const MarkAgainstClue& a : found.list)
            got.emplace_back(a.cell, a.clue, a.mark);
        const QByteArray where = puzzleText(p).toUtf8();
        // Order is checked apart from content, so a list that is merely out of order fails here.
        QVERIFY2(std::is_sorted(got.begin(), got.end()), where.constData());
        QVERIFY2(got == expected, where.constData());
        for (int cell = 0; cell < grid.cellCount(); ++cell) {
            // As expected is sorted, the first entry found for a cell has its lowest clue number.
            const auto first = std::find_if(expected.begin(), expected.end(),
                                            [&](const auto& e) { return std::get<0>(e) == cell; });
            QCOMPARE(found.clueAt(cell), first == expected.end() ? -1 : std::get<1>(*first));
        }
        seen += int(got.size());
    }
    QVERIFY(seen > 50); // the marks met the clues often enough to mean something
}

// Marks for a grid of another size than the puzzle's are against nothing.
void TstClueMarks::marksOfAnotherGrid() {
    const Puzzle p = fixture(QStringLiteral("unique.tnwp"));
    // The small grid has a full set of marks of its own, and the right grid then gets 4 marks
    // instead of 27; the last check shows that fitting marks do go against a clue.
    const PairGrid small(3, 2), right(3, 3);
    QVERIFY(
        checkMarksAgainstClues(p, small, std::vector<Mark>(small.cellCount(), Mark::X)).empty());
    QVERIFY(checkMarksAgainstClues(p, right, std::vector<Mark>(4, Mark::X)).empty());
    QVERIFY(
        !checkMarksAgainstClues(p, right, std::vector<Mark>(right.cellCount(), Mark::X)).empty());
}

QTEST_GUILESS_MAIN(TstClueMarks)
#include "tst_cluemarks.moc"
