// The generator: each puzzle checked by a search of the tests' own (exactly
// one solution, and two without any one clue), rated as asked, worded as a
// person reads it, and the same from the same seed.

#include "GeneratedCheck.h"
#include "model/generate/ClueDraw.h"
#include "model/generate/SeededRandom.h"

#include <QtTest>
#include <algorithm>

Q_DECLARE_METATYPE(ClueKind)

namespace {

// Every assignment of a small case, for checking the search itself.
int countEvery(const Puzzle& p) {
    const int n = int(p.categories.size()), m = int(p.categories[0].items.size());
    std::vector<int> ident(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i)
        ident[size_t(i)] = i;
    SearchOracle::Perm perm(size_t(n), ident);
    int count = 0;
    // Odometer over the permutations of categories 1..n-1.
    for (;;) {
        Puzzle pinned = p;
        for (int k = 1; k < n; ++k)
            for (int r = 0; r < m; ++r) {
                Clue c;
                c.kind = ClueKind::Same;
                c.items = {{0, r}, {k, perm[size_t(k)][size_t(r)]}};
                pinned.clues.push_back(c);
            }
        count +=
            int(SearchOracle(pinned, std::vector<bool>(pinned.clues.size(), true)).find(1).size());
        int k = n - 1;
        while (k >= 1 && !std::next_permutation(perm[size_t(k)].begin(), perm[size_t(k)].end()))
            --k;
        if (k < 1) return count;
    }
}

} // namespace

class TstGenerate : public QObject {
    Q_OBJECT
private slots:
    void sameNumbersEverywhere();
    void searchAgainstEveryAssignment();
    void drawnCluesHold_data();
    void drawnCluesHold();
    void puzzles_data();
    void puzzles();
    void seedRepeats();
    void clueKinds_data();
    void clueKinds();
    void readsKinds();
    void noPuzzle();
};

// The random source is fixed by its seed, not by the library: the first
// numbers of SplitMix64 from 0 are published, and the ranges and shuffles
// are pinned here as they were first drawn.
void TstGenerate::sameNumbersEverywhere() {
    SeededRandom r(0);
    QCOMPARE(r.next(), 0xE220A8397B1DCDAFull);
    QCOMPARE(r.next(), 0x6E789E6AA1B965F4ull);
    QCOMPARE(r.next(), 0x06C45D188009454Full);
    SeededRandom s(42);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 700; ++i) {
        const int v = s.below(7);
        QVERIFY(v >= 0 && v < 7);
        ++seen[size_t(v)];
    }
    for (int count : seen)
        QVERIFY(count > 50); // each of the seven drawn, none starved
    SeededRandom t(7);
    std::vector<int> v{0, 1, 2, 3, 4, 5, 6, 7};
    t.shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    QVERIFY(v != sorted);
    SeededRandom u(7);
    std::vector<int> w{0, 1, 2, 3, 4, 5, 6, 7};
    u.shuffle(w);
    QCOMPARE(w, v);
    // As first drawn: a range or shuffle of the standard library would give
    // other numbers, and other ones again elsewhere.
    SeededRandom pinned(2026);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(pinned.below(10));
    QCOMPARE(draws, (std::vector<int>{1, 1, 4, 6, 1, 9, 6, 7}));
    SeededRandom shuffled(2026);
    std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    shuffled.shuffle(order);
    QCOMPARE(order, (std::vector<int>{5, 0, 9, 2, 4, 7, 3, 6, 8, 1}));
    SeededRandom x(3);
    QCOMPARE(x.weighted({0, 0, 5, 0}), 2);
    QCOMPARE(x.weighted({0, 0}), -1);
}

// The search the other tests trust, against every assignment on small
// cases with random clues of every kind.
void TstGenerate::searchAgainstEveryAssignment() {
    SeededRandom rng(11);
    for (int round = 0; round < 60; ++round) {
        static const int sizes[][2] = {{2, 4}, {3, 3}, {3, 4}, {4, 3}};
        const int n = sizes[round % 4][0], m = sizes[round % 4][1];
        Puzzle p{makeCase(n, m, Order(round % 3)), {}};
        const Solution answerRows = randomSolution(n, m, rng);
        // Clues true in one answer and some that need not be.
        for (int c = 0; c < 3; ++c) {
            Puzzle other{p.categories, {}};
            const Solution any = randomSolution(n, m, rng);
            const Answer a(other, c == 0 ? answerRows : any);
            Clue clue;
            if (drawClue(ClueKind(rng.below(12)), a, orderedCategory(p.categories), rng, &clue))
                p.clues.push_back(clue);
        }
        const int every = countEvery(p);
        const int found =
            int(SearchOracle(p, std::vector<bool>(p.clues.size(), true)).find(100000).size());
        QCOMPARE(found, every);
        // A clue denied: the others' solutions where it is false.
        if (p.clues.empty()) continue;
        std::vector<bool> others(p.clues.size(), true);
        others[0] = false;
        QCOMPARE(int(SearchOracle(p, others, 0).find(100000).size()),
                 int(SearchOracle(p, others).find(100000).size()) - every);
    }
}

