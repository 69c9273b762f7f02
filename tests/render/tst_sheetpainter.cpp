// The painter's sheets: marks as shapes over a traced copy, the same
// pixels at the grid's own size and straight strokes on paper.

#include "GlyphCheck.h"
#include "PuzzleData.h"
#include "TestCore.h"
#include "model/case/CaseText.h"
#include "model/layout/CaseGrid.h"
#include "model/proof/Proof.h"
#include "model/puzzle/PuzzleFile.h"
#include "render/SheetPainter.h"
#include "render/VectorGrid.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};

// The grid the window builds from these lines on a screen of `ppi` pixels
// per inch: 96 times its device pixels per pixel.
GridPicture built(const QStringList& lines, int n, int m, int ppi = 96) {
    const CaseGrid b = buildCaseGrid(lines, n, m, scaleDesign(DesignedGridSide, ppi),
                                     gridFontMeasure(ppi), qRound(MaxCellPixels * ppi / 96.0));
    GridPicture g;
    g.cats = b.cats;
    g.geometry = GridGeometry(n, m);
    g.sizes = b.sizes;
    g.pixelsPerInch = ppi;
    return g;
}

// Every kind of mark, spread over the staircase.
CellMark mixed(int col, int row) {
    switch ((col * 7 + row * 3) % 5) {
    case 1:
        return {Mark::X, CellMark::User};
    case 2:
        return {Mark::O, CellMark::User};
    case 3:
        return {Mark::X, CellMark::Automatic};
    case 4:
        return {Mark::O, CellMark::Conflict};
    default:
        return {};
    }
}

// The bitmap a printer gets: the gray frame, the grid's pixels from (2, 2).
QImage printedBitmap(const GridPicture& grid, const CellMarks& marks) {
    const int w = grid.width() + 2, h = grid.height() + 2;
    QImage bitmap(w, h, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter p(&bitmap);
    p.drawImage(2, 2, gridImage(grid, marks));
    p.fillRect(0, 0, 2, h, QColor(Qt::darkGray));
    p.fillRect(0, 0, w, 2, QColor(Qt::darkGray));
    return bitmap;
}

QImage markedCopy(const GridPicture& grid, const CellMarks& marks, double scale) {
    const VectorGrid blank = tracePrintCopy(grid);
    const QSize size = blank.size() * scale;
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::magenta);
    QPainter p(&drawn);
    drawMarkedCopy(p, blank, grid, marks, {0, 0, size.width(), size.height()});
    return drawn;
}
} // namespace

class TstSheetPainter : public QObject {
    Q_OBJECT
private slots:
    void marksAtGridSize_data();
    void marksAtGridSize();
    void straightOnPaper();
    void answerKey_data();
    void answerKey();
    void headingsClearOfLines_data();
    void headingsClearOfLines();
    void headingBetweenItsSides_data();
    void headingBetweenItsSides();
};

void TstSheetPainter::marksAtGridSize_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("ppi");
    QTest::newRow("sample") << Sample << 3 << 2 << 96;
    QTest::newRow("5 x 4") << caseLines(5, 4) << 5 << 4 << 96;
    QTest::newRow("7 x 6, font shrunk") << caseLines(7, 6) << 7 << 6 << 96;
    QTest::newRow("5 x 4, two device pixels a pixel") << caseLines(5, 4) << 5 << 4 << 192;
}

// Drawn at the bitmap's size, the traced blank copy and the marks as shapes
// are the printed bitmap, pixel for pixel, in every colour.
void TstSheetPainter::marksAtGridSize() {
    QFETCH(QStringList, lines);
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(int, ppi);
    const GridPicture grid = built(lines, n, m, ppi);
    const QImage want = printedBitmap(grid, mixed), drawn = markedCopy(grid, mixed, 1);
    QCOMPARE(drawn.size(), want.size());
    if (drawn != want) {
        drawn.save(QStringLiteral("marked-copy.actual.png"));
        QFAIL("the marked copy differs from the bitmap; see marked-copy.actual.png");
    }
}

