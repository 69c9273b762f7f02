// The real `tarnwick --check`, `--solve` and `--export` with `--answer` or
// `--marks`: their texts, exit statuses and pictures.

#include "PuzzleData.h"
#include "TestCore.h"
#include "model/board/MarksFile.h"
#include "model/case/CaseText.h"
#include "model/layout/CaseGrid.h"
#include "model/layout/GridGeometry.h"
#include "model/puzzle/Puzzle.h"
#include "render/GridPainter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

namespace {
// Runs the built program as a separate process and compares its exit status, both output streams
// and the files it writes with what each test row expects. The picture tests export a blank grid
// beside a marked or answered one, work out the cell rectangles with the program's own layout
// code, and read each mark from the pixels that differ. The expected answers come from the text of
// a further `--solve` run, so table and picture are held against each other. Tests and rows share
// one temporary folder and overwrite its files, so they must run one after another.
struct Run {
    int status = -1;
    QString out, err;
};

// A non-empty `dataHome` replaces XDG_DATA_HOME, under which kept marks are looked up, so a test
// can supply marks of its own. Left empty, the inherited environment is passed on unchanged.
Run tarnwick(const QStringList& args, const QByteArray& input = {},
             const QString& dataHome = QString()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!dataHome.isEmpty()) env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    // The sanitizers slow the person's way of the largest fixture many times over.
    const ProcessRun run = RunProcess(QStringLiteral(TARNWICK_BIN), args, env, input, 120000);
    // qFail records the failure but does not leave the function, so a result is still returned.
    // The -2 below matches no status that a test expects.
    if (!run.finished) QTest::qFail("tarnwick did not finish", __FILE__, __LINE__);
    return {run.finished ? run.status : -2, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
}

// The path is built without checking the file, because some rows need a name that does not exist.
QString fixture(const QString& name) {
    return puzzleDir() + QLatin1Char('/') + name;
}

// The answer as `--solve` prints it: for each category (column), the row
// of the table each of its items is on.
std::vector<std::vector<int>> rowsOf(const Categories& cats, const QString& solved) {
    const QStringList lines = solved.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An item that is never found keeps -1, which cannot be mistaken for a row because rows count
    // from 1. At least one category is required, and the first one's item count is used for all.
    std::vector<std::vector<int>> rows(cats.size(), std::vector<int>(cats[0].items.size(), -1));
    for (int r = 1; r < lines.size(); ++r) {
        // Columns stand two spaces apart at least; an item may hold one.
        static const QRegularExpression apart(QStringLiteral("\\s{2,}"));
        // "Ann   Ayr   20" gives the cells Ann, Ayr and 20. A single space inside an item does not
        // split it.
        const QStringList cells = lines[r].trimmed().split(apart);
        // Both limits are needed: a row with too few cells leaves its remaining categories
        // untouched instead of reading past the end.
        for (size_t k = 0; k < cats.size() && k < size_t(cells.size()); ++k) {
            const auto& items = cats[k].items;
            const auto at = std::find(items.begin(), items.end(), cells[int(k)]);
            // Two items belong together when they get the same number. With Bob and Bath both on
            // the second row under the heading, both hold 2.
            if (at != items.end()) rows[k][size_t(at - items.begin())] = r;
        }
    }
    return rows;
}

// Where the export puts each cell: the grid the window builds at 96 dpi.
struct Layout {
    GridGeometry geometry{0, 0};
    int heading = 0, cell = 0;
    // Columns and rows count from 1, after a heading strip of the same size on both sides. With a
    // heading of 100 and cells of 20, column 3 starts at 100 + 2 * 20 = 140.
    QRect cellAt(int col, int row) const {
        return QRect(heading + (col - 1) * cell, heading + (row - 1) * cell, cell, cell);
    }
};

// The lines and counts must be those of the picture being read, since the heading and cell sizes
// are computed from them. Any difference would shift every rectangle that is looked up.
Layout layoutOf(const QStringList& lines, int n, int m) {
    const CaseGrid g =
        buildCaseGrid(lines, n, m, scaleDesign(DesignedGridSide, 96), gridFontMeasure(96));
    return {GridGeometry(n, m), int(g.sizes.heading), int(g.sizes.cell)};
}

// What a cell shows, read from its pixels against the same cell left
// blank: an X crosses the centre, an O rings it and leaves it clear.
struct Seen {
    // The default is a blank cell: no mark, and colour 0. The colour holds red, green and blue
    // only, so black is also 0 and only the mark tells the two apart.
    char mark = '.';
    QRgb colour = 0;
    bool operator==(const Seen& o) const { return mark == o.mark && colour == o.colour; }
};

// Both pictures must have this cell at the same place. The centre is tested first; after that the
// search goes outward one pixel at a time in four directions, and the first difference is taken as
// the inner edge of a ring. In a cell 20 wide the centre is 9 pixels from the left and the search
// covers distances 1 to 9.
Seen look(const QImage& image, const QImage& blank, const QRect& cell) {
    const QPoint centre(cell.left() + (cell.width() - 1) / 2, cell.top() + (cell.height() - 1) / 2);
    // The mask removes the alpha byte, which is 0xff in an RGB32 picture. Without it black would
    // read as 0xff000000 and never equal the expected 0.
    if (image.pixel(centre) != blank.pixel(centre)) return {'x', image.pixel(centre) & 0xffffff};
    // A block's heavy side may cover the ring on that side, never all four.
    for (int d = 1; d < cell.width() / 2; ++d)
        for (const QPoint p : {centre + QPoint(d, 0), centre - QPoint(d, 0), centre + QPoint(0, d),
                               centre - QPoint(0, d)})
            if (image.pixel(p) != blank.pixel(p)) return {'o', image.pixel(p) & 0xffffff};
    // Nothing differed along the four arms, so the cell counts as blank. Changes elsewhere in it
    // are not noticed here.
    return {};
}

// Used in failure messages. The colour is padded to six hex digits, so a grey ring reads "o
// #808080" and a black cross "x #000000".
QString seenText(const Seen& s) {
    return QStringLiteral("%1 #%2").arg(QChar(s.mark)).arg(s.colour, 6, 16, QLatin1Char('0'));
}

// One fixed format lets whole pictures be compared with ==, which also compares formats, and keeps
// the pixel values alike however the file was stored.
QImage png(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

const QByteArray Sample = "Boys: Bob; John\r\nGirls: Betty; Jane\r\nHair: Blonde; Brunette\r\n";
// The categories as the window reads them from Sample, the key of its marks.
Categories sampleCategories() {
    // The space after each colon and semicolon stays part of the item, so it is " Bob" and not
    // "Bob". The marks file's path is derived from these categories, so they must match what the
    // program reads from the case text.
    return {{"Boys", {" Bob", " John"}},
            {"Girls", {" Betty", " Jane"}},
            {"Hair", {" Blonde", " Brunette"}}};
}
} // namespace

using CellList = QList<QPair<PairCell, char>>;
// The alias is needed because the type contains a comma, which the macro would take as the start
// of a second argument.
Q_DECLARE_METATYPE(CellList)
Q_DECLARE_METATYPE(AutoLevel)

class TstCliPuzzle : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: it calls that once to
    // build the table, then runs the test once for each row.
    void runs_data();
    void runs();
    void solve();
    void steps_data();
    void steps();
    void stepsNumbered();
    void answerPng_data();
    void answerPng();
    void answerPdf();
    void marks_data();
    void marks();
    void damagedMarks();
    void loadsNoGui_data();
    void loadsNoGui();
    void withoutModule();

private:
    // Lives as long as the test object, so files stay from one row to the next. A test that
    // expects no file to be written must therefore use a name that nothing else here writes.
    QTemporaryDir dir_;
};

