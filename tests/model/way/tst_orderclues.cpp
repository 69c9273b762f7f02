// Order and distance clues in the person's way (OrderClues.cpp): one clue
// weighed against the places left for its two items, and two sharing an
// item weighed together, as the oracle reads them from whole assignments.

#include "PuzzleOracle.h"
#include "model/way/PersonsWay.h"
#include "model/way/WayRules.h"

#include <QRandomGenerator>
#include <QtTest>

class TstOrderClues : public QObject {
    Q_OBJECT
private slots:
    void orderWeighedBothSides_data();
    void orderWeighedBothSides();
    void twoWeighedTogether_data();
    void twoWeighedTogether();
    void impliedDifference_data();
    void impliedDifference();
    void impliedDifferenceSpares();
};

void TstOrderClues::orderWeighedBothSides_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("numbers");
    for (const bool numbers : {false, true})
        for (const auto& [kind, name] :
             std::vector<std::pair<ClueKind, const char*>>{{ClueKind::Before, "<"},
                                                           {ClueKind::After, ">"},
                                                           {ClueKind::Plus, "+ n"},
                                                           {ClueKind::Minus, "- n"},
                                                           {ClueKind::NextTo, "next to"},
                                                           {ClueKind::Apart, "± n"}})
            for (int n = 1; n <= 3; ++n) {
                if (n > 1 && (kind < ClueKind::Plus || kind == ClueKind::NextTo)) continue;
                QTest::addRow("%s, n = %d%s", name, n, numbers ? ", values" : "")
                    << int(kind) << (numbers ? n * 10 : n) << numbers;
            }
}

// One order or distance clue weighed against random places left for A and
// for B: what is left for each is exactly where some place of the other
// keeps the clue, as the oracle reads it from whole assignments.
void TstOrderClues::orderWeighedBothSides() {
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(bool, numbers);
    const int M = 6;
    Puzzle p;
    p.categories = {{"Name", {}}, {"Place", {}}};
    const int values[] = {10, 20, 30, 50, 60, 70}; // a gap: 40 is no place
    for (int i = 0; i < M; ++i) {
        p.categories[0].items.push_back(QStringLiteral("n%1").arg(i));
        p.categories[1].items.push_back(numbers ? QString::number(values[i])
                                                : QStringLiteral("p%1").arg(i));
    }
    Clue c;
    c.kind = ClueKind(kind);
    c.items = {{0, 0}, {0, 1}};
    c.order = 1;
    c.n = n;
    c.text = clueText(p.categories, c);
    p.clues = {c};
    QRandomGenerator rng(uint(kind * 100 + n));
    const WayRules rules(p);
    for (int round = 0; round < 200; ++round) {
        WayState s = rules.start();
        bool open[2][M];
        for (int side = 0; side < 2; ++side)
            for (int a = 0; a < M; ++a) {
                open[side][a] = rng.bounded(3) != 0;
                if (!open[side][a]) rules.put(s, {0, side}, {1, a}, Mark::X, nullptr);
            }
        rules.weigh(s, 0, nullptr);
        for (int side = 0; side < 2; ++side)
            for (int a = 0; a < M; ++a) {
                bool kept = false; // some place of the other keeps the clue
                for (int b = 0; b < M && !kept; ++b) {
                    if (b == a || !open[1 - side][b] || !open[side][a]) continue;
                    Solution perm{{0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}};
                    perm[1][side] = a;
                    perm[1][1 - side] = b;
                    for (int row = 2, next = 0; row < M; ++row, ++next) {
                        while (next == a || next == b)
                            ++next;
                        perm[1][row] = next;
                    }
                    kept = SearchOracle(p).keeps(perm, c);
                }
                const Mark shown = rules.at(s, {0, side}, {1, a});
                QVERIFY2((shown != Mark::X) == kept,
                         qPrintable(QStringLiteral("%1: round %2, %3 at %4")
                                        .arg(c.text)
                                        .arg(round)
                                        .arg(side ? "B" : "A")
                                        .arg(a)));
            }
    }
}