// At 600 dpi, a pixel of the grid six and a quarter device pixels: an X's
// stroke edge moves a pixel or two from one row to the next, never a whole
// screen pixel's step at once.
void TstSheetPainter::straightOnPaper() {
    const GridPicture grid = built(Sample, 3, 2);
    const double scale = 600.0 / 96;
    const CellMarks crosses = [](int, int) { return CellMark{Mark::X, CellMark::User}; };
    const QImage drawn = markedCopy(grid, crosses, scale);
    const EdgeRect cell = grid.cell(1, 1);
    // The cell's inside on paper, clear of its sides.
    const int left = qCeil((cell.left + 2 + 3) * scale),
              right = qFloor((cell.right + 2 - 3) * scale);
    const int top = qCeil((cell.top + 2 + 3) * scale),
              mid = qFloor((cell.top + cell.bottom + 4) / 2.0 * scale) - 20;
    int rows = 0, worst = 0, last = -1;
    for (int y = top; y < mid; ++y) {
        int x = left;
        while (x < right && drawn.pixel(x, y) != qRgb(0, 0, 0))
            ++x;
        if (x == right) continue; // above the stroke's end
        if (last >= 0) worst = std::max(worst, std::abs(x - last));
        last = x;
        ++rows;
    }
    QVERIFY2(rows > 40, qPrintable(QString::number(rows)));
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a step of %1 device pixels").arg(worst)));
}

void TstSheetPainter::answerKey_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("inCorner");
    QTest::newRow("3 x 3: below the grid") << "unique" << false;
    QTest::newRow("6 x 8: in the empty corner") << "grid-6x8" << true;
    QTest::newRow("the five houses: below the grid") << "zebra" << false;
}

// The key for the grid the window builds from the file's lines: O where the
// table pairs two items, X elsewhere; the table outside every heading and
// staircase cell, in the corner or below, and the grid itself untouched.
void TstSheetPainter::answerKey() {
    QFETCH(QString, file);
    QFETCH(bool, inCorner);
    QFile f(qEnvironmentVariable("TARNWICK_TEST_DATA") + "/puzzles/" + file + ".tnwp");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const CleanCase clean = cleanCaseText(splitPuzzleText(text).caseText);
    const GridPicture grid = built(splitCaseLines(clean.text), clean.n, clean.m);
    const PuzzleResult parsed = parsePuzzle(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    const Proof proof = prove(parsed.puzzle);
    QCOMPARE(proof.verdict, Verdict::One);
    const AnswerKey key = makeAnswerKey(grid, parsed.puzzle.categories, proof.solutions[0]);
    const GridGeometry& g = grid.geometry;
    QCOMPARE(key.table.size(), size_t(g.items() + 1));
    // The table's row of each item, by its name.
    const auto rowOf = [&](const GridCellRef& ref) {
        const QString name = grid.cats[size_t(ref.category)].items[size_t(ref.item)].trimmed();
        for (size_t r = 1; r < key.table.size(); ++r)
            if (key.table[r].value(ref.category) == name) return int(r);
        return -1;
    };
    for (int row = 1; row <= g.last(); ++row)
        for (int col = 1; col <= g.last(); ++col) {
            if (g.kind(col, row) != CellKind::Staircase) continue;
            const GridGeometry::Pair at = g.at(col, row);
            const int a = rowOf(at.column), b = rowOf(at.row);
            QVERIFY(a > 0 && b > 0);
            QCOMPARE(key.marks(col, row).shown, a == b ? Mark::O : Mark::X);
        }
    QCOMPARE(inCorner, key.width == grid.width() && key.height == grid.height());
    const QImage page = answerKeyImage(key), plain = gridImage(grid, key.marks);
    QCOMPARE(page.size(), QSize(key.width, key.height));
    for (int row = 0; row <= g.last(); ++row)
        for (int col = 0; col <= g.last(); ++col) {
            const CellKind kind = g.kind(col, row);
            if (kind == CellKind::Rim || kind == CellKind::Outside) continue;
            const EdgeRect r = grid.cell(col, row);
            const QRect cell(r.left, r.top, r.right - r.left, r.bottom - r.top);
            QVERIFY2(page.copy(cell) == plain.copy(cell),
                     qPrintable(QStringLiteral("the table covers cell %1, %2").arg(col).arg(row)));
        }
    QVERIFY(page.copy(0, 0, grid.width(), grid.height()) != plain || !inCorner);
}

void TstSheetPainter::headingsClearOfLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("ppi");
    for (const int ppi : {96, 144, 192}) {
        const QByteArray at = QByteArray::number(ppi / 96.0) + " device pixels a pixel";
        QTest::newRow("the five houses, " + at) << categoryLines("zebra.tnwp") << 6 << 5 << ppi;
        QTest::newRow("7 x 6, " + at) << caseLines(7, 6) << 7 << 6 << ppi;
        // Wider than the "X"s the heading size is counted in.
        QTest::newRow("wide letters, " + at)
            << QStringList{"A: WWWWWW; Mo", "B: MWMWMW; x", "C: WMWMWM; y"} << 3 << 2 << ppi;
    }
}

