// The grid's geometry and the print layouts' arithmetic, on their own.

#include "model/layout/GridGeometry.h"
#include "model/layout/PrintLayout.h"
#include "model/layout/Sizing.h"

#include <QRect>
#include <QTest>
#include <set>

using Boxes = std::vector<PrintBox>;
// Lets the boxes column carry a vector of PrintBox through Qt's meta-type system, which addColumn
// and QFETCH rely on.
Q_DECLARE_METATYPE(Boxes)

class TstLayout : public QObject {
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void printRect_data();
    void printRect();
    void scaling_data();
    void scaling();
    void headings_data();
    void headings();
    void everyPairOnce_data();
    void everyPairOnce();
    void sides_data();
    void sides();
};

void TstLayout::layouts_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<Boxes>("boxes");
    // A box is left, top and size. On 4800 x 6600 the margin of 480 is a tenth of the shorter side
    // and 3840 is eight tenths; turning the page changes neither.
    QTest::newRow("one, portrait") << 0 << 4800 << 6600 << Boxes{{480, 480, 3840}};
    QTest::newRow("one, landscape") << 0 << 6600 << 4800 << Boxes{{480, 480, 3840}};
    // Each half is 4800 x 3300, so 3300 is now the shorter side: margin 330, size 2640, and the
    // second box starts at 3300 + 330 = 3630.
    QTest::newRow("two, portrait: stacked")
        << 1 << 4800 << 6600 << Boxes{{330, 330, 2640}, {330, 3630, 2640}};
    QTest::newRow("two, landscape: side by side")
        << 1 << 6600 << 4800 << Boxes{{330, 330, 2640}, {3630, 330, 2640}};
    // Halves of 2500 x 5000 give margin 250 and size 2000. The second box moves right, to 2750,
    // not down.
    QTest::newRow("two, square counts as landscape")
        << 1 << 5000 << 5000 << Boxes{{250, 250, 2000}, {2750, 250, 2000}};
    QTest::newRow("four, portrait")
        << 2 << 4800 << 6600
        << Boxes{{240, 240, 1920}, {2640, 240, 1920}, {240, 3540, 1920}, {2640, 3540, 1920}};
    QTest::newRow("four, landscape")
        << 2 << 6600 << 4800
        << Boxes{{240, 240, 1920}, {3540, 240, 1920}, {240, 2640, 1920}, {3540, 2640, 1920}};
    // Multiplying first: 4805 * 8 div 10 = 3844, not 480 * 8.
    QTest::newRow("one, 4805 x 6601") << 0 << 4805 << 6601 << Boxes{{480, 480, 3844}};
    // Halving comes first and drops the remainder: 4805 / 2 = 2402, so the size is 2402 * 8 / 10 =
    // 1921 and the second column starts at 2402 + 240 = 2642.
    QTest::newRow("four, 4805 x 6601")
        << 2 << 4805 << 6601
        << Boxes{{240, 240, 1921}, {2642, 240, 1921}, {240, 3540, 1921}, {2642, 3540, 1921}};
    // A layout number outside 0 to 2 gives no boxes rather than a default layout.
    QTest::newRow("no layout chosen") << -1 << 4800 << 6600 << Boxes{};
    QTest::newRow("unknown layout") << 3 << 4800 << 6600 << Boxes{};
}

void TstLayout::layouts() {
    QFETCH(int, layout);
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(Boxes, boxes);
    QVERIFY(printBoxes(layout, W, H) == boxes);
}

