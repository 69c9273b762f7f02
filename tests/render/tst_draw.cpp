// Cell drawing, checked pixel by pixel on the grid's own image.

#include "TestUtil.h"
#include "render/GridPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

namespace {
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Silver = qRgb(192, 192, 192);

QRgb face() {
    return QGuiApplication::palette().color(QPalette::Button).rgb();
}

// Where a grid cell lies, from the grid's own sizes.
EdgeRect cellRect(GridView* g, int col, int row) {
    EdgeRect r;
    for (int c = 0; c < col; ++c)
        r.left += g->colWidth(c);
    for (int w = 0; w < row; ++w)
        r.top += g->rowHeight(w);
    r.right = r.left + g->colWidth(col);
    r.bottom = r.top + g->rowHeight(row);
    return r;
}

// A picture as lines of letters: "." white, "k" black, "g" grey, "r" red,
// "b" blue, "?" anything else.
QString letters(const QImage& img) {
    const std::pair<QRgb, char> known[] = {{White, '.'},
                                           {Black, 'k'},
                                           {QColor(Qt::darkGray).rgb(), 'g'},
                                           {QColor(Qt::red).rgb(), 'r'},
                                           {QColor(Qt::blue).rgb(), 'b'}};
    QString rows;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            char letter = '?';
            for (const auto& [rgb, l] : known)
                if (img.pixel(x, y) == rgb) letter = l;
            rows += QLatin1Char(letter);
        }
        rows += '\n';
    }
    return rows;
}

// Draws one cell alone onto a white image larger than the grid, so that
// sides drawn past the grid's edge still show.
QImage drawAlone(MainWindow& form, int col, int row, const EdgeRect& r) {
    QImage img(400, 400, QImage::Format_RGB32);
    img.fill(White);
    Canvas& canvas = gridView(form)->canvas();
    canvas.setDevice(&img);
    gridView(form)->drawCell(col, row, r);
    canvas.setDevice(nullptr);
    return img;
}

// The line found across a side at `at` (a column for L/R, a row for T/B),
// sampled in the middle of the side: its width and colour, as "B2" etc.
QString sideAt(const QImage& img, bool vertical, int at, int mid) {
    const auto px = [&](int d) {
        const QPoint p = vertical ? QPoint(at + d, mid) : QPoint(mid, at + d);
        return img.valid(p) ? img.pixel(p) : White;
    };
    int lo = 0, hi = 0;
    const QRgb c = px(0);
    if (c != Black && c != Silver) return {};
    while (lo > -3 && px(lo - 1) == c)
        --lo;
    while (hi < 3 && px(hi + 1) == c)
        ++hi;
    // 2 px lines take the pixel before the path; 1 and 3 px are centred.
    const int width = hi - lo + 1;
    const bool placed = width == 2 ? lo == -1 : lo == -(width / 2);
    return placed ? QString::number(width) : QStringLiteral("?%1").arg(width);
}
} // namespace

class TstDraw : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sides_data();
    void sides();
    void pixelExample();
    void headingText();
    void rowLabel();
    void nothingWhileMIsZero();
    void extremeCounts_data();
    void extremeCounts();
    void ringsShowWindowColour();
    void golden_data();
    void golden();
    void markPictures_data();
    void markPictures();
};

void TstDraw::initTestCase() {
    if (screenPixelsPerInch() != 96) QSKIP("these figures are for a 96 dpi screen");
}