// Two clues on one category, each "kind n: A, B" with A and B the names'
// numbers.
void TstOrderClues::twoWeighedTogether_data() {
    QTest::addColumn<QList<int>>("first"); // kind, n, A, B
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<bool>("numbers");
    const int before = int(ClueKind::Before), after = int(ClueKind::After),
              plus = int(ClueKind::Plus), minus = int(ClueKind::Minus),
              next = int(ClueKind::NextTo), apart = int(ClueKind::Apart);
    QTest::newRow("a chain of <") << QList<int>{before, 0, 0, 1} << QList<int>{before, 0, 1, 2}
                                  << false;
    QTest::newRow("< and next to")
        << QList<int>{before, 0, 0, 1} << QList<int>{next, 0, 1, 2} << false;
    QTest::newRow("next to, the shared one second")
        << QList<int>{next, 0, 0, 1} << QList<int>{next, 0, 2, 1} << false;
    QTest::newRow("- n and >") << QList<int>{minus, 1, 1, 0} << QList<int>{after, 0, 1, 2} << false;
    QTest::newRow("+ n and ± n, values")
        << QList<int>{plus, 10, 0, 1} << QList<int>{apart, 20, 2, 0} << true;
    QTest::newRow("± n and ± n, values")
        << QList<int>{apart, 10, 0, 1} << QList<int>{apart, 30, 1, 2} << true;
    QTest::newRow("two on the same two")
        << QList<int>{before, 0, 0, 1} << QList<int>{apart, 2, 1, 0} << false;
}

// Random places left for the names of two order clues that share one:
// after weighing them together, a place stays open for a name of theirs
// exactly where some assignment keeping both clues, each of their names on
// a place left for it, puts that name; the other names are not looked at.
void TstOrderClues::twoWeighedTogether() {
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(bool, numbers);
    const int M = 5;
    Puzzle p;
    p.categories = {{"Name", {}}, {"Place", {}}};
    const int values[] = {10, 20, 30, 50, 60}; // a gap: 40 is no place
    for (int i = 0; i < M; ++i) {
        p.categories[0].items.push_back(QStringLiteral("n%1").arg(i));
        p.categories[1].items.push_back(numbers ? QString::number(values[i])
                                                : QStringLiteral("p%1").arg(i));
    }
    for (const QList<int>& c : {first, second}) {
        Clue clue;
        clue.kind = ClueKind(c[0]);
        clue.n = c[1];
        clue.items = {{0, c[2]}, {0, c[3]}};
        clue.order = 1;
        clue.text = clueText(p.categories, clue);
        p.clues.push_back(clue);
    }
    const WayRules rules(p);
    QCOMPARE(rules.pairs().size(), size_t(1));
    SearchOracle oracle(p, allBut(p, -1)); // both clues
    const auto named = [&](int name) {
        return first.mid(2).contains(name) || second.mid(2).contains(name);
    };
    QRandomGenerator rng(uint(first[0] * 1000 + second[0] * 100 + first[1] + second[1]));
    int narrowed = 0;
    for (int round = 0; round < 200; ++round) {
        WayState s = rules.start();
        bool open[M][M];
        for (int name = 0; name < M; ++name)
            for (int a = 0; a < M; ++a) {
                open[name][a] = rng.bounded(4) != 0;
                if (!open[name][a]) rules.put(s, {0, name}, {1, a}, Mark::X, nullptr);
            }
        bool seen[M][M] = {};
        Solution perm{{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}};
        do {
            bool fits = true;
            for (int name = 0; name < M && fits; ++name)
                fits = !named(name) || open[name][perm[1][name]];
            if (fits && oracle.keepsAll(perm))
                for (int name = 0; name < M; ++name)
                    seen[name][perm[1][name]] = true;
        } while (std::next_permutation(perm[1].begin(), perm[1].end()));
        const bool put = rules.together(s, rules.pairs()[0], nullptr);
        bool changed = false;
        for (int name = 0; name < M; ++name)
            for (int a = 0; a < M; ++a) {
                const bool left = rules.at(s, {0, name}, {1, a}) != Mark::X;
                changed = changed || (open[name][a] && !left);
                // A name of neither clue is left as it was.
                QVERIFY2(left == (open[name][a] && (seen[name][a] || !named(name))),
                         qPrintable(QStringLiteral("%1 and %2, round %3: n%4 at %5")
                                        .arg(p.clues[0].text, p.clues[1].text)
                                        .arg(round)
                                        .arg(name)
                                        .arg(a)));
            }
        QCOMPARE(put, changed);
        narrowed += changed;
    }
    QVERIFY(narrowed > 20); // the places left met the clues often enough to mean something
}