// Every way to ask for a check or a solution, good and bad. "P:name" is a
// fixture, IN a file holding the row's bytes. `out` is what standard output
// starts with; `err` what standard error holds (all of it when `out` is
// empty, as a failure prints nothing else).
void TstCliPuzzle::runs_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("bytes");
    // 0 means exactly one solution, 3 none and 4 several. 1 is a file or clue that cannot be used,
    // and 2 a mistake in the command line.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Follows the reason in every command line error, which makes those messages two lines long
    // where other failures have one.
    const QString usage = "\nTry 'tarnwick --help'.\n";
    // The expected text stops before the number of steps, because only the start of the output is
    // compared. The steps test checks that number against the list of steps.
    QTest::newRow("unique") << QStringList{"--check", "P:unique.tnwp"} << QByteArray() << 0
                            << "exactly one solution\n"
                               "Redundant clues (each alone can go):\n"
                               "  4. \"Ann < Bob in Age\" (line 8)\n"
                               "  5. \"Ann = 20\" (line 9)\n"
                               "Solves without guessing in "
                            << "";
    QTest::newRow("none: the conflicting clues")
        << QStringList{"--check", "P:none.tnwp"} << QByteArray() << 3
        << "no solution\n"
           "These clues conflict:\n"
           "  1. \"Ann = Ayr\" (line 5)\n"
           "  2. \"Ann != Ayr\" (line 7)\n"
        << "";
    QTest::newRow("several: two side by side")
        << QStringList{"--check", "P:several.tnwp"} << QByteArray() << 4
        << "more than one solution\n"
           "Two of them:\n"
           "  Name  Town    Name  Town\n"
           "  Ann   Ayr     Ann   Ayr\n"
        << "";
    QTest::newRow("five houses") << QStringList{"--check", "P:zebra.tnwp"} << QByteArray() << 0
                                 << "exactly one solution\nEvery clue is needed.\n"
                                 << "";
    QTest::newRow("6 x 8") << QStringList{"--check", "P:grid-6x8.tnwp"} << QByteArray() << 0
                           << "exactly one solution\nEvery clue is needed.\n"
                           << "";
    QTest::newRow("8 x 10") << QStringList{"--check", "P:grid-8x10.tnwp"} << QByteArray() << 0
                            << "exactly one solution\n"
                            << "";
    // Names as puzzles print them, each in a puzzle of one solution.
    for (const char* names : {"names-brackets", "names-hash", "names-words", "names-numbers"})
        QTest::newRow(names) << QStringList{"--check", QStringLiteral("P:%1.tnwp").arg(names)}
                             << QByteArray() << 0 << "exactly one solution\n"
                             << "";
    // Blank lines and comments among the clues have no number; the check
    // counts the clues alone, and names the lines they were read from.
    const QByteArray spaced = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nClues:\nAnn = Ayr\n\n"
                              "# a note\nBob = Bath\n  \nAnn != Ayr\n";
    QTest::newRow("numbered past a blank line and a comment")
        << QStringList{"--check", "IN"} << spaced << 3
        << "no solution\n"
           "These clues conflict:\n"
           "  1. \"Ann = Ayr\" (line 4)\n"
           "  3. \"Ann != Ayr\" (line 9)\n"
        << "";
    // With three items on each side, any two of these pairings force the third, so each clue can
    // go alone although not all of them can go together.
    QTest::newRow("redundant, numbered past them")
        << QStringList{"--check", "IN"}
        << QByteArray("Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nClues:\n# first\n\nAnn = Ayr\n"
                      "\nBob = Bath\n# last\nCy = Cork\n")
        << 0
        << "exactly one solution\n"
           "Redundant clues (each alone can go):\n"
           "  1. \"Ann = Ayr\" (line 6)\n"
           "  2. \"Bob = Bath\" (line 8)\n"
           "  3. \"Cy = Cork\" (line 10)\n"
        << "";
    // Kept as bytes because the rows below also need its exact size to pad a file up to the limit.
    const QByteArray unique = puzzleFile("unique.tnwp").toUtf8();
    QTest::newRow("standard input")
        << QStringList{"--check", "-"} << unique << 0 << "exactly one solution\n"
        << "";
    // Here a CR alone ends a line. The table is padded by characters, not bytes: Zoë has three
    // characters in four bytes and gets three spaces to fill the six places up to the next column.
    QTest::newRow("CR line breaks, UTF-8 names")
        << QStringList{"--solve", "IN"}
        << QByteArray("Name: Zo\xc3\xab; Ren\xc3\xa9\rTown: Ayr; Bath\rClues:\rZo\xc3\xab = Bath\r")
        << 0 << QString::fromUtf8("Name  Town\nZoë   Bath\nRené  Ayr\n") << "";
    QTest::newRow("--solve, no solution")
        << QStringList{"--solve", "P:none.tnwp"} << QByteArray() << 3 << "no solution\n"
        << "";
    // A bad file or clue: one line naming the file, nothing on stdout.
    QTest::newRow("bad clue") << QStringList{"--check", "IN"}
                              << QByteArray("A: x; y\nB: p; q\nClues:\nx = p\nx = zz\n") << 1 << ""
                              << "tarnwick: IN: line 5: unknown item \"zz\"\n";
    // The expected text ends before the line number, so this row fixes the form of the message but
    // not its details.
    QTest::newRow("bad clue, --solve")
        << QStringList{"--solve", "P:error-not-a-clue.tnwp"} << QByteArray() << 1 << ""
        << "tarnwick: P:error-not-a-clue.tnwp: line ";
    QTest::newRow("missing file") << QStringList{"--check", "P:nothing.tnwp"} << QByteArray() << 1
                                  << ""
                                  << "tarnwick: P:nothing.tnwp: no such file\n";
    QTest::newRow("folder") << QStringList{"--check", puzzleDir()} << QByteArray() << 1 << ""
                            << "tarnwick: " + puzzleDir() + ": is a folder, not a puzzle file\n";
    // The byte 0xEB opens a three-byte sequence in UTF-8, but a semicolon follows it, so the text
    // cannot be decoded.
    QTest::newRow("not UTF-8") << QStringList{"--check", "IN"}
                               << QByteArray("Name: Zo\xeb; Ann\nTown: a; b\nClues:\n") << 1 << ""
                               << "tarnwick: IN: not UTF-8 text\n";
    // Line breaks fill the file to 1048577 bytes, one more than is accepted. The row after this
    // one has exactly 1048576 and must be solved as usual, so together they fix where the limit
    // lies.
    QTest::newRow("1 MiB + 1") << QStringList{"--check", "IN"}
                               << unique + QByteArray(1024 * 1024 + 1 - unique.size(), '\n') << 1
                               << ""
                               << "tarnwick: IN: too large to be a puzzle file\n";
    QTest::newRow("1 MiB exactly")
        << QStringList{"--check", "IN"} << unique + QByteArray(1024 * 1024 - unique.size(), '\n')
        << 0 << "exactly one solution\n"
        << "";
    QTest::newRow("empty") << QStringList{"--check", "IN"} << QByteArray() << 1 << ""
                           << "tarnwick: IN: line ";
    // The command line itself.
    const auto misuse = [&](const char* tag, const QStringList& args, const QString& why) {
        // All these rows expect status 2, nothing on standard output, and the reason followed by
        // the hint to the help. The bytes stay empty because no puzzle should be needed to refuse
        // the arguments.
        QTest::newRow(tag) << args << QByteArray() << 2 << ""
                           << "tarnwick: " + why + usage;
    };
    misuse("no puzzle", {"--check"}, "give one puzzle file");
    misuse("two puzzles", {"--check", "P:unique.tnwp", "P:none.tnwp"}, "give one puzzle file");
    misuse("both", {"--check", "--solve", "P:unique.tnwp"},
           "--check and --solve do not go together");
    misuse("steps without solve", {"--steps", "P:unique.tnwp"}, "--steps goes with --solve");
    misuse("check and export", {"--check", "--export", "a.png", "P:unique.tnwp"},
           "--export does not go with --check or --solve");
    misuse("answer without export", {"--answer", "P:unique.tnwp"},
           "--marks and --answer go with --export");
    misuse("marks and answer", {"--export", "a.png", "--marks", "--answer", "P:unique.tnwp"},
           "--marks and --answer do not go together");
    misuse("two puzzles to PNG", {"--export", "a.png", "--answer", "P:unique.tnwp", "P:x"},
           "a PNG or SVG export takes one puzzle file");
}