void TstLayout::printRect_data() {
    // In order: the box's left, top, width and height, the bitmap's width and height, the page's
    // width and height, then the horizontal and vertical offsets.
    QTest::addColumn<QList<int>>("args"); // box, bitmap, page, offsets
    QTest::addColumn<QRect>("dest");      // left, top, right, bottom as a QRect's corners
    // A 478 x 318 grid gives a 480 x 320 bitmap: scale 8, not centred.
    QTest::newRow("fits, touches the right edge")
        << QList<int>{480, 480, 3840, 3840, 480, 320, 4800, 6600, 100, 100}
        << QRect(QPoint(480, 480), QPoint(4320, 3040));
    // 6600 - 400 < 3630 + 2640: the height is cut to 2570 and decides.
    QTest::newRow("height clamped to 2570")
        << QList<int>{330, 3630, 2640, 2640, 480, 640, 4800, 6600, 0, 400}
        << QRect(QPoint(330, 3630), QPoint(330 + 1927, 6200));
    // The same cut sideways: 6600 - 400 - 3630 leaves 2570, and 2570 / 640 * 480 = 1927.5 is
    // truncated to 1927.
    QTest::newRow("width clamped to 2570")
        << QList<int>{3630, 330, 2640, 2640, 640, 480, 6600, 4800, 400, 0}
        << QRect(QPoint(3630, 330), QPoint(6200, 330 + 1927));
    // 3560 + 2640 is just 6200, the page less its offset, so the full height stays: 2640 / 640 *
    // 480 = 1980.
    QTest::newRow("reaching the limit exactly changes nothing")
        << QList<int>{330, 3560, 2640, 2640, 480, 640, 4800, 6600, 0, 400}
        << QRect(QPoint(330, 3560), QPoint(330 + 1980, 6200));
    // 3840 / 21 * 21 falls just short of 3840 and is truncated.
    QTest::newRow("21 x 10 loses a unit")
        << QList<int>{480, 480, 3840, 3840, 21, 10, 10000, 10000, 0, 0}
        << QRect(QPoint(480, 480), QPoint(480 + 3839, 480 + 1828));
    QTest::newRow("480 x 320 exact") << QList<int>{0, 0, 3840, 3840, 480, 320, 10000, 10000, 0, 0}
                                     << QRect(QPoint(0, 0), QPoint(3840, 2560));
}

void TstLayout::printRect() {
    QFETCH(QList<int>, args);
    QFETCH(QRect, dest);
    // The :: is needed, as inside the class the plain name means the test slot, which takes no
    // arguments.
    const EdgeRect r = ::printRect(args[0], args[1], args[2], args[3], args[4], args[5], args[6],
                                   args[7], args[8], args[9]);
    // A QRect built from two points keeps them as its corners. Its width() would be one more than
    // right - left, so corners are compared, not sizes.
    QCOMPARE(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)), dest);
}

void TstLayout::scaling_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("expected");
    // Sizes are designed for 120 pixels per inch: 721 * 96 / 120 = 576.8, rounded to 577.
    QTest::newRow("grid at 96") << 721 << 96 << 577;
    QTest::newRow("cell at 96") << 36 << 96 << 29;
    QTest::newRow("half rounds up") << 5 << 96 << 4;
    QTest::newRow("design density") << 721 << 120 << 721;
    // Above the design density sizes grow by the same rule: 721 * 192 / 120 = 1153.6, rounded to
    // 1154.
    QTest::newRow("hidpi") << 721 << 192 << 1154;
}

void TstLayout::scaling() {
    QFETCH(int, design);
    QFETCH(int, ppi);
    QTEST(scaleDesign(design, ppi), "expected");
}

// Columns hold categories 0, 2 ... N-1 and rows 1, N-1 ... 2, M items each.
void TstLayout::headings_data() {
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    // One number stands for both parts, 21 being item 1 of category 2. That is unambiguous only
    // while items stay below 10.
    QTest::addColumn<QList<int>>("columns"); // category * 10 + item, for columns 1...
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("3 x 2") << 3 << 2 << QList<int>{0, 1, 20, 21} << QList<int>{10, 11, 20, 21};
    // With one item each the order of categories shows plainly: columns go up 0, 2, 3, 4 while
    // rows go 1 and then down 4, 3, 2.
    QTest::newRow("5 x 1") << 5 << 1 << QList<int>{0, 20, 30, 40} << QList<int>{10, 40, 30, 20};
    QTest::newRow("2 x 3") << 2 << 3 << QList<int>{0, 1, 2} << QList<int>{10, 11, 12};
}

void TstLayout::headings() {
    QFETCH(int, N);
    QFETCH(int, M);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, rows);
    const GridGeometry g(N, M);
    // last() is the highest body index, (N - 1) * M, such as 4 for 3 x 2. Body indexes start at 1
    // and the lists at 0, hence i - 1 below.
    QCOMPARE(g.last(), columns.size());
    for (int i = 1; i <= g.last(); ++i) {
        QCOMPARE(g.columnItem(i).category * 10 + g.columnItem(i).item, columns[i - 1]);
        QCOMPARE(g.rowItem(i).category * 10 + g.rowItem(i).item, rows[i - 1]);
    }
}

// Every pair of items of two categories has exactly one staircase cell, and
// that cell shows that pair: counted over all cells, not worked out.
void TstLayout::everyPairOnce_data() {
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::newRow("2 x 1") << 2 << 1;
    QTest::newRow("3 x 2") << 3 << 2;
    QTest::newRow("5 x 3") << 5 << 3;
    QTest::newRow("7 x 4") << 7 << 4;
}

