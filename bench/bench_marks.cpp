// One user mark on a 10 x 10 board working out everything across blocks:
// the change and the full recompute it sets off, as one click costs; the
// same with a puzzle's clues to check the marks against.

#include "model/board/Marks.h"

#include <QTest>

namespace {
constexpr int N = 10, M = 10;

// Item i of the first category goes with item (i + c) % M of category c.
Mark truthOf(const PairCell& c) {
    return (c.itemA + c.catB - c.catA) % M == c.itemB % M ? Mark::O : Mark::X;
}
} // namespace

class BenchMarks : public QObject {
    Q_OBJECT
private slots:
    void oneMark_data();
    void oneMark();
    void everyCell_data();
    void everyCell();
    void settingClues();
};

void BenchMarks::oneMark_data() {
    QTest::addColumn<int>("given");  // O marks of the solution put first
    QTest::addColumn<bool>("clues"); // checked against a puzzle's
    QTest::newRow("blank board") << 0 << false;
    QTest::newRow("a third given") << 30 << false;
    QTest::newRow("all but one given") << (N - 1) * M - 1 << false;
    QTest::newRow("a third given, 900 clues") << 30 << true;
}

namespace {
// The first `given` of the solution's O marks in `os`, put on a board.
MarkBoard makeBoard(int given, std::vector<PairCell>& os) {
    Categories cats(N);
    for (int c = 0; c < N; ++c) {
        cats[c].name = QStringLiteral("Category %1").arg(c);
        for (int i = 0; i < M; ++i)
            cats[c].items.push_back(QStringLiteral(" Item %1").arg(i));
    }
    MarkBoard board(cats);
    board.setLevel(AutoLevel::AcrossBlocks);
    // The first category's blocks, row by row: enough to settle the rest.
    os.clear();
    for (int b = 1; b < N; ++b)
        for (int i = 0; i < M; ++i)
            os.push_back({0, i, b, (i + b) % M});
    for (int k = 0; k < given; ++k)
        board.setUserMark(os[k], Mark::O);
    return board;
}

// The board's categories with, for every item of every block's lower
// category, an "=" clue to its partner and a "!=" clue to the next item: 900
// clues the solution keeps.
Puzzle cluesOf(const MarkBoard& board) {
    Puzzle p;
    p.categories = board.categories();
    for (Category& c : p.categories)
        for (QString& item : c.items)
            item = item.trimmed();
    for (int a = 0; a < N; ++a)
        for (int b = a + 1; b < N; ++b)
            for (int i = 0; i < M; ++i) {
                const int j = (i + b - a) % M;
                Clue same, differ;
                same.kind = ClueKind::Same;
                same.items = {{a, i}, {b, j}};
                differ.kind = ClueKind::Differ;
                differ.items = {{a, i}, {b, (j + 1) % M}};
                p.clues.push_back(same);
                p.clues.push_back(differ);
            }
    return p;
}
} // namespace

void BenchMarks::oneMark() {
    QFETCH(int, given);
    QFETCH(bool, clues);
    std::vector<PairCell> os;
    MarkBoard board = makeBoard(given, os);
    if (clues) board.setClues(cluesOf(board));
    const PairCell click = os[given];
    QCOMPARE(truthOf(click), Mark::O);
    bool on = false;
    QBENCHMARK {
        on = !on;
        board.setUserMark(click, on ? Mark::O : Mark::Blank);
    }
    board.setUserMark(click, Mark::O);
    QVERIFY(board.conflicts().isEmpty());
    QCOMPARE(board.solved(), given == int(os.size()) - 1);
    if (!clues) return;
    // A wrong X against an "=" clue is caught.
    board.setUserMark(os[given + 1], Mark::X);
    QVERIFY(!board.againstClues().empty());
}

void BenchMarks::everyCell_data() {
    QTest::addColumn<bool>("words");
    QTest::newRow("as painted") << false;
    QTest::newRow("with the reasons") << true;
}

// Reading back every cell of the solved board, as a repaint does.
void BenchMarks::everyCell() {
    QFETCH(bool, words);
    std::vector<PairCell> os;
    const MarkBoard board = makeBoard(int(N - 1) * M, os);
    const PairGrid& g = board.grid();
    int shown = 0;
    QBENCHMARK {
        shown = 0;
        for (int cell = 0; cell < g.cellCount(); ++cell)
            shown += board.view(g.cellAt(cell), words).mark != Mark::Blank;
    }
    QCOMPARE(shown, g.cellCount());
}

// Giving the board a verdict's clues, as after each check.
void BenchMarks::settingClues() {
    std::vector<PairCell> os;
    MarkBoard board = makeBoard(30, os);
    const Puzzle clues = cluesOf(board);
    QBENCHMARK {
        board.setClues(clues);
    }
    QVERIFY(board.againstClues().empty());
}

QTEST_GUILESS_MAIN(BenchMarks)
#include "bench_marks.moc"
