// One full repaint of the grid's image, for the sample and for 10 x 10; and
// one click that marks a cell on 10 x 10, up to the repainted image.

#include "TestUtil.h"

class BenchDraw : public QObject {
    Q_OBJECT
private slots:
    void repaint_data();
    void repaint();
    void markClick();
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
    GridView* g = Grid(*form);
    QCOMPARE(g->colCount(), (N - 1) * M + 1);
    QBENCHMARK {
        g->invalidate();
        g->repaintNow();
    }
}

// With automatic marks across blocks, and the marks kept on disk, as in use.
void BenchDraw::markClick() {
    auto form = ShownForm();
    SetUp(*form, CaseLines(10, 10), 10, 10);
    AutoMarks(*form)->setCurrentIndex(2);
    emit AutoMarks(*form)->activated(2);
    for (int i = 1; i <= 9; ++i) // a board part solved: 9 O along the diagonal
        form->marks()->markCell(i, i, Mark::O);
    GridView* g = Grid(*form);
    const int H = g->colWidth(0), V = g->colWidth(1);
    const QPoint cell(H + 20 * V + V / 2, H + 30 * V + V / 2);
    QBENCHMARK {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell);
        g->repaintNow();
    }
}

QTEST_MAIN(BenchDraw)
#include "bench_draw.moc"
