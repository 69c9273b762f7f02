// "Setup Grid" on the real window at 96 dpi: sizes, font shrinking, heading
// texts, the control fitted to its cells, and the counts it refuses.

#include "TestUtil.h"

#include <QStyle>

namespace {
QStringList row0(const GridSession* s, int count) {
    QStringList texts;
    for (int c = 1; c < count; ++c)
        texts << s->headingText(c, 0);
    return texts;
}
QStringList col0(const GridSession* s, int count) {
    QStringList texts;
    for (int r = 1; r < count; ++r)
        texts << s->headingText(0, r);
    return texts;
}
QStringList lines(int n, const QString& line) {
    return QStringList(n, line);
}
} // namespace

class TstSetup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sizing_data();
    void sizing();
    void bigGridScrolls();
    void headings_data();
    void headings();
    void refused_data();
    void refused();
    void fontStaysAcrossActivation();
    void sizingStartsFromDesignFont();
};

void TstSetup::initTestCase() {
    if (screenPixelsPerInch() != 96) QSKIP("these figures are for a 96 dpi screen");
}

void TstSetup::sizing_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("V");
    QTest::addColumn<bool>("barKept");
    const QStringList sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};
    // (577 - 90) div 4 = 121, capped to 36.
    QTest::newRow("sample") << sample << 3 << 2 << 11 << 90 << 36 << false;
    // 40 cells of 12 or 13 px are smaller than the text at every size down
    // to 8 pt.
    QTest::newRow("6 x 8 shrinks")
        << lines(6, "C: Brunet; b; c; d; e; f; g; h") << 6 << 8 << 8 << 49 << 13 << false;
    // 36 cells: V stays at 14 or 15 px, under the text height, down to 8 pt.
    // The 575 px of cells are taller than the designed control, so the width
    // is fitted while a vertical bar shows, and keeps room for it.
    QTest::newRow("7 x 6 shrinks to 8")
        << lines(7, "C: abcd; b") << 7 << 6 << 8 << 35 << 15 << true;
    QTest::newRow("N = 2") << QStringList{"A: x; y; z", "B: p; q; r"} << 2 << 3 << 11 << 20 << 36
                           << false;
    QTest::newRow("M = 1") << QStringList{"A: a", "B: b", "C: c", "D: d"} << 4 << 1 << 11 << 20
                           << 36 << false;
}

void TstSetup::sizing() {
    QFETCH(QStringList, lines);
    QFETCH(int, N);
    QFETCH(int, M);
    QFETCH(int, H);
    QFETCH(int, V);
    auto form = shownForm();
    setUp(*form, lines, N, M);
    GridView* g = gridView(*form);
    QCOMPARE(form->caseController()->gridRoom(), 577);
    QTEST(g->canvas().font().size, "fontSize");
    QVERIFY(*form->grid()->labelFont() == g->canvas().font());
    QCOMPARE(g->colCount(), (N - 1) * M + 1);
    QCOMPARE(g->rowCount(), g->colCount());
    QCOMPARE(g->colWidth(0), H);
    QCOMPARE(g->rowHeight(0), H);
    for (int i = 1; i < g->colCount(); ++i) {
        QCOMPARE(g->colWidth(i), V);
        QCOMPARE(g->rowHeight(i), V);
    }
    // Fitted: every cell shows, with nothing to spare but the 2 px border.
    const int cells = H + (N - 1) * M * V;
    QVERIFY(!g->isHidden());
    QCOMPARE(g->gridWidth(), cells);
    QCOMPARE(g->gridHeight(), cells);
    QFETCH(bool, barKept);
    const int bar = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    QCOMPARE(g->deviceWidth(), cells + 4 + (barKept ? bar : 0));
    QCOMPARE(g->deviceHeight(), cells + 4);
    QCOMPARE(g->visibleColCount(), g->colCount() - 1);
    QCOMPARE(g->pos(), QPoint(595, 26)); // where the window placed it
}

// 60 cells would be 8 or 9 px, too small for a label to read: they get the
// 13 px a 6 pt label needs, and the grid scrolls in its designed room.
void TstSetup::bigGridScrolls() {
    auto form = shownForm();
    setUp(*form, lines(7, "C: abcd; b"), 7, 10);
    GridView* g = gridView(*form);
    QCOMPARE(g->canvas().font().size, 8);
    QCOMPARE(g->colWidth(0), 35);
    for (int i = 1; i < g->colCount(); ++i) {
        QCOMPARE(g->colWidth(i), 13);
        QCOMPARE(g->rowHeight(i), 13);
    }
    QVERIFY(g->deviceWidth() <= 577 + 4 + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    QVERIFY(g->visibleColCount() < g->colCount() - 1);
    QVERIFY(g->visibleRowCount() < g->rowCount() - 1);
}

void TstSetup::headings_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::addColumn<QStringList>("row0");
    QTest::addColumn<QStringList>("col0");
    QTest::newRow("sample") << QStringList{"Boys: Bob; John", "Girls: Betty; Jane",
                                           "Hair: Blonde; Brunette"}
                            << 3 << 2 << QStringList{" Bob", " John", " Blonde", " Brunette"}
                            << QStringList{" Betty", " Jane", " Blonde", " Brunette"};
    // Columns run through 0, 2, 3, 4; rows through 1, 4, 3, 2.
    QTest::newRow("N = 5") << QStringList{"0:a", "1:b", "2:c", "3:d", "4:e"} << 5 << 1
                           << QStringList{"a", "c", "d", "e"} << QStringList{"b", "e", "d", "c"};
    QTest::newRow("missing items")
        << QStringList{"A: x", "B:", "C: z; w"} << 3 << 2 << QStringList{" x", "", " z", " w"}
        << QStringList{"", "", " z", " w"};
}