// Each row: the grid built (N, M), the N it is drawn with, a cell, and its
// sides as letter and width; "@" marks the last column's right side at
// Right - 2 and the last row's bottom side at Bottom - 1.
void TstDraw::sides_data() {
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::addColumn<int>("drawN");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("sides");
    const auto row = [](int n, int m, int drawN, int c, int r, const char* sides) {
        QTest::addRow("N%d M%d drawn N%d (%d,%d)", n, m, drawN, c, r)
            << n << m << drawN << c << r << QString::fromLatin1(sides);
    };
    // The worked example, N = 3 and M = 2.
    const char* example[5][5] = {
        {"B2 L1 R2", "B2 L3 R1", "B2 L1 R2", "B2 L3 R1", "B2 L1 R2@"},
        {"T3 B1", "L3 R1 T3 B1", "L1 R3 T3 B1", "L3 R1 T3 B1", "L1 R3@ T3 B1"},
        {"T1 B3", "L3 R1 T1 B3", "L1 R3 T1 B3", "L3 R1 T1 B3", "L1 R3@ T1 B3"},
        {"T1 B1", "L3 R1 T3 B1", "L1 R3 T3 B1", "T3 L3", "T3"},
        {"T1 B3@", "L3 R1 T1 B3@", "L1 R3 T1 B3@", "L3", ""},
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            row(3, 2, 3, c, r, example[r][c]);
    // M = 1: no remainder is ever 1, so the body's heavy lines are all
    // right and bottom sides.
    row(3, 1, 3, 0, 0, "B2 L1 R2");
    row(3, 1, 3, 2, 0, "B2 L1 R2@");
    row(3, 1, 3, 0, 1, "T3 B3");
    row(3, 1, 3, 0, 2, "T1 B3@");
    row(3, 1, 3, 1, 1, "L1 R3 T1 B3");
    row(3, 1, 3, 2, 1, "L1 R3@ T1 B3");
    row(3, 1, 3, 1, 2, "L1 R3 T1 B3@");
    row(3, 1, 3, 2, 2, "");
    // N = 2: one block, all staircase; the last index is M.
    row(2, 3, 2, 1, 1, "L3 R1 T3 B1");
    row(2, 3, 2, 3, 3, "L1 R3@ T1 B3@");
    row(2, 3, 2, 3, 0, "B2 L1 R2@");
    // N = 4: outer cells beyond the rim get their background only.
    row(4, 1, 4, 3, 3, "");
    row(4, 1, 4, 2, 3, "");
    row(4, 1, 4, 3, 1, "L1 R3@ T1 B3");
    row(4, 2, 4, 5, 3, "T3 L3");
    row(4, 2, 4, 6, 6, "");
    // Left on screen while N grows: (N - 1) * M = 6 names no column of the
    // 3 x 2 grid, so the last cells get ordinary sides and all are staircase.
    row(3, 2, 4, 4, 0, "B2 L1 R2");
    row(3, 2, 4, 4, 4, "L1 R3 T1 B3");
    row(3, 2, 4, 0, 4, "T1 B3");
}

void TstDraw::sides() {
    QFETCH(int, N);
    QFETCH(int, M);
    QFETCH(int, drawN);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, sides);
    auto form = shownForm();
    setUp(*form, caseLines(N, 3), N, M);
    gridView(*form)->setCounts(drawN, M);
    const EdgeRect r = cellRect(gridView(*form), col, row);
    const QImage img = drawAlone(*form, col, row, r);

    QMap<QChar, QString> want{{'L', ""}, {'R', ""}, {'T', ""}, {'B', ""}};
    QMap<QChar, bool> atLast;
    for (const QString& s : sides.split(' ', Qt::SkipEmptyParts)) {
        want[s[0]] = s.mid(1, 1);
        atLast[s[0]] = s.endsWith('@');
    }
    const int midY = (r.top + r.bottom) / 2, midX = (r.left + r.right) / 2;
    QMap<QChar, QString> got;
    got['L'] = sideAt(img, true, r.left, midY);
    got['R'] = sideAt(img, true, atLast['R'] ? r.right - 2 : r.right, midY);
    got['T'] = sideAt(img, false, r.top, midX);
    got['B'] = sideAt(img, false, atLast['B'] ? r.bottom - 1 : r.bottom, midX);
    for (QChar s : {'L', 'R', 'T', 'B'}) {
        QVERIFY2(
            got[s] == want[s],
            qPrintable(
                QStringLiteral("side %1: got \"%2\", want \"%3\"").arg(s).arg(got[s], want[s])));
        if (got[s].isEmpty() || got[s] == "2") continue;
        const bool vertical = s == 'L' || s == 'R';
        const int at = vertical ? (s == 'L' ? r.left : r.right) : (s == 'T' ? r.top : r.bottom);
        const QRgb c = vertical ? img.pixel(at, midY) : img.pixel(midX, at);
        if (!atLast[s]) QCOMPARE(c, got[s] == "1" ? Silver : Black);
    }
    // Every cell gets its background, whatever its kind.
    QCOMPARE(img.pixel(r.left + 4, r.bottom - 4), face());
}

