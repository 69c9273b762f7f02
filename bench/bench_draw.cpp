// One full repaint of the grid's image, for the sample and for 10 x 10.

#include "TestUtil.h"

class BenchDraw : public QObject {
    Q_OBJECT
private slots:
    void repaint_data();
    void repaint();
};

void BenchDraw::repaint_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::newRow("sample 3 x 2") << QStringList{"Boys: Bob; John", "Girls: Betty; Jane",
                                                 "Hair: Blonde; Brunette"}
                                  << 3 << 2;
    QTest::newRow("10 x 10, 91 x 91 cells") << CaseLines(10, 10) << 10 << 10;
}

void BenchDraw::repaint() {
    QFETCH(QStringList, lines);
    QFETCH(int, N);
    QFETCH(int, M);
    auto form = ShownForm();
    SetUp(*form, lines, N, M);
    TStringGrid* g = form->StringGrid1;
    QCOMPARE(g->ColCount(), (N - 1) * M + 1);
    QBENCHMARK {
        g->Invalidate();
        g->Repaint();
    }
}

QTEST_MAIN(BenchDraw)
#include "bench_draw.moc"
