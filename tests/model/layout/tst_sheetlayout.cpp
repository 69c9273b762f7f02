// The puzzle sheet's layout, with a fixed-pitch measure: every clue's words
// come back in order, inside the page and clear of the copies, once on the
// page or once with every copy.

#include "model/layout/PrintLayout.h"
#include "model/layout/SheetLayout.h"

#include <QRegularExpression>
#include <QTest>

namespace {
// Ten units a character, twenty a line.
const SheetFont Pitch{[](const QString& t) { return 10 * static_cast<int>(t.size()); }, 20};

QStringList cluesOf(int n) {
    QStringList clues;
    for (int i = 0; i < n; ++i)
        clues << QStringLiteral("if a%1 = b%1 then c%1 = d%1 and the words go on a little").arg(i);
    return clues;
}

bool overlaps(const EdgeRect& a, const EdgeRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

EdgeRect box(const SheetLine& l) {
    return {l.x, l.y, l.x + Pitch.width(l.text), l.y + Pitch.lineHeight};
}

// The clues read back from the lines in order: a new one at each number.
QStringList readBack(const std::vector<SheetLine>& lines) {
    QStringList read;
    static const QRegularExpression number(QStringLiteral("^[0-9]+\\. "));
    for (const SheetLine& l : lines) {
        if (number.match(l.text).hasMatch())
            read << l.text;
        else if (!read.isEmpty())
            read.last() += QLatin1Char(' ') + l.text;
    }
    return read;
}
} // namespace

class TstSheetLayout : public QObject {
    Q_OBJECT
private slots:
    void wrap_data();
    void wrap();
    void page_data();
    void page();
    void picture();
    void longTitle();
};

void TstSheetLayout::wrap_data() {
    QTest::addColumn<QString>("clue");
    QTest::addColumn<int>("width");
    QTest::newRow("short") << "A = B" << 400;
    QTest::newRow("wrapped") << "Ann next to the one who keeps the zebra in House" << 200;
    QTest::newRow("a word longer than a line") << "Supercalifragilistic = B" << 120;
    QTest::newRow("runs of spaces") << "A   =    B" << 60;
}

// No line is wider than asked, the words come back in order, and later
// lines start past the widest number.
void TstSheetLayout::wrap() {
    QFETCH(QString, clue);
    QFETCH(int, width);
    const QStringList clues = QStringList(9, QStringLiteral("x")) << clue;
    const std::vector<WrappedLine> lines = wrapClues(clues, width, Pitch.width).back();
    QCOMPARE(lines.front().indent, 0);
    QVERIFY(lines.front().text.startsWith(QStringLiteral("10. ")));
    QString joined;
    for (const WrappedLine& l : lines) {
        QVERIFY2(l.indent + Pitch.width(l.text) <= width, qPrintable(l.text));
        if (&l != &lines.front()) QCOMPARE(l.indent, Pitch.width(QStringLiteral("10. ")));
        joined += l.text + QLatin1Char(' ');
    }
    const auto bare = [](QString s) { return s.remove(QLatin1Char(' ')); };
    QCOMPARE(bare(joined), bare(QStringLiteral("10. ") + clue));
}

void TstSheetLayout::page_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("clues");
    QTest::addColumn<int>("copiesWithClues"); // 0: the clues once
    QTest::addColumn<int>("pages");
    // A4 at 600 dpi, less Qt's PDF margins.
    QTest::newRow("one copy, few clues") << 4792 << 6851 << 0 << 5 << 1 << 1;
    QTest::newRow("one copy, landscape") << 6851 << 4792 << 0 << 5 << 1 << 1;
    QTest::newRow("one copy, a long list") << 4792 << 6851 << 0 << 120 << 0 << 2;
    QTest::newRow("one copy, a longer list") << 4792 << 6851 << 0 << 800 << 0 << 3;
    QTest::newRow("two copies, each with its clues") << 4792 << 6851 << 1 << 4 << 2 << 1;
    QTest::newRow("two copies, landscape") << 6851 << 4792 << 1 << 4 << 2 << 1;
    QTest::newRow("two copies, clues once") << 4792 << 6851 << 1 << 200 << 0 << 1;
    QTest::newRow("four copies, each with its clues") << 4792 << 6851 << 2 << 12 << 4 << 1;
    QTest::newRow("four copies, clues once") << 4792 << 6851 << 2 << 250 << 0 << 2;
}