void TstCliPuzzle::runs() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString in = dir_.filePath("in.tnwp");
    // Written for every row, even one that does not use it, so that no row can see the bytes of
    // the row before.
    writeAll(in, bytes);
    for (QString& a : args)
        if (a == "IN")
            a = in;
        else if (a.startsWith("P:"))
            a = fixture(a.mid(2));
    // The placeholders in the expected message become the same paths as in the arguments. A
    // fixture name runs up to the next colon, so "P:nothing.tnwp: no such file" turns only
    // "P:nothing.tnwp" into a path. Capital IN is replaced wherever it stands, so an expected
    // message must not contain it otherwise.
    err.replace("IN", in).replace(QRegularExpression("P:([^:]+)"), puzzleDir() + "/\\1");
    // The same bytes also go to standard input, which is what the row with "-" reads.
    const Run run = tarnwick(args, bytes);
    QCOMPARE(run.status, status);
    if (out.isEmpty()) {
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
        // The check above looks only at the start of the message; counting line breaks catches
        // anything printed after it.
        QCOMPARE(run.err.count('\n'), err.contains("Try") ? 2 : 1);
    } else {
        QVERIFY2(run.out.startsWith(out), qPrintable(run.out));
        QCOMPARE(run.err, QString());
        // The checks end with how it solves, and how hard that is.
        if (args.contains("--check"))
            QVERIFY(run.out.contains(QRegularExpression("\nDifficulty: [a-z ]+\n$")));
    }
}

