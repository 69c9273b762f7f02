// The case text on its own: the line rule, the title, what Setup Grid builds
// from the text and the counts, and writing a case file.

#include "TestCore.h"
#include "model/case/CaseFile.h"
#include "model/case/CaseText.h"
#include "model/layout/CaseGrid.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// "X" is 10 by 17 at 11 points and shrinks by one a point, as near enough
// Arial bold at 96 dpi.
TextMeasure fakeX(int points) {
    return {points - 1, points + 6};
}
} // namespace

// Qt Test runs the slots in order of declaration. A slot ending in _data fills a table first, and
// the slot of the same name without that ending then runs once for each row, so the two names must
// stay in step. The column names given to addColumn must match, in spelling and type, what QFETCH
// and QTEST ask for.
class TstCase : public QObject {
    Q_OBJECT
private slots:
    void line_data();
    void line();
    void noColonLeavesEntry();
    void titleRule_data();
    void titleRule();
    void shown_data();
    void shown();
    void build_data();
    void build();
    void saveInReadOnlyFolder();
    void saveBeyondWindows1252_data();
    void saveBeyondWindows1252();
    void saveThroughAPipe();
    void decode_data();
    void decode();
    void readText_data();
    void readText();
};

// M is the number of items wanted, and L is the length of the longest item kept, its leading space
// included. In the first row " Bob" has 4 characters and " John" 5, so L is 5.
void TstCase::line_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("M");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("L");
    QTest::newRow("sample, spaces kept")
        << "Boys: Bob; John" << 2 << "Boys" << QStringList{" Bob", " John"} << 5;
    QTest::newRow("empty item") << "Pets: x;;y" << 3 << "Pets" << QStringList{" x", "", "y"} << 2;
    // Nothing follows the colon, yet the list is still filled up to M entries with empty strings,
    // and L stays 0.
    QTest::newRow("name and colon only") << "Name:" << 2 << "Name" << QStringList{"", ""} << 0;
    QTest::newRow("missing items") << "A: p" << 3 << "A" << QStringList{" p", "", ""} << 2;
    // The third item is beyond M = 2, so it is neither stored nor measured: " rrrrrr" would have
    // made L 7, not 2.
    QTest::newRow("extra items ignored")
        << "A: p; q; rrrrrr" << 2 << "A" << QStringList{" p", " q"} << 2;
    QTest::newRow("long name does not count")
        << "A very long category name: x" << 1 << "A very long category name" << QStringList{" x"}
        << 2;
    // Only the first colon parts name from items; " a:b" stays one item of 4 characters.
    QTest::newRow("later colons are text")
        << "T: a:b; c" << 2 << "T" << QStringList{" a:b", " c"} << 4;
    // The colon is looked for before any splitting at semicolons, so a semicolon ahead of it
    // belongs to the name.
    QTest::newRow("semicolon in name") << "a;b: c" << 1 << "a;b" << QStringList{" c"} << 2;
    QTest::newRow("empty name") << ":x" << 1 << "" << QStringList{"x"} << 1;
    QTest::newRow("closing semicolon")
        << "A: x; y;" << 3 << "A" << QStringList{" x", " y", ""} << 2;
}

void TstCase::line() {
    QFETCH(QString, text);
    QFETCH(int, M);
    QFETCH(QStringList, items);
    Category entry;
    int L = 0;
    QVERIFY(parseCaseLine(text, M, entry, L));
    QTEST(entry.name, "name");
    // The items are copied into a QStringList so that they compare directly with the column, and a
    // mismatch is reported item by item.
    QCOMPARE(QStringList(entry.items.begin(), entry.items.end()), items);
    QTEST(L, "L");
}

// A refused line must leave both outputs as they were. The entry and L therefore start with values
// the parser would not produce from this text, so that a partial write would show.
void TstCase::noColonLeavesEntry() {
    Category entry{QStringLiteral("Old"), {QStringLiteral("a")}};
    int L = 7;
    QVERIFY(!parseCaseLine(QStringLiteral("no colon; here"), 2, entry, L));
    QCOMPARE(entry.name, QStringLiteral("Old"));
    QCOMPARE(entry.items.size(), size_t(1));
    QCOMPARE(L, 7);
}