// Cell (3, 1) of the 3 x 2 grid given the rectangle (100, 60, 136, 96).
void TstDraw::pixelExample() {
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    const QImage img = drawAlone(*form, 3, 1, {100, 60, 136, 96});
    const auto span = [&](int x0, int x1, int y0, int y1) {
        QString s;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const QRgb p = img.pixel(x, y);
                s += p == Black ? 'k' : p == Silver ? 's' : p == White ? '.' : 'f';
            }
        return s;
    };
    // L, 3 px black on x = 99..101, rows 60..95 exactly.
    QCOMPARE(span(98, 102, 62, 62), QStringLiteral(".kkkf"));
    QCOMPARE(span(99, 99, 59, 96), "." + QString(36, 'k') + ".");
    // R, thin silver on x = 136, rows 60..95.
    QCOMPARE(span(134, 137, 62, 62), QStringLiteral("f.s."));
    QCOMPARE(span(136, 136, 59, 96), "." + QString(36, 's') + ".");
    // T, 3 px black on y = 59..61, columns 100..135.
    QCOMPARE(span(110, 110, 58, 62), QStringLiteral(".kkkf"));
    QCOMPARE(span(99, 136, 59, 59), "." + QString(36, 'k') + ".");
    // B, thin silver on y = 96, columns 100..134.
    QCOMPARE(span(110, 110, 94, 97), QStringLiteral("f.s."));
    QCOMPARE(span(99, 136, 96, 96), "." + QString(35, 's') + "..");
    // The fill: columns 101..134 and rows 61..94, under the heavy lines.
    QCOMPARE(span(102, 135, 94, 94), QString(33, 'f') + ".");
    QCOMPARE(span(120, 120, 62, 95), QString(33, 'f') + ".");
}

// " Bob" on end in cell (1, 0): X = 36 + 90 - 17 div 2 = 118, Y = 2; the
// ink lies in the band X - h ... X, from row Y down, tops facing right.
void TstDraw::headingText() {
    auto form = shownForm();
    setUp(*form, {"Boys:TTTT; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"}, 3, 2);
    QCOMPARE(session(*form)->headingText(1, 0), QStringLiteral("TTTT"));
    gridView(*form)->repaintNow();
    const QImage& img = gridView(*form)->image();
    const EdgeRect r = cellRect(gridView(*form), 1, 0);
    const int h = 17, X = r.right - h / 2, Y = 2;
    const QRect ink =
        blackInk(img, QRect(QPoint(r.left + 2, r.top), QPoint(r.right - 2, r.bottom - 3)));
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= X - h && ink.right() < X && ink.top() >= Y,
             qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
    QVERIFY(ink.height() > 2 * ink.width()); // runs downward
    // The T's bars face right: the rightmost ink column is the long one.
    int right = 0, left = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        right += img.pixel(ink.right(), y) == Black;
        left += img.pixel(ink.left(), y) == Black;
    }
    QVERIFY2(right > 2 * left, qPrintable(QStringLiteral("%1 vs %2").arg(right).arg(left)));
}

void TstDraw::rowLabel() {
    auto form = shownForm();
    setUp(*form, {"Boys: Bob; John", "Girls:X; Jane", "Hair: Blonde; Brunette"}, 3, 2);
    QCOMPARE(session(*form)->headingText(0, 1), QStringLiteral("X"));
    gridView(*form)->repaintNow();
    const QImage& img = gridView(*form)->image();
    const EdgeRect r = cellRect(gridView(*form), 0, 1);
    const QRect ink =
        blackInk(img, QRect(QPoint(r.left, r.top + 2), QPoint(r.right - 1, r.bottom - 2)));
    const QFontMetrics fm(form->grid()->labelFont()->toQFont(96));
    const QRect glyph = fm.boundingRect(QStringLiteral("X"));
    QCOMPARE(ink.topLeft(),
             QPoint(r.left + 2 + glyph.left(), r.top + 2 + fm.ascent() + glyph.top()));
}

