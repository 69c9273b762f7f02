// `tarnwick --export OUT PUZZLE.tnwp`: the sheet to solve from, its grid as
// the window builds it, the title, and every clue, in PDF, PNG and SVG.

#include "TestCore.h"

#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {
// TARNWICK_TEST_DATA must be set to the test data folder before the tests run; the path is built
// from it without a check.
QString fixture(const QString& name) {
    return qEnvironmentVariable("TARNWICK_TEST_DATA") + "/puzzles/" + name + ".tnwp";
}

// A second reading of the file: its opening comment, its category lines
// as typed, and its clues.
struct Parts {
    // Without an opening comment this is the file's base name. Categories keep their lines as
    // typed, so that png() can write them out again, while clues are trimmed.
    QString title;
    QStringList Categories, clues;
};
// Splits the file without the program's own parser, so a parsing mistake there cannot hide in the
// expected text. Lines before "Clues:" are categories and those after it are clues; blank lines
// and comments are dropped.
Parts read(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    Parts p;
    bool clues = false;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split('\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith('#')) {
            // Only a comment ahead of the first category line can be the title, and the first one
            // with text wins: "# Pets" gives "Pets".
            if (p.title.isEmpty() && p.Categories.isEmpty()) p.title = line.mid(1).trimmed();
        } else if (line.compare("Clues:", Qt::CaseInsensitive) == 0) {
            clues = true;
        } else if (!line.isEmpty()) {
            (clues ? p.clues : p.Categories) << (clues ? line : raw);
        }
    }
    if (p.title.isEmpty()) p.title = QFileInfo(path).completeBaseName();
    return p;
}

// A PDF's extracted text breaks and spaces lines as the layout does, so texts are compared with no
// white space at all: "1. Ann = Dog" becomes "1.Ann=Dog". Both sides must go through here.
QString bare(QString s) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return s.remove(space);
}

ProcessRun tarnwick(const QStringList& args) {
    const ProcessRun run = RunProcess(QStringLiteral(TARNWICK_BIN), args);
    if (!run.finished) QTest::qFail("tarnwick did not finish", __FILE__, __LINE__);
    return run;
}

// Where `part` stands in `whole`, pixel for pixel, searched down its left
// edge; -1 when nowhere.
int foundAt(const QImage& whole, const QImage& part) {
    // Both images get one format, because QImage's == compares that too. The first match from the
    // top is returned; a part taller than the whole never enters the loop and gives -1.
    const QImage w = whole.convertToFormat(QImage::Format_RGB32),
                 p = part.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + p.height() <= w.height(); ++y)
        if (w.copy(0, y, p.width(), p.height()) == p) return y;
    return -1;
}
} // namespace

// The slots run the real program on a puzzle and read the result back by other means: the pdf
// tools, QImage or an XML reader. Expected titles and clues come from read(), or in longList()
// from the lines it writes itself.
class TstSheet : public QObject {
    Q_OBJECT
private slots:
    void pdf_data();
    void pdf();
    void copies_data();
    void copies();
    void longList();
    void png();
    void svg();
    void badClue();

private:
    QTemporaryDir dir_;
};

