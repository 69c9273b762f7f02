// The two halves of a check for the five houses, a 6 x 8 and an 8 x 10
// puzzle: the proof (one solution, the second ruled out, every clue tried for
// redundancy) and the person's way (every step, in words); and the rating.

#include "PuzzleData.h"
#include "model/proof/Proof.h"
#include "model/way/PersonsWay.h"

#include <QtTest>

class BenchProof : public QObject {
    Q_OBJECT
private slots:
    void prove_data();
    void prove();
    void rules_data() { prove_data(); }
    void rules();
    void rate_data() { prove_data(); }
    void rate();
};

void BenchProof::prove_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("five houses") << "zebra.tnwp";
    QTest::newRow("6 x 8") << "grid-6x8.tnwp";
    QTest::newRow("8 x 10") << "grid-8x10.tnwp";
}

void BenchProof::prove() {
    QFETCH(QString, file);
    const PuzzleResult r = parsePuzzle(puzzleFile(file));
    QVERIFY2(r.ok(), qPrintable(r.error));
    Proof proof;
    QBENCHMARK {
        proof = ::prove(r.puzzle);
    }
    QCOMPARE(proof.verdict, Verdict::One);
    qInfo("%s: %d variables, %d clauses, %zu clues", qPrintable(file), proof.variables,
          proof.clauses, r.puzzle.clues.size());
}

void BenchProof::rules() {
    QFETCH(QString, file);
    const Puzzle puzzle = parsePuzzle(puzzleFile(file)).puzzle;
    PersonsWay way;
    QBENCHMARK {
        way = solveByRules(puzzle);
    }
    QVERIFY(!way.steps.empty()); // also no steps from a puzzle that failed to read
}

// What a generator asks of each candidate: the solutions counted, then the
// person's way for the rating.
void BenchProof::rate() {
    QFETCH(QString, file);
    const Puzzle puzzle = parsePuzzle(puzzleFile(file)).puzzle;
    PuzzleRating rating;
    QBENCHMARK {
        rating = ratePuzzle(puzzle);
    }
    QVERIFY(rating.rating != Rating::None);
}

QTEST_GUILESS_MAIN(BenchProof)
#include "bench_proof.moc"