// The title is the part after the last slash, cut at its last dot. A name that ends in its only
// dot keeps it, and a name that is nothing but an extension gives an empty title.
void TstCase::titleRule_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("extension") << "/home/u/Puzzle 12.tnw"
                               << "Puzzle 12";
    QTest::newRow("last dot only") << "/a/my.case.tnw"
                                   << "my.case";
    QTest::newRow("a.b.tnw") << "a.b.tnw"
                             << "a.b";
    QTest::newRow("no dot") << "/a/notes"
                            << "notes";
    QTest::newRow("only the extension") << "/a/.tnw"
                                        << "";
    QTest::newRow("leading dot kept") << "/a/.a.tnw"
                                      << ".a";
    QTest::newRow("final dot not looked at") << "/a/abc."
                                             << "abc.";
    QTest::newRow("one character") << "/a/x"
                                   << "x";
    // The dot here stands before the last slash; a search over the whole path would cut the title
    // in the wrong place.
    QTest::newRow("dot in the folder") << "/a.b/notes"
                                       << "notes";
}

void TstCase::titleRule() {
    QFETCH(QString, file);
    QTEST(caseTitle(file), "title");
}

// A user's text in a message: 40 characters at most, "…" the last.
void TstCase::shown_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString forty(40, QLatin1Char('a'));
    // Outside the first Unicode plane, so it counts as two in a QString's length and can be split
    // by a careless cut.
    const QString clef = QString::fromUtf8("\xf0\x9d\x84\x9e"); // two UTF-16 units
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("40 kept whole") << forty << forty;
    QTest::newRow("41 cut") << forty + "b" << QString(39, QLatin1Char('a')) + "…";
    QTest::newRow("40,000 cut") << QString(40000, QLatin1Char('x'))
                                << QString(39, QLatin1Char('x')) + "…";
    // Cutting after 39 units would fall between the two halves of the clef, which fill places 39
    // and 40. The whole character goes instead, leaving 38 letters and the ellipsis.
    QTest::newRow("never half a character")
        << QString(38, QLatin1Char('a')) + clef + "bbb" << QString(38, QLatin1Char('a')) + "…";
    // One letter fewer than the row above: 37 plus the clef's 2 units make 39, so the clef fits
    // whole and the ellipsis is the 40th.
    QTest::newRow("a whole one before the cut") << QString(37, QLatin1Char('a')) + clef + "bbb"
                                                << QString(37, QLatin1Char('a')) + clef + "…";
}

void TstCase::shown() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(shownText(text), shown);
    // The quotes are added around the shortened text, so they come on top of the 40 characters.
    QCOMPARE(quotedText(text), "\"" + shown + "\"");
}

void TstCase::build_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("M");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("heading"); // when built
    const QStringList sample = {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"};
    // The longest item over all three lines is " Brunette", 9 characters with its space. At
    // fakeX's width of 10 for 11 points that gives a heading of 9 × 10 = 90.
    QTest::newRow("sample: L = 9") << sample << 3 << 2 << int(CaseGrid::Ok) << "" << 90;
    // Either extra line would change the result if it were read: the long item would raise L above
    // 9, and the line without a colon would be refused.
    QTest::newRow("only the first N lines count")
        << sample + QStringList{"D: a very long item", "no colon"} << 3 << 2 << int(CaseGrid::Ok)
        << "" << 90;
    QTest::newRow("too few lines") << sample << 4 << 2 << int(CaseGrid::TooFewLines)
                                   << "4 variables must be defined before proceeding" << 0;
    QTest::newRow("no colon, named by its line")
        << QStringList{"Boys: Bob; John", "Girls: Betty; Jane", "Hair Blonde Brunette"} << 3 << 2
        << int(CaseGrid::NoColon) << "Line 3 has no colon (:), so it names no category." << 0;
    QTest::newRow("one category") << sample << 1 << 2 << int(CaseGrid::BadCounts)
                                  << "A grid needs at least 2 categories with at least 1 item each."
                                  << 0;
    QTest::newRow("no items") << sample << 3 << 0 << int(CaseGrid::BadCounts)
                              << "A grid needs at least 2 categories with at least 1 item each."
                              << 0;
    // Even two categories side by side would need 2 × 300 = 600 cells, more than the 577 pixels
    // that build() passes in.
    QTest::newRow("more cells than pixels")
        << sample << 3 << 300 << int(CaseGrid::TooLarge)
        << "The grid is too large to show: with 3 categories of 300 items its cells would be "
           "smaller than one pixel."
        << 0;
    // The item is 101 characters long with its space, so at a width of 10 its heading alone would
    // want 1010 of the 577 pixels.
    QTest::newRow("headings leave no room")
        << QStringList{"A: " + QString(100, 'x'), "B: y"} << 2 << 1 << int(CaseGrid::TooLarge)
        << "The grid is too large to show: with 2 categories of 1 items its cells would be smaller "
           "than one pixel."
        << 0;
}

