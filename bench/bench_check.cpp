// The whole `tarnwick --check` process for the five houses, a 6 x 8 and an
// 8 x 10 puzzle: start, read, prove, the person's way, the report.

#include "PuzzleData.h"

#include "TestCore.h"

#include <QTest>

class BenchCheck : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
};

void BenchCheck::check_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("five houses") << "zebra.tnwp";
    QTest::newRow("6 x 8") << "grid-6x8.tnwp";
    QTest::newRow("8 x 10") << "grid-8x10.tnwp";
}

void BenchCheck::check() {
    QFETCH(QString, file);
    const QStringList args{"--check", puzzleDir() + QLatin1Char('/') + file};
    // Minutes, not one: the sanitizer build's person's way on 8 x 10 is slow.
    const int limitMs = 240000;
    QBENCHMARK {
        QCOMPARE(RunProcess(QStringLiteral(TARNWICK_BIN), args,
                            QProcessEnvironment::systemEnvironment(), QByteArray(), limitMs)
                     .status,
                 0);
    }
}

QTEST_GUILESS_MAIN(BenchCheck)
#include "bench_check.moc"