void TstLayout::everyPairOnce() {
    QFETCH(int, N);
    QFETCH(int, M);
    const GridGeometry g(N, M);
    std::set<std::vector<int>> seen;
    int staircase = 0;
    for (int c = 1; c <= g.last(); ++c)
        for (int r = 1; r <= g.last(); ++r) {
            // The rim is passed over: there a column and a row can belong to the same category, as
            // at 3, 3 in a 3 x 2 grid.
            if (g.kind(c, r) != CellKind::Staircase) continue;
            ++staircase;
            const GridGeometry::Pair p = g.at(c, r);
            QVERIFY(p.column.category != p.row.category);
            std::vector<int> key{p.column.category, p.column.item, p.row.category, p.row.item};
            // The lower category goes first, so a pair met again with row and column swapped makes
            // the same key and the insert below fails.
            if (key[0] > key[2]) key = {key[2], key[3], key[0], key[1]};
            QVERIFY(seen.insert(key).second);
            int col = 0, row = 0;
            QVERIFY(g.cellOf(p.row, p.column, &col, &row)); // either order
            QCOMPARE(QPoint(col, row), QPoint(c, r));
        }
    // Category pairs times item pairs, for 3 x 2 that is 3 * 4 = 12. As no key came twice,
    // reaching this count means that no pair is left out.
    QCOMPARE(staircase, N * (N - 1) / 2 * M * M);
    int col = 0, row = 0;
    // Two items of one category, here even the same item, have no cell.
    QVERIFY(!g.cellOf({1, 0}, {1, 0}, &col, &row));
}

void TstLayout::sides_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("sides"); // left, right, top, bottom
    // 3 x 2: body columns and rows 1 to 4, blocks of two.
    QTest::newRow("corner") << 0 << 0 << int(CellKind::Heading) << QList<int>{1, 2, 0, 2};
    QTest::newRow("first heading of a block")
        << 1 << 0 << int(CellKind::Heading) << QList<int>{3, 1, 0, 2};
    QTest::newRow("last heading of a block")
        << 2 << 0 << int(CellKind::Heading) << QList<int>{1, 2, 0, 2};
    QTest::newRow("row 1 label") << 0 << 1 << int(CellKind::RowLabel) << QList<int>{0, 0, 3, 1};
    QTest::newRow("block's last label")
        << 0 << 2 << int(CellKind::RowLabel) << QList<int>{0, 0, 1, 3};
    // Row 3 opens the second block, yet its top is 1, where the label of row 1 has 3. The line
    // between the blocks is the 3 at the bottom of row 2.
    QTest::newRow("later block's first label")
        << 0 << 3 << int(CellKind::RowLabel) << QList<int>{0, 0, 1, 1};
    // In the staircase 3 marks a block's edge and 1 a line within it. Cell 1, 1 has edges at left
    // and top, cell 2, 2 at right and bottom.
    QTest::newRow("staircase, block corner")
        << 1 << 1 << int(CellKind::Staircase) << QList<int>{3, 1, 3, 1};
    QTest::newRow("staircase, inner corner")
        << 2 << 2 << int(CellKind::Staircase) << QList<int>{1, 3, 1, 3};
    // Rim cells have a line only where they meet the staircase: 3, 3 at left and top, 3, 4 at left
    // alone, 4, 4 nowhere.
    QTest::newRow("rim, first cell") << 3 << 3 << int(CellKind::Rim) << QList<int>{3, 0, 3, 0};
    QTest::newRow("rim, inner cell") << 4 << 4 << int(CellKind::Rim) << QList<int>{0, 0, 0, 0};
    QTest::newRow("rim, lower cell") << 3 << 4 << int(CellKind::Rim) << QList<int>{3, 0, 0, 0};
    QTest::newRow("staircase, below")
        << 1 << 4 << int(CellKind::Staircase) << QList<int>{3, 1, 1, 3};
}

void TstLayout::sides() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QList<int>, sides);
    // The rows' positions and sides hold for this size only; another N or M would move the blocks
    // and the rim.
    const GridGeometry g(3, 2);
    QTEST(int(g.kind(col, row)), "kind");
    const CellSides s = g.sides(col, row);
    QCOMPARE((QList<int>{s.left, s.right, s.top, s.bottom}), sides);
}

// No GUI application is started: QRect and QPoint are plain QtCore values, so the test runs
// without a display.
QTEST_GUILESS_MAIN(TstLayout)
#include "tst_layout.moc"