void TstDraw::nothingWhileMIsZero() {
    auto form = shownForm();
    gridView(*form)->repaintNow();
    const QImage& img = gridView(*form)->image();
    QVERIFY(!img.isNull());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QCOMPARE(img.pixel(x, y), White);
}

// Counts that reach a grid left on screen may be anything but must never
// fail; the checks live in the sanitizer build as well.
void TstDraw::extremeCounts_data() {
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::newRow("max") << INT_MAX << INT_MAX;
    QTest::newRow("min") << INT_MIN << INT_MIN;
    QTest::newRow("min, -1") << INT_MIN << -1;
    QTest::newRow("negative M") << 3 << -2;
    QTest::newRow("N = 1") << 1 << 2;
}

void TstDraw::extremeCounts() {
    QFETCH(int, N);
    QFETCH(int, M);
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    gridView(*form)->setCounts(N, M);
    gridView(*form)->invalidate();
    gridView(*form)->repaintNow();
    QCOMPARE(gridView(*form)->image().pixel(100, 100), face());
}

// Between two cells joined by a thin line, the column before the line is
// neither cell's fill nor a line: the grid's own background.
void TstDraw::ringsShowWindowColour() {
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    gridView(*form)->repaintNow();
    const QImage& img = gridView(*form)->image();
    QCOMPARE(img.pixel(125, 110), White); // left of the thin line at x = 126
    QCOMPARE(img.pixel(126, 110), Silver);
    QCOMPARE(img.pixel(161, 110), Black); // a heavy line covers it
}

// Pictures kept from when each was checked by eye: the sample, a larger
// grid, and one whose font had to shrink to 8 points.
void TstDraw::golden_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::addColumn<QString>("file");
    QTest::newRow("sample") << Sample << 3 << 2 << "sample_grid";
    QTest::newRow("4 x 3") << caseLines(4, 3) << 4 << 3 << "grid_4x3";
    QTest::newRow("6 x 8, font shrunk") << caseLines(6, 8) << 6 << 8 << "grid_6x8";
}

void TstDraw::golden() {
    QFETCH(QStringList, lines);
    QFETCH(int, N);
    QFETCH(int, M);
    QFETCH(QString, file);
    auto form = shownForm();
    setUp(*form, lines, N, M);
    gridView(*form)->repaintNow();
    const QImage actual = gridView(*form)->image().convertToFormat(QImage::Format_RGB32);
    const QString path = qEnvironmentVariable("TARNWICK_TEST_DATA") + "/" + file + ".png";
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (actual != expected) {
        const QString out = QDir::current().absoluteFilePath(file + ".actual.png");
        actual.save(out);
        QFAIL(qPrintable("grid differs from " + path + "; this run's image is in " + out));
    }
}