void TstCliPuzzle::solve() {
    const Run run = tarnwick({"--solve", fixture("unique.tnwp")});
    QCOMPARE(run.status, 0);
    // The whole output is compared, so this also fixes the spacing: each column is as wide as its
    // longest entry plus two spaces, and no line has spaces at its end.
    QCOMPARE(run.out, QString("Name  Town  Age\n"
                              "Ann   Ayr   20\n"
                              "Bob   Bath  30\n"
                              "Cy    Cork  40\n"));
}

// The table, a blank line, then the steps numbered from 1, as many as the
// check counts.
void TstCliPuzzle::steps_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("3 x 3") << "unique.tnwp";
    QTest::newRow("five houses") << "zebra.tnwp";
    QTest::newRow("8 x 10") << "grid-8x10.tnwp";
}

// The way finishes: every line a numbered step with its technique, none
// saying the rest needs guessing, as many as --check counts.
void TstCliPuzzle::steps() {
    QFETCH(QString, file);
    // A plain solution gives the table that must open the longer output. Its length then tells
    // where the steps begin.
    const Run solved = tarnwick({"--solve", fixture(file)});
    const Run run = tarnwick({"--solve", "--steps", fixture(file)});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith(solved.out + "\n"));
    // The extra 1 skips the blank line between the table and the steps.
    const QStringList steps = run.out.mid(solved.out.size() + 1).split('\n', Qt::SkipEmptyParts);
    // Without a minimum, an empty list would pass the loop below unchecked.
    QVERIFY(steps.size() > 3);
    // The number must be the position counted from 1, so a gap or a repeat fails. The first line
    // has to start with "1. " and end with lower-case words in square brackets.
    for (int i = 0; i < steps.size(); ++i)
        QVERIFY2(QRegularExpression(QStringLiteral("^%1\\. \\S.* \\[[a-z ]+\\]$").arg(i + 1))
                     .match(steps[i])
                     .hasMatch(),
                 qPrintable(steps[i]));
    const Run check = tarnwick({"--check", fixture(file)});
    QVERIFY2(check.out.contains(
                 QStringLiteral("Solves without guessing in %1 steps.").arg(steps.size())),
             qPrintable(check.out));
}

