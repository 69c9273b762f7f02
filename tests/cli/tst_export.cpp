// The real `tarnwick --export`: PNG equal to the window's grid, vector SVG
// and PDF, and the errors, each without a partial file.

#include "PageCheck.h"
#include "TestUtil.h"
#include "export/PdfPages.h"
#include "export/Sheet.h"
#include "model/board/MarksFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What one run left behind, its output decoded to QString for comparing. A status of -2 marks a
// run that did not finish; the tests here expect 0, 1 or 2, so it can never pass for a real
// result.
struct ExportRun {
    int status = -1;
    QString out, err;
};

// The program as a user starts it. `env` "headless" runs it with neither a
// display nor a chosen platform; "display" with a display that is not there.
ExportRun tarnwick(const QStringList& args, const QByteArray& input = QByteArray(),
                   const QString& env = QString()) {
    // The edits below touch a copy that goes to the child alone. The test process keeps its own
    // display, which png() needs for its window.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    if (env == "headless" || env == "display") {
        e.remove("DISPLAY");
        e.remove("WAYLAND_DISPLAY");
        e.remove("QT_QPA_PLATFORM");
        // Naming xcb after DISPLAY is removed makes Qt pick a platform that has no server to
        // connect to. "headless" leaves even the choice of platform open.
        if (env == "display") e.insert("QT_QPA_PLATFORM", "xcb");
    }
    const ProcessRun run = RunProcess(QStringLiteral(TARNWICK_BIN), args, e, input, 30000);
    // QFAIL holds a bare return and would not compile in a function that returns a value. qFail
    // only records the failure, so the code runs on and returns -2.
    if (!run.finished) QTest::qFail("tarnwick did not finish", __FILE__, __LINE__);
    return {run.finished ? run.status : -2, QString::fromLocal8Bit(run.out),
            QString::fromLocal8Bit(run.err)};
}

// Takes N before M, as the row names of png_data() show. Lines are joined by CR LF and the last
// one is closed too; toLatin1 limits the text to Latin-1 characters.
QByteArray makeCase(int n, int m) {
    return (caseLines(n, m).join("\r\n") + "\r\n").toLatin1();
}

// Three categories of two items. "Brunette" occurs in no generated case the tests look for it in,
// so svg() and pdf() use it to recognise this one.
const QByteArray Sample = "Boys: Bob; John\r\nGirls: Betty; Jane\r\nHair: Blonde; Brunette\r\n";
} // namespace

// Qt Test runs the slots in the order declared, and a slot ending in _data supplies the rows for
// the one it is named after. Most behaviour is checked by starting the real program; pageLayout()
// and the two marks tests call the export code in this process instead.
class TstExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void png_data();
    void png();
    void svg();
    void throughAPipe();
    void pdf_data();
    void pdf();
    void paper_data();
    void paper();
    void pageLayout_data();
    void pageLayout();
    void runs_data();
    void runs();
    void surface_data();
    void surface();
    void windowCase();
    void puzzleMarksAgainstClues();
    void puzzlesExportTheirOwnMarks();

private:
    // Shared by the tests and removed with the object. Several of them reuse the name case.tnw, so
    // a test must write its input before it runs the program. runs() does not use it: it makes a
    // new folder for each row.
    QTemporaryDir dir_;
};

void TstExport::initTestCase() {
    // A skip in initTestCase() skips the whole class, not only the comparison in png().
    if (screenPixelsPerInch() != 96) QSKIP("the window's grid is compared at 96 dpi");
}

void TstExport::png_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("sample") << Sample;
    QTest::newRow("N = 4, M = 3") << makeCase(4, 3);
    // M = 1 and the N = 2 row below sit at the small end: runs_data() expects a case of one
    // category to be refused.
    QTest::newRow("M = 1") << makeCase(3, 1);
    QTest::newRow("N = 2") << makeCase(2, 4);
    QTest::newRow("font shrinks") << makeCase(6, 8);
}

