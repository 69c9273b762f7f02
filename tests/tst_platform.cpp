// The layer under the window: scaling, the count editor, the text box's
// lines, font metrics and the grid's visible counts.

#include "platform/Controls.h"
#include "platform/Scaling.h"
#include "platform/SpinEdit.h"
#include "platform/StringGrid.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class TstPlatform : public QObject {
    Q_OBJECT
private slots:
    void spinEditText_data();
    void spinEditText();
    void spinEditSetValue();
    void spinEditSteps();
    void memoLines_data();
    void memoLines();
    void arialMetrics();
    void gridVisibleCounts_data();
    void gridVisibleCounts();
};

// Typing that leaves "" or "-" still changes the text and must be reported.
void TstPlatform::spinEditText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << "12" << 12;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("lone minus") << "-" << 0;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("overflow") << "9999999999" << 0;
}

void TstPlatform::spinEditText() {
    QFETCH(QString, typed);
    TSpinEdit e(nullptr);
    e.SetValue(3);
    QSignalSpy spy(&e, &TSpinEdit::OnChange);
    QLineEdit* line = e.findChild<QLineEdit*>();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, typed);
    QCOMPARE(e.Text(), typed);
    QTEST(e.Value(), "value");
    QCOMPARE(spy.count(), 1 + typed.size()); // the erase, then each key
}

void TstPlatform::spinEditSetValue() {
    TSpinEdit e(nullptr);
    e.SetValue(3);
    QSignalSpy spy(&e, &TSpinEdit::OnChange);
    e.SetValue(3);
    QCOMPARE(spy.count(), 0);
    e.SetValue(-40); // no clamping
    QCOMPARE(e.Text(), QStringLiteral("-40"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(e.MinValue(), 0);
    QCOMPARE(e.MaxValue(), 0);
}

void TstPlatform::spinEditSteps() {
    TSpinEdit e(nullptr);
    e.SetValue(0);
    e.stepDown();
    QCOMPARE(e.Value(), -1);
    e.SetValue(INT_MAX);
    e.stepUp();
    QCOMPARE(e.Value(), INT_MAX);
}

void TstPlatform::memoLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("final break not a line") << "A\nB\n" << QStringList{"A", "B"};
    QTest::newRow("no final break") << "A\nB" << QStringList{"A", "B"};
    QTest::newRow("empty line before final break") << "A\n\n" << QStringList{"A", ""};
    QTest::newRow("inner empty lines count") << "A\n\nB" << QStringList{"A", "", "B"};
    QTest::newRow("lone break") << "\n" << QStringList{""};
}

void TstPlatform::memoLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    TMemo m(nullptr, false);
    m.SetText(text);
    QCOMPARE(m.LinesCount(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(m.Lines(i), lines[i]);
}

// Liberation Sans stands in for Arial with the same metrics.
void TstPlatform::arialMetrics() {
    TCanvas c(96);
    c.Font.Name = QStringLiteral("Arial");
    c.Font.Style = fsBold;
    c.Font.Size = 11;
    QCOMPARE(c.TextWidth(QStringLiteral("X")), 10);
    QCOMPARE(c.TextHeight(QStringLiteral("X")), 17);
    c.Font.Escapement = 2700;
    QCOMPARE(c.TextHeight(QStringLiteral("X")), 17);
}

// Five columns of 30 px after a fixed one of 40: 160 px of cells. The border
// takes 2 px a side and a scroll bar takes room from the other direction
// (-1: the bar's width is the style's).
void TstPlatform::gridVisibleCounts_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("visibleCols");
    QTest::addColumn<int>("gridWidth");
    QTest::newRow("exact fit") << 164 << 164 << 4 << 160;
    QTest::newRow("one short") << 163 << 400 << 3 << 159;
    QTest::newRow("room to spare") << 300 << 300 << 4 << 160;
    QTest::newRow("vertical bar takes width") << 170 << 100 << 3 << -1;
}

void TstPlatform::gridVisibleCounts() {
    QFETCH(int, width);
    QFETCH(int, height);
    TStringGrid g(nullptr, 96);
    g.SetDefaultColWidth(30);
    g.SetDefaultRowHeight(30);
    g.SetColWidths(0, 40);
    g.SetRowHeights(0, 40);
    g.SetWidth(width);
    g.SetHeight(height);
    QTEST(g.VisibleColCount(), "visibleCols");
    QFETCH(int, gridWidth);
    if (gridWidth >= 0) QCOMPARE(g.GridWidth(), gridWidth);
}

QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
