// Big grids stay readable: on screen at any zoom, the text grows with the
// cells and no grid line strikes a heading or a row label.

#include "GlyphCheck.h"
#include "PuzzleData.h"
#include "TestUtil.h"

namespace {
// The grid as the window shows it at the session's zoom: every cell, not
// only those in the viewport.
GridPicture zoomedPicture(const GridSession& s) {
    GridPicture grid = s.picture();
    grid.sizes = s.sizes();
    return grid;
}

// The first glyph pixel of a text that a line strikes or touches, or that
// a later cell covers; empty when there is none.
QString struckIn(const GridPicture& grid, int* inked) {
    QImage bare(grid.width(), grid.height(), QImage::Format_RGB32);
    std::vector<CanvasText> texts;
    {
        Canvas canvas(grid.pixelsPerInch);
        canvas.setDevice(&bare);
        canvas.setTextSink(&texts);
        paintGrid(canvas, grid);
    }
    return struckGlyph(bare, texts, gridImage(grid), inked);
}

// The rows a row label's ink takes, the tallest of them.
int labelInkRows(const GridPicture& grid) {
    QImage bare(grid.width(), grid.height(), QImage::Format_RGB32);
    std::vector<CanvasText> texts;
    {
        Canvas canvas(grid.pixelsPerInch);
        canvas.setDevice(&bare);
        canvas.setTextSink(&texts);
        paintGrid(canvas, grid);
    }
    int rows = 0;
    for (const CanvasText& t : texts)
        if (t.angle == 0 && !t.text.trimmed().isEmpty())
            rows = std::max(rows, QFontMetrics(t.font).tightBoundingRect(t.text).height());
    return rows;
}
} // namespace

class TstReadable : public QObject {
    Q_OBJECT
private slots:
    void init();
    void clearAtEveryZoom_data();
    void clearAtEveryZoom();
};

void TstReadable::init() {
    QDir(MarksController::folder()).removeRecursively();
}

void TstReadable::clearAtEveryZoom_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::newRow("10 x 10") << caseLines(10, 10) << 10 << 10;
    QTest::newRow("the 8 x 10 fixture") << categoryLines("grid-8x10.tnwp") << 8 << 10;
    QTest::newRow("the five houses") << categoryLines("zebra.tnwp") << 6 << 5;
    QTest::newRow("6 x 8") << caseLines(6, 8) << 6 << 8;
    QTest::newRow("7 x 6") << caseLines(7, 6) << 7 << 6;
    QTest::newRow("9 x 5") << caseLines(9, 5) << 9 << 5;
}

// At the designed size, zoomed in twice and eight times: the labels grow
// with the cells, and every glyph pixel of theirs shows, clear of the
// lines, in the whole grid and in what the viewport paints.
void TstReadable::clearAtEveryZoom() {
    QFETCH(QStringList, lines);
    QFETCH(int, n);
    QFETCH(int, m);
    auto form = shownForm();
    setUp(*form, lines, n, m);
    QVERIFY(session(*form)->hasGrid());
    int designedRows = 0;
    long long designedCell = 0;
    for (const int zoom : {0, 2, 8}) {
        form->caseController()->setZoomStep(zoom);
        const GridPicture grid = zoomedPicture(*session(*form));
        const QString at = QStringLiteral("zoom %1, %2 px cells").arg(zoom).arg(grid.sizes.cell);
        int inked = 0;
        const QString struck = struckIn(grid, &inked);
        QVERIFY2(struck.isEmpty(), qPrintable(at + ": " + struck));
        QVERIFY2(inked > 0, qPrintable(at));

        GridView* view = gridView(*form);
        std::vector<CanvasText> texts;
        view->canvas().setTextSink(&texts);
        view->invalidate();
        view->repaintNow();
        const QImage bare = view->image().copy();
        view->canvas().setTextSink(nullptr);
        view->invalidate();
        view->repaintNow();
        const QString shown = struckGlyph(bare, texts, view->image(), &inked);
        QVERIFY2(shown.isEmpty(), qPrintable(at + " in the viewport: " + shown));

        const int rows = labelInkRows(grid);
        if (zoom == 0) {
            designedRows = rows;
            designedCell = grid.sizes.cell;
            continue;
        }
        // The cells as much larger as the zoom, and the labels with them,
        // give or take a pixel's rounding.
        const double zoomed = 1 + zoom / 4.0, grown = double(grid.sizes.cell) / designedCell;
        QVERIFY2(grown >= zoomed * 0.9, qPrintable(at));
        QVERIFY2(rows >= designedRows * grown * 0.8 - 1,
                 qPrintable(QStringLiteral("%1: labels %2 rows high, %3 at the designed size")
                                .arg(at)
                                .arg(rows)
                                .arg(designedRows)));
    }
}

QTEST_MAIN(TstReadable)
#include "tst_readable.moc"
