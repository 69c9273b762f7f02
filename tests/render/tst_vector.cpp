// The grid as merged rectangles and texts: drawn at the grid's size it is
// the picture it was traced from, pixel for pixel.

#include "TestUtil.h"
#include "model/layout/CaseGrid.h"
#include "render/VectorGrid.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>

namespace {
// As the window builds it: no cell too small for its label.
GridPicture built(const QStringList& lines, int n, int m) {
    const CaseGrid built = buildCaseGrid(lines, n, m, scaleDesign(DesignedGridSide, 96),
                                         gridFontMeasure(96), MaxCellPixels, legibleCell(96));
    GridPicture grid;
    grid.cats = built.cats;
    grid.geometry = GridGeometry(n, m);
    grid.sizes = built.sizes;
    return grid;
}

QImage rasterised(const VectorGrid& v) {
    QImage image(v.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta); // shows any pixel the shapes leave out
    QPainter p(&image);
    v.draw(p);
    return image;
}

// Where two images differ first, for the failure message.
QString firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 vs %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 0, 16)
                    .arg(b.pixel(x, y), 0, 16);
    return {};
}

// The printed copy the bitmap route makes.
QImage printBitmap(const QImage& grid) {
    QImage bitmap(grid.width() + 2, grid.height() + 2, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    Canvas canvas;
    canvas.setDevice(&bitmap);
    canvas.setPen({2, canvas.pen().color});
    canvas.drawImage({2, 2, grid.width() + 2, grid.height() + 2}, grid,
                     {0, 0, grid.width(), grid.height()});
    drawPrintFrame(canvas, bitmap.width(), bitmap.height());
    canvas.flush();
    return bitmap;
}
} // namespace

class TstVector : public QObject {
    Q_OBJECT
private slots:
    void samePicture_data();
    void samePicture();
    void coveredText_data();
    void coveredText();
    void marks_data();
    void marks();
    void layersPaintExactly_data();
    void layersPaintExactly();
};

void TstVector::samePicture_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::newRow("sample") << QStringList{"Boys: Bob; John", "Girls: Betty; Jane",
                                           "Hair: Blonde; Brunette"}
                            << 3 << 2;
    QTest::newRow("N = 4, M = 3") << caseLines(4, 3) << 4 << 3;
    QTest::newRow("M = 1") << caseLines(3, 1) << 3 << 1;
    QTest::newRow("N = 2") << caseLines(2, 4) << 2 << 4;
    QTest::newRow("font shrinks") << caseLines(6, 8) << 6 << 8;
    QTest::newRow("10 x 10") << caseLines(10, 10) << 10 << 10;
    QTest::newRow("long items") << QStringList{"A: a very long item name indeed; b",
                                               "B: another quite long item; c"}
                                << 2 << 2;
}

// The grid and its printed copy, each against the bitmap it replaces; and
// far fewer rectangles than the cells' fills and sides.
void TstVector::samePicture() {
    QFETCH(QStringList, lines);
    QFETCH(int, n);
    QFETCH(int, m);
    const GridPicture grid = built(lines, n, m);
    const QImage image = gridImage(grid);
    const VectorGrid vectors = traceGrid(grid);
    QCOMPARE(vectors.size(), image.size());
    const QImage drawn = rasterised(vectors);
    QVERIFY2(drawn == image, qPrintable(firstDifference(drawn, image)));
    // And the window's grid after "Setup Grid" on a 96 dpi screen.
    if (screenPixelsPerInch() == 96 && screenPixelRatio() == 1.0) {
        auto form = shownForm();
        setUp(*form, lines, n, m);
        GridView* g = gridView(*form);
        const QImage shown = g->shownImage().copy(0, 0, g->gridWidth(), g->gridHeight());
        // A grid larger than its room shows its first cells and scrolls.
        const QImage first = drawn.copy(0, 0, shown.width(), shown.height());
        QVERIFY2(first == shown, qPrintable(firstDifference(first, shown)));
    }

    const VectorGrid copy = tracePrintCopy(grid);
    const QImage bitmap = printBitmap(image), copyDrawn = rasterised(copy);
    QVERIFY2(copyDrawn == bitmap, qPrintable(firstDifference(copyDrawn, bitmap)));

    const long long cells = (grid.geometry.last() + 1) * (grid.geometry.last() + 1);
    qDebug("%d rectangles for %lld cells, %d over texts", vectors.rectCount(), cells,
           vectors.coverCount());
    // The texts are text, in place: at most a side line or two crosses a
    // text's box when the cells are small; no glyph comes back as pixels.
    QVERIFY(vectors.coverCount() <= 2 * vectors.textCount());
    QCOMPARE(copy.coverCount(), vectors.coverCount());
    QVERIFY2(vectors.rectCount() < cells / 2 + 50,
             qPrintable(QString::number(vectors.rectCount())));
    QCOMPARE(vectors.textCount(), int(2 * grid.geometry.last()));
}

// A text that a later fill half covers, one the picture's edge cuts, and
// one a clip cuts: the fill comes back over the text, traced from the
// pixels or recorded as shapes.
void TstVector::coveredText_data() {
    QTest::addColumn<bool>("recorded");
    QTest::newRow("traced") << false;
    QTest::newRow("recorded") << true;
}