// A step names a clue by the number the list gives it: blank lines and
// comments have none.
void TstCliPuzzle::stepsNumbered() {
    const QStringList clues{"# the first", "",          "Ann = Ayr",       "Bob = 30", "",
                            "# a note",    "Cy = Cork", "Ann < Bob in Age"};
    const QString in = dir_.filePath("numbered.tnwp");
    writeAll(in, ("Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nAge: 20; 30; 40\nClues:\n" +
                  clues.join('\n') + '\n')
                     .toUtf8());
    const Run run = tarnwick({"--solve", "--steps", in});
    QCOMPARE(run.status, 0);
    // Holds one entry for each line of `clues`, at the same index. "Ann = Ayr" at index 2 is clue
    // 1 and "Cy = Cork" at index 6 is clue 3, which lets a number found in the output be traced
    // back to its text.
    const std::vector<int> numbers = clueNumbers(clues);
    int named = 0;
    // The clue's text is taken up to the first closing parenthesis, so the clues above must not
    // contain one.
    static const QRegularExpression clue(QStringLiteral("clue (\\d+) \\(([^)]*)\\)"));
    for (auto m = clue.globalMatch(run.out); m.hasNext(); ++named) {
        const QRegularExpressionMatch said = m.next();
        const auto at = std::find(numbers.begin(), numbers.end(), said.captured(1).toInt());
        QVERIFY2(at != numbers.end(), qPrintable(said.captured(0)));
        QCOMPARE(clues[int(at - numbers.begin())], said.captured(2));
    }
    // If the wording of the steps changed and nothing matched, the loop would check nothing. This
    // makes that a failure.
    QVERIFY2(named > 1, qPrintable(run.out));
}

void TstCliPuzzle::answerPng_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("3 x 3, table below") << "unique.tnwp";
    QTest::newRow("6 x 8, table in the corner") << "grid-6x8.tnwp";
    QTest::newRow("the five houses, items as typed") << "zebra.tnwp";
}

// Every staircase cell: a black O where `--solve` pairs the two items, a
// black X elsewhere; the grid as the blank export draws the file's category
// lines, as typed.
void TstCliPuzzle::answerPng() {
    QFETCH(QString, file);
    const PuzzleResult p = parsePuzzle(puzzleFile(file));
    QVERIFY2(p.ok(), qPrintable(p.error));
    const Categories& cats = p.puzzle.categories;
    const int n = int(cats.size()), m = int(cats[0].items.size());
    const QStringList lines = categoryLines(file);
    QCOMPARE(lines.size(), n);
    const QString casePath = dir_.filePath("answer.tnw"), blankPng = dir_.filePath("blank.png"),
                  answerPng = dir_.filePath("answer.png");
    // A case file with only the category lines gives the same grid without an answer, the
    // background that the marks are read against.
    writeAll(casePath, lines.join('\n').toUtf8());
    QCOMPARE(tarnwick({"--export", blankPng, casePath}).status, 0);
    const Run run = tarnwick({"--export", answerPng, "--answer", fixture(file)});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const auto rows = rowsOf(cats, tarnwick({"--solve", fixture(file)}).out);
    const QImage blank = png(blankPng), answer = png(answerPng);
    // The answer's picture may be larger, since the table needs room, but the grid must keep its
    // place: the same rectangles are used in both.
    QVERIFY(answer.width() >= blank.width() && answer.height() >= blank.height());
    const Layout layout = layoutOf(lines, n, m);
    // Proves the computed layout against the real picture before any pixel is read. QRect::right()
    // is the last pixel inside, so 1 is added to get a width.
    QCOMPARE(layout.cellAt(int(layout.geometry.last()), 1).right() + 1, blank.width());
    int rings = 0;
    for (int row = 1; row <= layout.geometry.last(); ++row)
        for (int col = 1; col <= layout.geometry.last(); ++col) {
            if (layout.geometry.kind(col, row) != CellKind::Staircase) continue;
            const GridGeometry::Pair at = layout.geometry.at(col, row);
            // The table rows of the cell's two items. Equal rows mean that the solution pairs
            // them.
            const int a = rows[at.column.category][at.column.item],
                      b = rows[at.row.category][at.row.item];
            // Two items missing from the table would both hold -1 and pass for a pair, so they are
            // ruled out first.
            QVERIFY(a > 0 && b > 0);
            const Seen expected{a == b ? 'o' : 'x', 0};
            const Seen seen = look(answer, blank, layout.cellAt(col, row));
            QVERIFY2(seen == expected, qPrintable(QStringLiteral("cell %1, %2: %3 for %4")
                                                      .arg(col)
                                                      .arg(row)
                                                      .arg(seenText(seen), seenText(expected))));
            rings += a == b;
        }
    // Every two categories share a block with one ring for each item. Three categories of three
    // items give 3 * 3 = 9 rings, six of eight give 15 * 8 = 120.
    QCOMPARE(rings, n * (n - 1) / 2 * m);
}

