// The grid at the screen's density: sized and drawn in device pixels, so
// its lines keep their widths in device pixels and its text is drawn at
// the device density, no line strikes a heading or a label, and a click in
// logical points lands on the cell drawn under it. Run at 1, 1.5 and 2
// device pixels per pixel, with QT_SCALE_FACTOR saying which.

#include "PuzzleData.h"
#include "TestUtil.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QToolTip>
#include <cmath>

namespace {
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};
const QRgb Black = qRgb(0, 0, 0);
const QRgb Silver = qRgb(192, 192, 192);

// The widths of the black and silver runs met along a line of pixels, as
// "k3" or "s1", each kind once, in order of first meeting.
QStringList runs(const QImage& img, QPoint from, QPoint step, int count) {
    QStringList kinds;
    QPoint p = from;
    for (int i = 0; i < count;) {
        const QRgb c = img.pixel(p);
        int n = 0;
        while (i < count && img.pixel(p) == c)
            ++n, ++i, p += step;
        if (c != Black && c != Silver) continue;
        const QString kind = (c == Black ? "k" : "s") + QString::number(n);
        if (!kinds.contains(kind)) kinds << kind;
    }
    return kinds;
}

// Where the grid's cells start, in device pixels, along one side.
std::vector<int> lineEdges(const GridView& g, bool columns) {
    std::vector<int> edges{0};
    const int count = columns ? g.colCount() : g.rowCount();
    for (int i = 0; i < count; ++i)
        edges.push_back(edges.back() + (columns ? g.colWidth(i) : g.rowHeight(i)));
    return edges;
}

// The logical points whose device pixel lies inside [from, to): the first,
// the one nearest the middle, the last.
std::vector<int> pointsIn(int from, int to, double ratio) {
    const int first = static_cast<int>(std::ceil(from / ratio - 1e-9));
    const int last = static_cast<int>(std::ceil(to / ratio - 1e-9)) - 1;
    return {first, (first + last) / 2, last};
}
} // namespace

class TstDensity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void lines();
    void text();
    void headingsClear_data();
    void headingsClear();
    void clicks_data();
    void clicks();
};

// A factor asked for and not given would test 1 again under another name.
void TstDensity::initTestCase() {
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    QCOMPARE(screenPixelRatio(), asked.isEmpty() ? 1.0 : asked.toDouble());
}

// Clicks mark cells, and marks are kept: each function starts blank.
void TstDensity::init() {
    QDir(MarksController::folder()).removeRecursively();
}

void TstDensity::lines() {
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    GridView* g = gridView(*form);
    const double ratio = screenPixelRatio();
    QCOMPARE(g->pixelsPerInch(), qRound(96 * ratio));
    const QImage img = g->shownImage();
    QCOMPARE(img.devicePixelRatio(), ratio);
    // The whole control, frame and all, in device pixels.
    QVERIFY(qAbs(g->deviceWidth() - g->width() * ratio) <= 1);
    QVERIFY(img.width() >= g->gridWidth() && img.width() <= g->width() * ratio);
    // Cells of the design's size at the device density.
    const int H = g->rowHeight(0), V = g->rowHeight(1);
    QVERIFY2(V >= 36 * ratio, qPrintable(QString::number(V)));
    const int W = g->gridWidth();
    // Across the body, both ways: thin silver, heavy black 3 wide, and the
    // last row's bottom 2 wide where the grid's edge cuts it.
    const QStringList across = runs(img, {H + 2, H + V / 2}, {1, 0}, W - H - 2);
    const QStringList down = runs(img, {H + V / 2, H + 2}, {0, 1}, W - H - 2);
    for (const QStringList& runs : {across, down}) {
        QVERIFY2(runs.contains("s1") && runs.contains("k3"), qPrintable(runs.join(' ')));
        for (const QString& r : runs)
            QVERIFY2(r == "s1" || r == "k3" || r == "k2", qPrintable(runs.join(' ')));
    }
    // Along the headings' top, above their text: the last side is 2 wide.
    const QStringList top = runs(img, {H + 2, 1}, {1, 0}, W - H - 2);
    QVERIFY2(top.contains("k2"), qPrintable(top.join(' ')));
    for (const QString& r : top)
        QVERIFY2(r == "s1" || r == "k3" || r == "k2", qPrintable(top.join(' ')));
}