void TstSheet::pdf_data() {
    QTest::addColumn<QString>("puzzle");
    for (const char* name :
         {"zebra", "unique", "kinds", "none", "several", "grid-6x8", "grid-8x10"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Every clue's text, once, numbered as in the file; the title; the grid's
// words as text and no picture anywhere.
void TstSheet::pdf() {
    QFETCH(QString, puzzle);
    const QString out = dir_.filePath(puzzle + ".pdf");
    const ProcessRun run = tarnwick({"--export", out, fixture(puzzle)});
    QCOMPARE(run.status, 0);
    const Parts parts = read(fixture(puzzle));
    const QString text = bare(runTool("pdftotext", {out, "-"}));
    QVERIFY2(text.contains(bare(parts.title)), qPrintable(parts.title));
    for (int i = 0; i < parts.clues.size(); ++i) {
        // The sheet counts clues from 1, so the number is part of the text searched for. A clue in
        // the wrong place in the list fails as much as a missing one.
        const QString clue = bare(QStringLiteral("%1. %2").arg(i + 1).arg(parts.clues[i]));
        QVERIFY2(text.count(clue) == 1, qPrintable(clue));
    }
    // Takes what follows the first colon and cuts it at the semicolons: "Pet: Dog; Cat" gives "
    // Dog" and " Cat", and bare() removes the spaces. Only the first category is looked at.
    for (const QString& item : parts.Categories[0].section(':', 1).split(';'))
        QVERIFY2(text.contains(bare(item)), qPrintable(item));
    const QStringList images = runTool("pdfimages", {"-list", out}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2); // the header alone
}

void TstSheet::copies_data() {
    QTest::addColumn<int>("copies");
    // How often a clue should be found on the single page, which depends on the number of copies.
    QTest::addColumn<int>("each");
    QTest::newRow("2: beside each copy") << 2 << 2;
    QTest::newRow("4: once on the page") << 4 << 1;
}

void TstSheet::copies() {
    QFETCH(int, copies);
    QFETCH(int, each);
    const QString out = dir_.filePath(QStringLiteral("copies%1.pdf").arg(copies));
    QCOMPARE(
        tarnwick({"--export", out, "--copies", QString::number(copies), fixture("zebra")}).status,
        0);
    QVERIFY(runTool("pdfinfo", {out}).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QString text = bare(runTool("pdftotext", {out, "-"}));
    const Parts parts = read(fixture("zebra"));
    for (int i = 0; i < parts.clues.size(); ++i)
        QCOMPARE(text.count(bare(QStringLiteral("%1. %2").arg(i + 1).arg(parts.clues[i]))), each);
}

// A list longer than the first page holds goes on over the next: every
// clue once, in order, some of them past the first page.
void TstSheet::longList() {
    const QString in = dir_.filePath("long.tnwp"), out = dir_.filePath("long.pdf");
    const QString cats = "abcde";
    QStringList lines{
        "Name: a1; a2; a3; a4; a5; a6; a7; a8", "Town: b1; b2; b3; b4; b5; b6; b7; b8",
        "Pet: c1; c2; c3; c4; c5; c6; c7; c8",  "Car: d1; d2; d3; d4; d5; d6; d7; d8",
        "Year: e1; e2; e3; e4; e5; e6; e7; e8", "Clues:"};
    QStringList clues;
    // Five categories make 10 pairs; 8 values of i and 3 of j (1, 4 and 7) give 24 clues a pair,
    // so 240 in all, none of them twice.
    for (int x = 0; x < cats.size(); ++x)
        for (int y = x + 1; y < cats.size(); ++y)
            for (int i = 1; i <= 8; ++i)
                for (int j = 1; j <= 8; j += 3)
                    clues << QStringLiteral("%1%2 != %3%4").arg(cats[x]).arg(i).arg(cats[y]).arg(j);
    QCOMPARE(clues.size(), 240);
    writeAll(in, (lines + clues).join('\n').toUtf8());
    QCOMPARE(tarnwick({"--export", out, in}).status, 0);
    const QRegularExpression pages("Pages:\\s+(\\d+)\\n");
    // If the pattern does not match, the captured text is empty and toInt gives 0, which fails the
    // next check.
    const int count = pages.match(runTool("pdfinfo", {out})).captured(1).toInt();
    QVERIFY2(count >= 2, qPrintable(QString::number(count)));
    const QString all = bare(runTool("pdftotext", {out, "-"}));
    int from = 0;
    for (int i = 0; i < clues.size(); ++i) {
        const QString clue = bare(QStringLiteral("%1. %2").arg(i + 1).arg(clues[i]));
        QVERIFY2(all.count(clue) == 1, qPrintable(clue));
        // The clue was just found to occur once, so this is its only place. The comparison is
        // strict and starts from 0, so some text must stand before the first clue.
        const int at = all.indexOf(clue);
        QVERIFY2(at > from, qPrintable(clue + " out of order"));
        from = at;
    }
    // With -f and no -l, pdftotext reads from page 2 to the end.
    const QString later = bare(runTool("pdftotext", {"-f", "2", out, "-"}));
    QVERIFY(later.contains(bare(QStringLiteral("%1. %2").arg(clues.size()).arg(clues.last()))));
}

// The grid as the case of the same lines exports it, pixel for pixel, under
// the title; below it a line of text for each clue at least.
void TstSheet::png() {
    const QString out = dir_.filePath("zebra.png"), plain = dir_.filePath("zebra-case.png"),
                  lines = dir_.filePath("zebra.tnw");
    const Parts parts = read(fixture("zebra"));
    QFile f(lines);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The category lines alone make a plain case, whose export is the reference for the grid.
    f.write(parts.Categories.join("\r\n").toLatin1());
    f.close();
    QCOMPARE(tarnwick({"--export", out, fixture("zebra")}).status, 0);
    QCOMPARE(tarnwick({"--export", plain, lines}).status, 0);
    const QImage sheet(out), grid(plain);
    QVERIFY(!sheet.isNull() && !grid.isNull());
    const int at = foundAt(sheet, grid);
    // A match at 0 would mean the grid starts at the very top, with no room for a title.
    QVERIFY2(at > 0, "the grid is not in the sheet, or no title stands above it");
    // Counts runs of rows that hold a dark pixel, adding one where a blank row is followed by an
    // inked one: blank, ink, ink, blank, ink makes 2. A clue wrapped over two lines adds to the
    // count, so it is only a lower limit.
    int bands = 0;
    bool inked = false;
    for (int y = at + grid.height(); y < sheet.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < sheet.width() && !ink; ++x)
            ink = qGray(sheet.pixel(x, y)) < 128;
        bands += ink && !inked;
        inked = ink;
    }
    QVERIFY2(bands >= parts.clues.size(), qPrintable(QString::number(bands)));
}

void TstSheet::svg() {
    const QString out = dir_.filePath("kinds.svg");
    QCOMPARE(tarnwick({"--export", out, fixture("kinds")}).status, 0);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QString text;
    bool image = false;
    int rects = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // The words may be spread over several elements, so the character data is joined before
        // the search.
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement()) {
            image = image || xml.name() == QLatin1String("image");
            rects += xml.name() == QLatin1String("path") || xml.name() == QLatin1String("rect");
        }
    }
    // The loop also ends on malformed XML, since atEnd() is true after an error; this tells a
    // broken file from a finished one.
    QVERIFY(!xml.hasError());
    QVERIFY(!image);
    QVERIFY(rects > 0);
    const Parts parts = read(fixture("kinds"));
    text = bare(text);
    QVERIFY(text.contains(bare(parts.title)));
    for (int i = 0; i < parts.clues.size(); ++i)
        QVERIFY2(text.contains(bare(QStringLiteral("%1. %2").arg(i + 1).arg(parts.clues[i]))),
                 qPrintable(parts.clues[i]));
    for (const QString& item : parts.Categories[0].section(':', 1).split(';'))
        QVERIFY2(text.contains(bare(item)), qPrintable(item));
}

// A clue that does not read is the file's error, and no sheet is left.
void TstSheet::badClue() {
    const QString out = dir_.filePath("bad.pdf");
    const ProcessRun run = tarnwick({"--export", out, fixture("error-not-a-clue")});
    // An unreadable clue gives status 1, as a bad case file does. Nothing was at this path before,
    // so its absence below shows that the program left nothing.
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("line 6: not a clue"), run.err.constData());
    QVERIFY(!QFile::exists(out));
}

QTEST_MAIN(TstSheet)
#include "tst_sheet.moc"