// Pixel for pixel what the window's grid shows after "Setup Grid".
void TstExport::png() {
    QFETCH(QByteArray, text);
    const QString in = dir_.filePath("case.tnw"), out = dir_.filePath("grid.png");
    writeAll(in, text);
    const ExportRun run = tarnwick({"--export", out, in});
    QCOMPARE(run.status, 0);
    // A good export must also be silent, so a stray warning on standard error fails the row even
    // though the status is 0.
    QCOMPARE(run.err, QString());

    // The reference picture is made in this process: the real form loads the same file, and a
    // click on the button builds the grid, as a user would do it.
    auto form = shownForm();
    form->caseController()->loadCase(in);
    QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton);
    GridView* g = gridView(*form);
    // Only the grid's own rectangle is kept, from the top left corner, so anything the shown image
    // has beyond it does not count.
    const QImage shown = g->shownImage().copy(0, 0, g->gridWidth(), g->gridHeight());
    // QImage's == also compares the pixel format, and a PNG may load in another one than the
    // window uses. Both sides are therefore brought to RGB32, which has no alpha.
    const QImage exported = QImage(out).convertToFormat(QImage::Format_RGB32);
    // Comes before the pixel test because it prints both sizes on a mismatch. An output that could
    // not be loaded is a null image of 0 by 0 and fails here.
    QCOMPARE(exported.size(), QSize(g->gridWidth(), g->gridHeight()));
    QVERIFY(exported == shown.convertToFormat(QImage::Format_RGB32));
}

void TstExport::svg() {
    const QString in = dir_.filePath("case.tnw"), out = dir_.filePath("grid.svg");
    writeAll(in, Sample);
    QCOMPARE(tarnwick({"--export", out, in}).status, 0);
    QSvgRenderer svg(out);
    QVERIFY(svg.isValid());
    // The renderer takes its default size from the document itself, so this checks the dimensions
    // written into the file for Sample.
    QCOMPARE(svg.defaultSize(), QSize(234, 234));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The raw text is read as well because the renderer would also accept an SVG that merely wraps
    // a bitmap.
    const QByteArray xml = f.readAll();
    QVERIFY(xml.contains("Brunette")); // text, not pixels
    QVERIFY(!xml.contains("<image"));
}

