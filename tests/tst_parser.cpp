// Case lines into categories: the line rule on its own, and MakeVars as
// "Setup Grid" runs it on the window's text.

#include "TestUtil.h"

class TstParser : public QObject {
    Q_OBJECT
private slots:
    void line_data();
    void line();
    void noColonLeavesEntry();
    void sampleCase();
    void onlyFirstNLinesRead();
    void tooFewLines();
    void noColonAmongFirstN();
};

void TstParser::line_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("M");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("L");
    QTest::newRow("sample, spaces kept")
        << "Boys: Bob; John" << 2 << "Boys" << QStringList{" Bob", " John"} << 5;
    QTest::newRow("empty item") << "Pets: x;;y" << 3 << "Pets" << QStringList{" x", "", "y"} << 2;
    QTest::newRow("name and colon only") << "Name:" << 2 << "Name" << QStringList{"", ""} << 0;
    QTest::newRow("missing items") << "A: p" << 3 << "A" << QStringList{" p", "", ""} << 2;
    QTest::newRow("extra items ignored")
        << "A: p; q; rrrrrr" << 2 << "A" << QStringList{" p", " q"} << 2;
    QTest::newRow("long name does not count")
        << "A very long category name: x" << 1 << "A very long category name" << QStringList{" x"}
        << 2;
    QTest::newRow("later colons are text")
        << "T: a:b; c" << 2 << "T" << QStringList{" a:b", " c"} << 4;
    QTest::newRow("semicolon in name") << "a;b: c" << 1 << "a;b" << QStringList{" c"} << 2;
    QTest::newRow("empty name") << ":x" << 1 << "" << QStringList{"x"} << 1;
    QTest::newRow("closing semicolon")
        << "A: x; y;" << 3 << "A" << QStringList{" x", " y", ""} << 2;
}

void TstParser::line() {
    QFETCH(QString, text);
    QFETCH(int, M);
    QFETCH(QStringList, items);
    tVarrec entry;
    int L = 0;
    QVERIFY(ParseCaseLine(text, M, entry, L));
    QTEST(entry.Name, "name");
    QCOMPARE(QStringList(entry.Items.begin(), entry.Items.end()), items);
    QTEST(L, "L");
}

void TstParser::noColonLeavesEntry() {
    tVarrec entry{QStringLiteral("Old"), {QStringLiteral("a")}};
    int L = 7;
    QVERIFY(!ParseCaseLine(QStringLiteral("no colon; here"), 2, entry, L));
    QCOMPARE(entry.Name, QStringLiteral("Old"));
    QCOMPARE(entry.Items.size(), size_t(1));
    QCOMPARE(L, 7);
}

void TstParser::sampleCase() {
    auto form = ShownForm();
    QTest::mouseClick(form->SetupBtn1, Qt::LeftButton);
    QCOMPARE(form->Vars.size(), size_t(3));
    const std::vector<QStringList> expected = {
        {"Boys", " Bob", " John"}, {"Girls", " Betty", " Jane"}, {"Hair", " Blonde", " Brunette"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        QStringList got{form->Vars[i].Name};
        got += QStringList(form->Vars[i].Items.begin(), form->Vars[i].Items.end());
        QCOMPARE(got, expected[i]);
    }
    // L = 9 (" Brunette") times the width of "X".
    QCOMPARE(form->StringGrid1->ColWidths(0), 9 * 10);
}

void TstParser::onlyFirstNLinesRead() {
    auto form = ShownForm();
    SetUp(*form, {"A: a1; a2", "B: b1; b2", "C: c1; c2", "D: a very long item", "no colon"}, 3, 2);
    QCOMPARE(form->Vars.size(), size_t(3));
    QCOMPARE(form->StringGrid1->ColWidths(0), 3 * 10); // the unread long item does not count
}

void TstParser::tooFewLines() {
    auto form = ShownForm();
    QTest::mouseClick(form->SetupBtn1, Qt::LeftButton);
    const int cols = form->StringGrid1->ColCount();
    const TFont font = form->StringGrid1->Canvas().Font;
    ModalAnswerer answer;
    SetUp(*form, {"A: x; y", "B: x; y"}, 3, 2);
    QCOMPARE(answer.texts, QStringList{"3 variables must be defined before proceeding"});
    QCOMPARE(form->Vars.size(), size_t(3));
    QCOMPARE(form->Vars[0].Name, QStringLiteral("Boys"));
    QCOMPARE(form->StringGrid1->ColCount(), cols);
    QVERIFY(form->StringGrid1->Canvas().Font == font);
    QVERIFY(form->StringGrid1->Visible());
}

// A line among the first N without a colon names no category: the grid of
// an earlier setup must not stay on show with items the text lost.
void TstParser::noColonAmongFirstN() {
    auto form = ShownForm();
    QTest::mouseClick(form->SetupBtn1, Qt::LeftButton);
    ModalAnswerer answer;
    SetUp(*form, {"Boys: Al; Ed", "Pets Cat Dog", "Hair: Red; Dark"}, 3, 2);
    QCOMPARE(answer.texts, QStringList{"Line 2 has no colon (:), so it names no category."});
    QVERIFY(!form->StringGrid1->Visible());
    QCOMPARE(form->Vars[0].Items[0], QStringLiteral(" Bob")); // not half-parsed
}

QTEST_MAIN(TstParser)
#include "tst_parser.moc"
