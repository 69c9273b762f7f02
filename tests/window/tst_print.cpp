// Printing: the layouts' boxes, the fitting arithmetic, and real jobs into
// PDF files through the real print dialog, checked by rasterizing them; the
// file the dialog proposes, and no print queue within a test's reach.

#include "PageCheck.h"
#include "PrintAnswer.h"
#include "TestUtil.h"
#include "render/SheetPainter.h"
#include "render/VectorGrid.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {
const QStringList Sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};

} // namespace

class TstPrint : public QObject {
    Q_OBJECT
private slots:
    void noQueueReachable();
    void noJobMessage();
    void printToPdf_data();
    void printToPdf();
    void cancelPrintsNothing();
    void copySamePicture_data();
    void copySamePicture();
    void proposedFile();
};

// The window tests run with the print service pointing nowhere: a job that
// missed its file would find no queue to land in.
void TstPrint::noQueueReachable() {
    QVERIFY2(QPrinterInfo::availablePrinterNames().isEmpty(),
             qPrintable(QPrinterInfo::availablePrinterNames().join(", ")));
    QVERIFY(QPrinterInfo::defaultPrinterName().isEmpty());
    auto form = shownForm();
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    QCOMPARE(offeredDestinations(*form), 1); // "Print to File (PDF)" alone
}

void TstPrint::noJobMessage() {
    auto form = shownForm();
    ModalAnswerer answer;
    QVERIFY(!form->printing()->printing());
    QVERIFY(!form->printing()->printPicture(session(*form)->picture(), {}, {0, 0, 100}));
    // Two lines joined by a lone carriage return, the first ending in a blank.
    QCOMPARE(answer.texts, QStringList{"Program must call \"Begindoc\" before \"Printgrid\" \r"
                                       "and \"Enddoc\" when printing is complete."});
}

void TstPrint::printToPdf_data() {
    QTest::addColumn<int>("layout");
    QTest::newRow("1 copy") << 0;
    QTest::newRow("2 copies") << 1;
    QTest::newRow("4 copies") << 2;
}