void TstCase::build() {
    QFETCH(QStringList, lines);
    QFETCH(int, N);
    QFETCH(int, M);
    QFETCH(int, status);
    QFETCH(int, heading);
    // A made-up text measure makes the sizes independent of the fonts installed, and lets the test
    // run without a GUI application.
    const CaseGrid g = buildCaseGrid(lines, N, M, 577, fakeX);
    QCOMPARE(int(g.status), status);
    QTEST(g.message, "message");
    // A refused grid carries no categories, so the test must stop here, before the checks below
    // index into them. The heading column is not looked at for such rows.
    if (status != CaseGrid::Ok) {
        QVERIFY(g.cats.empty());
        return;
    }
    QCOMPARE(g.cats.size(), size_t(N));
    QCOMPARE(int(g.sizes.heading), heading);
    // The cell size and the item below are fixed here, not taken from the table. A new row that
    // expects Ok must therefore also give cells of 36 and have " Brunette" as the second item of
    // its third category.
    QCOMPARE(int(g.sizes.cell), 36);
    QCOMPARE(g.cats[2].items[1], QStringLiteral(" Brunette"));
}

// A writable case file in a folder its user may not write: saved in place,
// since no new file can be made beside it.
void TstCase::saveInReadOnlyFolder() {
    // Root may write whatever the permission bits say, so under root the folder would not be
    // read-only at all.
    if (!runsAsOrdinaryUser("saveInReadOnlyFolder")) return;
    QTemporaryDir dir;
    const QString folder = dir.filePath("shared"), path = folder + "/case.tnw";
    QVERIFY(QDir().mkdir(folder));
    writeAll(path, "Old: a\r\n");
    // Without the write bit no file can be created, renamed or removed in the folder, while the
    // case file in it keeps its own write permission.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const CaseWrite w = writeCase(path, "New: b\nOther: c\n");
    // Given back before any check on the result, because a failing check returns at once and
    // QTemporaryDir could then not delete the file inside the folder.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY2(w.ok, qPrintable(w.message));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The text is passed in with bare line feeds, and the file must hold a carriage return before
    // each one.
    QCOMPARE(f.readAll(), QByteArray("New: b\r\nOther: c\r\n"));
}

