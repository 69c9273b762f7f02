// What Print Grid and Answer key put on paper from the window: blank copies
// unless the marks are asked for, the puzzle sheet with its clues, and the
// answer key the command line makes too. Real jobs into PDF files through
// the real print dialog, read back with pdftotext and rasterised.

#include "PageCheck.h"
#include "PrintAnswer.h"
#include "TestUtil.h"
#include "model/case/DialogMemory.h"
#include "model/layout/GridGeometry.h"
#include "render/SheetPainter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
const QByteArray Friends = "# Three friends\nName: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\n"
                           "Age: 20; 30; 40\nClues:\nAnn = Ayr\nBob = 30\nCy = Cork\n"
                           "Ann < Bob in Age\nAnn = 20\n";

QCheckBox* printMarks(const QWidget& w) {
    return find<QCheckBox>(w, QStringLiteral("PrintMarksBox"));
}

void checked(MainWindow& f) {
    f.puzzle()->checkClues();
    QTRY_VERIFY_WITH_TIMEOUT(!f.puzzle()->checking(), 60000);
}

std::unique_ptr<MainWindow> setUpPuzzle(const QString& path, const QByteArray& bytes) {
    writeAll(path, bytes);
    auto form = shownForm();
    form->caseController()->loadCase(path);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    checked(*form);
    return form;
}

// A click on `button`, answered in Qt's print dialog with a file, `pdf`.
void printTo(MainWindow& form, const char* button, const QString& pdf) {
    DialogAnswerer answer([&](QWidget* w) { answerPrintToFile(w, pdf); });
    QTest::mouseClick(buttonNamed(form, button), Qt::LeftButton);
    QCOMPARE(answer.seen, 1);
    QVERIFY(QFile::exists(pdf));
}

QString fixture(const QString& name) {
    return qEnvironmentVariable("TARNWICK_TEST_DATA") + "/puzzles/" + name;
}

// The darkest pixel around a point of the page (600 dpi units)
// rasterised at 150 dpi.
int darkest(const QImage& page, double x, double y) {
    int least = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            least = std::min(least,
                             qGray(page.pixel(int(x * 150 / 600) + dx, int(y * 150 / 600) + dy)));
    return least;
}
} // namespace

class TstPrintSheet : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void optionKept();
    void blankUnlessAsked_data();
    void blankUnlessAsked();
    void longClueList();
    void caseCopiesBlank();
    void marksAsStrokes();
    void answerKeyAsCommandLine_data();
    void answerKeyAsCommandLine();

private:
    std::unique_ptr<QTemporaryDir> dir_; // one for each test
};

void TstPrintSheet::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QDir(MarksController::folder()).removeRecursively();
    QSettings(settingsPath(), SettingsFormat).clear();
}

void TstPrintSheet::cleanup() {
    QSettings(settingsPath(), SettingsFormat).clear();
}

// Off at first; the choice holds in the next window.
void TstPrintSheet::optionKept() {
    {
        auto form = shownForm();
        QVERIFY(printMarks(*form)->isVisible());
        QVERIFY(!printMarks(*form)->isChecked());
        QTest::mouseClick(printMarks(*form), Qt::LeftButton);
        QVERIFY(printMarks(*form)->isChecked());
    }
    {
        auto form = shownForm();
        QVERIFY(printMarks(*form)->isChecked());
        QTest::mouseClick(printMarks(*form), Qt::LeftButton);
    }
    auto form = shownForm();
    QVERIFY(!printMarks(*form)->isChecked());
}

void TstPrintSheet::blankUnlessAsked_data() {
    QTest::addColumn<bool>("marks");
    QTest::newRow("option off") << false;
    QTest::newRow("option on") << true;
}

