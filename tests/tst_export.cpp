// The real `tarnwick --export`: PNG equal to the window's grid, vector SVG
// and PDF, and the errors, each without a partial file.

#include "TestUtil.h"
#include "UPrintgrid.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <unistd.h>

namespace {
// The default of -1 marks a run that did not end normally; the tables in this file expect 0, 1 or
// 2, so such a run matches no row.
struct TRun {
    int status = -1;
    QString err;
};

// Runs the built program to its end and hands back its exit code with all it wrote to stderr. The
// arguments go over as a list, without a shell, so a path with spaces stays one argument. After a
// crash the exit code means nothing, hence -1 in its place.
TRun Tarnwick(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(TARNWICK_BIN), args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// A case file of n categories with m items each: one line per category, every line ended by CR LF,
// the last one too.
QByteArray Case(int n, int m) {
    return (CaseLines(n, m).join("\r\n") + "\r\n").toLatin1();
}

// Three categories of two items. The 234 in svg() and pdf() and the search for "Brunette" rest on
// this text, so a change here has to be carried there.
const QByteArray Sample = "Boys: Bob; John\r\nGirls: Betty; Jane\r\nHair: Blonde; Brunette\r\n";
} // namespace

// Qt Test runs the slots in the order declared, each once per row of the _data slot of the same
// name.
class TstExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void png_data();
    void png();
    void svg();
    void pdf_data();
    void pdf();
    void paper();
    void errors_data();
    void errors();
    void hostile_data();
    void hostile();

private:
    // Shared by png(), svg(), pdf() and paper(), whose rows write over each other's files.
    // errors() and hostile() take a fresh folder per row instead, because they check what is left
    // in it.
    QTemporaryDir dir_;
};

// A skip in initTestCase() skips every test of the class, the ones that open no window included.
void TstExport::initTestCase() {
    if (ScreenPixelsPerInch() != 96) QSKIP("the window's grid is compared at 96 dpi");
}

// The rows vary what shapes the grid: the number of categories, down to the smallest allowed of 2,
// and the number of items, down to 1.
void TstExport::png_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("sample") << Sample;
    QTest::newRow("N = 4, M = 3") << Case(4, 3);
    QTest::newRow("M = 1") << Case(3, 1);
    QTest::newRow("N = 2") << Case(2, 4);
    QTest::newRow("font shrinks") << Case(6, 8);
}

// Pixel for pixel what the window's grid shows after "Setup Grid".
void TstExport::png() {
    QFETCH(QByteArray, text);
    const QString in = dir_.filePath("case.tnw"), out = dir_.filePath("grid.png");
    WriteAll(in, text);
    const TRun run = Tarnwick({"--export", out, in});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());

    auto form = ShownForm();
    form->LoadCase(in);
    // The same file now goes through the window, so both pictures start from the same bytes.
    QTest::mouseClick(form->SetupBtn1, Qt::LeftButton);
    TStringGrid* g = form->StringGrid1;
    // The shown image can be larger than the grid inside it, so the grid is cut out from the top
    // left corner before comparing.
    const QImage shown = g->ShownImage().copy(0, 0, g->GridWidth(), g->GridHeight());
    // Images of different formats do not compare equal even with the same colours, so both sides
    // are brought to RGB32.
    const QImage exported = QImage(out).convertToFormat(QImage::Format_RGB32);
    // Compared ahead of the pixels, since a size mismatch is reported with its numbers and the
    // image check below can only say false.
    QCOMPARE(exported.size(), QSize(g->GridWidth(), g->GridHeight()));
    QVERIFY(exported == shown.convertToFormat(QImage::Format_RGB32));
}

void TstExport::svg() {
    const QString in = dir_.filePath("case.tnw"), out = dir_.filePath("grid.svg");
    WriteAll(in, Sample);
    QCOMPARE(Tarnwick({"--export", out, in}).status, 0);
    QSvgRenderer svg(out);
    QVERIFY(svg.isValid());
    // The side of Sample's grid in pixels at 96 dpi; pdf() builds on the same number.
    QCOMPARE(svg.defaultSize(), QSize(234, 234));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    QVERIFY(xml.contains("Brunette")); // text, not pixels
    QVERIFY(!xml.contains("<image"));
}