void TstOrderClues::impliedDifference_data() {
    QTest::addColumn<QString>("clue");
    QTest::addColumn<QString>("said");
    const QString rose = ", so Rose is not with Evans Gambit",
                  evans = ", so Evans Gambit is not with Rose";
    QTest::newRow("<") << "Rose < Evans Gambit in Game"
                       << "it puts one before the other in Game" + rose;
    QTest::newRow(">") << "Rose > Evans Gambit in Game"
                       << "it puts one before the other in Game" + rose;
    QTest::newRow("+ n") << "Rose = Evans Gambit + 2 in Game"
                         << "it puts them 2 apart in Game" + rose;
    QTest::newRow("- n") << "Evans Gambit = Rose - 1 in Game"
                         << "it puts them 1 apart in Game" + evans;
    QTest::newRow("± n") << "Rose = Evans Gambit ± 3 in Game"
                         << "it puts them 3 apart in Game" + rose;
    QTest::newRow("next to") << "Evans Gambit next to Rose in Game"
                             << "it puts them next to each other in Game" + evans;
}

// An order, distance or next-to clue on two items of other categories than
// its own says they are different ones: the X between them, true in every
// assignment keeping the clue, and a fact from the clue, first of the way.
void TstOrderClues::impliedDifference() {
    QFETCH(QString, clue);
    QFETCH(QString, said);
    const PuzzleResult r =
        parsePuzzle("Player: Rose; Ned; Ida; Zoe\nOpening: Evans Gambit; French; Sicilian; "
                    "Caro-Kann\nGame: 1; 2; 3; 4\nClues:\n" +
                    clue + "\n");
    QVERIFY2(r.ok(), qPrintable(r.error));
    const Puzzle& p = r.puzzle;
    const ItemRef rose{0, 0}, evans{1, 0};
    for (const Solution& s : bruteForce(p, allBut(p, -1)))
        QVERIFY(s[1][0] != 0); // Rose never plays the Evans Gambit
    const WayRules rules(p);
    WayState s = rules.start();
    QVERIFY(rules.implied(s, 0, nullptr));
    QCOMPARE(rules.at(s, rose, evans), Mark::X);
    QVERIFY(!rules.implied(s, 0, nullptr)); // once
    // Weighed alone, the clue puts it too, and so does a supposition.
    WayState w = rules.start();
    rules.weigh(w, 0, nullptr);
    QCOMPARE(rules.at(w, rose, evans), Mark::X);
    const Reach reach = rules.reach(rules.start(), rules.cell({0, 1}, {2, 0}));
    QVERIFY(std::find(reach.marks.begin(), reach.marks.end(),
                      std::make_pair(rules.cell(rose, evans), Mark::X)) != reach.marks.end());
    const PersonsWay way = solveByRules(p);
    QVERIFY(!way.steps.empty());
    const Step& first = way.steps.front();
    QCOMPARE(first.technique, Technique::Facts);
    QCOMPARE(first.put, (std::vector<std::pair<int, Mark>>{{rules.cell(rose, evans), Mark::X}}));
    QCOMPARE(first.text, QStringLiteral("clue 1 (%1): %2").arg(p.clues[0].text, said));
}

// Where the clue's items may be one (a distance of 0), are of one category,
// or one is a place itself, it parts nothing by this rule.
void TstOrderClues::impliedDifferenceSpares() {
    const PuzzleResult r = parsePuzzle(
        "Player: Rose; Ned; Ida\nOpening: Evans Gambit; French; Sicilian\nAge: 10; 20; 30\n"
        "Clues:\nRose = Evans Gambit + 0 in Age\nRose < Ned in Age\nRose < 20 in Age\n");
    QVERIFY2(r.ok(), qPrintable(r.error));
    const WayRules rules(r.puzzle);
    for (int c = 0; c < 3; ++c) {
        WayState s = rules.start();
        QVERIFY2(!rules.implied(s, c, nullptr), qPrintable(r.puzzle.clues[c].text));
        QVERIFY(s.d.order().empty());
    }
}

QTEST_GUILESS_MAIN(TstOrderClues)
#include "tst_orderclues.moc"
