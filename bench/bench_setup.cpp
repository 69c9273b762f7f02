// "Setup Grid" followed by the grid's full repaint.

#include "TestUtil.h"

class BenchSetup : public QObject {
    Q_OBJECT
private slots:
    void setupGrid_data();
    void setupGrid();
};

void BenchSetup::setupGrid_data() {
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::newRow("3 x 2") << 3 << 2;
    QTest::newRow("5 x 5") << 5 << 5;
    QTest::newRow("10 x 10") << 10 << 10;
    QTest::newRow("20 x 10") << 20 << 10;
}

// The form is shown and the case entered before timing starts. Every pass clicks on the same form,
// so later passes set up a grid that is already there.
void BenchSetup::setupGrid() {
    QFETCH(int, N);
    QFETCH(int, M);
    const QStringList lines = caseLines(N, M);
    auto form = shownForm();
    setCase(*form, lines, N, M);
    QBENCHMARK {
        buttonNamed(*form, "SetupBtn1")->click();
        gridView(*form)->repaintNow();
    }
    // For 20 x 10 this is 19 * 10 + 1 = 191 columns.
    QCOMPARE(gridView(*form)->colCount(), (N - 1) * M + 1);
}

QTEST_MAIN(BenchSetup)
#include "bench_setup.moc"