// After the whole solution shows, the puzzle sheet is blank but with the
// option, which prints every X where the screen has one; the title and the
// clues print either way.
void TstPrintSheet::blankUnlessAsked() {
    QFETCH(bool, marks);
    auto form = setUpPuzzle(dir_->filePath("friends.tnwp"), Friends);
    const QString before = dir_->filePath("before.pdf"), after = dir_->filePath("after.pdf");
    printTo(*form, "PrintBtn", before);
    QApplication::setActiveWindow(form.get()); // back from the dialog
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(form->marks()->board()->solved());
    printMarks(*form)->setChecked(marks);
    printTo(*form, "PrintBtn", after);

    QCOMPARE(pdfTitle(after), QStringLiteral("Three friends"));
    const QString text = runTool("pdftotext", {after, "-"});
    for (const char* line : {"Three friends", "1. Ann = Ayr", "4. Ann < Bob in Age", "5. Ann = 20"})
        QVERIFY2(text.contains(line), qPrintable(text));

    const QImage blank = rasterPage(before, 1, dir_->filePath("before"));
    const QImage page = rasterPage(after, 1, dir_->filePath("after"));
    QCOMPARE(page.size(), blank.size());
    QCOMPARE(page == blank, !marks);

    // Where the sheet puts the copy, and each mark cell's centre on it.
    GridView* g = gridView(*form);
    QPrinter* printer = form->printing()->printer();
    const QRect area = printer->pageLayout().paintRectPixels(printer->resolution());
    const QSize bitmap(g->gridWidth() + 2, g->gridHeight() + 2);
    const PrintedSheet sheet = layOutPrintedSheet(
        area.width(), area.height(), area.left(), area.top(), printer->resolution(), 0, bitmap,
        QStringLiteral("Three friends"), cluesOf(*form)->clues());
    QCOMPARE(int(sheet.layout.copies.size()), 1);
    const EdgeRect dest = sheet.layout.copies[0];
    const double scale = double(dest.right - dest.left) / bitmap.width();
    int xs = 0;
    for (int col = 1; col < g->colCount(); ++col)
        for (int row = 1; row < g->rowCount(); ++row) {
            if (!session(*form)->isMarkCell(col, row)) continue;
            int x = 2, y = 2;
            for (int c = 0; c < col; ++c)
                x += g->colWidth(c);
            for (int r = 0; r < row; ++r)
                y += g->rowHeight(r);
            const double cx = area.left() + dest.left + (x + g->colWidth(col) / 2.0) * scale;
            const double cy = area.top() + dest.top + (y + g->rowHeight(row) / 2.0) * scale;
            const CellView v =
                form->marks()->board()->view(session(*form)->pairAt(col, row), false);
            const QString at = QStringLiteral("cell %1,%2").arg(col).arg(row);
            // The cells' own colour where nothing is printed.
            QVERIFY2(darkest(blank, cx, cy) > 225, qPrintable(at + " is not blank before"));
            if (marks && v.mark == Mark::X) {
                ++xs;
                QVERIFY2(darkest(page, cx, cy) < 200, qPrintable(at + " shows no X"));
            } else {
                QVERIFY2(darkest(page, cx, cy) == darkest(blank, cx, cy),
                         qPrintable(at + " is not blank"));
            }
        }
    QCOMPARE(xs, marks ? 18 : 0); // three blocks of six
}

// Clues that do not fit beside or below the copies go on to the next page,
// every one of them, numbered as listed.
void TstPrintSheet::longClueList() {
    QByteArray bytes = Friends;
    for (int i = 6; i <= 150; ++i)
        bytes += i % 2 ? "Bob = 30\n" : "Cy = Cork\n";
    auto form = setUpPuzzle(dir_->filePath("long.tnwp"), bytes);
    QCOMPARE(cluesOf(*form)->clues().size(), 150);
    layoutButton(*form, 2)->click();
    const QString pdf = dir_->filePath("long.pdf");
    printTo(*form, "PrintBtn", pdf);
    const QRegularExpressionMatch pages =
        QRegularExpression("Pages:\\s+(\\d+)\\n").match(runTool("pdfinfo", {pdf}));
    QVERIFY(pages.hasMatch());
    QVERIFY2(pages.captured(1).toInt() >= 2, qPrintable(pages.captured(1)));
    const QString text = runTool("pdftotext", {pdf, "-"});
    for (int i = 6; i <= 150; ++i) {
        const QString clue = QString::number(i) + (i % 2 ? ". Bob = 30" : ". Cy = Cork");
        QVERIFY2(text.contains(clue), qPrintable(clue));
    }
    QCOMPARE(text.count("Three friends"), 1);
}

