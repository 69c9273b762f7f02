// The check's verdict where the user can act on it: the clues numbered,
// the conflicting and the spare ones marked, two solutions' differing cells
// framed on the grid, a hint's clues lit until the next step, and marks
// that go against a clue's words red.

#include "CluePanel.h"
#include "TestUtil.h"
#include "model/layout/GridGeometry.h"
#include "render/SheetPainter.h"

#include <QListWidget>
#include <QTemporaryDir>

namespace {
const QByteArray Unique = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nAge: 20; 30; 40\nClues:\n"
                          "Ann = Ayr\nBob = 30\nCy = Cork\nAnn < Bob in Age\nAnn = 20\n";
const QByteArray Conflicting = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nClues:\n"
                               "Bob = Bath\nAnn = Ayr\nCy = Cork\nAnn != Ayr\n";
const QByteArray Several = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nClues:\nAnn = Ayr\n";

void checked(MainWindow& f) {
    f.puzzle()->checkClues();
    QTRY_VERIFY_WITH_TIMEOUT(!f.puzzle()->checking(), 20000);
    // The verdict's text lays the panel out again once its posted events run.
    QCoreApplication::sendPostedEvents();
}

// Each clue's mark from the verdict, "" for none.
QStringList verdictMarks(MainWindow& f) {
    QStringList marks;
    for (int i = 0; i < cluesOf(f)->list()->count(); ++i)
        marks << CluePanel::verdictOf(cluesOf(f)->list()->item(i));
    return marks;
}

QPoint cell(MainWindow& f, int catA, int itemA, int catB, int itemB) {
    int col = 0, row = 0;
    GridGeometry(f.caseController()->categoryCount(), f.caseController()->itemCount())
        .cellOf({catA, itemA}, {catB, itemB}, &col, &row);
    return {col, row};
}

// The pixel two in from a cell's top-left corner, where a frame lies.
QRgb framePixel(MainWindow& f, QPoint cell) {
    GridView* g = gridView(f);
    const QPoint c = cellCentre(g, cell);
    const QImage shown = g->shownImage();
    return shown.pixel(c.x() - g->colWidth(cell.x()) / 2 + 2, c.y());
}

std::unique_ptr<MainWindow> opened(const QTemporaryDir& dir, const QByteArray& bytes,
                                   bool setUp = true) {
    const QString path = dir.filePath("p.tnwp");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    file.close();
    auto form = shownForm();
    form->caseController()->loadCase(path);
    if (setUp) QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    checked(*form);
    return form;
}
} // namespace

class TstVerdict : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cluesNumbered();
    void oneNumbering();
    void clueMarks_data();
    void clueMarks();
    void differingCellsFramed();
    void hintLitUntilTheNextStep();
    void markAgainstAClue();

private:
    QTemporaryDir dir_;
};

void TstVerdict::init() {
    QDir(MarksController::folder()).removeRecursively();
}

// The list draws as a list whose texts carry the numbers would; the texts
// themselves, which are saved, have none.
void TstVerdict::cluesNumbered() {
    auto form = opened(dir_, Unique, false);
    QListWidget* list = cluesOf(*form)->list();
    QListWidget oracle;
    oracle.setFont(list->font());
    for (int i = 0; i < list->count(); ++i) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1. %2").arg(i + 1).arg(list->item(i)->text()), &oracle);
        item->setFlags(list->item(i)->flags());
        item->setCheckState(list->item(i)->checkState());
        item->setFont(list->item(i)->font());
    }
    oracle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oracle));
    // The panel may still settle its layout while the oracle shows.
    oracle.resize(list->size());
    QTRY_COMPARE(oracle.size(), list->size());
    QCOMPARE(list->grab().toImage().convertToFormat(QImage::Format_RGB32),
             oracle.grab().toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(cluesOf(*form)->clues().constFirst(), QStringLiteral("Ann = Ayr"));
}

// Blank lines and comments among the clues have no number; the panel, the
// verdict, its marks, a hint and the printed sheet number the rest alike.
void TstVerdict::oneNumbering() {
    const QByteArray bytes = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nAge: 20; 30; 40\nClues:\n"
                             "\n# a note\nAnn = Ayr\nBob = 30\n\nCy = Cork\nAnn < Bob in Age\n"
                             "Ann = 20\n";
    auto form = opened(dir_, bytes);
    CluePanel* panel = cluesOf(*form);
    std::vector<int> numbers;
    QMap<int, QString> byNumber;
    for (int row = 0; row < panel->list()->count(); ++row) {
        numbers.push_back(panel->number(row));
        if (panel->number(row)) byNumber[panel->number(row)] = panel->clues()[row];
    }
    QCOMPARE(numbers, (std::vector<int>{0, 0, 1, 2, 0, 3, 4, 5}));
    // Drawn with its number; a comment without one: as wide as its bare text.
    const auto width = [&](const QListWidget* list, int row) {
        QStyleOptionViewItem option;
        option.initFrom(list);
        return list->itemDelegate()->sizeHint(option, list->model()->index(row, 0)).width();
    };
    QListWidget bare;
    for (int row : {2, 1}) {
        auto* item = new QListWidgetItem(panel->clues()[row], &bare);
        item->setFlags(panel->list()->item(row)->flags());
        item->setCheckState(Qt::Unchecked);
    }
    QVERIFY(width(panel->list(), 2) > width(&bare, 0));
    QCOMPARE(width(panel->list(), 1), width(&bare, 1));

    QVERIFY2(panel->verdict()->text().contains("Clues 4 and 5 can each go."),
             qPrintable(panel->verdict()->text()));
    QCOMPARE(verdictMarks(*form), QStringList({"", "", "", "", "", "", "redundant", "redundant"}));

    form->puzzle()->hint();
    const QRegularExpressionMatch said =
        QRegularExpression("clue (\\d+) \\(([^)]*)\\)").match(panel->hintText()->text());
    QVERIFY2(said.hasMatch(), qPrintable(panel->hintText()->text()));
    QCOMPARE(byNumber.value(said.captured(1).toInt()), said.captured(2));
    for (int row = 0; row < panel->list()->count(); ++row)
        QCOMPARE(panel->list()->item(row)->background().style() != Qt::NoBrush,
                 panel->number(row) == said.captured(1).toInt());

    const PrintedSheet sheet = layOutPrintedSheet(2000, 3000, 0, 0, 300, 0, QSize(400, 400),
                                                  QStringLiteral("Sheet"), panel->clues());
    QStringList printed;
    for (const SheetLine& line : sheet.layout.clues)
        printed << line.text;
    QStringList expected;
    for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it)
        expected << QStringLiteral("%1. %2").arg(it.key()).arg(it.value());
    QCOMPARE(printed, expected);
}