// The table is text on every copy, each row of it on one line.
void TstCliPuzzle::answerPdf() {
    const QString out = dir_.filePath("answer.pdf");
    // Each puzzle gets a page of its own holding both copies, so the rows below are expected twice
    // on one page and not once on each of two.
    QCOMPARE(tarnwick({"--export", out, "--copies", "2", "--answer", fixture("grid-6x8.tnwp"),
                       fixture("unique.tnwp")})
                 .status,
             0);
    const QStringList solved =
        tarnwick({"--solve", fixture("unique.tnwp")}).out.split('\n', Qt::SkipEmptyParts);
    const QString page2 = runTool("pdftotext", {"-layout", "-f", "2", "-l", "2", out, "-"});
    for (const QString& row : solved) {
        // Any run of spaces may stand between the words, because pdftotext sets its own column
        // widths. The words enter the pattern unescaped, which suits only names without pattern
        // characters.
        const QString words = row.split(' ', Qt::SkipEmptyParts).join("\\s+");
        QCOMPARE(page2.count(QRegularExpression(words + "\\s*\\n")), 2);
    }
    const QString page1 = runTool("pdftotext", {"-layout", "-f", "1", "-l", "1", out, "-"});
    QCOMPARE(page1.count(QRegularExpression("a1\\s+b2\\s+c7\\s+d1\\s+e3\\s+1998\\s*\\n")), 2);
    // No single answer, no file.
    const Run none = tarnwick({"--export", out + ".pdf", "--answer", fixture("several.tnwp")});
    QCOMPARE(none.status, 4);
    QVERIFY(!QFile::exists(out + ".pdf"));
}

// Marks kept for the sample case at a level: cells named by the window's
// categories, and what each should show (o/x in black, O/X grey, r red).
void TstCliPuzzle::marks_data() {
    QTest::addColumn<AutoLevel>("level");
    QTest::addColumn<CellList>("user");
    QTest::addColumn<CellList>("shown");
    // The four numbers are category and item, twice. {0, 0, 1, 0} is item 0 of Boys with item 0 of
    // Girls, so Bob with Betty.
    const PairCell bobBetty{0, 0, 1, 0}, bobJane{0, 0, 1, 1}, johnBetty{0, 1, 1, 0},
        johnJane{0, 1, 1, 1}, bobBlonde{0, 0, 2, 0}, bobBrunette{0, 0, 2, 1},
        johnBrunette{0, 1, 2, 1};
    QTest::newRow("one O, no help")
        << AutoLevel::None << CellList{{bobBetty, 'o'}} << CellList{{bobBetty, 'o'}};
    // In a block of two, one O settles the other three cells.
    QTest::newRow("one O, in blocks")
        << AutoLevel::InBlocks << CellList{{bobBetty, 'o'}}
        << CellList{{bobBetty, 'o'}, {bobJane, 'X'}, {johnBetty, 'X'}, {johnJane, 'O'}};
    QTest::newRow("an X") << AutoLevel::None << CellList{{johnBrunette, 'x'}}
                          << CellList{{johnBrunette, 'x'}};
    QTest::newRow("two O in one line conflict")
        << AutoLevel::None << CellList{{bobBlonde, 'o'}, {bobBrunette, 'o'}}
        << CellList{{bobBlonde, 'r'}, {bobBrunette, 'r'}};
    // The level gives no help here, so the grey can come only from the note stored with the mark.
    QTest::newRow("a hint's O, grey as the hint put it")
        << AutoLevel::None << CellList{{bobBetty, 'h'}} << CellList{{bobBetty, 'O'}};
}

