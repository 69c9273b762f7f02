// Keeping marks per case on disk: the format both ways, the store, and what
// happens to files that cannot be trusted.

#include "model/MarksFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets a whole board be a column of roundTrip_data(), since Qt Test keeps its table cells by
// metatype. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(MarkBoard)

namespace {
// The items keep the space that follows the colon or semicolon in a case text, and it counts in
// the key. Three categories of two items make three blocks of four cells, numbered 0 to 11; the
// cell numbers used below rest on that.
Categories People() {
    return {
        {"Boys", {" Bob", " Carl"}}, {"Girls", {" Betty", " Jane"}}, {"Hair", {" Blonde", " Red"}}};
}

// Puts an O on the first item of categories 0 and 1, which is cell 0, and an X on the second item
// of category 1 with the first of category 2. The text swaps in untrustedFilesAreSetAside_data()
// depend on these marks and on the default level.
MarkBoard Marked(const Categories& cats, AutoLevel level = AutoLevel::InBlocks) {
    MarkBoard board(cats);
    board.setLevel(level);
    board.setUserMark({0, 0, 1, 0}, Mark::O);
    board.setUserMark({1, 1, 2, 0}, Mark::X);
    return board;
}

// A failed check in here returns from this helper and not from its caller; the test is still
// counted as failed.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that cannot be opened reads as no bytes.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestMarksFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void keyIsStable();
    void storeKeepsMarks();
    void blankBoardRemovesItsFile();
    void casesKeepTheirOwnFiles();
    void hintsStayHints();
    void untrustedFilesAreSetAside_data();
    void untrustedFilesAreSetAside();
};

void TestMarksFile::roundTrip_data() {
    QTest::addColumn<MarkBoard>("board");
    QTest::newRow("blank") << MarkBoard(People());
    QTest::newRow("marks, in blocks") << Marked(People());
    QTest::newRow("no rules") << Marked(People(), AutoLevel::None);
    QTest::newRow("across") << Marked(People(), AutoLevel::AcrossBlocks);
    // Quotes, a backslash, a tab, a control character, letters outside ASCII and empty names must
    // all come back exactly, as the names decide which case the marks belong to.
    QTest::newRow("names JSON must escape")
        << Marked({{"A \"quoted\"", {"back\\slash", "tab\there"}},
                   {"Zoë", {"日本", ""}},
                   {"", {"\x7f", "x;y"}}});
    MarkBoard full(People());
    // Goes through the mark values 0, 1 and 2 in turn, so each of the three is kept in four of the
    // twelve cells.
    for (int cell = 0; cell < full.grid().cellCount(); ++cell)
        full.setUserMark(full.grid().cellAt(cell), Mark(cell % 3));
    QTest::newRow("every cell") << full;
    MarkBoard hinted = Marked(People());
    // One note per cell, in the order of userMarks(); an empty note leaves the mark the user's
    // own.
    std::vector<QString> notes(hinted.userMarks().size());
    notes[0] = "Hint: clue 1 (Bob = Betty): Bob is with Betty [facts from a clue]";
    notes[hinted.grid().indexOf({1, 1, 2, 0})] = "Hint: a \"quoted\" reason";
    // The marks stay as they were and gain notes for the two cells already marked, since a hint
    // belongs on a marked cell.
    hinted.setUserMarks(hinted.userMarks(), notes);
    QTest::newRow("hint marks") << hinted;
}

// The parser's own error is shown first if it refuses the text; the boards are compared after
// that.
void TestMarksFile::roundTrip() {
    QFETCH(MarkBoard, board);
    const MarksParse back = ParseMarks(SerialiseMarks(board));
    QVERIFY2(back.ok, qPrintable(back.error));
    QVERIFY(back.board == board);
}

// A key that changed between versions would lose everyone's marks. This one
// is the SHA-1 of [{"items":[" Bob"," Carl"],"name":"Boys"},...] worked out
// by another tool.
void TestMarksFile::keyIsStable() {
    // A fixed value on purpose: if this fails, the key has changed and files saved earlier would
    // no longer be found. Adjusting the number would hide that.
    QCOMPARE(MarksKey(People()), QString("7035d20796822cb106b119eb1719660b96c15ef2"));
    // Names are hashed as typed, so a missing space before an item or an extra one after a
    // category name gives another key.
    Categories spaced = People();
    spaced[0].Items[0] = "Bob";
    QVERIFY(MarksKey(spaced) != MarksKey(People()));
    Categories renamed = People();
    renamed[2].Name = "Hair ";
    QVERIFY(MarksKey(renamed) != MarksKey(People()));
}