// The clues that conflict, and those each of which the others already
// say, are marked; the verdict names the spare ones by their numbers.
void TstVerdict::clueMarks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("conflict") << Conflicting << QStringList{"", "conflict", "", "conflict"}
                              << "no solution: clues 2 and 4 conflict";
    QTest::newRow("spare") << Unique << QStringList{"", "", "", "redundant", "redundant"}
                           << "Clues 4 and 5 can each go.";
    QTest::newRow("neither") << Several << QStringList{""} << "more than one solution";
}

void TstVerdict::clueMarks() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, marks);
    QFETCH(QString, verdict);
    auto form = opened(dir_, bytes);
    QCOMPARE(verdictMarks(*form), marks);
    QVERIFY2(cluesOf(*form)->verdict()->text().contains(verdict),
             qPrintable(cluesOf(*form)->verdict()->text()));
    // A mark on the grid leaves them; an edit of the clues checks again.
    QTest::mouseClick(gridView(*form)->viewport(), Qt::LeftButton, {},
                      cellCentre(gridView(*form), cell(*form, 0, 0, 1, 0)));
    QCOMPARE(verdictMarks(*form), marks);
    cluesOf(*form)->setClues({"Ann = Ayr", "Bob = Bath"});
    checked(*form);
    QCOMPARE(verdictMarks(*form), QStringList({"", ""}));
}

// With two solutions, the cells where they differ are framed on the grid
// until the next step of the marks.
void TstVerdict::differingCellsFramed() {
    auto form = opened(dir_, Several);
    const std::vector<PairCell> differ{{0, 1, 1, 1}, {0, 1, 1, 2}, {0, 2, 1, 1}, {0, 2, 1, 2}};
    QCOMPARE(form->marks()->shownCells(), differ);
    QVERIFY(cluesOf(*form)->verdict()->text().contains("the 4 cells they differ in are framed"));
    const QRgb blank = framePixel(*form, cell(*form, 0, 0, 1, 1));
    for (const PairCell& c : differ)
        QVERIFY(framePixel(*form, cell(*form, c.catA, c.itemA, c.catB, c.itemB)) != blank);
    QTest::mouseClick(gridView(*form)->viewport(), Qt::LeftButton, {},
                      cellCentre(gridView(*form), cell(*form, 0, 0, 1, 1)));
    QVERIFY(form->marks()->shownCells().empty());
    for (const PairCell& c : differ)
        QCOMPARE(framePixel(*form, cell(*form, c.catA, c.itemA, c.catB, c.itemB)), blank);
}

// A hint lights the clues it used; the next step of the marks, an undo
// included, puts the light out.
void TstVerdict::hintLitUntilTheNextStep() {
    auto form = opened(dir_, Unique);
    const auto lit = [&] {
        int n = 0;
        for (int i = 0; i < cluesOf(*form)->list()->count(); ++i)
            n += cluesOf(*form)->list()->item(i)->background().style() != Qt::NoBrush;
        return n;
    };
    form->puzzle()->hint();
    QVERIFY(lit() > 0);
    QTest::mouseClick(buttonNamed(*form, "UndoButton"), Qt::LeftButton);
    QCOMPARE(lit(), 0);
    form->puzzle()->hint();
    QVERIFY(lit() > 0);
    QTest::mouseClick(gridView(*form)->viewport(), Qt::LeftButton, {},
                      cellCentre(gridView(*form), cell(*form, 0, 2, 1, 0)));
    QCOMPARE(lit(), 0);
}

// An X where a clue puts two items together is red, and the status line
// names the clue.
void TstVerdict::markAgainstAClue() {
    auto form = opened(dir_, Unique);
    const QPoint annAyr = cell(*form, 0, 0, 1, 0);
    QTest::mouseClick(gridView(*form)->viewport(), Qt::LeftButton, {},
                      cellCentre(gridView(*form), annAyr));
    QVERIFY(form->marks()->board()->view({0, 0, 1, 0}, false).conflict);
    QVERIFY2(labelNamed(*form, "MarksStatus")->text().contains("clue 1"),
             qPrintable(labelNamed(*form, "MarksStatus")->text()));
    // Taken back, nothing is against a clue.
    QTest::mouseClick(buttonNamed(*form, "UndoButton"), Qt::LeftButton);
    QVERIFY(!form->marks()->board()->view({0, 0, 1, 0}, false).conflict);
    QCOMPARE(labelNamed(*form, "MarksStatus")->text(), QString());
}

QTEST_MAIN(TstVerdict)
#include "tst_verdict.moc"
