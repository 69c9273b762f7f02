// Case lines into categories as "Setup Grid" reads them from the window's
// text: what each category gets, and the texts it refuses.

#include "TestUtil.h"

namespace {
// Each category as a line again: its name, ":", and its items joined by ";",
// so that a missing or extra item shows.
QStringList got(const MainWindow& form) {
    QStringList got;
    for (const Category& v : form.caseController()->categories())
        got << v.name + ':' + QStringList(v.items.begin(), v.items.end()).join(';');
    return got;
}

const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};
} // namespace

class TstSetupLines : public QObject {
    Q_OBJECT
private slots:
    void parsed_data();
    void parsed();
    void refused_data();
    void refused();
};

void TstSetupLines::parsed_data() {
    QTest::addColumn<QStringList>("lines"); // empty: the text the window opens with
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("L"); // the longest item read; the headings are L "X"s wide
    QTest::newRow("the sample as the window opens")
        << QStringList() << 3 << 2 << Sample << 9; // " Brunette"
    // The unread long item and line do not count.
    QTest::newRow("only the first N lines read")
        << QStringList{"A: a1; a2", "B: b1; b2", "C: c1; c2", "D: a very long item", "no colon"}
        << 3 << 2 << QStringList{"A: a1; a2", "B: b1; b2", "C: c1; c2"} << 3;
    QTest::newRow("only the first M items read") << QStringList{"A:x;y;a long third", "B:p;q;r"}
                                                 << 2 << 2 << QStringList{"A:x;y", "B:p;q"} << 1;
    QTest::newRow("missing items blank, empty ones kept")
        << QStringList{"A: only", "B:;;z"} << 2 << 3 << QStringList{"A: only;;", "B:;;z"} << 5;
    QTest::newRow("later colons are item text")
        << QStringList{"Time: 9:30; 10:15", "Day:Mon;Tue"} << 2 << 2
        << QStringList{"Time: 9:30; 10:15", "Day:Mon;Tue"} << 6;
}

void TstSetupLines::parsed() {
    QFETCH(QStringList, lines);
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(int, L);
    auto form = shownForm();
    if (lines.isEmpty())
        QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    else
        setUp(*form, lines, n, m);
    QTEST(got(*form), "expected");
    QCOMPARE(gridView(*form)->colWidth(0), L * 10); // "X" is 10 px wide
}

// A refused text leaves the sample's categories of the setup before it; a
// grid that no longer matches the text is hidden, and ends with them.
void TstSetupLines::refused_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("gridShown");
    QTest::newRow("too few lines") << QStringList{"A: x; y", "B: x; y"}
                                   << "3 variables must be defined before proceeding" << true;
    // A line among the first N without a colon names no category: the grid
    // of an earlier setup must not stay on show with items the text lost.
    QTest::newRow("no colon among the first N")
        << QStringList{"Boys: Al; Ed", "Pets Cat Dog", "Hair: Red; Dark"}
        << "Line 2 has no colon (:), so it names no category." << false;
}

void TstSetupLines::refused() {
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    QFETCH(bool, gridShown);
    auto form = shownForm();
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    const int cols = gridView(*form)->colCount();
    const CanvasFont font = gridView(*form)->canvas().font();
    ModalAnswerer answer;
    setUp(*form, lines, 3, 2);
    QCOMPARE(answer.texts, QStringList{message});
    QCOMPARE(got(*form), gridShown ? Sample : QStringList()); // not half-parsed
    QCOMPARE(!gridView(*form)->isHidden(), gridShown);
    if (gridShown) {
        QCOMPARE(gridView(*form)->colCount(), cols);
        QVERIFY(gridView(*form)->canvas().font() == font);
    }
}

QTEST_MAIN(TstSetupLines)
#include "tst_setuplines.moc"