void TestMarksFile::storeKeepsMarks() {
    QTemporaryDir dir;
    const MarksStore store(dir.filePath("marks")); // made on the first save
    const MarkBoard board = Marked(People(), AutoLevel::AcrossBlocks);
    QVERIFY(store.save(board).ok());
    QVERIFY(QFile::exists(store.pathFor(People())));
    QVERIFY(store.pathFor(People()).endsWith(MarksKey(People()) + ".json"));
    // A second store on the same folder, so that the marks can have come from the disk alone.
    const MarksLoad back = MarksStore(dir.filePath("marks")).load(People());
    QCOMPARE(back.message, QString());
    QVERIFY(back.board == board);
}

void TestMarksFile::blankBoardRemovesItsFile() {
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    MarkBoard board = Marked(People());
    QVERIFY(store.save(board).ok());
    // Saving a cleared board deletes the file instead of writing an empty one, and loading without
    // a file gives an empty board and no message.
    board.clear();
    QVERIFY(store.save(board).ok());
    QVERIFY(!QFile::exists(store.pathFor(People())));
    const MarksLoad back = store.load(People());
    QVERIFY(back.board.isEmpty());
    QCOMPARE(back.message, QString());
    QVERIFY(store.save(board).ok()); // nothing to remove is fine too
}

void TestMarksFile::casesKeepTheirOwnFiles() {
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    Categories other = People();
    other[1].Items[1] = "Jane"; // as typed: one space less is another case
    MarkBoard first = Marked(People()), second(other);
    // An extra mark makes the two boards differ in their marks too, not just in a name.
    second.setUserMark({0, 1, 2, 1}, Mark::O);
    QVERIFY(store.save(first).ok());
    QVERIFY(store.save(second).ok());
    QVERIFY(store.pathFor(People()) != store.pathFor(other));
    QVERIFY(store.load(People()).board == first);
    QVERIFY(store.load(other).board == second);
}

// A hint's marks come back as a hint's, with its words; a file of the
// first version, which had no hints, reads with every mark the user's.
void TestMarksFile::hintsStayHints() {
    MarkBoard board(People());
    std::vector<Mark> marks(board.userMarks().size(), Mark::Blank);
    std::vector<QString> notes(marks.size());
    marks[0] = Mark::O;
    notes[0] = "Hint: Bob is with Betty";
    // Left without a note, so this one must come back as the user's while cell 0 comes back as a
    // hint's.
    marks[5] = Mark::X;
    board.setUserMarks(marks, notes);
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    QVERIFY(store.save(board).ok());
    const MarksLoad back = store.load(People());
    const CellView hint = back.board.view({0, 0, 1, 0});
    QVERIFY(hint.automatic);
    QCOMPARE(hint.mark, Mark::O);
    QCOMPARE(hint.reason, QString("Hint: Bob is with Betty"));
    QVERIFY(!back.board.view(back.board.grid().cellAt(5)).automatic);
    QVERIFY(back.board == board);
    // Replaces the file just saved with one of version 1. Its categories must match People() to
    // the space, or it would be taken for another case's.
    Write(store.pathFor(People()),
          "{\"format\":\"tarnwick-marks\",\"version\":1,\"categories\":[{\"items\":[\" Bob\","
          "\" Carl\"],\"name\":\"Boys\"},{\"items\":[\" Betty\",\" Jane\"],\"name\":\"Girls\"},"
          "{\"items\":[\" Blonde\",\" Red\"],\"name\":\"Hair\"}],\"level\":\"none\","
          "\"marks\":[\"o...\",\".x..\",\"....\"]}");
    const MarksLoad old = store.load(People());
    QCOMPARE(old.message, QString());
    QCOMPARE(old.board.userMark({0, 0, 1, 0}), Mark::O);
    // The second block's second character is cell 5, the first item of category 0 with the second
    // of category 2.
    QCOMPARE(old.board.userMark({0, 0, 2, 1}), Mark::X);
    QVERIFY(!old.board.view({0, 0, 1, 0}).automatic);
}

