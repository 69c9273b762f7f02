// Big grids stay readable: on screen at any zoom, the text grows with the
// cells and no grid line strikes a heading or a row label; on paper such a
// grid takes the page's width, its labels fitted to their rows.

#include "GlyphCheck.h"
#include "PageCheck.h"
#include "PrintAnswer.h"
#include "PuzzleData.h"
#include "TestUtil.h"
#include "render/SheetPainter.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// The grid as the window shows it at the session's zoom: every cell, not
// only those in the viewport.
GridPicture zoomedPicture(const GridSession& s) {
    GridPicture grid = s.picture();
    grid.sizes = s.sizes();
    return grid;
}

// The grid painted without its texts, and the texts it would have drawn.
QImage bareGrid(const GridPicture& grid, std::vector<CanvasText>* texts) {
    QImage bare(grid.width(), grid.height(), QImage::Format_RGB32);
    Canvas canvas(grid.pixelsPerInch);
    canvas.setDevice(&bare);
    canvas.setTextSink(texts);
    paintGrid(canvas, grid);
    canvas.flush();
    return bare;
}

// The first glyph pixel of a text that a line strikes or touches, or that
// a later cell covers; empty when there is none.
QString struckIn(const GridPicture& grid, int* inked) {
    std::vector<CanvasText> texts;
    const QImage bare = bareGrid(grid, &texts);
    return struckGlyph(bare, texts, gridImage(grid), inked);
}

// The rows a row label's ink takes, the tallest of them.
int labelInkRows(const GridPicture& grid) {
    std::vector<CanvasText> texts;
    bareGrid(grid, &texts);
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
    void onPaper_data();
    void onPaper();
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

void TstReadable::onPaper_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<double>("points"); // the labels' size at least
    // 90 rows across the page leave room for labels of 6 pt, no more: 7 pt
    // would be cut. 130 rows, for labels smaller than a screen allows.
    QTest::newRow("10 x 10") << caseLines(10, 10) << 10 << 10 << 6.0;
    QTest::newRow("14 x 10") << caseLines(14, 10) << 14 << 10 << 4.0;
    QTest::newRow("the 8 x 10 fixture") << categoryLines("grid-8x10.tnwp") << 8 << 10 << 7.0;
}

// Print Grid into a PDF, one copy on A4: the copy spans the printable
// width, every row label is text at `points` or more, and the grid that
// went to the page has no glyph pixel struck, touched or covered.
void TstReadable::onPaper() {
    QFETCH(QStringList, lines);
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(double, points);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("grid.pdf");
    auto form = shownForm();
    setUp(*form, lines, n, m);
    DialogAnswerer answer([&](QWidget* w) { answerPrintToFile(w, pdf); });
    QTest::mouseClick(buttonNamed(*form, "PrintBtn"), Qt::LeftButton);
    QCOMPARE(answer.seen, 1);
    QVERIFY(QFile::exists(pdf));

    // The printable area at 300 dpi, and the copy's ink across it.
    QPrinter* printer = form->printing()->printer();
    const QRectF area = printer->pageLayout().paintRect(QPageLayout::Inch);
    const QImage page = rasterPage(pdf, 1, dir.filePath("page"), 300);
    QVERIFY(!page.isNull());
    int left = page.width(), right = -1;
    for (int y = 0; y < page.height(); y += 4)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200) left = std::min(left, x), right = std::max(right, x);
    const double across = (right - left + 1) / 300.0;
    QVERIFY2(across > 0.97 * std::min(area.width(), area.height()),
             qPrintable(QStringLiteral("%1 in of %2 in").arg(across).arg(area.width())));

    // Each row label's box as the PDF gives it, from its font's ascent to
    // its descent: 1.117 of the size in this font.
    const QString boxes = runTool("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<QRegularExpressionMatch> found;
    double first = 1e9;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch w = it.next();
        found << w;
        first = std::min(first, w.captured(1).toDouble());
    }
    int labels = 0;
    for (const QRegularExpressionMatch& w : found) {
        if (w.captured(1).toDouble() > first + 1) continue; // the row labels start the lines
        const double height = w.captured(4).toDouble() - w.captured(2).toDouble();
        QVERIFY2(
            height / 1.117 >= points - 0.05,
            qPrintable(QStringLiteral("\"%1\" at %2 pt").arg(w.captured(5)).arg(height / 1.117)));
        ++labels;
    }
    QCOMPARE(labels, (n - 1) * m);

    // The grid the page got, pixel for pixel at 300 dpi.
    const QRect device = printer->pageLayout().paintRectPixels(printer->resolution());
    const int side = printBoxes(0, device.width(), device.height(), true).front().side;
    const GridPicture paper = paperGrid(session(*form)->picture(), side, printer->resolution());
    QCOMPARE(paper.pixelsPerInch, PaperPixelsPerInch);
    int inked = 0;
    const QString struck = struckIn(paper, &inked);
    QVERIFY2(struck.isEmpty(), qPrintable(struck));
    QVERIFY(inked > 0);
}

QTEST_MAIN(TstReadable)
#include "tst_readable.moc"