// A mark drawn alone into a cell at (2, 1), its pictures checked by eye
// and against the arithmetic: on a 13 pixel cell the centre is (8, 7) and
// the half span 4, so the X's diagonals cross at the centre (the painter
// leaves out one end pixel of each), the O is a ring of radius 4 round a
// clear centre. "#" is the tone's ink: black for the user's marks, grey
// for automatic ones, red for conflicts; the cursor is a blue dotted frame
// 3 pixels in from the left and top.
void TstDraw::markPictures_data() {
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("tone");
    QTest::addColumn<bool>("cursor");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("picture");
    const QString x13 = ".................\n"
                        ".................\n"
                        ".................\n"
                        "....#............\n"
                        ".....#.....#.....\n"
                        "......#...#......\n"
                        ".......#.#.......\n"
                        "........#........\n"
                        ".......#.#.......\n"
                        "......#...#......\n"
                        ".....#.....#.....\n"
                        "....#............\n"
                        ".................\n"
                        ".................\n"
                        ".................\n"
                        ".................\n";
    const QString o13 = ".................\n"
                        ".................\n"
                        ".................\n"
                        ".......###.......\n"
                        "......#...#......\n"
                        ".....#.....#.....\n"
                        "....#.......#....\n"
                        "....#.......#....\n"
                        "....#.......#....\n"
                        ".....#.....#.....\n"
                        "......#...#......\n"
                        ".......###.......\n"
                        ".................\n"
                        ".................\n"
                        ".................\n"
                        ".................\n";
    const std::pair<const char*, int> tones[] = {{"the user's", CellMark::User},
                                                 {"automatic", CellMark::Automatic},
                                                 {"a conflict", CellMark::Conflict}};
    for (const auto& [name, tone] : tones) {
        QTest::addRow("X, %s", name) << int(Mark::X) << tone << false << 13 << x13;
        QTest::addRow("O, %s", name) << int(Mark::O) << tone << false << 13 << o13;
    }
    QTest::newRow("the cursor") << int(Mark::Blank) << int(CellMark::User) << true << 13
                                << QString(".................\n"
                                           ".................\n"
                                           ".................\n"
                                           ".................\n"
                                           "......b..b.......\n"
                                           "...........b.....\n"
                                           ".....b...........\n"
                                           ".................\n"
                                           "...........b.....\n"
                                           ".....b...........\n"
                                           ".......b..b......\n"
                                           ".................\n"
                                           ".................\n"
                                           ".................\n"
                                           ".................\n"
                                           ".................\n");
    // At 24 pixels the pen is 2 wide.
    QTest::newRow("X, 24 pixels") << int(Mark::X) << int(CellMark::User) << false << 24
                                  << QString("............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "......#............#........\n"
                                             ".....###..........###.......\n"
                                             "......###........###........\n"
                                             ".......###......###.........\n"
                                             "........###....###..........\n"
                                             ".........###..###...........\n"
                                             "..........######............\n"
                                             "...........####.............\n"
                                             "...........####.............\n"
                                             "..........######............\n"
                                             ".........###..###...........\n"
                                             "........###....###..........\n"
                                             ".......###......###.........\n"
                                             "......###........###........\n"
                                             "......##..........##........\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n");
    QTest::newRow("O, 24 pixels") << int(Mark::O) << int(CellMark::User) << false << 24
                                  << QString("............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "..........######............\n"
                                             "........##########..........\n"
                                             ".......####....####.........\n"
                                             "......###........###........\n"
                                             "......##..........##........\n"
                                             ".....###..........###.......\n"
                                             ".....##............##.......\n"
                                             ".....##............##.......\n"
                                             ".....##............##.......\n"
                                             ".....##............##.......\n"
                                             ".....###..........###.......\n"
                                             "......##..........##........\n"
                                             "......###........###........\n"
                                             ".......####....####.........\n"
                                             "........##########..........\n"
                                             "..........######............\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n"
                                             "............................\n");
    // Nothing at all: a blank cell, and a cell too small for a mark.
    QTest::newRow("blank") << int(Mark::Blank) << int(CellMark::Conflict) << false << 13
                           << QString(".................\n").repeated(16);
    QTest::newRow("X, 6 pixels") << int(Mark::X) << int(CellMark::User) << false << 6
                                 << QString("..........\n").repeated(9);
}

void TstDraw::markPictures() {
    QFETCH(int, shown);
    QFETCH(int, tone);
    QFETCH(bool, cursor);
    QFETCH(int, side);
    QFETCH(QString, picture);
    const char ink = tone == CellMark::User ? 'k' : tone == CellMark::Automatic ? 'g' : 'r';
    picture.replace('#', QLatin1Char(ink));
    QImage img(side + 4, side + 3, QImage::Format_RGB32);
    img.fill(White);
    {
        Canvas canvas;
        canvas.setDevice(&img);
        const EdgeRect cell{2, 1, 2 + side, 1 + side};
        drawCellMark(canvas, cell, {Mark(shown), CellMark::Whose(tone)});
        if (cursor) drawCellCursor(canvas, cell);
        canvas.flush();
    }
    const QString drawn = letters(img);
    if (drawn != picture) QFAIL(qPrintable("drawn:\n" + drawn + "expected:\n" + picture));
}

QTEST_MAIN(TstDraw)
#include "tst_draw.moc"