void TstExport::pdf_data() {
    QTest::addColumn<int>("copies");
    QTest::newRow("1 copy") << 1;
    QTest::newRow("2 copies") << 2;
    QTest::newRow("4 copies") << 4;
}

// One page per case, the copies where the print layouts put them, vector
// text in an embedded font.
void TstExport::pdf() {
    QFETCH(int, copies);
    const QString a = dir_.filePath("a.tnw"), b = dir_.filePath("b.tnw"),
                  c = dir_.filePath("c.tnw"), out = dir_.filePath("grids.pdf");
    WriteAll(a, Sample);
    WriteAll(b, Case(4, 3));
    WriteAll(c, Case(2, 2));
    // Three case files must give three pages whatever the number of copies, as the copies share
    // their case's page.
    const TRun run = Tarnwick({"--export", out, "--copies", QString::number(copies), a, b, c});
    QCOMPARE(run.status, 0);
    // The line break in the pattern ends the number, so 30 pages would not pass for 3.
    QVERIFY(RunTool("pdfinfo", {out}).contains(QRegularExpression("Pages:\\s+3\\n")));
    // pdffonts prints two heading lines before its table; mid(2) drops them and leaves one line
    // per font.
    const QStringList fonts = RunTool("pdffonts", {out}).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    // The three columns are embedded, subset and Unicode map. A font must be embedded and have the
    // map, which lets pdftotext find words; whether it is a subset does not matter.
    for (const QString& f : fonts)
        QVERIFY2(f.contains(QRegularExpression("\\syes\\s+(yes|no)\\s+yes\\s")), qPrintable(f));
    QVERIFY(RunTool("pdftotext", {out, "-"}).contains("Brunette"));

    // Page 1 at 150 dpi: each copy's gray frame starts at its box.
    RunTool("pdftoppm",
            {"-r", "150", "-png", "-f", "1", "-l", "1", "-singlefile", out, dir_.filePath("p")});
    // pdftoppm adds ".png" to the name it is given, so "p" above becomes "p.png" here.
    const QImage page(dir_.filePath("p.png"));
    QVERIFY(!page.isNull());
    // Nothing is printed with this printer. It supplies the default page's printable area, in
    // 600ths of an inch, so the expected boxes hold only while the export uses the same default
    // paper and margins.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QRect area = printer.pageLayout().paintRectPixels(600);
    const int bmp = 234 + 2;
    // From 600ths of an inch to pixels of the 150 dpi page, rounded to the nearest: 302 units are
    // 75.5 pixels and give 76.
    const auto sheet = [](double units) { return int(units * 150 / 600 + 0.5); };
    // Accepts grey values from 105 to 151, because rasterising blends a thin line with the white
    // beside it.
    const auto grey = [&](int x, int y) { return qAbs(qGray(page.pixel(x, y)) - 128) < 24; };
    // The layout numbers are those of the window's print layout buttons: 0 for one copy, 1 for
    // two, 2 for four.
    const int layout = copies == 1 ? 0 : copies == 2 ? 1 : 2;
    for (const TPrintBox& box : PrintBoxes(layout, area.width(), area.height())) {
        // The rectangle is relative to the printable area, so the area's left and top are added
        // below to find it on the page.
        const TRect r = PrintRect(box.Left, box.Top, box.Side, box.Side, bmp, bmp, area.width(),
                                  area.height(), area.left(), area.top());
        const int x = sheet(area.left() + r.Left), y = sheet(area.top() + r.Top);
        // The sides are probed at their middles, well away from the corners where two lines meet.
        const int midY = sheet(area.top() + (r.Top + r.Bottom) / 2.0);
        const int midX = sheet(area.left() + (r.Left + r.Right) / 2.0);
        // Two pixels outside the left side the paper must still be white. With the grey found
        // next, this shows that the frame starts here and is not part of something wider.
        QVERIFY(qGray(page.pixel(x - 2, midY)) > 240);
        // One pixel either way is allowed, since the rasteriser may round a line's place
        // differently from sheet().
        QVERIFY2(grey(x, midY) || grey(x + 1, midY) || grey(x - 1, midY),
                 qPrintable(QString("left frame at %1,%2").arg(x).arg(midY)));
        QVERIFY2(grey(midX, y) || grey(midX, y + 1) || grey(midX, y - 1),
                 qPrintable(QString("top frame at %1,%2").arg(midX).arg(y)));
    }
}