// A pipe named as the output (as /dev/stdout or a device would be) gets
// the picture and stays a pipe: a new file put in its place would replace
// it.
void TstExport::throughAPipe() {
    const QString in = dir_.filePath("case.tnw"), out = dir_.filePath("pipe.png");
    writeAll(in, Sample);
    const QByteArray pipe = QFile::encodeName(out);
    // mkfifo fails when the path already exists, whatever is there, so a leftover is removed
    // first.
    QFile::remove(out);
    QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
    // The reading end is opened before the program starts. Without O_NONBLOCK this open would wait
    // for a writer that does not exist yet, and without any reader the program's own open for
    // writing would wait instead.
    const int reader = open(pipe.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    // Nothing is read until the program has ended, so the whole picture must fit into the pipe. A
    // bigger one would block the writer until the time limit.
    const ExportRun run = tarnwick({"--export", out, in});
    QByteArray got(64 * 1024, '\0'); // a pipe's buffer: the small picture fits
    // With the writer gone, a read gives the buffered bytes, or 0 if nothing was written; the
    // check for n > 0 below tells the two apart.
    const ssize_t n = read(reader, got.data(), size_t(got.size()));
    // Closed before the checks, since a failing QVERIFY returns from the function at once and
    // would leave the descriptor open.
    close(reader);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY(n > 0);
    QVERIFY(got.startsWith("\x89PNG"));
    // The path is looked up again after the run: had the program renamed a finished file over it,
    // this would find a regular file and not a FIFO.
    struct stat st {};
    QCOMPARE(stat(pipe.constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

void TstExport::pdf_data() {
    QTest::addColumn<int>("copies");
    QTest::newRow("1 copy") << 1;
    QTest::newRow("2 copies") << 2;
    // One, two and four are the counts tested as good; runs_data() has 3 as a refused one.
    QTest::newRow("4 copies") << 4;
}

// One page per case, each with its own grid, the copies in the layout's
// boxes, vector text in an embedded font.
void TstExport::pdf() {
    QFETCH(int, copies);
    const QString a = dir_.filePath("a.tnw"), b = dir_.filePath("b.tnw"),
                  c = dir_.filePath("c.tnw"), out = dir_.filePath("grids.pdf");
    writeAll(a, Sample);
    writeAll(b, makeCase(4, 3));
    writeAll(c, makeCase(2, 2));
    // The order of the case files is the order of the pages, which the checks below rely on: a is
    // page 1, b page 2 and c page 3.
    const ExportRun run = tarnwick({"--export", out, "--copies", QString::number(copies), a, b, c});
    QCOMPARE(run.status, 0);
    // The line break in the pattern closes the number, so 30 pages would not pass for 3.
    QVERIFY(runTool("pdfinfo", {out}).contains(QRegularExpression("Pages:\\s+3\\n")));
    // pdffonts prints a line of column names and a line of dashes first; mid(2) drops both,
    // leaving one line for each font.
    const QStringList fonts = runTool("pdffonts", {out}).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    // The three columns matched are embedded, subset and Unicode map. A font must be embedded and
    // have the map, which text extraction depends on; whether it is a subset does not matter.
    for (const QString& f : fonts)
        QVERIFY2(f.contains(QRegularExpression("\\syes\\s+(yes|no)\\s+yes\\s")), qPrintable(f));
    // Each page holds its own case: its words, and a picture of its own.
    const auto text = [&](int n) {
        // The same number as first and last page limits pdftotext to that page, and "-" sends the
        // text to standard output.
        return runTool("pdftotext", {"-f", QString::number(n), "-l", QString::number(n), out, "-"});
    };
    QVERIFY(text(1).contains("Brunette"));
    // Item2 tells the two generated cases apart: the one with three items has it, and the one with
    // two does not.
    QVERIFY(text(2).contains("Item2") && !text(2).contains("Brunette"));
    QVERIFY(text(3).contains("Item1") && !text(3).contains("Item2"));
    const QString p = dir_.filePath("p");
    const QImage page1 = rasterPage(out, 1, p), page2 = rasterPage(out, 2, p),
                 page3 = rasterPage(out, 3, p);
    // All three pairs are compared, because two unequal neighbours would still allow the first and
    // last page to be the same.
    QVERIFY(!page1.isNull() && page1 != page2 && page2 != page3 && page1 != page3);
    // Only page 1 is measured, since the expected frames are those of Sample.
    checkFrames(page1, sampleFramesOnA4(copies));
}

void TstExport::paper_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("size"); // pdfinfo's page size, points
    // A point is 1/72 inch. A4 is 210 by 297 mm, so its height is 297 / 25.4 * 72 = 841.9,
    // expected as 842. Letter is 8.5 by 11 inches, which gives 612 by 792 exactly. Landscape swaps
    // the two numbers.
    QTest::newRow("default A4") << QStringList{} << "595 x 842";
    QTest::newRow("a4, any case") << QStringList{"--paper", "a4"} << "595 x 842";
    QTest::newRow("Letter") << QStringList{"--paper", "Letter"} << "612 x 792";
    QTest::newRow("LETTER landscape")
        << QStringList{"--paper", "LETTER", "--landscape"} << "792 x 612";
    QTest::newRow("Legal") << QStringList{"--paper", "Legal"} << "612 x 1008";
    QTest::newRow("A3") << QStringList{"--paper", "A3"} << "842 x 1191";
    QTest::newRow("a5 landscape") << QStringList{"--paper", "a5", "--landscape"} << "595 x 420";
}

void TstExport::paper() {
    QFETCH(QStringList, options);
    QFETCH(QString, size);
    const QString in = dir_.filePath("case.tnw"), out = dir_.filePath("paper.pdf");
    writeAll(in, Sample);
    QCOMPARE(tarnwick(QStringList{"--export", out} + options + QStringList{in}).status, 0);
    const QString info = runTool("pdfinfo", {out});
    // " pts" must follow the size directly, so the page has to measure whole points: "595.276 x
    // 841.89 pts" would not match "595 x 842". The output of pdfinfo is shown when the check
    // fails.
    QVERIFY2(info.contains(
                 QRegularExpression("Page size:\\s+" + QRegularExpression::escape(size) + " pts")),
             qPrintable(info));
}

void TstExport::pageLayout_data() {
    // The page size travels as an int and is cast back to QPageSize::PageSizeId in pageLayout().
    // Five papers in two orientations make ten rows.
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    for (const auto id :
         {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3, QPageSize::A5})
        for (const bool landscape : {false, true})
            QTest::addRow("%s%s", qPrintable(QPageSize::name(id)), landscape ? " landscape" : "")
                << int(id) << landscape;
}

// The export's pages, made without a printer, against the layout Qt's
// printer gives a PDF: the same paint area at 600 dpi on every paper.
void TstExport::pageLayout() {
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    const QPageSize size{QPageSize::PageSizeId(paper)};
    QPrinter printer(QPrinter::HighResolution);
    // With PDF as the output format, the layout comes from Qt's PDF engine and not from a printer
    // set up on the machine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(size);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QPageLayout mine = pdfPageLayout(size, landscape), qts = printer.pageLayout();
    // The paint area depends on the margins as well as the paper. The full area is compared next,
    // so that a wrong paper size shows apart from a wrong margin.
    QCOMPARE(mine.paintRectPixels(600), qts.paintRectPixels(600));
    QCOMPARE(mine.fullRectPixels(600), qts.fullRectPixels(600));
    // Fixed numbers for one paper, in case both layouts change together. A4 as 595 by 842 points
    // is about 4958 by 7017 pixels at 600 dpi; 83 off each side leaves 4792 by 6851.
    if (paper == QPageSize::A4 && !landscape)
        QCOMPARE(mine.paintRectPixels(600), QRect(83, 83, 4792, 6851));
}

// Every way an export can be asked for, good and bad. IN is a good case,
// BAD the row's file (named by `name`: "<dir>" makes a folder, "<locked>" a
// file its reader may not read), NONE a missing file, OUT the output. A
// refusal says one line and leaves an earlier OUT as it was; a success says
// nothing and writes a valid picture. Hostile files end within 10 s.
void TstExport::runs_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("bytes"); // of BAD
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("input"); // standard input
    QTest::addColumn<QString>("env");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QStringList png{"--export", "OUT.png", "BAD"};
    const QString none = "no categories", large = "too large to show";
    // 12 bytes short of 1 MiB, because the two lines put before it in the size rows, "A: x" and
    // "B: y" with their CR LF, take 6 bytes each. Together they make 1048576 bytes exactly.
    const QByteArray mib(1024 * 1024 - 12, ' ');
    QByteArray random(4096, '\0');
    // A fixed seed gives the same bytes in every run, so a failure can be repeated. The unsigned
    // product wraps by definition, and the shift keeps the top 8 bits, as the low bits of such a
    // generator repeat quickly.
    quint32 seed = 12345;
    for (char& c : random)
        c = char((seed = seed * 1103515245u + 12345u) >> 24);
    // 100 000 items of 3 bytes are about 300 KB, well under 1 MiB, so the row reaches the limit on
    // the grid and not the one on the file's size.
    QByteArray manyItems = "A: x\r\nB:";
    for (int i = 0; i < 100000; ++i)
        manyItems += " i;";
    // At most 13 bytes a line, so about 130 KB: again the number of categories is what gets
    // refused.
    QByteArray manyLines;
    for (int i = 0; i < 10000; ++i)
        manyLines += "C" + QByteArray::number(i) + ": a; b\r\n";
    // Fills in empty standard input and the plain environment. Rows that need either of them call
    // newRow directly, with the columns in the order declared above.
    const auto row = [&](const char* tag, const QStringList& args, const QByteArray& bytes,
                         const QString& name, int status, const QString& message) {
        QTest::newRow(tag) << args << bytes << name << QByteArray() << QString() << status
                           << message;
    };
    // What is in the case.
    row("missing file", {"--export", "OUT.png", "NONE"}, {}, "bad.tnw", 1, "NONE: no such file");
    row("folder", png, {}, "<dir>", 1, "BAD: is a folder");
    // The first case is good and the second is not. runs() then checks that the earlier output is
    // untouched, so no PDF with only the first page may appear.
    row("too large, second of two", {"--export", "OUT.pdf", "IN", "BAD"},
        QByteArray(2 * 1024 * 1024, 'x'), "bad.tnw", 1, "too large to be a case file");
    row("one category", png, "A: x; y\r\n", "bad.tnw", 1, "at least 2 categories");
    row("blank lines only", {"--export", "OUT.svg", "BAD"}, "  \r\n", "bad.tnw", 1, none);
    row("0 bytes", png, {}, "bad.tnw", 1, none);
    row("grid too large", png, makeCase(600, 1), "bad.tnw", 1, large);
    row("no colon among the first N", png, "A: x\r\nPets Cat Dog\r\n", "bad.tnw", 1,
        "Line 2 has no colon (:), so it names no category.");
    // The length has to be given: read as a C string, the literal would end at its first NUL,
    // after one byte.
    row("NUL bytes", png, QByteArray("A\0: x;\0y\r\nB: \0\r\n", 17), "bad.tnw", 0, "");
    row("random binary", png, random, "bad.tnw", 1, "has no colon");
    row("1 MiB exactly", png, "A: x\r\nB: y\r\n" + mib, "bad.tnw", 0, "");
    // One byte more than the row above, which pins the limit: 1048576 bytes are read and 1048577
    // are refused.
    row("1 MiB + 1", png, "A: x\r\nB: y\r\n" + mib + " ", "bad.tnw", 1,
        "too large to be a case file");
    row("100 000 items", png, manyItems, "bad.tnw", 1, large);
    row("10 000 lines", png, manyLines, "bad.tnw", 1, large);
    row("CR-only breaks", png, "A: x; y\rB: p; q\rC: 1; 2", "bad.tnw", 0, "");
    // Nothing but separators leaves the names empty, and that still counts as a case that can be
    // drawn.
    row(": and ; only", png, "::;;:\r\n;;;:\r\n:;", "bad.tnw", 0, "");
    row("no read permission", png, "A: x\r\nB: y", "<locked>", 1, "Cannot open file");
    // The name holds a folder, which runs() creates before it writes the file.
    row("spaces and accents in the path", png, "A: x\r\nB: y",
        QString::fromUtf8("Zoë's puzzles/Café case.tnw"), 0, "");
    // Streams.
    QTest::newRow("- reads standard input")
        << QStringList{"--export", "OUT.png", "-"} << QByteArray() << "bad.tnw" << Sample
        << QString() << 0 << "";
    QTest::newRow("/dev/stdin") << QStringList{"--export", "OUT.svg", "/dev/stdin"} << QByteArray()
                                << "bad.tnw" << Sample << QString() << 0 << "";
    // The input ends at once, which must give the same answer as a file of 0 bytes and not a wait.
    QTest::newRow("empty standard input") << QStringList{"--export", "OUT.png", "-"} << QByteArray()
                                          << "bad.tnw" << QByteArray() << QString() << 1 << none;
    // "<(IN)" is a mark for runs(), which then starts the program through bash.
    row("process substitution", {"--export", "OUT.pdf", "<(IN)"}, {}, "bad.tnw", 0, "");
    row("/dev/null", {"--export", "OUT.png", "/dev/null"}, {}, "bad.tnw", 1, none);
    // The command line itself.
    row("unknown extension", {"--export", "OUT.bmp", "IN"}, {}, "bad.tnw", 2,
        "unknown output format");
    // From here on status 2 stands for a wrong command line, against 1 for a case that cannot be
    // used.
    row("unknown option", {"--export", "OUT.png", "--colour", "IN"}, {}, "bad.tnw", 2,
        "Unknown option");
    row("bad copies", {"--export", "OUT.pdf", "--copies", "3", "IN"}, {}, "bad.tnw", 2, "--copies");
    row("bad paper", {"--export", "OUT.pdf", "--paper", "B5", "IN"}, {}, "bad.tnw", 2, "--paper");
    row("two cases to PNG", {"--export", "OUT.png", "IN", "IN"}, {}, "bad.tnw", 2, "one case file");
    row("no case", {"--export", "OUT.pdf"}, {}, "bad.tnw", 2, "no case file");
    // No OUT among the arguments, so runs() keeps its output path empty and expects no file at
    // all.
    row("copies without export", {"--copies", "2", "IN"}, {}, "bad.tnw", 2, "go with --export");
    // Without any display, and without a runtime folder.
    QTest::newRow("export with no display at all")
        << QStringList{"--export", "OUT.pdf", "IN"} << QByteArray() << "bad.tnw" << QByteArray()
        << "headless" << 0 << "";
    // Expects 2 and not the 1 of a missing display, so the arguments must be judged before a
    // display is asked for.
    QTest::newRow("two cases with no display")
        << QStringList{"IN", "IN"} << QByteArray() << "bad.tnw" << QByteArray() << "headless" << 2
        << "only one case file can be opened";
    QTest::newRow("usage error with no display")
        << QStringList{"--export", "OUT.png", "--copies", "2", "IN", "IN"} << QByteArray()
        << "bad.tnw" << QByteArray() << "headless" << 2 << "one case file";
    // "noxdg" is understood by runs() only; the tarnwick() helper would ignore it.
    QTest::newRow("no runtime folder") << QStringList{"--export", "OUT.png", "IN"} << QByteArray()
                                       << "bad.tnw" << QByteArray() << "noxdg" << 0 << "";
    // Qt's own options for the window, anywhere on the line, are Qt's: the
    // rest is read as if they were not there, with no display to ask.
    QTest::newRow("Qt's window options around an export")
        << QStringList{"-qwindowtitle", "x",      "--export", "OUT.png",
                       "--style",       "fusion", "IN",       "-reverse"}
        << QByteArray() << "bad.tnw" << QByteArray() << "headless" << 0 << "";
    QTest::newRow("Qt's flag, then two cases")
        << QStringList{"-reverse", "IN", "IN"} << QByteArray() << "bad.tnw" << QByteArray()
        << "headless" << 2 << "only one case file can be opened";
}

void TstExport::runs() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QByteArray, input);
    QFETCH(QString, env);
    QFETCH(int, status);
    QFETCH(QString, message);
    // A folder for this row alone, so the search for leftovers at the end sees nothing from other
    // rows.
    QTemporaryDir dir;
    const bool locked = name == "<locked>";
    const QString in = dir.filePath("in.tnw"), none = dir.filePath("none.tnw");
    // "<dir>" and "<locked>" are marks and not names; both stand for a plain bad.tnw.
    const QString bad = dir.filePath(name == "<dir>" || locked ? "bad.tnw" : name);
    writeAll(in, Sample);
    QDir().mkpath(QFileInfo(bad).path());
    if (name == "<dir>")
        QVERIFY(QDir().mkdir(bad));
    else
        writeAll(bad, bytes);
    QString out;
    bool viaShell = false;
    // Turns the marks into real paths, in the row's own copy of the list. OUT keeps its extension:
    // mid(3) of "OUT.png" is ".png", which makes "out.png". The paths put in are longer than the
    // marks, so a later comparison cannot match them again.
    for (QString& a : args) {
        if (a.startsWith("OUT")) a = out = dir.filePath("out" + a.mid(3));
        viaShell |= a == "<(IN)";
        if (a == "NONE") a = none;
        if (a == "BAD") a = bad;
        if (a == "IN") a = in;
    }
    // The program names the file in its message by the path it was given, so the expected text
    // needs the same replacement.
    message.replace("NONE", none).replace("BAD", bad);
    // A failed export leaves an earlier output as it was, and nothing else.
    if (status == 1) writeAll(out, "earlier");
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    if (env == "headless") {
        e.remove("DISPLAY");
        e.remove("WAYLAND_DISPLAY");
        e.remove("QT_QPA_PLATFORM");
    }
    if (env == "noxdg") e.remove("XDG_RUNTIME_DIR");
    QStringList command = QStringList{QStringLiteral(TARNWICK_BIN)} + args;
    // bash takes the words after the script as $0, $1 and $2: the program, the output and the
    // case. Passing the paths this way, and not pasted into the script, keeps spaces in them
    // harmless. The row's own arguments are not used here, apart from the output.
    if (viaShell) // a pipe the shell makes, as <(cat case) does
        command = QStringList{"bash",
                              "-c",
                              QStringLiteral("\"$0\" --export \"$1\" <(cat \"$2\")"),
                              QStringLiteral(TARNWICK_BIN),
                              out,
                              in};
    if (locked) {
        QFile::setPermissions(bad, QFileDevice::Permissions());
        // Root can read a file whatever its permissions are, so under root the row only means
        // something when the program runs as another user.
        if (geteuid() == 0 && QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("setpriv is missing");
        // The four hex digits are owner, user, group and others, and 7 is read, write and enter.
        // The other user has to reach this folder and create files in it.
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        // The earlier output was written by this process. It is handed to user 65534, so that the
        // refusal comes from the case file and not from the ownership of the output.
        if (runAsNobody(dir.path(), &command, &e))
            QCOMPARE(QProcess::execute("chown", {"65534:65534", out}), 0);
    }
    QElapsedTimer clock;
    clock.start();
    const ProcessRun run = RunProcess(command.takeFirst(), command, e, input, 10000);
    QVERIFY2(run.finished, "took longer than 10 s");
    const QString err = QString::fromLocal8Bit(run.err);
    // QVERIFY2 and not QCOMPARE, so that a wrong status shows what the program said.
    QVERIFY2(run.status == status, qPrintable(err));
    if (status == 0) {
        QCOMPARE(err, QString());
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The first bytes are enough to tell the three formats apart by their signatures.
        const QByteArray head = f.read(8);
        QVERIFY(head.startsWith("\x89PNG") || head.startsWith("%PDF") || head.startsWith("<?xml"));
    } else {
        QVERIFY2(err.contains(message), qPrintable(err));
        // Counting line breaks holds a refusal to a single line, so an extra warning from a
        // library fails the row too.
        QCOMPARE(err.count('\n'), status == 1 ? 1 : 2); // usage errors add the help line
    }
    if (status == 1) {
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("earlier"));
    }
    // Hidden files are listed and the filter matches "out" anywhere in a name, so a temporary file
    // named after the output is found as well. The input files do not contain "out".
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter("out");
    // A usage error must not create the output at all. Otherwise exactly one file is left: the new
    // picture, or the earlier content checked above.
    QCOMPARE(left,
             out.isEmpty() || status == 2 ? QStringList{} : QStringList{QFileInfo(out).fileName()});
    qDebug("%s: %lld ms", QTest::currentDataTag(), clock.elapsed());
}