// Characters Windows-1252 has no byte for put the whole file in UTF-8 with
// its byte-order mark, and a note says so; a second reading gives the text.
void TstCase::saveBeyondWindows1252_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // empty: refused, the old file kept
    QTest::addColumn<QString>("note");
    QTest::newRow("ASCII") << "A: x\nB: y" << QByteArray("A: x\r\nB: y") << "";
    // Both ö and € have a Windows-1252 byte, \xf6 and \x80, so there is no switch to UTF-8 and no
    // note.
    QTest::newRow("Windows-1252 stays single-byte")
        << QString::fromUtf8("Cities: Köln; €") << QByteArray("Cities: K\xf6ln; \x80") << "";
    // The note names just the characters that forced UTF-8: ó and ö are missing from it because
    // Windows-1252 has them. The byte literals are split before "Cities" and "d" since C and d are
    // hex digits and would be taken into the escape in front of them.
    QTest::newRow("Polish and Japanese")
        << QString::fromUtf8("Cities: Łódź; 東京; Köln\nN: 1; 2; 3\n")
        << QByteArray("\xef\xbb\xbf"
                      "Cities: \xc5\x81\xc3\xb3"
                      "d\xc5\xba; "
                      "\xe6\x9d\xb1\xe4\xba\xac; K\xc3\xb6ln\r\nN: 1; 2; 3\r\n")
        << QString::fromUtf8("Saved as UTF-8, as Windows-1252 cannot hold Ł ź 東 京");
    // Each of these takes two UTF-16 units, and the note must show them as whole characters.
    QTest::newRow("beyond the first plane")
        << QString::fromUtf8("Pets: 🐈; 🐕")
        << QByteArray("\xef\xbb\xbfPets: \xf0\x9f\x90\x88; "
                      "\xf0\x9f\x90\x95")
        << QString::fromUtf8("Saved as UTF-8, as Windows-1252 cannot hold 🐈 🐕");
    // Its Windows-1252 bytes are UTF-8 for "é".
    QTest::newRow("would load as other characters")
        << QString::fromUtf8("Boys: JosÃ©")
        << QByteArray("\xef\xbb\xbf"
                      "Boys: Jos\xc3\x83\xc2\xa9")
        << "Saved as UTF-8, as Windows-1252 would load as other characters";
    // A high surrogate with no low one after it has no valid UTF-8 form either, so the save is
    // refused. The empty byte array marks this.
    QTest::newRow("a broken surrogate pair")
        << QStringLiteral("Pets: x") + QChar(0xd83d) << QByteArray()
        << "The case was not saved: it holds characters no file can keep";
}

void TstCase::saveBeyondWindows1252() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, note);
    QTemporaryDir dir;
    const QString path = dir.filePath("case.tnw");
    // Existing content lets the refused row prove that a failed save leaves the file untouched.
    writeAll(path, "old");
    const CaseWrite w = writeCase(path, text);
    QCOMPARE(w.ok, !bytes.isEmpty());
    // The note column serves both outcomes: the remark on a successful save, or the reason for a
    // refusal.
    QCOMPARE(w.ok ? w.note : w.message, note);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), w.ok ? bytes : QByteArray("old"));
    if (!w.ok) return;
    // The reader is not told which encoding was chosen, so the round trip shows that it works this
    // out from the bytes and turns the line ends back into bare line feeds.
    const CaseRead again = readCase(path);
    QVERIFY(again.ok);
    QCOMPARE(again.clean.text, text);
}

