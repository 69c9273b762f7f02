// Order and distance clues in the person's way (OrderClues.cpp): one clue
// weighed against the places left for its two items, as the oracle reads it
// from whole assignments.

#include "PuzzleOracle.h"
#include "model/way/WayRules.h"

#include <QRandomGenerator>
#include <QtTest>

class TstOrderClues : public QObject {
    Q_OBJECT
private slots:
    void orderWeighedBothSides_data();
    void orderWeighedBothSides();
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
                    kept = Assignment(p, perm).holds(c);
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

QTEST_GUILESS_MAIN(TstOrderClues)
#include "tst_orderclues.moc"