// "X" in a font, drawn alone as a row label is drawn: its ink.
QRect inkOf(const QFont& font) {
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(0, QFontMetrics(font).ascent(), QStringLiteral("X"));
    }
    return blackInk(img, img.rect());
}

// A row label is the font at the device density, placed in device pixels:
// as tall as the font at 96 dpi times the ratio, give or take hinting.
void TstDensity::text() {
    auto form = shownForm();
    setUp(*form, {"Boys: Bob; John", "Girls:X; Jane", "Hair: Blonde; Brunette"}, 3, 2);
    QCOMPARE(session(*form)->headingText(0, 1), QStringLiteral("X"));
    GridView* g = gridView(*form);
    g->repaintNow();
    const QImage& img = g->image();
    const int top = g->rowHeight(0), bottom = top + g->rowHeight(1);
    const QRect ink =
        blackInk(img, QRect(QPoint(0, top + 2), QPoint(g->colWidth(0) - 3, bottom - 2)));
    const QRect alone = inkOf(form->grid()->labelFont()->toQFont(g->pixelsPerInch()));
    QCOMPARE(ink, alone.translated(2, top + 2));
    const QRect at96 = inkOf(form->grid()->labelFont()->toQFont(96));
    QVERIFY2(qAbs(ink.height() - at96.height() * screenPixelRatio()) <= 2,
             qPrintable(QStringLiteral("%1 vs %2").arg(ink.height()).arg(at96.height())));
}

// Cells of the sample's grid: headings, staircase cells of both blocks, the
// last row and column.
void TstDensity::clicks_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("corner") << 0 << 0;
    QTest::newRow("a heading") << 3 << 0;
    QTest::newRow("a row label") << 0 << 4;
    QTest::newRow("first cell") << 1 << 1;
    QTest::newRow("second block") << 3 << 2;
    QTest::newRow("last row") << 2 << 4;
    QTest::newRow("last column") << 4 << 1;
}

// A press, and the tooltip's question, at the first, middle and last
// logical point over the cell, both ways: each reaches that cell.
void TstDensity::clicks() {
    QFETCH(int, col);
    QFETCH(int, row);
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    GridView* g = gridView(*form);
    const double ratio = screenPixelRatio();
    const std::vector<int> xs = lineEdges(*g, true), ys = lineEdges(*g, false);
    QCOMPARE(int(xs.size()), 6);
    QVERIFY2(xs.back() <= g->viewport()->width() * ratio, "the grid must show whole");
    QSignalSpy pressed(g, &GridView::cellPressed);
    // A marked cell's tooltip names its items; the others have none.
    GridSession* s = session(*form);
    const bool marked = s->isMarkCell(col, row);
    const QString want = QStringLiteral("%1,%2").arg(col).arg(row);
    for (const int x : pointsIn(xs[col], xs[col + 1], ratio))
        for (const int y : pointsIn(ys[row], ys[row + 1], ratio)) {
            const QPoint at(x, y);
            if (at.isNull()) continue; // QTest reads (0, 0) as the middle
            if (marked) {
                s->markCell(col, row, Mark::X);
                QHelpEvent help(QEvent::ToolTip, at, g->viewport()->mapToGlobal(at));
                QApplication::sendEvent(g->viewport(), &help);
                QCOMPARE(QToolTip::text(), s->hint(col, row));
                QVERIFY(!QToolTip::text().isEmpty());
            }
            QTest::mousePress(g->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(pressed.size(), 1);
            const QList<QVariant> got = pressed.takeFirst();
            QCOMPARE(QStringLiteral("%1,%2").arg(got[0].toInt()).arg(got[1].toInt()), want);
        }
}

void TstDensity::headingsClear_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::newRow("the five houses") << categoryLines("zebra.tnwp") << 6 << 5;
    QTest::newRow("7 x 6") << caseLines(7, 6) << 7 << 6;
}

// The window's grid: no heading or label pixel on a line or next to one,
// none covered.
void TstDensity::headingsClear() {
    QFETCH(QStringList, lines);
    QFETCH(int, n);
    QFETCH(int, m);
    QCOMPARE(lines.size(), n);
    auto form = shownForm();
    setUp(*form, lines, n, m);
    QVERIFY(gridView(*form)->isVisible());
    int inked = 0;
    const QString struck = struckInWindow(*form, &inked);
    QVERIFY2(struck.isEmpty(), qPrintable(struck));
    QVERIFY(inked > 0);
}

QTEST_MAIN(TstDensity)
#include "tst_density.moc"