void TstSetup::headings() {
    QFETCH(QStringList, lines);
    QFETCH(int, N);
    QFETCH(int, M);
    auto form = shownForm();
    setUp(*form, lines, N, M);
    GridView* g = gridView(*form);
    const GridSession* s = session(*form);
    QTEST(row0(s, g->colCount()), "row0");
    QTEST(col0(s, g->rowCount()), "col0");
    QCOMPARE(s->headingText(0, 0), QString());
    for (int c = 1; c < g->colCount(); ++c)
        for (int r = 1; r < g->rowCount(); ++r)
            QCOMPARE(s->headingText(c, r), QString());
}

// Refused counts leave every part of the window's state as it was.
void TstSetup::refused_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::addColumn<QString>("message");
    const QString bad = "A grid needs at least 2 categories with at least 1 item each.";
    const QStringList three = {"A: x; y", "B: x; y", "C: x; y"};
    QTest::newRow("N = 1") << three << 1 << 2 << bad;
    QTest::newRow("N = 0") << three << 0 << 2 << bad;
    QTest::newRow("N negative") << three << -3 << 2 << bad;
    QTest::newRow("M = 0") << three << 3 << 0 << bad;
    QTest::newRow("M negative") << three << 3 << -1 << bad;
    const auto large = [](int n, int m) {
        return QStringLiteral("The grid is too large to show: with %1 categories of %2 items its "
                              "cells would be smaller than one pixel.")
            .arg(n)
            .arg(m);
    };
    QTest::newRow("more cells than pixels") << lines(600, "A: x") << 600 << 1 << large(600, 1);
    QTest::newRow("(N-1)*M past 32 bits") << three << 3 << INT_MAX << large(3, INT_MAX);
    QTest::newRow("headings wider than the grid")
        << lines(3, "A: " + QString(100, 'w')) << 3 << 1 << large(3, 1);
}

void TstSetup::refused() {
    QFETCH(QStringList, lines);
    QFETCH(int, N);
    QFETCH(int, M);
    auto form = shownForm();
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    setCase(*form, lines, N, M);
    GridView* g = gridView(*form);
    const auto state = [&] {
        QStringList s{QString::number(form->caseController()->categoryCount()),
                      QString::number(form->caseController()->itemCount()),
                      QString::number(g->colCount()),
                      session(*form)->headingText(1, 0),
                      QString::number(g->deviceWidth()),
                      QString::number(!g->isHidden()),
                      QString::number(g->canvas().font().size),
                      QString::number(g->colWidth(0))};
        for (const Category& v : form->caseController()->categories())
            s << v.name;
        return s;
    };
    const QStringList before = state();
    ModalAnswerer answer;
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    QCOMPARE(answer.texts.size(), 1);
    QTEST(answer.texts[0], "message");
    QCOMPARE(state(), before);
    // The new counts ended the sample's grid, and its categories with it.
    QCOMPARE(form->caseController()->categories().size(), size_t(0));
}

// Switching windows does not reset the font sizing chose.
void TstSetup::fontStaysAcrossActivation() {
    auto form = shownForm();
    setUp(*form, lines(6, "C: Brunette; b; c; d; e; f; g; h"), 6, 8);
    QCOMPARE(gridView(*form)->canvas().font().size, 8);
    form->caseController()->setModified(true);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(gridView(*form)->canvas().font().size, 8);
    QCOMPARE(form->grid()->labelFont()->size, 8);
    QVERIFY(form->caseController()->isModified()); // activation leaves unsaved text flagged
}

// A second press gives the same grid; a small grid after a shrunk one gets
// the full-size font again.
void TstSetup::sizingStartsFromDesignFont() {
    auto form = shownForm();
    setUp(*form, lines(6, "C: Brunet; b; c; d; e; f; g; h"), 6, 8);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    QCOMPARE(gridView(*form)->canvas().font().size, 8);
    QCOMPARE(gridView(*form)->colWidth(1), 13);
    setUp(*form, {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"}, 3, 2);
    QCOMPARE(gridView(*form)->canvas().font().size, 11);
    QCOMPARE(gridView(*form)->colWidth(0), 90);
}

QTEST_MAIN(TstSetup)
#include "tst_setup.moc"