void TstExport::paper() {
    const QString in = dir_.filePath("case.tnw"), out = dir_.filePath("letter.pdf");
    WriteAll(in, Sample);
    QCOMPARE(Tarnwick({"--export", out, "--paper", "Letter", "--landscape", in}).status, 0);
    // Letter is 612 x 792 points upright, so the larger number coming first shows that --landscape
    // was applied.
    QVERIFY(RunTool("pdfinfo", {out}).contains(QRegularExpression("Page size:\\s+792 x 612 pts")));
}

// Status 1 is for a case that cannot be read or drawn, status 2 for a command line that is wrong
// in itself. errors() relies on this split when it decides whether an earlier output is put in
// place.
void TstExport::errors_data() {
    QTest::addColumn<QStringList>("args"); // IN is a good case, BAD the row's file
    QTest::addColumn<QByteArray>("bad");   // content of BAD; "<dir>" makes a folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QStringList{"--export", "OUT.png", "NONE"} << QByteArray() << 1
                                  << "NONE: no such file";
    QTest::newRow("folder") << QStringList{"--export", "OUT.png", "BAD"} << QByteArray("<dir>") << 1
                            << "BAD: is a folder";
    // The good case comes first, so the export must fail as a whole even though its first page
    // could be made.
    QTest::newRow("too large") << QStringList{"--export", "OUT.pdf", "IN", "BAD"}
                               << QByteArray(2 * 1024 * 1024, 'x') << 1
                               << "too large to be a case file";
    QTest::newRow("one category") << QStringList{"--export", "OUT.png", "BAD"}
                                  << QByteArray("A: x; y\r\n") << 1 << "at least 2 categories";
    QTest::newRow("empty") << QStringList{"--export", "OUT.svg", "BAD"} << QByteArray("  \r\n") << 1
                           << "no categories";
    // The file itself is small; it is the 600 categories that make the grid too large.
    QTest::newRow("grid too large")
        << QStringList{"--export", "OUT.png", "BAD"} << Case(600, 1) << 1 << "too large to show";
    QTest::newRow("unknown extension")
        << QStringList{"--export", "OUT.bmp", "IN"} << QByteArray() << 2 << "unknown output format";
    QTest::newRow("unknown option") << QStringList{"--export", "OUT.png", "--colour", "IN"}
                                    << QByteArray() << 2 << "Unknown option";
    QTest::newRow("bad copies") << QStringList{"--export", "OUT.pdf", "--copies", "3", "IN"}
                                << QByteArray() << 2 << "--copies";
    QTest::newRow("bad paper") << QStringList{"--export", "OUT.pdf", "--paper", "B5", "IN"}
                               << QByteArray() << 2 << "--paper";
    QTest::newRow("two cases to PNG")
        << QStringList{"--export", "OUT.png", "IN", "IN"} << QByteArray() << 2 << "one case file";
    QTest::newRow("no case") << QStringList{"--export", "OUT.pdf"} << QByteArray() << 2
                             << "no case file";
    // No argument names an output here, so `out` stays empty in errors() and no output file may
    // appear.
    QTest::newRow("copies without export")
        << QStringList{"--copies", "2", "IN"} << QByteArray() << 2 << "go with --export";
}