// The command line's own surface: what it says, where, and with what status.
void TstExport::surface_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("env");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Only the first line of the help is given. surface() recognises the row by its ending "...]"
    // and compares the start of the output instead of all of it.
    QTest::newRow("--help") << QStringList{"--help"} << "headless" << 0
                            << "Usage: tarnwick [options] [CASEFILE...]\n"
                            << "";
    QTest::newRow("--version") << QStringList{"--version"} << "headless" << 0
                               << "Tarnwick " TARNWICK_VERSION "\n"
                               << "";
    QTest::newRow("usage error") << QStringList{"--copies", "2"} << "" << 2 << ""
                                 << "tarnwick: --copies, --paper and --landscape go with "
                                    "--export\nTry 'tarnwick --help'.\n";
    // Standard input is for the runs that read once and end.
    const QString noStream = "tarnwick: - reads standard input for --export, --check and --solve; "
                             "the window opens a case file\nTry 'tarnwick --help'.\n";
    QTest::newRow("- for the window") << QStringList{"-"} << "" << 2 << "" << noStream;
    // The same answer as with a display: the wrong use is reported before a display is looked for.
    QTest::newRow("- for the window, no display")
        << QStringList{"-"} << "headless" << 2 << "" << noStream;
    QTest::newRow("a window with no display")
        << QStringList{} << "headless" << 1 << ""
        << "tarnwick: cannot open a display; use --export to work without one\n";
    QTest::newRow("a window on a display that is not there")
        << QStringList{} << "display" << 1 << ""
        << "tarnwick: cannot open a display; use --export to work without one\n";
}

