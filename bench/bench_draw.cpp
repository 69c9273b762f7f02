// One full repaint of the grid's image, for the sample and for 10 x 10; and
// one click that marks a cell on 10 x 10 and on 16 x 16, up to the paint.

#include "TestUtil.h"

class BenchDraw : public QObject {
    Q_OBJECT
private slots:
    void repaint_data();
    void repaint();
    void markClick_data();
    void markClick();
};

void BenchDraw::repaint_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::newRow("sample 3 x 2") << QStringList{"Boys: Bob; John", "Girls: Betty; Jane",
                                                 "Hair: Blonde; Brunette"}
                                  << 3 << 2;
    QTest::newRow("10 x 10, 91 x 91 cells") << caseLines(10, 10) << 10 << 10;
}

void BenchDraw::repaint() {
    QFETCH(QStringList, lines);
    QFETCH(int, N);
    QFETCH(int, M);
    auto form = shownForm();
    setUp(*form, lines, N, M);
    GridView* g = gridView(*form);
    QCOMPARE(g->colCount(), (N - 1) * M + 1);
    QBENCHMARK {
        g->invalidate();
        g->repaintNow();
    }
}

// With automatic marks across blocks, and the marks kept on disk, as in use:
// the click, the marks that follow, and the paint that shows them.
void BenchDraw::markClick_data() {
    QTest::addColumn<int>("N");
    QTest::newRow("10 x 10, 91 x 91 cells") << 10;
    QTest::newRow("16 x 16, 241 x 241 cells") << 16;
}

void BenchDraw::markClick() {
    QFETCH(int, N);
    auto form = shownForm();
    setUp(*form, caseLines(N, N), N, N);
    autoMarks(*form)->setCurrentIndex(2);
    emit autoMarks(*form)->activated(2);
    for (int i = 1; i < N; ++i) // a board part solved: O along the diagonal
        form->marks()->markCell(i, i, Mark::O);
    GridView* g = gridView(*form);
    QCoreApplication::processEvents();
    const QPoint cell = g->cellRect(20, 30).center();
    QVERIFY(!cell.isNull());
    QBENCHMARK {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell);
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(BenchDraw)
#include "bench_draw.moc"