// A pipe (as /dev/null, a device) is written through and stays a pipe: a
// new file put in its place would replace it.
void TstCase::saveThroughAPipe() {
    QTemporaryDir dir;
    const QByteArray pipe = QFile::encodeName(dir.filePath("pipe.tnw"));
    QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
    // The reading end must be open before the save, as opening a pipe for writing waits for a
    // reader. O_NONBLOCK lets this open return at once although there is no writer yet.
    const int reader = open(pipe.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const CaseWrite w = writeCase(QString::fromLocal8Bit(pipe), "New: b\nOther: c\n");
    char got[64] = {};
    // One thread can write and then read because the 18 bytes fit in the pipe's buffer. If nothing
    // had arrived, the non-blocking read would return 0 or -1 and not hang.
    const ssize_t n = read(reader, got, sizeof got);
    close(reader);
    QVERIFY2(w.ok, qPrintable(w.message));
    // A failed read gives -1, which is raised to 0 so that the comparison fails on an empty array
    // and no negative length is passed.
    QCOMPARE(QByteArray(got, int(std::max<ssize_t>(n, 0))), QByteArray("New: b\r\nOther: c\r\n"));
    struct stat st {};
    QCOMPARE(stat(pipe.constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

// Each kind of file a user may have: the older single-byte files, and
// what Linux editors write.
void TstCase::decode_data() {
    // The rows cover the choice of encoding: valid UTF-8 is read as such, with or without a mark,
    // and the mark is dropped from the text. One invalid sequence makes the whole file
    // Windows-1252, so in the last row even the valid pair \xc3\xa9 becomes two characters.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("Boys: Bob; Jose") << "Boys: Bob; Jose";
    QTest::newRow("Windows-1252 with \xe9")
        << QByteArray("Boys: Bob; Jos\xe9") << QString::fromUtf8("Boys: Bob; José");
    QTest::newRow("UTF-8 with \xe9")
        << QByteArray("Boys: Bob; Jos\xc3\xa9") << QString::fromUtf8("Boys: Bob; José");
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                                "Boys: Bob; Jose")
                                                  << "Boys: Bob; Jose";
    // \xc3 followed by a space is no UTF-8 sequence: Windows-1252's A tilde.
    QTest::newRow("invalid as UTF-8")
        << QByteArray("Boys: \xc3 Bob; Jos\xc3\xa9") << QString::fromUtf8("Boys: Ã Bob; JosÃ©");
}

void TstCase::decode() {
    QFETCH(QByteArray, bytes);
    QTEST(decodeCaseBytes(bytes), "text");
}

// The one reader of case and puzzle files: what stops it, and how each
// kind's bytes become text. "<dir>" is the folder itself, "<none>" a file
// not there.
void TstCase::readText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("puzzle");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text"); // the text, or the reason
    // Plain ints, because the status column is an int and the stream operator needs exactly that
    // type.
    const int ok = TextRead::Ok, notAFile = TextRead::NotAFile;
    QTest::newRow("case, Windows-1252")
        << QByteArray("A: Jos\xe9\r\nB: x") << false << ok << QString::fromUtf8("A: José\nB: x");
    QTest::newRow("puzzle, UTF-8 with its mark") << QByteArray("\xef\xbb\xbf"
                                                               "A: Jos\xc3\xa9\r\n")
                                                 << true << ok << QString::fromUtf8("A: José\n");
    // The same lone \xe9 that a case file may hold: a puzzle file has no Windows-1252 fallback and
    // is refused, with an empty reason.
    QTest::newRow("puzzle, not UTF-8")
        << QByteArray("A: Jos\xe9") << true << int(TextRead::NotUtf8) << "";
    // The limit itself is still accepted; the next row has one byte more and is refused.
    QTest::newRow("at the limit") << QByteArray(MaxCaseFileBytes, 'x') << true << ok
                                  << QString(MaxCaseFileBytes, 'x');
    QTest::newRow("past the limit")
        << QByteArray(MaxCaseFileBytes + 1, 'x') << false << int(TextRead::TooLarge) << "";
    QTest::newRow("missing") << QByteArray("<none>") << true << notAFile << "no such file";
    QTest::newRow("folder, case") << QByteArray("<dir>") << false << notAFile
                                  << "is a folder, not a case file";
    QTest::newRow("folder, puzzle")
        << QByteArray("<dir>") << true << notAFile << "is a folder, not a puzzle file";
}

void TstCase::readText() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, puzzle);
    QFETCH(int, status);
    QTemporaryDir dir;
    QString path = dir.filePath("file");
    if (bytes == "<dir>")
        path = dir.path();
    else if (bytes != "<none>")
        writeAll(path, bytes);
    const TextRead read = readTextFile(path, puzzle ? FileKind::Puzzle : FileKind::Case);
    QCOMPARE(int(read.status), status);
    // The text column holds the expected text for a good read and the expected reason otherwise,
    // so the field to compare follows the status.
    QTEST(status == TextRead::Ok ? read.text : read.reason, "text");
    // A read that fails must not hand back part of the file.
    if (status != TextRead::Ok) QVERIFY(read.text.isEmpty());
}

// Starts a QCoreApplication, so no display is needed. The moc output is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstCase)
#include "tst_case.moc"