void TstSheetLayout::page() {
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, layout);
    QFETCH(int, clues);
    QFETCH(int, copiesWithClues);
    QFETCH(int, pages);
    const int copy = 600, offset = 80;
    const QStringList list = cluesOf(clues);
    const SheetLayout s =
        layOutSheetPage(W, H, offset, offset, layout, copy, copy, "Title", list, Pitch, Pitch);
    // The copies go where Print Grid puts them.
    const std::vector<PrintBox> boxes = printBoxes(layout, W, H);
    QCOMPARE(s.copies.size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const EdgeRect r = printRect(boxes[i].left, boxes[i].top, boxes[i].side, boxes[i].side,
                                     copy, copy, W, H, offset, offset);
        QVERIFY(r.left == s.copies[i].left && r.bottom == s.copies[i].bottom);
    }
    QCOMPARE(s.pages, pages);
    QCOMPARE(s.title.size(), size_t(1));
    QVERIFY(box(s.title[0]).bottom <= s.copies[0].top);
    std::vector<SheetLine> all = s.clues;
    all.push_back(s.title[0]);
    for (size_t i = 0; i < all.size(); ++i) {
        const EdgeRect b = box(all[i]);
        const QString at = QStringLiteral("\"%1\" on page %2").arg(all[i].text).arg(all[i].page);
        QVERIFY2(b.left >= 0 && b.top >= 0 && b.right <= W && b.bottom <= H, qPrintable(at));
        QVERIFY2(all[i].page < s.pages, qPrintable(at));
        for (const EdgeRect& c : s.copies)
            QVERIFY2(all[i].page > 0 || !overlaps(b, c), qPrintable(at));
        for (size_t j = 0; j < i; ++j)
            QVERIFY2(all[j].page != all[i].page || !overlaps(box(all[j]), b), qPrintable(at));
    }
    QStringList want;
    for (int k = 0; k < std::max(1, copiesWithClues); ++k)
        for (int i = 0; i < clues; ++i)
            want << QStringLiteral("%1. %2").arg(i + 1).arg(list[i]);
    QCOMPARE(readBack(s.clues), want);
}

// A picture: the title, the grid under it, the clues under the grid, all
// inside the picture.
void TstSheetLayout::picture() {
    int w = 0, h = 0;
    const SheetLayout s =
        layOutSheetPicture(236, 236, 480, "Title", cluesOf(3), Pitch, Pitch, &w, &h);
    QCOMPARE(w, 480);
    QCOMPARE(s.copies.size(), size_t(1));
    QVERIFY(box(s.title[0]).bottom <= s.copies[0].top);
    QCOMPARE(s.copies[0].right - s.copies[0].left, 236);
    QCOMPARE(readBack(s.clues).size(), 3);
    for (const SheetLine& l : s.clues) {
        QVERIFY(l.y >= s.copies[0].bottom);
        QVERIFY(box(l).right <= w && box(l).bottom <= h);
    }
}

// A title wider than the page takes a second line in the margin, and one
// longer than the margin holds ends in an ellipsis.
void TstSheetLayout::longTitle() {
    const QString title = QStringList(100, QStringLiteral("word")).join(' ');
    const SheetLayout s =
        layOutSheetPage(4792, 6851, 80, 80, 0, 600, 600, title, cluesOf(1), Pitch, Pitch);
    QVERIFY(s.title.size() > 1);
    for (const SheetLine& l : s.title) {
        QVERIFY(box(l).bottom <= s.copies[0].top);
        QVERIFY(box(l).right <= 4792);
    }
    QString joined;
    for (const SheetLine& l : s.title)
        joined += l.text + ' ';
    QCOMPARE(joined.trimmed(), title);
    const SheetLayout cut = layOutSheetPage(4792, 6851, 80, 80, 0, 600, 600, title.repeated(20),
                                            cluesOf(1), Pitch, Pitch);
    QVERIFY(cut.title.back().text.endsWith(QStringLiteral("\u2026")));
    QVERIFY(box(cut.title.back()).bottom <= cut.copies[0].top);
}

QTEST_GUILESS_MAIN(TstSheetLayout)
#include "tst_sheetlayout.moc"