// Turns the placeholders of a row into paths in a fresh folder, runs the program, then checks its
// status, its message and which output files remain.
void TstExport::errors() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, bad);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString in = dir.filePath("in.tnw"), badPath = dir.filePath("bad.tnw");
    WriteAll(in, Sample);
    // The marker makes BAD a folder; an empty QByteArray makes nothing at all, for rows that do
    // not name BAD.
    if (bad == "<dir>")
        QVERIFY(QDir().mkdir(badPath));
    else if (!bad.isEmpty())
        WriteAll(badPath, bad);
    QString out;
    for (QString& a : args) {
        // "OUT.png" becomes "out.png" in the folder: mid(3) keeps the extension, from which the
        // program picks the format.
        if (a.startsWith("OUT")) a = out = dir.filePath("out" + a.mid(3));
        // These replace the words wherever they occur in an argument, with case counting, so a new
        // row must not use NONE, BAD or IN in capitals for anything else.
        a.replace("NONE", dir.filePath("none.tnw")).replace("BAD", badPath).replace("IN", in);
    }
    message.replace("NONE", dir.filePath("none.tnw")).replace("BAD", badPath);
    // A failed export leaves an earlier output as it was, and nothing else.
    if (status == 1) WriteAll(out, "earlier");
    const TRun run = Tarnwick(args);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    if (status == 1) {
        // Held for status 1 alone; a wrong command line may be answered with more lines.
        QCOMPARE(run.err.count('\n'), 1); // one line
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("earlier"));
    }
    // Hidden files are listed too, so a temporary file left behind under a name containing "out"
    // is noticed. The filter drops the input files.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter("out");
    QCOMPARE(left, status == 1 ? QStringList{QFileInfo(out).fileName()} : QStringList{});
}

// Hostile case files: each ends within 10 s with a valid picture or one
// clear line and status 1, never a crash, a hang or a partial file.
void TstExport::hostile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name"); // file name; "<dir>" makes a folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString none = "no categories";
    const QString large = "too large to show";
    // The two lines put before it, "A: x" and "B: y" with their CR LF, take 6 bytes each, so 12
    // less makes exactly 1 MiB, the largest file accepted. One more space goes over.
    const QByteArray mib(1024 * 1024 - 12, ' ');
    QByteArray random(4096, '\0');
    // A fixed seed gives the same bytes on every run, which the expected message depends on. The
    // arithmetic wraps at 32 bits, and the top byte is taken because the low bits of such a
    // generator repeat quickly.
    quint32 seed = 12345;
    for (char& c : random)
        c = char((seed = seed * 1103515245u + 12345u) >> 24);
    // About 300 000 bytes, below the 1 MiB limit, so the file is read and it is the size of the
    // grid that refuses it. The same goes for manyLines, at about 129 000 bytes.
    QByteArray manyItems = "A: x\r\nB:";
    for (int i = 0; i < 100000; ++i)
        manyItems += " i;";
    QByteArray manyLines;
    for (int i = 0; i < 10000; ++i)
        manyLines += "C" + QByteArray::number(i) + ": a; b\r\n";
    QTest::newRow("0 bytes") << QByteArray() << "case.tnw" << 1 << none;
    // The length is given because a QByteArray made from a plain literal would end at the first
    // NUL, after "A".
    QTest::newRow("NUL bytes") << QByteArray("A\0: x;\0y\r\nB: \0\r\n", 17) << "case.tnw" << 0
                               << "";
    QTest::newRow("random binary") << random << "case.tnw" << 1 << "has no colon";
    QTest::newRow("1 MiB exactly") << "A: x\r\nB: y\r\n" + mib << "case.tnw" << 0 << "";
    QTest::newRow("1 MiB + 1") << "A: x\r\nB: y\r\n" + mib + " "
                               << "case.tnw" << 1 << "too large to be a case file";
    QTest::newRow("100 000 items") << manyItems << "case.tnw" << 1 << large;
    QTest::newRow("10 000 lines") << manyLines << "case.tnw" << 1 << large;
    QTest::newRow("CR-only breaks")
        << QByteArray("A: x; y\rB: p; q\rC: r") << "case.tnw" << 0 << "";
    QTest::newRow(": and ; only") << QByteArray("::;;:\r\n;;;:\r\n:;") << "case.tnw" << 0 << "";
    QTest::newRow("folder") << QByteArray() << "<dir>" << 1 << "is a folder";
    QTest::newRow("no read permission")
        << QByteArray("A: x\r\nB: y") << "<locked>" << 1 << "Cannot open file";
    QTest::newRow("spaces and accents in the path")
        << QByteArray("A: x\r\nB: y") << QString::fromUtf8("Zoë's puzzles/Café case.tnw") << 0
        << "";
}