void TstGenerate::drawnCluesHold_data() {
    QTest::addColumn<ClueKind>("kind");
    const char* names[] = {"=", "!=", "or", "all different", "pairs", "<",
                           ">", "+",  "-",  "next to",       "±",     "if"};
    for (int k = 0; k < 12; ++k)
        QTest::newRow(names[k]) << ClueKind(k);
}

// Every drawn clue holds in its answer (by the search, with the answer
// pinned), names no item twice, and reads as a person expects: order
// clues compare in the ordered category and name none of its items.
void TstGenerate::drawnCluesHold() {
    QFETCH(ClueKind, kind);
    SeededRandom rng(5);
    int drawn = 0;
    for (int round = 0; round < 40; ++round) {
        const Categories cats = makeCase(3 + round % 3, 4 + round % 3, Order(round % 3));
        const int n = int(cats.size()), m = int(cats[0].items.size());
        Puzzle p{cats, {}};
        const Solution s = randomSolution(n, m, rng);
        const Answer answer(p, s);
        const int ordered = orderedCategory(cats);
        QCOMPARE(ordered, n - 1);
        Clue c;
        if (!drawClue(kind, answer, ordered, rng, &c)) continue;
        ++drawn;
        c.text = clueText(cats, c);
        const QByteArray where = c.text.toUtf8();
        for (size_t x = 0; x < c.items.size(); ++x)
            for (size_t y = x + 1; y < c.items.size(); ++y)
                QVERIFY2(!sameItem(c.items[x], c.items[y]), where.constData());
        if (isOrder(kind)) {
            QCOMPARE(c.order, ordered);
            for (ItemRef r : c.items)
                QVERIFY2(r.cat != ordered, where.constData());
        }
        if (kind == ClueKind::Either) QCOMPARE(c.items[1].cat, c.items[2].cat);
        if (kind == ClueKind::AllDifferent) {
            QVERIFY2(c.items.size() >= 3, where.constData());
            for (size_t x = 0; x < c.items.size(); ++x)
                for (size_t y = x + 1; y < c.items.size(); ++y)
                    QVERIFY2(c.items[x].cat != c.items[y].cat, where.constData());
        }
        Puzzle pinned{cats, {c}};
        for (int k = 1; k < n; ++k)
            for (int r = 0; r < m; ++r) {
                Clue same;
                same.items = {{0, r}, {k, s[size_t(k)][size_t(r)]}};
                pinned.clues.push_back(same);
            }
        QVERIFY2(
            !SearchOracle(pinned, std::vector<bool>(pinned.clues.size(), true)).find(1).empty(),
            where.constData());
        QVERIFY(answer.holds(c));
    }
    QVERIFY(drawn >= 20);
}

void TstGenerate::puzzles_data() {
    puzzleColumns();
    // The grid in blocks alone finishes two categories; with more, it
    // leaves a block that only a clue not needed could fill.
    for (int m : {3, 4, 6})
        for (quint32 seed : {1u, 2u, 3u})
            puzzleRow(2, m, Rating::Easy, seed);
    for (Rating d : {Rating::Medium, Rating::Hard, Rating::VeryHard}) {
        for (int size : {3, 4})
            for (quint32 seed : {1u, 2u, 3u})
                puzzleRow(size, size, d, seed);
        for (quint32 seed : {1u, 2u})
            puzzleRow(5, 5, d, seed);
        // Some 6 x 6 puzzles take the search a minute; these, seconds.
        for (quint32 seed : {1u, 2u})
            puzzleRow(6, 6, d, seed);
    }
}

void TstGenerate::puzzles() {
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(int, order);
    QFETCH(Rating, difficulty);
    QFETCH(quint32, seed);
    checkGenerated(n, m, order, difficulty, seed);
}

// The same seed and case give the same puzzle; the seed a puzzle names
// gives it at the first try; other seeds give others.
void TstGenerate::seedRepeats() {
    const Categories cats = makeCase(4, 4);
    for (Rating d : {Rating::Medium, Rating::Hard, Rating::VeryHard}) {
        const Generated a = makePuzzle(cats, d, 9), b = makePuzzle(cats, d, 9);
        QVERIFY2(a.ok(), qPrintable(a.error));
        QCOMPARE(generatedText(b), generatedText(a));
        const Generated named = makePuzzle(cats, d, a.seed);
        QCOMPARE(named.attempts, 1);
        QCOMPARE(generatedText(named), generatedText(a));
        const Generated other = makePuzzle(cats, d, 10);
        QVERIFY(other.ok());
        QVERIFY(puzzleText(other.puzzle) != puzzleText(a.puzzle));
    }
    // The answer too follows the seed alone.
    SeededRandom r1(77), r2(77);
    QCOMPARE(randomSolution(5, 6, r1), randomSolution(5, 6, r2));
}