void TstExport::surface() {
    QFETCH(QStringList, args);
    QFETCH(QString, env);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const ExportRun run = tarnwick(args, QByteArray(), env);
    // QTEST fetches the expected value from the column named "status" itself, which is why there
    // is no QFETCH for it.
    QTEST(run.status, "status");
    if (out.endsWith("...]\n")) {
        QVERIFY2(run.out.startsWith(out), qPrintable(run.out));
        // The help says where "-" is read, and so where it is not.
        QVERIFY2(run.out.simplified().contains(
                     "- reads standard input for --export, --check and --solve."),
                 qPrintable(run.out));
    } else
        QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

// `tarnwick CASEFILE` opens the window on that case, and ends cleanly.
void TstExport::windowCase() {
    const QString in = dir_.filePath("Opened case.tnw");
    writeAll(in, Sample);
    // Started directly, as the test has to look at the program while it is still running and then
    // stop it.
    QProcess p;
    p.start(QStringLiteral(TARNWICK_BIN), {in});
    QVERIFY(p.waitForStarted());
    // Time for the window to open, or for the program to give up; the state is checked after it,
    // so an early exit is noticed. qWait keeps the event loop going, which lets QProcess learn of
    // such an exit.
    QTest::qWait(1500);
    QCOMPARE(p.state(), QProcess::Running);
    p.terminate(); // closes through the unsaved-text question, which has nothing to ask
    QVERIFY(p.waitForFinished(10000));
    // A process that dies from the signal itself counts as CrashExit. NormalExit with code 0
    // therefore shows that the program took the request and closed on its own.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), QString());
}

// An export of a puzzle's kept marks draws a mark against a clue red; the
// same marks on the case alone, which has no clues, stay black.
void TstExport::puzzleMarksAgainstClues() {
    const QString puzzle = dir_.filePath("pets.tnwp"), plain = dir_.filePath("pets.tnw");
    writeAll(puzzle, "Name: Ann; Bob\nPet: Dog; Cat\nClues:\nAnn = Dog\n");
    writeAll(plain, "Name: Ann; Bob\r\nPet: Dog; Cat\r\n");
    const QString folder = dir_.filePath("kept marks");
    // Filled in by hand in place of parsed arguments: an export that draws the kept marks.
    CommandLine line;
    line.mode = CommandLine::Export;
    line.draw = CommandLine::Marks;
    for (const QString& file : {puzzle, plain}) {
        // A first build without marks supplies the categories that the board is made from.
        SheetBuild blank = buildSheet(CommandLine{}, file, folder);
        QCOMPARE(blank.status, 0);
        MarkBoard board(blank.built.grid.cats);
        // Automatic marking is off, so the two crosses set here are the ones to be judged.
        board.setLevel(AutoLevel::None);
        board.setUserMark({0, 0, 1, 0}, Mark::X); // Ann and Dog
        board.setUserMark({0, 1, 1, 1}, Mark::X); // Bob and Cat
        // Saved without a list of clues, and the builds of both files are expected to find them.
        QVERIFY(MarksStore(folder).save(board).ok());
        const SheetBuild b = buildSheet(line, file, folder);
        QCOMPARE(b.status, 0);
        const GridGeometry& g = b.built.grid.geometry;
        int annDog[2], bobCat[2];
        QVERIFY(g.cellOf({0, 0}, {1, 0}, &annDog[0], &annDog[1]));
        QVERIFY(g.cellOf({0, 1}, {1, 1}, &bobCat[0], &bobCat[1]));
        const CellMark against = b.built.marks(annDog[0], annDog[1]);
        const CellMark other = b.built.marks(bobCat[0], bobCat[1]);
        QCOMPARE(against.shown, Mark::X);
        // The clue says Ann = Dog, so a cross there contradicts it. Bob = Cat would follow by
        // elimination, yet the cross on it is expected to keep the user's tone: only the pair the
        // clue names is in conflict.
        QCOMPARE(against.tone, file == puzzle ? CellMark::Conflict : CellMark::User);
        QCOMPARE(other.shown, Mark::X);
        QCOMPARE(other.tone, CellMark::User);
    }
}

// A puzzle's export draws the marks kept for its clues, as the window keeps
// them, and never another puzzle's of the same categories.
void TstExport::puzzlesExportTheirOwnMarks() {
    const QString dog = dir_.filePath("dog.tnwp"), cat = dir_.filePath("cat.tnwp");
    writeAll(dog, "Name: Ann; Bob\nPet: Dog; Cat\nClues:\n# the one clue\nAnn = Dog\n");
    writeAll(cat, "Name: Ann; Bob\nPet: Dog; Cat\nClues:\nAnn = Cat\n");
    const QString folder = dir_.filePath("own marks");
    const SheetBuild blank = buildSheet(CommandLine{}, dog, folder);
    QCOMPARE(blank.status, 0);
    MarkBoard board(blank.built.grid.cats);
    board.setUserMark({0, 0, 1, 0}, Mark::O); // Ann and Dog
    // The clue is kept with the marks, without the comment line that dog.tnwp has above it. The
    // file must still find them, so the comment may not count as part of the clues.
    QVERIFY(MarksStore(folder).save(board, {"Ann = Dog"}).ok());
    CommandLine line;
    line.mode = CommandLine::Export;
    line.draw = CommandLine::Marks;
    int col = 0, row = 0;
    // One lookup serves both files, because their categories are the same and so is the place of
    // the cell.
    QVERIFY(blank.built.grid.geometry.cellOf({0, 0}, {1, 0}, &col, &row));
    for (const QString& file : {cat, dog}) {
        const SheetBuild b = buildSheet(line, file, folder);
        QCOMPARE(b.status, 0);
        // marks may be unset when there is nothing to draw, and is tested before the call; an
        // unset one counts as a blank cell.
        QCOMPARE(b.built.marks ? b.built.marks(col, row).shown : Mark::Blank,
                 file == dog ? Mark::O : Mark::Blank);
    }
}

// The class is declared in a .cpp file, so the moc output has to be included here, after it.
QTEST_MAIN(TstExport)
#include "tst_export.moc"