// A case without clues prints its copies as before, blank of the user's
// marks too unless they are asked for.
void TstPrintSheet::caseCopiesBlank() {
    auto form = shownForm();
    setUp(*form, {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"}, 3, 2);
    const QString blank = dir_->filePath("blank.pdf"), marked = dir_->filePath("marked.pdf"),
                  asked = dir_->filePath("asked.pdf");
    printTo(*form, "PrintBtn", blank);
    form->marks()->markCell(1, 1, Mark::O);
    form->marks()->markCell(2, 1, Mark::X);
    printTo(*form, "PrintBtn", marked);
    printMarks(*form)->setChecked(true);
    printTo(*form, "PrintBtn", asked);
    const QImage a = rasterPage(blank, 1, dir_->filePath("a")),
                 b = rasterPage(marked, 1, dir_->filePath("b")),
                 c = rasterPage(asked, 1, dir_->filePath("c"));
    checkFrames(a, sampleFramesOnA4(1));
    QVERIFY(a == b);
    QVERIFY(a != c);
    checkFrames(c, sampleFramesOnA4(1));
}

// A printed X is two straight strokes at the printer's resolution, not the
// screen's pixel steps: down one of its arms, the stroke's middle keeps to
// a straight line within a pixel of 600 dpi.
void TstPrintSheet::marksAsStrokes() {
    auto form = shownForm();
    setUp(*form, {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"}, 3, 2);
    form->marks()->markCell(2, 1, Mark::X);
    printMarks(*form)->setChecked(true);
    const QString pdf = dir_->filePath("x.pdf");
    printTo(*form, "PrintBtn", pdf);
    // The cell on the page: the copy's frame at (562, 562) on A4, the
    // sample's 236-pixel bitmap filling 3833 units.
    GridView* g = gridView(*form);
    const QRect frame = sampleFramesOnA4(1)[0];
    const double scale = (frame.right() - frame.left()) / 236.0;
    const int cellX = 2 + g->colWidth(0) + g->colWidth(1), cellY = 2 + g->rowHeight(0);
    const int left = int(frame.left() + cellX * scale), top = int(frame.top() + cellY * scale);
    const int side = int(g->colWidth(2) * scale);
    const QString base = dir_->filePath("cell");
    runTool("pdftoppm", {"-r", "600", "-png", "-singlefile", "-x", QString::number(left), "-y",
                         QString::number(top), "-W", QString::number(side), "-H",
                         QString::number(side), pdf, base});
    const QImage cell(base + ".png");
    QVERIFY(!cell.isNull());
    // The arm from the top left, in the rows between its end and the
    // crossing, where the two arms stand apart: the middle of the first
    // dark run of each row.
    std::vector<QPointF> middle;
    for (int y = side * 28 / 100; y < side * 40 / 100; ++y) {
        int x = 0;
        while (x < side / 2 && qGray(cell.pixel(x, y)) > 128)
            ++x;
        int end = x;
        while (end < side / 2 && qGray(cell.pixel(end, y)) <= 128)
            ++end;
        if (end > x) middle.emplace_back((x + end - 1) / 2.0, y);
    }
    QVERIFY2(middle.size() > 20, qPrintable(QString::number(middle.size())));
    // The least-squares line through them, and the farthest from it.
    double sy = 0, sx = 0, syy = 0, sxy = 0;
    for (const QPointF& p : middle) {
        sy += p.y();
        sx += p.x();
        syy += p.y() * p.y();
        sxy += p.x() * p.y();
    }
    const double n = double(middle.size());
    const double slope = (n * sxy - sx * sy) / (n * syy - sy * sy), at = (sx - slope * sy) / n;
    QVERIFY2(slope > 0.8 && slope < 1.25, qPrintable(QString::number(slope)));
    double worst = 0;
    for (const QPointF& p : middle)
        worst = std::max(worst, std::abs(p.x() - (at + slope * p.y())));
    QVERIFY2(worst <= 1.5, qPrintable(QString::number(worst)));
}

void TstPrintSheet::answerKeyAsCommandLine_data() {
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("title"); // the job's: the puzzle's own, else its file's name
    const QString houses = "The five houses, from the puzzle's well-known fifteen statements.";
    QTest::newRow("five houses") << "zebra.tnwp" << 0 << houses;
    QTest::newRow("five houses, 4 copies") << "zebra.tnwp" << 2 << houses;
    QTest::newRow("three of three") << "unique.tnwp" << 0 << "unique";
}

// The window's answer key and `--answer`'s of the same puzzle are one
// page: the same grid at the same size, the same table in the same place.
void TstPrintSheet::answerKeyAsCommandLine() {
    QFETCH(QString, puzzle);
    QFETCH(int, layout);
    QFETCH(QString, title);
    QFile source(fixture(puzzle));
    QVERIFY(source.open(QIODevice::ReadOnly));
    auto form = setUpPuzzle(dir_->filePath(puzzle), source.readAll());
    layoutButton(*form, layout)->click();
    const QString window = dir_->filePath("window.pdf"), line = dir_->filePath("line.pdf");
    printTo(*form, "AnswerKeyButton", window);
    QCOMPARE(pdfTitle(window), title);
    const QStringList copies = {"1", "2", "4"};
    const ProcessRun run = RunProcess(
        QStringLiteral(TARNWICK_BIN),
        {"--export", line, "--copies", copies[layout], "--answer", dir_->filePath(puzzle)},
        QProcessEnvironment::systemEnvironment(), {}, 120000);
    QVERIFY2(run.status == 0, run.err.constData());

    const QString text = runTool("pdftotext", {"-layout", window, "-"});
    QVERIFY(text.contains(QRegularExpression("Ann +Ayr +20")) || puzzle != "unique.tnwp");
    QVERIFY(text.contains("Englishman") || puzzle != "zebra.tnwp");
    QCOMPARE(text, runTool("pdftotext", {"-layout", line, "-"}));
    const QImage a = rasterPage(window, 1, dir_->filePath("window")),
                 b = rasterPage(line, 1, dir_->filePath("line"));
    QVERIFY(!a.isNull());
    QCOMPARE(a.size(), b.size());
    QVERIFY(a == b);
}

QTEST_MAIN(TstPrintSheet)
#include "tst_printsheet.moc"
