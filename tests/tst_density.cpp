// The grid on a high-density screen: run with QT_SCALE_FACTOR set, it is
// sized and drawn in device pixels, so its lines keep their widths in
// device pixels and its text is drawn at the device density; and at every
// density no line strikes a heading or a label.

#include "PuzzleData.h"
#include "TestUtil.h"

#include <QImage>

namespace {
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};
const QRgb Black = qRgb(0, 0, 0);
const QRgb Silver = qRgb(192, 192, 192);

// The widths of the black and silver runs met along a line of pixels, as
// "k3" or "s1", each kind once, in order of first meeting.
QStringList Runs(const QImage& img, QPoint from, QPoint step, int count) {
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
} // namespace

class TstDensity : public QObject {
    Q_OBJECT
private slots:
    void lines();
    void text();
    void headingsClear_data();
    void headingsClear();
};

namespace {
bool Dense() {
    return ScreenPixelRatio() != 1.0;
}
} // namespace

void TstDensity::lines() {
    if (!Dense()) QSKIP("run with QT_SCALE_FACTOR above 1");
    auto form = ShownForm();
    SetUp(*form, Sample, 3, 2);
    TStringGrid* g = form->StringGrid1;
    const double ratio = ScreenPixelRatio();
    QCOMPARE(g->PixelsPerInch(), qRound(96 * ratio));
    const QImage img = g->ShownImage();
    QCOMPARE(img.devicePixelRatio(), ratio);
    // The whole control, frame and all, in device pixels.
    QVERIFY(qAbs(g->Width() - g->width() * ratio) <= 1);
    QVERIFY(img.width() >= g->GridWidth() && img.width() <= g->width() * ratio);
    // Cells of the design's size at the device density.
    const int H = g->RowHeights(0), V = g->RowHeights(1);
    QVERIFY2(V >= 36 * ratio, qPrintable(QString::number(V)));
    const int W = g->GridWidth();
    // Across the body, both ways: thin silver, heavy black 3 wide, and the
    // last row's bottom 2 wide where the grid's edge cuts it.
    const QStringList across = Runs(img, {H + 2, H + V / 2}, {1, 0}, W - H - 2);
    const QStringList down = Runs(img, {H + V / 2, H + 2}, {0, 1}, W - H - 2);
    for (const QStringList& runs : {across, down}) {
        QVERIFY2(runs.contains("s1") && runs.contains("k3"), qPrintable(runs.join(' ')));
        for (const QString& r : runs)
            QVERIFY2(r == "s1" || r == "k3" || r == "k2", qPrintable(runs.join(' ')));
    }
    // Along the headings' top, above their text: the last side is 2 wide.
    const QStringList top = Runs(img, {H + 2, 1}, {1, 0}, W - H - 2);
    QVERIFY2(top.contains("k2"), qPrintable(top.join(' ')));
    for (const QString& r : top)
        QVERIFY2(r == "s1" || r == "k3" || r == "k2", qPrintable(top.join(' ')));
}

// "X" in a font, drawn alone as a row label is drawn: its ink.
QRect InkOf(const QFont& font) {
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(0, QFontMetrics(font).ascent(), QStringLiteral("X"));
    }
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == Black) ink |= QRect(x, y, 1, 1);
    return ink;
}

// A row label is the font at the device density, placed in device pixels:
// as tall as the font at 96 dpi times the ratio, give or take hinting.
void TstDensity::text() {
    if (!Dense()) QSKIP("run with QT_SCALE_FACTOR above 1");
    auto form = ShownForm();
    SetUp(*form, Sample, 3, 2);
    TStringGrid* g = form->StringGrid1;
    g->SetCells(0, 1, QStringLiteral("X"));
    g->Repaint();
    const QImage& img = g->Image();
    const int top = g->RowHeights(0), bottom = top + g->RowHeights(1);
    QRect ink;
    for (int y = top + 2; y < bottom - 1; ++y)
        for (int x = 0; x < g->ColWidths(0) - 2; ++x)
            if (img.pixel(x, y) == Black) ink |= QRect(x, y, 1, 1);
    const QRect alone = InkOf(form->LabelFont->ToQFont(g->PixelsPerInch()));
    QCOMPARE(ink, alone.translated(2, top + 2));
    const QRect at96 = InkOf(form->LabelFont->ToQFont(96));
    QVERIFY2(qAbs(ink.height() - at96.height() * ScreenPixelRatio()) <= 2,
             qPrintable(QStringLiteral("%1 vs %2").arg(ink.height()).arg(at96.height())));
}

void TstDensity::headingsClear_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::newRow("the five houses") << CategoryLines("zebra.tnwp") << 6 << 5;
    QTest::newRow("7 x 6") << CaseLines(7, 6) << 7 << 6;
}

// At this screen's density, the window's grid: no heading or label pixel
// on a line or next to one, none covered.
void TstDensity::headingsClear() {
    QFETCH(QStringList, lines);
    QFETCH(int, n);
    QFETCH(int, m);
    QCOMPARE(lines.size(), n);
    auto form = ShownForm();
    SetUp(*form, lines, n, m);
    QVERIFY(form->StringGrid1->Visible());
    int inked = 0;
    const QString struck = StruckInWindow(*form, &inked);
    QVERIFY2(struck.isEmpty(), qPrintable(struck));
    QVERIFY(inked > 0);
}

QTEST_MAIN(TstDensity)
#include "tst_density.moc"