// A real click on "Print Grid...", answered in Qt's own print dialog with
// "Print to File (PDF)".
void TstPrint::printToPdf() {
    QFETCH(int, layout);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("grid.pdf");
    auto form = shownForm();
    setUp(*form, Sample, 3, 2);
    QTest::qWait(20); // let the grid paint
    layoutGroup(*form)->findChildren<QRadioButton*>()[layout]->click();
    DialogAnswerer answer([&](QWidget* w) { answerPrintToFile(w, pdf); });
    QTest::mouseClick(buttonNamed(*form, "PrintBtn"), Qt::LeftButton);
    QCOMPARE(answer.seen, 1);
    QVERIFY(!form->printing()->printing());
    QVERIFY(QFile::exists(pdf));
    // The job and its PDF are named by the case; it has no file yet.
    QCOMPARE(form->printing()->printer()->docName(), QStringLiteral("Untitled Case"));
    QCOMPARE(pdfTitle(pdf), QStringLiteral("Untitled Case"));

    QVERIFY(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(!f.readAll().contains("DCTDecode"), "the grid must not be stored as JPEG");
    // Vectors and real text: no picture on the page, and words to find.
    const QStringList images = runTool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(images.size() == 2, qPrintable(images.join('\n'))); // the heading lines only
    const QString words = runTool("pdftotext", {pdf, "-"});
    const int copies = layout == 0 ? 1 : layout == 1 ? 2 : 4;
    for (const char* word : {"Bob", "Betty", "Brunette"})
        QVERIFY2(words.count(word) >= copies && words.count(word) % copies == 0, word);

    // The copies' frames where the layout puts them on A4, and the grid's
    // first heavy line, right of the headings (bitmap column 2 + 90).
    const QImage page = rasterPage(pdf, 1, dir.filePath("page"));
    const QList<QRect> frames = sampleFramesOnA4(layout == 0 ? 1 : layout == 1 ? 2 : 4);
    checkFrames(page, frames);
    for (const QRect& r : frames) {
        const double scale = (r.right() - r.left()) / 236.0;
        const int heavy = int((r.left() + (2 + 90) * scale) * 150 / 600 + 0.5);
        QVERIFY(qGray(page.pixel(heavy, int((r.top() + r.bottom()) / 2.0 * 150 / 600 + 0.5))) < 60);
    }
}

void TstPrint::cancelPrintsNothing() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("never.pdf");
    auto form = shownForm();
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    form->printing()->printer()->setOutputFileName(pdf);
    DialogAnswerer answer([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QTest::mouseClick(buttonNamed(*form, "PrintBtn"), Qt::LeftButton);
    QCOMPARE(answer.seen, 1);
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(!form->printing()->printing());
}

void TstPrint::copySamePicture_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<bool>("marks");
    QTest::newRow("sample") << Sample << 3 << 2 << false;
    QTest::newRow("sample, marked") << Sample << 3 << 2 << true;
    QTest::newRow("5 x 4, marked") << caseLines(5, 4) << 5 << 4 << true;
}

// The copy a page gets as vectors, drawn at the bitmap's size through the
// same drawing, is the bitmap the printer got before: frame, cells, marks.
void TstPrint::copySamePicture() {
    QFETCH(QStringList, lines);
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(bool, marks);
    auto form = shownForm();
    setUp(*form, lines, n, m);
    if (marks) {
        form->marks()->markCell(1, 1, Mark::O);
        form->marks()->markCell(2, 1, Mark::X);
        form->marks()->markCell(3, 2, Mark::X);
    }
    GridView* g = gridView(*form);
    const int gw = g->gridWidth(), gh = g->gridHeight();
    QImage bitmap(gw + 2, gh + 2, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter p(&bitmap);
        p.drawImage(2, 2, g->shownImage(), 0, 0, gw, gh);
        p.fillRect(0, 0, 2, gh + 2, QColor(Qt::darkGray));
        p.fillRect(0, 0, gw + 2, 2, QColor(Qt::darkGray));
    }
    // As the printer takes it: the session's picture traced, its marks
    // over it as shapes.
    const GridPicture picture = session(*form)->picture();
    CopyTracer tracer;
    const VectorGrid& copy = tracer.copy(picture);
    QCOMPARE(copy.size(), bitmap.size());
    QCOMPARE(copy.coverCount(), 0); // the texts are drawn as text, in place
    QImage drawn(copy.size(), QImage::Format_RGB32);
    drawn.fill(Qt::magenta);
    {
        QPainter p(&drawn);
        drawMarkedCopy(p, copy, picture, session(*form)->marks(),
                       {0, 0, drawn.width(), drawn.height()});
    }
    QVERIFY(drawn == bitmap);
}

// Printing to a file proposes the case's title in the folder of the last
// PDF printed, kept between runs; before the first, or when that folder is
// gone, the home folder (the test's home has no documents folder).
void TstPrint::proposedFile() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("prints");
    QVERIFY(QDir().mkpath(folder));
    const QString casePath = dir.filePath("Three pets.tnw");
    writeAll(casePath, "Boys: Bob; John\nGirls: Betty; Jane\nHair: Blonde; Brunette\n");
    QSettings(settingsPath(), SettingsFormat).remove("printing/folder");
    QStringList proposed;
    auto print = [&](MainWindow& form, const QString& pdf) {
        DialogAnswerer answer([&](QWidget* w) {
            proposed << printFileField(w)->text();
            if (pdf.isEmpty()) return qobject_cast<QDialog*>(w)->reject();
            answerPrintToFile(w, pdf);
        });
        QTest::mouseClick(buttonNamed(form, "PrintBtn"), Qt::LeftButton);
        QCOMPARE(answer.seen, 1);
    };
    {
        auto form = shownForm();
        QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
        print(*form, folder + "/mine.pdf");
        QVERIFY(QFile::exists(folder + "/mine.pdf"));
    }
    auto form = shownForm();
    form->caseController()->loadCase(casePath);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    print(*form, {});
    QVERIFY(QDir(folder).removeRecursively());
    print(*form, {});
    QCOMPARE(proposed,
             (QStringList{QDir::home().filePath("Untitled Case.pdf"), folder + "/Three pets.pdf",
                          QDir::home().filePath("Three pets.pdf")}));
}

QTEST_MAIN(TstPrint)
#include "tst_print.moc"