// Most rows take a good file and spoil one thing, so the reason given can be traced to that thing.
void TestMarksFile::untrustedFilesAreSetAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    const QByteArray good = SerialiseMarks(Marked(People()));
    Categories other = People();
    other[0].Name = "Men";
    // Works on a copy of the good text. If a pattern no longer occurs in it, the file stays good
    // and the row fails, because its marks then load.
    const auto swapped = [&](const char* from, const char* to) {
        QByteArray b = good;
        return b.replace(from, to);
    };
    QTest::newRow("empty") << QByteArray() << "it is not readable";
    // The length is given since the bytes begin with a NUL, which would otherwise end them at
    // once.
    QTest::newRow("not JSON") << QByteArray("\x00\xff garbage", 10) << "it is not readable";
    QTest::newRow("cut short") << good.left(good.size() / 2) << "it is not readable";
    // Spaces after JSON are allowed, so the size is the one thing wrong here.
    QTest::newRow("too large") << good + QByteArray(MaxMarksFileBytes, ' ') << "larger than 1 MiB";
    // A sound file, but written under the path of People(): the categories inside are checked, not
    // just the file name.
    QTest::newRow("another case's") << SerialiseMarks(Marked(other)) << "another case";
    QTest::newRow("not a marks file")
        << swapped("tarnwick-marks", "tarnwick-notes") << "not a marks file";
    QTest::newRow("a later version") << swapped("\"version\":2", "\"version\":3") << "format";
    // Cell 1 is blank in Marked(), whose first block is "o...".
    QTest::newRow("a hint on a blank cell")
        << swapped("\"hints\":[]", "\"hints\":[{\"words\":\"Hint\",\"cells\":[1]}]")
        << "without a mark";
    // The cells run from 0 to 11, so 12 is the first number past the end.
    QTest::newRow("a hint past the grid")
        << swapped("\"hints\":[]", "\"hints\":[{\"words\":\"Hint\",\"cells\":[12]}]")
        << "without a mark";
    // Cell 0 does carry a mark, which leaves the missing words as the one fault.
    QTest::newRow("a hint without words")
        << swapped("\"hints\":[]", "\"hints\":[{\"cells\":[0]}]") << "no words";
    QTest::newRow("an unknown level") << swapped("in-blocks", "sideways") << "level";
    QTest::newRow("a strange mark") << swapped("o...", "q...") << "neither";
    // Takes the first block out, leaving two where three categories need three.
    QTest::newRow("a block too few") << swapped("[\"o...\",", "[") << "do not fit";
    QTest::newRow("a block too short") << swapped("\"o...\"", "\"o..\"") << "do not fit";
    QTest::newRow("uneven categories")
        << swapped("\" Red\"]", "\" Red\",\" Dark\"]") << "different numbers";
    // One category has no pairs and so no blocks; the empty list of marks fits, and the number of
    // categories is what is refused.
    QTest::newRow("one category") << QByteArray(
                                         "{\"format\":\"tarnwick-marks\",\"version\":1,"
                                         "\"categories\":[{\"name\":\"A\",\"items\":[\"a\"]}],"
                                         "\"level\":\"none\",\"marks\":[]}")
                                  << "fewer than two";
}

// Loading a bad file must give an empty board and a one-line message, and move the file to the
// same name with ".damaged" added, its bytes untouched.
void TestMarksFile::untrustedFilesAreSetAside() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    const QString path = store.pathFor(People());
    Write(path, bytes);
    const MarksLoad loaded = store.load(People());
    QVERIFY(loaded.board.isEmpty());
    QVERIFY2(loaded.message.startsWith(
                 "The saved marks for this case were damaged and have been set aside: "),
             qPrintable(loaded.message));
    QVERIFY2(loaded.message.contains(why), qPrintable(loaded.message));
    QVERIFY(!loaded.message.contains('\n'));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(Read(path + ".damaged"), bytes);
    // The next load is quiet, and saving works again.
    QCOMPARE(store.load(People()).message, QString());
    // The old name is free again after the move, so new marks can be saved under it and read back.
    QVERIFY(store.save(Marked(People())).ok());
    QVERIFY(store.load(People()).board == Marked(People()));
}

// The format and the store need no window, so a plain QCoreApplication will do and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestMarksFile)
#include "tst_marksfile.moc"