// Without --marks the grid is blank whatever is kept; with it, exactly the
// marked cells change.
void TstCliPuzzle::marks() {
    QFETCH(AutoLevel, level);
    QFETCH(CellList, user);
    QFETCH(CellList, shown);
    QTemporaryDir home;
    MarkBoard board(sampleCategories());
    board.setLevel(level);
    // 'h': an O a hint put, with its words.
    std::vector<Mark> marks = board.userMarks();
    // Notes and marks are parallel, one entry for each cell of the board. A cell without a note
    // counts as the user's own mark.
    std::vector<QString> notes = board.notes();
    for (const auto& u : user) {
        // A pair can be named from either of its items; normalising gives one fixed order before
        // the index is looked up.
        const int cell = board.grid().indexOf(normalised(u.first));
        marks[cell] = u.second == 'x' ? Mark::X : Mark::O;
        if (u.second == 'h') notes[cell] = QStringLiteral("Hint: Bob is with Betty");
    }
    board.setUserMarks(marks, notes);
    // This folder below the data home is where the program finds the marks once XDG_DATA_HOME
    // points to `home`.
    QVERIFY(MarksStore(home.filePath("Tarnwick/marks")).save(board).ok());
    const QString in = dir_.filePath("sample.tnw");
    writeAll(in, Sample);
    const QString blank = dir_.filePath("blank.png"), plain = dir_.filePath("plain.png"),
                  marked = dir_.filePath("marked.png"), empty = dir_.filePath("empty.png");
    // An empty data home keeps the marks of whoever runs the tests out of the blank picture.
    QTemporaryDir nothingKept;
    QCOMPARE(tarnwick({"--export", blank, in}, {}, nothingKept.path()).status, 0);
    QCOMPARE(tarnwick({"--export", plain, in}, {}, home.path()).status, 0);
    // Asking for marks when none are kept is no error: the status is 0 and the grid stays blank.
    QCOMPARE(tarnwick({"--export", empty, "--marks", in}, {}, nothingKept.path()).status, 0);
    const Run run = tarnwick({"--export", marked, "--marks", in}, {}, home.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QImage b = png(blank), m = png(marked);
    QVERIFY(png(plain) == b);
    QVERIFY(png(empty) == b);
    QCOMPARE(m.size(), b.size());
    const Layout layout =
        layoutOf(splitCaseLines(withLineBreaks(QString::fromLatin1(Sample))), 3, 2);
    // Maps the letters of the data rows to what `look` returns. Capitals are the grey marks, and a
    // conflict is tested only with rings, so 'r' is a red ring.
    const QHash<char, Seen> looks{{'o', {'o', 0}},        {'x', {'x', 0}},
                                  {'O', {'o', 0x808080}}, {'X', {'x', 0x808080}},
                                  {'r', {'o', 0xff0000}}, {'.', {}}};
    for (int row = 1; row <= layout.geometry.last(); ++row)
        for (int col = 1; col <= layout.geometry.last(); ++col) {
            if (layout.geometry.kind(col, row) != CellKind::Staircase) continue;
            const GridGeometry::Pair at = layout.geometry.at(col, row);
            // The column's item comes first here while the data rows may name the pair the other
            // way round, so both sides are normalised before they are compared.
            const PairCell cell =
                normalised({at.column.category, at.column.item, at.row.category, at.row.item});
            char want = '.';
            for (const auto& s : shown)
                if (normalised(s.first) == cell) want = s.second;
            const Seen seen = look(m, b, layout.cellAt(col, row));
            QVERIFY2(seen == looks[want],
                     qPrintable(QStringLiteral("cell %1, %2: %3 for %4")
                                    .arg(col)
                                    .arg(row)
                                    .arg(seenText(seen), seenText(looks[want]))));
            // `look` samples only the centre and four arms. A cell that should be blank is
            // compared whole, so a stray pixel in a corner is found too.
            if (want == '.')
                QVERIFY(m.copy(layout.cellAt(col, row)) == b.copy(layout.cellAt(col, row)));
        }
    // In vectors each X is two strokes and each O a ring, not traced pixels.
    const QString svg = dir_.filePath("marked.svg");
    QCOMPARE(tarnwick({"--export", svg, "--marks", in}, {}, home.path()).status, 0);
    QFile f(svg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    int crosses = 0;
    for (const auto& s : shown)
        crosses += QChar(s.second).toLower() == 'x';
    // With one O in blocks, four marks are shown and two of them are crosses: four polylines here
    // and two circles below. The counts hold only while the grid itself is drawn with neither
    // element.
    QCOMPARE(int(xml.count("<polyline")), 2 * crosses);
    QCOMPARE(int(xml.count("<circle")), int(shown.size()) - crosses);
}

// A damaged marks file is not drawn as a blank grid: one line, status 1,
// no picture.
void TstCliPuzzle::damagedMarks() {
    QTemporaryDir home;
    const MarksStore store(home.filePath("Tarnwick/marks"));
    // Nothing has been saved in this home yet, so the folder must be made before the file can be
    // written.
    QVERIFY(QDir().mkpath(store.folder()));
    // The text breaks off inside a key, as after an interrupted write. It stands at the path for
    // the sample's categories, so the export does find it.
    writeAll(store.pathFor(sampleCategories()), "{\"format\": \"tarnwick-marks\", \"vers");
    const QString in = dir_.filePath("sample.tnw"), out = dir_.filePath("damaged.png");
    writeAll(in, Sample);
    const Run run = tarnwick({"--export", out, "--marks", in}, {}, home.path());
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith("tarnwick: " + in + ": The saved marks for this case"),
             qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(!QFile::exists(out));
}

// --check, --solve, --help and a usage error stand on Qt Core and MiniSat:
// the program links no Qt Gui or Widgets, and the loader maps neither for
// them, bad file and Qt's window options and all. An export maps Qt Gui and
// never the widgets; the window both.
void TstCliPuzzle::loadsNoGui_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("gui");
    QTest::addColumn<bool>("widgets");
    QTest::newRow("--check") << QStringList{"--check", "P:zebra.tnwp"} << false << false;
    QTest::newRow("--solve --steps")
        << QStringList{"--solve", "--steps", "P:unique.tnwp"} << false << false;
    QTest::newRow("--check, bad file")
        << QStringList{"--check", "P:error-twice.tnwp"} << false << false;
    QTest::newRow("--help") << QStringList{"--help"} << false << false;
    QTest::newRow("a usage error") << QStringList{"--check"} << false << false;
    QTest::newRow("--check, the window's option")
        << QStringList{"-qwindowtitle", "x", "--check", "P:unique.tnwp"} << false << false;
    QTest::newRow("--export --answer")
        << QStringList{"--export", "OUT.png", "--answer", "P:unique.tnwp"} << true << false;
    QTest::newRow("--export to PDF")
        << QStringList{"--export", "OUT.pdf", "P:zebra.tnwp"} << true << false;
    QTest::newRow("--export, the window's option")
        << QStringList{"-qwindowtitle", "x", "--export", "OUT.png", "P:unique.tnwp"} << true
        << false;
}

void TstCliPuzzle::loadsNoGui() {
    QFETCH(QStringList, args);
    QFETCH(bool, gui);
    QFETCH(bool, widgets);
    const QRegularExpression guiLibrary(QStringLiteral("libQt6Gui\\.so"));
    const QRegularExpression widgetsLibrary(QStringLiteral("libQt6Widgets\\.so"));
    // ldd shows what the program is linked to before it runs. Finding Qt Core first proves that
    // the listing was readable, so the absence of the other two means something.
    const QString linked = runTool(QStringLiteral("ldd"), {QStringLiteral(TARNWICK_BIN)});
    QVERIFY2(linked.contains("libQt6Core.so"), qPrintable(linked));
    QVERIFY2(!linked.contains(guiLibrary) && !linked.contains(widgetsLibrary), qPrintable(linked));

    for (QString& a : args)
        if (a.startsWith("OUT"))
            a = dir_.filePath("loads" + a.mid(3));
        else if (a.startsWith("P:"))
            a = fixture(a.mid(2));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Makes the glibc loader report its work on standard error, including libraries that are
    // opened while the program runs and that ldd cannot show.
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ProcessRun run = RunProcess(QStringLiteral(TARNWICK_BIN), args, env, {}, 30000);
    QVERIFY(run.finished);
    QStringList loaded;
    // Each library's start-up code is announced once with its path, so these lines list what was
    // really loaded and not merely searched for.
    for (const QString& line : QString::fromLocal8Bit(run.err).split('\n'))
        if (line.contains("calling init: ")) loaded << line.section("calling init: ", 1);
    QVERIFY2(loaded.filter("libQt6Core.so").size() == 1, qPrintable(loaded.join(' ')));
    // Checked in both directions: the export rows must show Qt Gui, which also proves that the log
    // would reveal it in the rows that expect none.
    QCOMPARE(!loaded.filter(guiLibrary).isEmpty(), gui);
    QCOMPARE(!loaded.filter(widgetsLibrary).isEmpty(), widgets);
}

// The program alone, its drawing modules left behind: a check, a solution,
// the help and the version still work, and anything that draws fails in
// one line.
void TstCliPuzzle::withoutModule() {
    const QString lone = dir_.filePath("lone/tarnwick");
    QVERIFY(QDir().mkpath(dir_.filePath("lone")));
    // QFile::copy does not overwrite, so an earlier copy has to go first. The result is ignored
    // because usually there is none.
    QFile::remove(lone);
    QVERIFY(QFile::copy(QStringLiteral(TARNWICK_BIN), lone));
    // The copy must be executable by its owner or none of the runs below could start.
    QVERIFY(QFile::setPermissions(lone, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const ProcessRun check = RunProcess(lone, {"--check", fixture("unique.tnwp")});
    QCOMPARE(check.status, 0);
    QVERIFY(check.out.startsWith("exactly one solution\n"));
    const ProcessRun solve = RunProcess(lone, {"--solve", fixture("unique.tnwp")});
    QCOMPARE(solve.status, 0);
    const ProcessRun version = RunProcess(lone, {"--version"});
    QCOMPARE(version.status, 0);
    QVERIFY(version.out.startsWith("Tarnwick "));
    const ProcessRun exported =
        RunProcess(lone, {"--export", dir_.filePath("lone/x.png"), fixture("unique.tnwp")});
    QCOMPARE(exported.status, 1);
    QCOMPARE(exported.out, QByteArray());
    QVERIFY2(exported.err.startsWith("tarnwick: cannot load the exports: "),
             exported.err.constData());
    // The reason after the prefix comes from the system and is not compared; only its length of
    // one line is.
    QCOMPARE(exported.err.count('\n'), 1);
    QVERIFY(!QFile::exists(dir_.filePath("lone/x.png")));
}

// Supplies main(), which runs the private slots as tests. The generated file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstCliPuzzle)
#include "tst_cli_puzzle.moc"
