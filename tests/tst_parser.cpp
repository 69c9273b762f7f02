// Case lines into categories: the line rule on its own, and MakeVars as
// "Setup Grid" runs it on the window's text.

#include "TestUtil.h"

class TstParser : public QObject {
    Q_OBJECT
private slots:
    void sampleCase();
    void onlyFirstNLinesRead();
    void tooFewLines();
    void noColonAmongFirstN();
};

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