// No pixel of a heading or a row label lies on a grid line or next to one,
// and none is covered: every glyph pixel shows in the finished grid.
void TstSheetPainter::headingsClearOfLines() {
    QFETCH(QStringList, lines);
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(int, ppi);
    const GridPicture grid = built(lines, n, m, ppi);
    const QSize size(grid.width(), grid.height());
    QVERIFY(!size.isEmpty());
    QImage bare(size, QImage::Format_RGB32);
    std::vector<CanvasText> texts;
    {
        Canvas canvas(ppi);
        canvas.setDevice(&bare);
        canvas.setTextSink(&texts);
        paintGrid(canvas, grid);
    }
    QVERIFY(size_t(texts.size()) >= size_t(2 * grid.geometry.last()));
    int inked = 0;
    const QString struck = struckGlyph(bare, texts, gridImage(grid), &inked);
    QVERIFY2(struck.isEmpty(),
             qPrintable(struck + QStringLiteral(" in a %1 px cell").arg(grid.sizes.cell)));
    QVERIFY(inked > 0);
}

void TstSheetPainter::headingBetweenItsSides_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("width");
    // The last column's right side stands two pixels in; the others' on
    // the cell's edge.
    for (const int width : {9, 10, 11, 12, 13}) {
        QTest::addRow("the last column, %d px", width) << 4 << width;
        QTest::addRow("a middle column, %d px", width) << 3 << width;
    }
}

// A heading too tall for its column at the smallest size that reads stands
// in the middle between the column's two sides, as far from one as from
// the other.
void TstSheetPainter::headingBetweenItsSides() {
    QFETCH(int, col);
    QFETCH(int, width);
    const GridGeometry g(3, 2);
    const EdgeRect cell{20, 0, 20 + width, 80};
    const QString text = QStringLiteral("Hdgjy");
    QImage bare(60, 90, QImage::Format_RGB32);
    bare.fill(Qt::white);
    std::vector<CanvasText> texts;
    {
        Canvas canvas(96);
        canvas.setDevice(&bare);
        canvas.setTextSink(&texts);
        GridPicture grid;
        canvas.setFont(grid.font());
        canvas.setBrush({QPalette::Button});
        drawGridCell(canvas, g, nullptr, col, 0, cell, text);
        canvas.flush();
    }
    QCOMPARE(int(texts.size()), 1);
    QImage glyphs(bare.size(), QImage::Format_RGB32);
    glyphs.fill(Qt::white);
    {
        QPainter p(&glyphs);
        CanvasText t = texts.front();
        t.back = Qt::transparent;
        t.ink = Qt::black;
        drawCanvasText(p, t);
    }
    // Across the middle of the heading: the sides' last and first pixels,
    // the glyphs' first and last.
    const int y = 40;
    int sideEnd = -1, sideStart = -1, inkFirst = -1, inkLast = -1;
    for (int x = 0; x < bare.width(); ++x) {
        const bool line =
            bare.pixel(x, y) == qRgb(0, 0, 0) || bare.pixel(x, y) == qRgb(192, 192, 192);
        if (line && x < cell.left + width / 2) sideEnd = x;
        if (line && sideStart < 0 && x > cell.left + width / 2) sideStart = x;
        for (int r = 0; r < bare.height(); ++r)
            if (glyphs.pixel(x, r) != qRgb(255, 255, 255)) {
                if (inkFirst < 0) inkFirst = x;
                inkLast = x;
                break;
            }
    }
    QVERIFY(sideEnd >= 0 && sideStart > sideEnd && inkFirst >= 0);
    QVERIFY2(inkLast - inkFirst + 1 > sideStart - sideEnd - 5, "the heading fits its column");
    const int before = inkFirst - sideEnd, after = sideStart - inkLast;
    QVERIFY2(
        qAbs(before - after) <= 1,
        qPrintable(
            QStringLiteral("%1 px from the left side, %2 from the right").arg(before).arg(after)));
}

QTEST_MAIN(TstSheetPainter)
#include "tst_sheetpainter.moc"
