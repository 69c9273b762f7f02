// The puzzle sheet's layout, with a fixed-pitch measure: every clue's words
// come back in order, inside the page and clear of the copies, once on the
// page or once with every copy.

#include "model/PrintLayout.h"
#include "model/SheetLayout.h"

#include <QRegularExpression>
#include <QTest>

namespace {
// Ten units a character, twenty a line.
const SheetFont Pitch{[](const QString& t) { return 10 * static_cast<int>(t.size()); }, 20};

QStringList Clues(int n) {
    QStringList clues;
    for (int i = 0; i < n; ++i)
        clues << QStringLiteral("if a%1 = b%1 then c%1 = d%1 and the words go on a little").arg(i);
    return clues;
}

bool Overlaps(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TRect Box(const SheetLine& l) {
    return {l.X, l.Y, l.X + Pitch.Width(l.Text), l.Y + Pitch.LineHeight};
}

// The clues read back from the lines in order: a new one at each number.
QStringList ReadBack(const std::vector<SheetLine>& lines) {
    QStringList read;
    static const QRegularExpression number(QStringLiteral("^[0-9]+\\. "));
    for (const SheetLine& l : lines) {
        if (number.match(l.Text).hasMatch())
            read << l.Text;
        else if (!read.isEmpty())
            read.last() += QLatin1Char(' ') + l.Text;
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
    const std::vector<WrappedLine> lines = WrapClues(clues, width, Pitch.Width).back();
    QCOMPARE(lines.front().Indent, 0);
    QVERIFY(lines.front().Text.startsWith(QStringLiteral("10. ")));
    QString joined;
    for (const WrappedLine& l : lines) {
        QVERIFY2(l.Indent + Pitch.Width(l.Text) <= width, qPrintable(l.Text));
        if (&l != &lines.front()) QCOMPARE(l.Indent, Pitch.Width(QStringLiteral("10. ")));
        joined += l.Text + QLatin1Char(' ');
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
    const QStringList list = Clues(clues);
    const SheetLayout s =
        LayOutSheetPage(W, H, offset, offset, layout, copy, copy, "Title", list, Pitch, Pitch);
    // The copies go where Print Grid puts them.
    const std::vector<TPrintBox> boxes = PrintBoxes(layout, W, H);
    QCOMPARE(s.Copies.size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const TRect r = PrintRect(boxes[i].Left, boxes[i].Top, boxes[i].Side, boxes[i].Side, copy,
                                  copy, W, H, offset, offset);
        QVERIFY(r.Left == s.Copies[i].Left && r.Bottom == s.Copies[i].Bottom);
    }
    QCOMPARE(s.Pages, pages);
    QCOMPARE(s.Title.size(), size_t(1));
    QVERIFY(Box(s.Title[0]).Bottom <= s.Copies[0].Top);
    std::vector<SheetLine> all = s.Clues;
    all.push_back(s.Title[0]);
    for (size_t i = 0; i < all.size(); ++i) {
        const TRect b = Box(all[i]);
        const QString at = QStringLiteral("\"%1\" on page %2").arg(all[i].Text).arg(all[i].Page);
        QVERIFY2(b.Left >= 0 && b.Top >= 0 && b.Right <= W && b.Bottom <= H, qPrintable(at));
        QVERIFY2(all[i].Page < s.Pages, qPrintable(at));
        for (const TRect& c : s.Copies)
            QVERIFY2(all[i].Page > 0 || !Overlaps(b, c), qPrintable(at));
        for (size_t j = 0; j < i; ++j)
            QVERIFY2(all[j].Page != all[i].Page || !Overlaps(Box(all[j]), b), qPrintable(at));
    }
    QStringList want;
    for (int k = 0; k < std::max(1, copiesWithClues); ++k)
        for (int i = 0; i < clues; ++i)
            want << QStringLiteral("%1. %2").arg(i + 1).arg(list[i]);
    QCOMPARE(ReadBack(s.Clues), want);
}

// A picture: the title, the grid under it, the clues under the grid, all
// inside the picture.
void TstSheetLayout::picture() {
    int w = 0, h = 0;
    const SheetLayout s =
        LayOutSheetPicture(236, 236, 480, "Title", Clues(3), Pitch, Pitch, &w, &h);
    QCOMPARE(w, 480);
    QCOMPARE(s.Copies.size(), size_t(1));
    QVERIFY(Box(s.Title[0]).Bottom <= s.Copies[0].Top);
    QCOMPARE(s.Copies[0].Right - s.Copies[0].Left, 236);
    QCOMPARE(ReadBack(s.Clues).size(), 3);
    for (const SheetLine& l : s.Clues) {
        QVERIFY(l.Y >= s.Copies[0].Bottom);
        QVERIFY(Box(l).Right <= w && Box(l).Bottom <= h);
    }
}

// A title wider than the page takes a second line in the margin, and one
// longer than the margin holds ends in an ellipsis.
void TstSheetLayout::longTitle() {
    const QString title = QStringList(100, QStringLiteral("word")).join(' ');
    const SheetLayout s =
        LayOutSheetPage(4792, 6851, 80, 80, 0, 600, 600, title, Clues(1), Pitch, Pitch);
    QVERIFY(s.Title.size() > 1);
    for (const SheetLine& l : s.Title) {
        QVERIFY(Box(l).Bottom <= s.Copies[0].Top);
        QVERIFY(Box(l).Right <= 4792);
    }
    QString joined;
    for (const SheetLine& l : s.Title)
        joined += l.Text + ' ';
    QCOMPARE(joined.trimmed(), title);
    const SheetLayout cut = LayOutSheetPage(4792, 6851, 80, 80, 0, 600, 600, title.repeated(20),
                                            Clues(1), Pitch, Pitch);
    QVERIFY(cut.Title.back().Text.endsWith(QStringLiteral("\u2026")));
    QVERIFY(Box(cut.Title.back()).Bottom <= cut.Copies[0].Top);
}

QTEST_GUILESS_MAIN(TstSheetLayout)
#include "tst_sheetlayout.moc"