void TstGenerate::clueKinds_data() {
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<Rating>("difficulty");
    QTest::newRow("facts") << QStringLiteral("=,!=") << Rating::Medium;
    QTest::newRow("all different") << QStringLiteral("all-different,=") << Rating::Medium;
    QTest::newRow("order") << QStringLiteral("<,>,=") << Rating::Hard;
    QTest::newRow("distance") << QStringLiteral("+,-,+-,=") << Rating::Hard;
    QTest::newRow("next to") << QStringLiteral("next-to,!=") << Rating::Hard;
    QTest::newRow("or, pairs, if") << QStringLiteral("or,pairs,if,=") << Rating::VeryHard;
    QTest::newRow("order alone") << QStringLiteral("<,>") << Rating::Hard;
}

// --clues keeps to the kinds given, and still a puzzle of one solution.
void TstGenerate::clueKinds() {
    QFETCH(QString, kinds);
    QFETCH(Rating, difficulty);
    const ClueKindsRead read = readClueKinds(kinds);
    QVERIFY2(read.ok(), qPrintable(read.error));
    for (quint32 seed : {1u, 2u}) {
        const Generated g = makePuzzle(makeCase(4, 4), difficulty, seed, read.kinds);
        QVERIFY2(g.ok(), qPrintable(g.error));
        for (const Clue& c : g.puzzle.clues)
            QVERIFY2(std::find(read.kinds.begin(), read.kinds.end(), c.kind) != read.kinds.end(),
                     qPrintable(c.text));
        QCOMPARE(SearchOracle(g.puzzle, allBut(g.puzzle, -1)).find(2).size(), size_t(1));
    }
}

void TstGenerate::readsKinds() {
    const ClueKindsRead all = readClueKinds(clueKindNames().join(QLatin1Char(',')));
    QVERIFY(all.ok());
    QCOMPARE(all.kinds.size(), size_t(12));
    const ClueKindsRead spaced = readClueKinds(QStringLiteral(" = , +- ,=,±"));
    QVERIFY(spaced.ok());
    QCOMPARE(spaced.kinds, (std::vector<ClueKind>{ClueKind::Same, ClueKind::Apart}));
    for (const QString& bad : {QStringLiteral("=,~"), QStringLiteral(""), QStringLiteral("=,,<")}) {
        const ClueKindsRead r = readClueKinds(bad);
        QVERIFY2(!r.ok(), qPrintable(bad));
        QVERIFY(r.kinds.empty());
        QVERIFY(!r.error.contains(QLatin1Char('\n')));
    }
}

// Cases that make no puzzle, and a difficulty out of reach, say why.
void TstGenerate::noPuzzle() {
    QVERIFY(!generateProblem(makeCase(1, 4)).isEmpty());
    QVERIFY(!generateProblem(makeCase(3, 1)).isEmpty());
    QVERIFY(!generateProblem({}).isEmpty());
    QVERIFY(generateProblem(makeCase(2, 2)).isEmpty());
    QVERIFY(!makePuzzle(makeCase(1, 4), Rating::Medium, 1).ok());
    QVERIFY(!makePuzzle(makeCase(3, 1), Rating::Medium, 1).ok());
    // Two of two: one clue settles it, and the grid in blocks finishes it.
    GenerateRequest r;
    r.categories = makeCase(2, 2);
    r.difficulty = Rating::VeryHard;
    r.attempts = 200;
    const Generated g = generatePuzzle(r);
    QVERIFY(!g.ok());
    QVERIFY2(g.error.contains(QLatin1String("very hard")), qPrintable(g.error));
    QCOMPARE(g.attempts, 200);
    r.timeLimitMs = 0;
    r.attempts = 1000000;
    QVERIFY(!generatePuzzle(r).ok());
    const std::atomic<bool> cancel{true};
    r.timeLimitMs = 30000;
    r.cancel = &cancel;
    QCOMPARE(generatePuzzle(r).error, QStringLiteral("cancelled"));
    // Only a rating the person's way gives a puzzle of one solution is aimed at.
    r.cancel = nullptr;
    r.categories = makeCase(3, 3);
    for (Rating unaimed : {Rating::None, Rating::NeedsGuessing}) {
        r.difficulty = unaimed;
        const Generated none = generatePuzzle(r);
        QCOMPARE(none.attempts, 0);
        QVERIFY2(none.error.contains(ratingName(unaimed)), qPrintable(none.error));
    }
}

QTEST_GUILESS_MAIN(TstGenerate)
#include "tst_generate.moc"