void TstVector::coveredText() {
    QFETCH(bool, recorded);
    const QRect clip(0, 0, 80, 44);
    const auto draw = [](Canvas& canvas) {
        canvas.setBrush({Qt::lightGray});
        CanvasFont font = canvas.font();
        font.size = 20;
        font.color = Qt::red;
        canvas.setFont(font);
        canvas.drawText(4, 4, QStringLiteral("Covered"));
        canvas.drawText(60, 30, QStringLiteral("Cut off at the edge"));
        canvas.setBrush({Qt::blue});
        canvas.fillRect({20, 0, 30, 40});
        font.size = 8;
        canvas.setFont(font);
        canvas.drawText(34, 36, QStringLiteral("clipped"));
        canvas.moveTo(0, 20);
        canvas.lineTo(80, 20);
    };
    const auto paint = [&](QPainter& p, std::vector<CanvasText>* texts) {
        Canvas canvas;
        canvas.setPainter(&p);
        canvas.setTextSink(texts);
        canvas.setBrush({Qt::white});
        canvas.fillRect({0, 0, 80, 50});
        p.setClipRect(clip);
        draw(canvas);
        canvas.setPainter(nullptr);
    };
    QImage expected(80, 50, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter p(&expected);
        paint(p, nullptr);
    }
    CanvasShapes shapes;
    {
        Canvas canvas;
        canvas.setRecording(&shapes);
        canvas.setBrush({Qt::white});
        canvas.fillRect({0, 0, 80, 50});
        shapes.clip = clip;
        draw(canvas);
    }
    QVERIFY(shapes.complete);
    const VectorGrid v =
        recorded ? VectorGrid(expected.size(), shapes) : VectorGrid(expected.size(), paint);
    QCOMPARE(v.textCount(), 3);
    const QImage drawn = rasterised(v);
    QVERIFY2(drawn == expected, qPrintable(firstDifference(drawn, expected)));
    // Drawn larger, the covering fill still shows over the text.
    QImage big(240, 150, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        QPainter p(&big);
        v.drawInto(p, {0, 0, 240, 150});
    }
    for (int y = 0; y < 120; y += 7)
        QCOMPARE(big.pixel(75, y), qRgb(0, 0, 255));
    QCOMPARE(big.pixel(239, 140), expected.pixel(79, 46));
}

void TstVector::marks_data() {
    QTest::addColumn<bool>("any");
    QTest::newRow("X and O in three tones") << true;
    QTest::newRow("all blank") << false;
}

// Marks no shape keeps send the grid back to its pixels; blank marks keep
// it recorded. Either way the grid and its copy are the picture.
void TstVector::marks() {
    QFETCH(bool, any);
    const GridPicture grid = built(caseLines(4, 3), 4, 3);
    const CellMarks marks = [any](int col, int row) {
        if (!any || (col + row) % 3 == 2) return CellMark{};
        return CellMark{(col + row) % 3 ? Mark::O : Mark::X, CellMark::Whose((col * row) % 3)};
    };
    const QImage image = gridImage(grid, marks);
    QVERIFY(any == (image != gridImage(grid)));
    const QImage drawn = rasterised(traceGrid(grid, marks));
    QVERIFY2(drawn == image, qPrintable(firstDifference(drawn, image)));
    const QImage copy = rasterised(tracePrintCopy(grid, marks)), bitmap = printBitmap(image);
    QVERIFY2(copy == bitmap, qPrintable(firstDifference(copy, bitmap)));
}

void TstVector::layersPaintExactly_data() {
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("seed");
    for (int colours : {1, 2, 5})
        for (int seed : {1, 2, 3})
            QTest::addRow("%d colours, seed %d", colours, seed) << colours << seed;
}

// Against the pixels themselves: the patches painted over anything where
// the target is open, and over the target elsewhere, give the target; and
// Cover never touches a forbidden pixel nor misses a needed one.
void TstVector::layersPaintExactly() {
    QFETCH(int, colours);
    QFETCH(int, seed);
    QRandomGenerator random(seed);
    const int w = 37, h = 23;
    QImage target(w, h, QImage::Format_RGB32), before(w, h, QImage::Format_RGB32);
    std::vector<unsigned char> open(size_t(w) * h);
    std::vector<unsigned char> code(open.size());
    // Blocks and lines of colour, so runs, joins and overlaps all happen.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = (x % 5 == 0 || y % 4 == 0) ? 1 : int(random.bounded(3)) ? 0 : 2;
            target.setPixel(x, y, qRgb(60 * (k % colours), 0, 0));
            open[size_t(y) * w + x] = random.bounded(6) != 0;
            before.setPixel(x, y,
                            open[size_t(y) * w + x] ? qRgb(60 * int(random.bounded(colours)), 0, 0)
                                                    : target.pixel(x, y));
            code[size_t(y) * w + x] = uchar(random.bounded(3));
        }
    QImage painted = before;
    {
        QPainter p(&painted);
        p.setPen(Qt::NoPen);
        for (const VectorGrid::Patch& patch : VectorGrid::layers(target, open)) {
            p.setBrush(QColor(patch.colour));
            p.drawRects(patch.rects.data(), int(patch.rects.size()));
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            QCOMPARE(painted.pixel(x, y), target.pixel(x, y));

    std::vector<int> hits(code.size());
    for (const QRect& r : VectorGrid::cover(w, code)) {
        QVERIFY(QRect(0, 0, w, h).contains(r));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++hits[size_t(y) * w + x];
    }
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] == 0) QCOMPARE(hits[i], 0);
        if (code[i] == 2) QVERIFY(hits[i] > 0);
    }
}

QTEST_MAIN(TstVector)
#include "tst_vector.moc"
