// The window's own widgets and helpers: scaling, the count editor, the text box's
// lines, font metrics and the grid's visible counts.

#include "CaseEdit.h"
#include "CountEdit.h"
#include "GridView.h"
#include "Scaling.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class TstWidgets : public QObject {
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
void TstWidgets::spinEditText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << "12" << 12;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("lone minus") << "-" << 0;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("overflow") << "9999999999" << 0;
}

void TstWidgets::spinEditText() {
    QFETCH(QString, typed);
    CountEdit e(nullptr);
    e.setValue(3);
    QSignalSpy spy(&e, &CountEdit::textChanged);
    QLineEdit* line = e.findChild<QLineEdit*>();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, typed);
    QCOMPARE(e.text(), typed);
    QTEST(e.value(), "value");
    QCOMPARE(spy.count(), 1 + typed.size()); // the erase, then each key
}

void TstWidgets::spinEditSetValue() {
    CountEdit e(nullptr);
    e.setValue(3);
    QSignalSpy spy(&e, &CountEdit::textChanged);
    e.setValue(3);
    QCOMPARE(spy.count(), 0);
    e.setValue(-40); // no clamping
    QCOMPARE(e.text(), QStringLiteral("-40"));
    QCOMPARE(spy.count(), 1);
    e.setValue(1000000); // nor bounds above
    QCOMPARE(e.text(), QStringLiteral("1000000"));
}

void TstWidgets::spinEditSteps() {
    CountEdit e(nullptr);
    e.setValue(0);
    e.stepDown();
    QCOMPARE(e.value(), -1);
    e.setValue(INT_MAX);
    e.stepUp();
    QCOMPARE(e.value(), INT_MAX);
}

void TstWidgets::memoLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("final break not a line") << "A\nB\n" << QStringList{"A", "B"};
    QTest::newRow("no final break") << "A\nB" << QStringList{"A", "B"};
    QTest::newRow("empty line before final break") << "A\n\n" << QStringList{"A", ""};
    QTest::newRow("inner empty lines count") << "A\n\nB" << QStringList{"A", "", "B"};
    QTest::newRow("lone break") << "\n" << QStringList{""};
}

void TstWidgets::memoLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    CaseEdit m(nullptr, false);
    m.setText(text);
    QCOMPARE(m.lineCount(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(m.line(i), lines[i]);
}

// Liberation Sans stands in for Arial with the same metrics.
void TstWidgets::arialMetrics() {
    Canvas c(96);
    CanvasFont font;
    font.name = QStringLiteral("Arial");
    font.bold = true;
    font.size = 11;
    c.setFont(font);
    QCOMPARE(c.textWidth(QStringLiteral("X")), 10);
    QCOMPARE(c.textHeight(QStringLiteral("X")), 17);
    font.rotation = 90;
    c.setFont(font);
    QCOMPARE(c.textHeight(QStringLiteral("X")), 17);
}

// Five columns of 30 px after a fixed one of 40: 160 px of cells. The border
// takes 2 px a side and a scroll bar takes room from the other direction
// (-1: the bar's width is the style's).
void TstWidgets::gridVisibleCounts_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("visibleCols");
    QTest::addColumn<int>("gridWidth");
    QTest::newRow("exact fit") << 164 << 164 << 4 << 160;
    QTest::newRow("one short") << 163 << 400 << 3 << 159;
    QTest::newRow("room to spare") << 300 << 300 << 4 << 160;
    QTest::newRow("vertical bar takes width") << 170 << 100 << 3 << -1;
}

void TstWidgets::gridVisibleCounts() {
    QFETCH(int, width);
    QFETCH(int, height);
    GridView g(nullptr, 96);
    g.setDefaultColWidth(30);
    g.setDefaultRowHeight(30);
    g.setColWidth(0, 40);
    g.setRowHeight(0, 40);
    g.setDeviceWidth(width);
    g.setDeviceHeight(height);
    QTEST(g.visibleColCount(), "visibleCols");
    QFETCH(int, gridWidth);
    if (gridWidth >= 0) QCOMPARE(g.gridWidth(), gridWidth);
}

QTEST_MAIN(TstWidgets)
#include "tst_widgets.moc"
