// The proof: solution counts against brute force over every assignment, the
// five houses, conflicting and redundant clues.

#include "PuzzleOracle.h"
#include "model/proof/Proof.h"
#include "model/proof/PuzzleSat.h"
#include "model/way/PersonsWay.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <numeric>

Q_DECLARE_METATYPE(Verdict)

class TstProof : public QObject {
    Q_OBJECT
private slots:
    void fixtures_data();
    void fixtures();
    void fiveHouses();
    void againstBruteForce();
};

void TstProof::fixtures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QList<int>>("conflict");
    QTest::addColumn<QList<int>>("redundant");
    QTest::newRow("five houses") << "zebra.tnwp" << Verdict::One << QList<int>{} << QList<int>{};
    QTest::newRow("every kind") << "kinds.tnwp" << Verdict::One << QList<int>{}
                                << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("unique") << "unique.tnwp" << Verdict::One << QList<int>{} << QList<int>{3, 4};
    QTest::newRow("none") << "none.tnwp" << Verdict::None << QList<int>{0, 1} << QList<int>{};
    QTest::newRow("several") << "several.tnwp" << Verdict::Several << QList<int>{} << QList<int>{};
}

void TstProof::fixtures() {
    QFETCH(QString, file);
    QFETCH(Verdict, verdict);
    QFETCH(QList<int>, conflict);
    QFETCH(QList<int>, redundant);
    const Puzzle p = fixture(file);
    const Proof proof = prove(p);
    QCOMPARE(proof.verdict, verdict);
    QCOMPARE(QList<int>(proof.conflict.begin(), proof.conflict.end()), conflict);
    QCOMPARE(QList<int>(proof.redundant.begin(), proof.redundant.end()), redundant);
    if (p.categories.size() > 4) return; // too many assignments; the answer is checked below
    const std::vector<Solution> all = bruteForce(p, allBut(p, -1));
    QCOMPARE(proof.solutions.size(), std::min<size_t>(all.size(), 2));
    for (const Solution& s : proof.solutions)
        QVERIFY(std::find(all.begin(), all.end(), s) != all.end());
    if (proof.solutions.size() == 2) QVERIFY(proof.solutions[0] != proof.solutions[1]);
}

void TstProof::fiveHouses() {
    const Puzzle p = fixture(QStringLiteral("zebra.tnwp"));
    const Proof proof = prove(p);
    QCOMPARE(proof.verdict, Verdict::One);
    // House by house: colour, nation, pet, drink, smoke.
    const QStringList answer{
        "Yellow Norwegian Fox Water Kools", "Blue Ukrainian Horse Tea Chesterfield",
        "Red Englishman Snails Milk Old Gold", "Ivory Spaniard Dog Orange juice Lucky Strike",
        "Green Japanese Zebra Coffee Parliament"};
    for (int house = 0; house < 5; ++house) {
        QStringList row;
        for (int k = 1; k < 6; ++k)
            row << p.categories[k].items[proof.solutions[0][k][house]];
        QCOMPARE(row.join(' '), answer[house]);
    }
}

// Random puzzles up to 4 x 4, every clue kind: the verdict, the solutions,
// the conflict (no solution, yet one without any single clue of it) and the
// redundant clues, all checked by trying every assignment.
void TstProof::againstBruteForce() {
    QRandomGenerator rng(20240611);
    int verdicts[3] = {0, 0, 0};
    for (int round = 0; round < 400; ++round) {
        const Puzzle p = randomPuzzle(rng);
        const Proof proof = prove(p);
        const std::vector<Solution> all = bruteForce(p, allBut(p, -1));
        const QByteArray where = puzzleText(p).toUtf8();
        ++verdicts[int(proof.verdict)];
        // The rules are sound: they finish the grid only when it has one answer.
        const PersonsWay way = solveByRules(p);
        if (way.solved) QVERIFY2(proof.verdict == Verdict::One, where.constData());
        if (proof.verdict == Verdict::One) QVERIFY2(!way.contradiction, where.constData());
        QCOMPARE(int(proof.verdict), std::min<int>(int(all.size()), 2));
        // Solutions one after another, as the proof and the generator look
        // for the next: each one found ruled out, none twice, all of them
        // real, until they run out.
        PuzzleSat sat(p);
        std::vector<int> every(p.clues.size());
        std::iota(every.begin(), every.end(), 0);
        std::vector<Solution> seen;
        for (Solution s; int(seen.size()) < 8 && sat.solve(every, seen, &s, nullptr);) {
            QVERIFY2(std::find(seen.begin(), seen.end(), s) == seen.end(), where.constData());
            QVERIFY2(std::find(all.begin(), all.end(), s) != all.end(), where.constData());
            seen.push_back(s);
        }
        QCOMPARE(seen.size(), std::min<size_t>(all.size(), 8));
        for (const Solution& s : proof.solutions)
            QVERIFY2(std::find(all.begin(), all.end(), s) != all.end(), where.constData());
        if (proof.verdict == Verdict::None) {
            std::vector<bool> on(p.clues.size(), false);
            for (int c : proof.conflict)
                on[c] = true;
            QVERIFY2(bruteForce(p, on).empty(), where.constData());
            for (int c : proof.conflict) {
                on[c] = false;
                QVERIFY2(!bruteForce(p, on).empty(), where.constData());
                on[c] = true;
            }
        }
        if (proof.verdict == Verdict::One)
            for (int c = 0; c < int(p.clues.size()); ++c) {
                const bool redundant =
                    std::count(proof.redundant.begin(), proof.redundant.end(), c);
                QCOMPARE(bruteForce(p, allBut(p, c)).size() == 1, redundant);
            }
    }
    // The random puzzles reach every verdict.
    QVERIFY2(
        verdicts[0] > 20 && verdicts[1] > 20 && verdicts[2] > 20,
        qPrintable(QStringLiteral("%1 %2 %3").arg(verdicts[0]).arg(verdicts[1]).arg(verdicts[2])));
}

QTEST_GUILESS_MAIN(TstProof)
#include "tst_proof.moc"