// Sets up the row's file, runs the program under a time limit, and expects either a loadable
// picture or one line of error with no output file.
void TstExport::hostile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Open to every user, for the run without read permission.
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
    const bool locked = name == "<locked>";
    // The two markers are not file names, so their rows use a plain one.
    const QString in = dir.filePath(name == "<dir>" || locked ? "case.tnw" : name);
    const QString out = dir.filePath("out.png");
    // Makes the subfolder of the row with spaces and accents; for the others the folder is already
    // there.
    QDir().mkpath(QFileInfo(in).path());
    if (name == "<dir>")
        QVERIFY(QDir().mkdir(in));
    else
        WriteAll(in, bytes);
    QStringList command{QStringLiteral(TARNWICK_BIN), "--export", out, in};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (locked) {
        QFile::setPermissions(in, QFileDevice::Permissions());
        // An ordinary user is already shut out by the empty permissions, so the program then runs
        // as it is.
        if (geteuid() == 0) {
            // Root reads anything, so this run is someone else's.
            if (QStandardPaths::findExecutable("setpriv").isEmpty()) QSKIP("setpriv is missing");
            // Qt warns on stderr when the runtime folder belongs to another user or is open to
            // others, and such a warning would break the count of one line below. Hence a private
            // folder, handed to the user the program runs as.
            const QString xdg = dir.filePath("xdg");
            QDir().mkdir(xdg);
            QFile::setPermissions(xdg, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
            QVERIFY(QProcess::execute("chown", {"65534:65534", xdg}) == 0);
            env.insert("XDG_RUNTIME_DIR", xdg);
            // The build tree may sit where that user cannot reach it.
            const QString copy = dir.filePath("tarnwick");
            QVERIFY(QFile::copy(command[0], copy));
            // Qt's permission flags are hexadecimal digits, not octal: this is everything for the
            // owner, and reading and running for everyone else.
            QFile::setPermissions(copy, QFileDevice::Permissions(0x7755));
            command[0] = copy;
            // The options go in front of the program and its arguments, and "setpriv" in front of
            // those, so takeFirst() below finds setpriv as the program to start.
            command = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + command;
            command.prepend("setpriv");
        }
    }
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    // start() takes the list by reference, so it sees the list without its first entry, whichever
    // argument is evaluated first.
    p.start(command.takeFirst(), command);
    // On a timeout the test returns here, and the destructor of QProcess kills the program that is
    // still running.
    QVERIFY2(p.waitForFinished(10000), "took longer than 10 s");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(p.exitCode() == status, qPrintable(err));
    if (status == 0) {
        QVERIFY(!QImage(out).isNull());
    } else {
        QVERIFY2(err.contains(message), qPrintable(err));
        QCOMPARE(err.count('\n'), 1);
        // Unlike in errors(), no earlier output was put there, so any file would be a partial one.
        QVERIFY(!QFile::exists(out));
    }
    qDebug("%s: %lld ms", QTest::currentDataTag(), clock.elapsed());
}

// A full QApplication is needed, as png() shows the real window. Creating it also runs the startup
// function in TestUtil.h, before the first test.
QTEST_MAIN(TstExport)
#include "tst_export.moc"
