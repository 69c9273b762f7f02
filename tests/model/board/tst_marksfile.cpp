// Keeping marks per case on disk: the format both ways, the store, and what
// happens to files that cannot be trusted.

#include "MarkScript.h"
#include "model/board/MarksFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks that a board of marks survives being turned into bytes and back, and being saved and
// loaded through a MarksStore in a temporary folder of each test's own. Rows from the data
// functions carry boards, levels, clue lists or raw bytes into the test of the same name. The
// helpers build small boards, read and write files directly, and spell marks out as words, so that
// results can be checked without the code under test. Store tests mostly save, look at the files
// on disk, then load and compare. The metatype declarations let MarkBoard and AutoLevel be columns
// of a test's data.
Q_DECLARE_METATYPE(MarkBoard)
Q_DECLARE_METATYPE(AutoLevel)

namespace {
// Two items each, kept as typed.
Categories twoEach() {
    // Three categories of two items give three blocks of 2 x 2, so 12 cells: Boys-Girls is 0 to 3,
    // Boys-Hair 4 to 7, Girls-Hair 8 to 11. Later tests use these numbers directly. The leading
    // spaces are part of the names and so of the key.
    return {
        {"Boys", {" Bob", " Carl"}}, {"Girls", {" Betty", " Jane"}}, {"Hair", {" Blonde", " Red"}}};
}

// Needs at least three categories of two items. With twoEach() the marks are Bob-Betty O, cell 0,
// and Jane-Blonde X, cell 8 + 1 * 2 + 0 = 10; the damaged-file rows rely on both places.
MarkBoard marked(const Categories& cats, AutoLevel level = AutoLevel::InBlocks) {
    MarkBoard board(cats);
    board.setLevel(level);
    board.setUserMark({0, 0, 1, 0}, Mark::O);
    board.setUserMark({1, 1, 2, 0}, Mark::X);
    return board;
}

// QVERIFY and QCOMPARE return from this function only, so a failure here is recorded but the
// calling test goes on. The file is closed when f goes out of scope, so the bytes are there for a
// load straight after the call.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that cannot be opened reads as no bytes. QVERIFY cannot be used here, since it returns
// without a value.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file written by hand, byte for byte what the writer must give: three
// categories of three, a few marks in each block, at the level across
// blocks, three of the marks a hint's or the solution's.
QByteArray fixedFile() {
    // The folder comes from the environment. If the variable is unset the file is not found, the
    // bytes are empty, and the test stops at its check for the level.
    return read(qEnvironmentVariable("TARNWICK_TEST_DATA") + "/marks/boys-girls-hair.json");
}

// Must match the categories in the file on disk, names and order alike: the test compares the two,
// then builds its own board from these and expects the same bytes. Three items each give blocks of
// nine cells, starting at 0, 9 and 18.
Categories boysGirlsHair() {
    return {{"Boys", {"Bob", "Carl", "Dan"}},
            {"Girls", {"Betty", "Jane", "Kim"}},
            {"Hair", {"Blonde", "Red", "Dark"}}};
}

// The fixed file's marks, read off it by hand: "x" is X and "o" is O, the
// blocks Boys-Girls, Boys-Hair, Girls-Hair, each a row of the first
// category's items after another; the notes' cells counted the same way
// (Dan-Betty is 6, Bob-Red 9 + 1, Kim-Dark 18 + 8).
const QStringList FixedMarks = {"Bob Betty X", "Bob Kim O", "Dan Betty O (The solution.)",
                                "Bob Red X (Hint: clue 2.)", "Kim Dark O (Hint: clue 2.)"};

// The user's marks as words, in cell order, each hint's words after its
// marks.
QStringList marksInWords(const MarkBoard& board) {
    // Indexed by the mark's number, so this order must follow the Mark enumeration: blank, X, O.
    const QString letter[] = {"", "X", "O"};
    QStringList words;
    // Going by cell number gives the words a fixed order whatever order the marks were made in,
    // which lets the lists be compared whole.
    for (int cell = 0; cell < board.grid().cellCount(); ++cell) {
        const Mark m = board.userMarks()[cell];
        if (m == Mark::Blank) continue;
        const PairCell c = board.grid().cellAt(cell);
        const QString note = board.notes()[cell];
        // All three texts go to one arg() call, which fills the places in a single pass; a percent
        // sign in a name is then not taken for another place.
        words << QStringLiteral("%1 %2 %3")
                         .arg(board.categories()[c.catA].items[c.itemA],
                              board.categories()[c.catB].items[c.itemB], letter[int(m)]) +
                     (note.isEmpty() ? QString() : " (" + note + ")");
    }
    return words;
}
} // namespace

// Qt Test runs the private slots in the order declared, and calls a slot ending in _data first to
// fill the table for the slot it is named after. Because the class is declared in a source file,
// its moc output has to be included after it, at the end.
class TestMarksFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void fixedFile_data();
    void fixedFile();
    void keyIsStable();
    void storeKeepsMarks();
    void keptAcrossARestart_data();
    void keptAcrossARestart();
    void blankBoardRemovesItsFile();
    void casesKeepTheirOwnFiles();
    void puzzleKeys_data();
    void puzzleKeys();
    void puzzlesKeepTheirOwnMarks();
    void caseMarksGoToOnePuzzle();
    void damagedCaseMarksForAPuzzle();
    void hintsStayHints();
    void untrustedFilesAreSetAside_data();
    void untrustedFilesAreSetAside();
};

// Each row is a board that the format has to carry whole: marks, level, names and hint words.
void TestMarksFile::roundTrip_data() {
    QTest::addColumn<MarkBoard>("board");
    QTest::newRow("blank") << MarkBoard(twoEach());
    QTest::newRow("marks, in blocks") << marked(twoEach());
    QTest::newRow("no rules") << marked(twoEach(), AutoLevel::None);
    QTest::newRow("across") << marked(twoEach(), AutoLevel::AcrossBlocks);
    // Quotes, a backslash, a tab, a control character, letters outside ASCII, and an empty
    // category and item name must all come back exactly, as names are part of what makes a case.
    QTest::newRow("names JSON must escape")
        << marked({{"A \"quoted\"", {"back\\slash", "tab\there"}},
                   {"Zoë", {"日本", ""}},
                   {"", {"\x7f", "x;y"}}});
    MarkBoard full(twoEach());
    // cell % 3 goes through the three marks in turn, so the 12 cells hold four of each and every
    // block has all three.
    for (int cell = 0; cell < full.grid().cellCount(); ++cell)
        full.setUserMark(full.grid().cellAt(cell), Mark(cell % 3));
    QTest::newRow("every cell") << full;
    MarkBoard hinted = marked(twoEach());
    // The hints go through MarkHistory, so the notes are set as the program sets them. The first
    // covers cells 3 and 6 with one text, quotes and line break included; the second covers cell 5
    // with another.
    MarkHistory history;
    history.hint(hinted, {{{0, 1, 1, 1}, Mark::O}, {{0, 1, 2, 0}, Mark::X}}, "Hint: \"quoted\"\n");
    history.hint(hinted, {{{0, 0, 2, 1}, Mark::X}}, "The solution.");
    QTest::newRow("hints' marks") << hinted;
}

// The comparison is of whole boards, not of bytes, so this alone would not notice a reader and
// writer sharing a mistake; the fixed file is there for that.
void TestMarksFile::roundTrip() {
    QFETCH(MarkBoard, board);
    const MarksParse back = parseMarks(serialiseMarks(board));
    QVERIFY2(back.ok, qPrintable(back.error));
    QVERIFY(back.board == board);
}

void TestMarksFile::fixedFile_data() {
    QTest::addColumn<QByteArray>("levelName");
    QTest::addColumn<AutoLevel>("level");
    // The file already has this level, so the replacement changes nothing and this row uses it
    // exactly as written.
    QTest::newRow("across blocks, as written")
        << QByteArray("across-blocks") << AutoLevel::AcrossBlocks;
    QTest::newRow("in blocks") << QByteArray("in-blocks") << AutoLevel::InBlocks;
    QTest::newRow("none") << QByteArray("none") << AutoLevel::None;
}

// Both ways against the file written by hand, so that the reader and the
// writer cannot agree on a wrong letter or order between them.
void TestMarksFile::fixedFile() {
    QFETCH(QByteArray, levelName);
    QFETCH(AutoLevel, level);
    // The test slot has the same name as the helper and hides it inside the class, so the leading
    // :: is needed to reach the function.
    QByteArray bytes = ::fixedFile();
    // Without this check a file that is missing or spelt differently would pass through the
    // replacement unchanged, and the failure would show up later and less clearly.
    QVERIFY(bytes.contains("\"level\":\"across-blocks\""));
    // Only the level's name changes between rows, so one file serves for all the levels, and the
    // marks must read the same at each.
    bytes.replace("\"level\":\"across-blocks\"", "\"level\":\"" + levelName + "\"");
    const MarksParse read = parseMarks(bytes);
    QVERIFY2(read.ok, qPrintable(read.error));
    QVERIFY(sameCategories(read.board.categories(), boysGirlsHair()));
    QCOMPARE(read.board.level(), level);
    QCOMPARE(marksInWords(read.board), FixedMarks);

    // The other direction: the same board made through the board's own calls. The marks are given
    // in a different order from the cells, which must not show in the bytes.
    MarkBoard board(boysGirlsHair());
    board.setLevel(level);
    board.setUserMark({0, 0, 1, 0}, Mark::X); // Bob, Betty
    board.setUserMark({1, 2, 0, 0}, Mark::O); // Kim, Bob: either way round
    board.setUserMark({0, 2, 1, 0}, Mark::O); // Dan, Betty
    board.setUserMark({0, 0, 2, 1}, Mark::X); // Bob, Red
    board.setUserMark({1, 2, 2, 2}, Mark::O); // Kim, Dark
    // One note per cell, and an empty one means the mark is the user's. The three filled are cells
    // 6, 10 and 26; the last two share a text, so they also check how the writer puts cells with
    // equal words together.
    std::vector<QString> notes(board.notes().size());
    notes[board.grid().indexOf({0, 2}, {1, 0})] = "The solution.";
    notes[board.grid().indexOf({0, 0}, {2, 1})] = notes[board.grid().indexOf({1, 2}, {2, 2})] =
        "Hint: clue 2.";
    // Sets marks and notes together, so the marks just made have to be handed back along with
    // their notes.
    board.setUserMarks(board.userMarks(), notes);
    // Checked before the bytes, so that a mistake in building the board is not taken for one in
    // the writer.
    QCOMPARE(marksInWords(board), FixedMarks);
    QCOMPARE(serialiseMarks(board), bytes);
}

// A key that changed between versions would lose everyone's marks. This one
// is the SHA-1 of [{"items":[" Bob"," Carl"],"name":"Boys"},...] worked out
// by another tool.
void TestMarksFile::keyIsStable() {
    // The expected value is written out instead of computed, since a key compared with itself
    // would pass after any change to how it is made.
    QCOMPARE(marksKey(twoEach()), QString("7035d20796822cb106b119eb1719660b96c15ef2"));
    Categories spaced = twoEach();
    // One leading space less is another key: names count exactly as typed, and so does the
    // trailing space added to a category's name below.
    spaced[0].items[0] = "Bob";
    QVERIFY(marksKey(spaced) != marksKey(twoEach()));
    Categories renamed = twoEach();
    renamed[2].name = "Hair ";
    QVERIFY(marksKey(renamed) != marksKey(twoEach()));
    // {"categories":[...as above...],"clues":["Bob = Betty","Carl != Red"]}
    QCOMPARE(marksKey(twoEach(), {"Bob = Betty", "Carl != Red"}),
             QString("c891003ef19219c2c92b1b6b2891041552298425"));
}

void TestMarksFile::storeKeepsMarks() {
    QTemporaryDir dir;
    // The folder does not exist yet, so the save has to create it.
    const MarksStore store(dir.filePath("marks")); // made on the first save
    const MarkBoard board = marked(twoEach(), AutoLevel::AcrossBlocks);
    QVERIFY(store.save(board).ok());
    QVERIFY(QFile::exists(store.pathFor(twoEach())));
    QVERIFY(store.pathFor(twoEach()).endsWith(marksKey(twoEach()) + ".json"));
    // A second store on the same folder has only the file to go by, so nothing remembered by the
    // first can make the load succeed.
    const MarksLoad back = MarksStore(dir.filePath("marks")).load(twoEach());
    QCOMPARE(back.message, QString());
    QVERIFY(back.board == board);
}

// The user's actions, each saved as the window saves it; then the marks a
// program started afresh finds: as they were shown, at the level chosen.
void TestMarksFile::keptAcrossARestart_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<AutoLevel>("level");
    QTest::addColumn<bool>("file");
    // The level a new board starts with. A blank board at this level needs no file; a blank board
    // at another level does, as the choice of level would be lost without one.
    const AutoLevel usual = AutoLevel::InBlocks;
    const QString two = "Bob=Betty Carl!Jane";
    QTest::newRow("marks") << QStringList{"mark Bob=Betty", "mark Carl!Jane"} << two << usual
                           << true;
    QTest::newRow("the last undone")
        << QStringList{"mark Bob=Betty", "mark Carl!Jane", "undo"} << "Bob=Betty" << usual << true;
    // The first action writes a file and the undo has to remove it again, so false here also
    // checks that saving a blank board deletes.
    QTest::newRow("all undone") << QStringList{"mark Bob=Betty", "undo"} << "" << usual << false;
    QTest::newRow("undone, then redone")
        << QStringList{"mark Bob=Betty", "undo", "redo"} << "Bob=Betty" << usual << true;
    QTest::newRow("cleared") << QStringList{"mark Bob=Betty", "mark Carl!Jane", "clear"} << ""
                             << usual << false;
    QTest::newRow("cleared, then undone")
        << QStringList{"mark Bob=Betty", "mark Carl!Jane", "clear", "undo"} << two << usual << true;
    QTest::newRow("a level, with marks") << QStringList{"level across", "mark Bob=Betty"}
                                         << "Bob=Betty" << AutoLevel::AcrossBlocks << true;
    QTest::newRow("a level, on a blank board")
        << QStringList{"level none"} << "" << AutoLevel::None << true;
    QTest::newRow("a level, its marks undone")
        << QStringList{"level none", "mark Bob=Betty", "undo"} << "" << AutoLevel::None << true;
    QTest::newRow("back to the usual level, blank")
        << QStringList{"level none", "level in"} << "" << usual << false;
    // In the kept text the words in square brackets are the hint's; a mark without them is the
    // user's own.
    QTest::newRow("a hint") << QStringList{"hint one: Bob=Betty Carl=Jane"}
                            << "Bob=Betty[one] Carl=Jane[one]" << usual << true;
    QTest::newRow("a hint, undone")
        << QStringList{"hint one: Bob=Betty", "undo"} << "" << usual << false;
    // Marking a cell that a hint has filled with the same mark makes it the user's: Carl=Jane
    // loses its note while Bob=Betty keeps its own.
    QTest::newRow("a hint's mark, the user's now")
        << QStringList{"hint one: Bob=Betty Carl=Jane", "mark Carl=Jane"}
        << "Bob=Betty[one] Carl=Jane" << usual << true;
    // Undo has to bring back the hint's words as well as its mark, and the save after it has to
    // write them.
    QTest::newRow("a hint's mark overwritten, undone")
        << QStringList{"hint one: Bob=Betty", "mark Bob!Betty", "undo"} << "Bob=Betty[one]" << usual
        << true;
}

void TestMarksFile::keptAcrossARestart() {
    QFETCH(QStringList, actions);
    QFETCH(QString, kept);
    QFETCH(AutoLevel, level);
    QFETCH(bool, file);
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    MarkBoard board(twoEach());
    MarkHistory history;
    bool saved = true;
    // The callback saves after the actions as they are played, so the file goes through the states
    // between and not just the last one. One failed save keeps saved false for the rest.
    play(board, history, actions, [&] { saved = saved && store.save(board).ok(); });
    QVERIFY(saved);
    QCOMPARE(QFile::exists(store.pathFor(twoEach())), file);
    const MarksLoad back = MarksStore(dir.path()).load(twoEach());
    QCOMPARE(back.message, QString());
    // The live board is checked as well as the loaded one: if both are wrong the fault is in
    // playing the actions, if only the loaded one is, in the store.
    QCOMPARE(keptText(board), kept);
    QCOMPARE(keptText(back.board), kept);
    QCOMPARE(back.board.level(), level);
}

void TestMarksFile::blankBoardRemovesItsFile() {
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    MarkBoard board = marked(twoEach());
    QVERIFY(store.save(board).ok());
    // The level stays in blocks, the usual one, so the cleared board has nothing worth keeping and
    // its save removes the file.
    board.clear();
    QVERIFY(store.save(board).ok());
    QVERIFY(!QFile::exists(store.pathFor(twoEach())));
    // A missing file is the normal state of a case not yet marked: a blank board and no message.
    const MarksLoad back = store.load(twoEach());
    QVERIFY(back.board.isEmpty());
    QCOMPARE(back.message, QString());
    QVERIFY(store.save(board).ok()); // nothing to remove is fine too
}

void TestMarksFile::casesKeepTheirOwnFiles() {
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    Categories other = twoEach();
    other[1].items[1] = "Jane"; // as typed: one space less is another case
    MarkBoard first = marked(twoEach()), second(other);
    // Carl-Red O, a mark the first board lacks, so loading the wrong file would show. Both boards
    // are saved before either is loaded, to catch the second overwriting the first.
    second.setUserMark({0, 1, 2, 1}, Mark::O);
    QVERIFY(store.save(first).ok());
    QVERIFY(store.save(second).ok());
    QVERIFY(store.pathFor(twoEach()) != store.pathFor(other));
    QVERIFY(store.load(twoEach()).board == first);
    QVERIFY(store.load(other).board == second);
}

// Which clue lists are one puzzle's, by the key its marks are kept by.
void TestMarksFile::puzzleKeys_data() {
    QTest::addColumn<QStringList>("clues");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<bool>("same");
    const QStringList two{"Bob = Betty", "Carl != Red"};
    // Lines that are blank or hold only a comment count for nothing, so this list is the same as
    // no clues at all and gives the case's own key.
    QTest::newRow("no clues, a case") << QStringList() << QStringList{"", " # a note"} << true;
    QTest::newRow("a clue more") << two << QStringList{"Bob = Betty"} << false;
    QTest::newRow("another clue") << two << QStringList{"Bob = Betty", "Carl = Red"} << false;
    // The order of the clues is part of the key, so moving a clue makes another puzzle.
    QTest::newRow("the other order") << two << QStringList{"Carl != Red", "Bob = Betty"} << false;
    QTest::newRow("clues and none") << two << QStringList() << false;
    // Each line is trimmed, and blank and comment lines are dropped, before the key is made: the
    // four lines here come down to the two of the first list.
    QTest::newRow("spaces round a line, blank lines, comments")
        << two << QStringList{"  Bob = Betty ", "", "# the second", "Carl != Red\t"} << true;
    // Only the ends of a line are trimmed. "Bob=Betty" and "Bob = Betty" say the same but are kept
    // as different puzzles.
    QTest::newRow("spaces inside a line")
        << two << QStringList{"Bob=Betty", "Carl != Red"} << false;
}

void TestMarksFile::puzzleKeys() {
    QFETCH(QStringList, clues);
    QFETCH(QStringList, others);
    QFETCH(bool, same);
    // Nothing is saved or loaded here; the folder only gives the paths a beginning.
    const MarksStore store("marks");
    QCOMPARE(store.pathFor(twoEach(), clues) == store.pathFor(twoEach(), others), same);
    if (clues.isEmpty()) QCOMPARE(marksKey(twoEach(), clues), marksKey(twoEach()));
}

// Marks made on one puzzle never show on another of the same categories,
// nor on the case without clues.
void TestMarksFile::puzzlesKeepTheirOwnMarks() {
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    const QStringList first{"Bob = Betty"}, second{"Bob = Jane"};
    MarkBoard other(twoEach());
    other.setUserMark({0, 1, 2, 1}, Mark::O);
    QVERIFY(store.save(marked(twoEach()), first).ok());
    QVERIFY(store.save(other, second).ok());
    QVERIFY(store.load(twoEach(), first).board == marked(twoEach()));
    QVERIFY(store.load(twoEach(), second).board == other);
    // Neither the case nor a puzzle never saved may pick up marks from a puzzle's file; a load
    // falls back from puzzle to case, not the other way.
    QVERIFY(store.load(twoEach()).board.isEmpty());
    QVERIFY(store.load(twoEach(), {"Carl = Jane"}).board.isEmpty());
    // One file for each puzzle saved: the loads that found nothing left nothing behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// A file kept by the categories alone, as every file was before puzzles
// had keys of their own, comes back for the first puzzle of them opened,
// and for that one only.
void TestMarksFile::caseMarksGoToOnePuzzle() {
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    const QStringList first{"Bob = Betty"}, second{"Bob = Jane"};
    QVERIFY(store.save(marked(twoEach())).ok());
    // Read before the load, which takes the file away from this path.
    const QByteArray bytes = read(store.pathFor(twoEach()));
    const MarksLoad adopted = store.load(twoEach(), first);
    QCOMPARE(adopted.message, QString());
    QVERIFY(adopted.board == marked(twoEach()));
    QVERIFY(!QFile::exists(store.pathFor(twoEach())));
    // The file is handed over byte for byte, now under the puzzle's key.
    QCOMPARE(read(store.pathFor(twoEach(), first)), bytes);
    // The order matters: the first puzzle has already taken the marks, so the second and the case
    // itself both find nothing.
    QVERIFY(store.load(twoEach(), second).board.isEmpty());
    QVERIFY(store.load(twoEach()).board.isEmpty());
    QVERIFY(store.load(twoEach(), first).board == marked(twoEach()));
    // A puzzle with marks of its own keeps them, and leaves the case's be.
    MarkBoard caseMarks(twoEach());
    // The case gets a new file while the first puzzle has its own. Loading the puzzle must neither
    // read this one nor move it.
    caseMarks.setUserMark({0, 1, 2, 1}, Mark::X);
    QVERIFY(store.save(caseMarks).ok());
    QVERIFY(store.load(twoEach(), first).board == marked(twoEach()));
    QVERIFY(store.load(twoEach()).board == caseMarks);
}

// A damaged file kept by the categories says so for the puzzle that finds
// it, as it would for the case.
void TestMarksFile::damagedCaseMarksForAPuzzle() {
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    const QStringList clues{"Bob = Betty"};
    // The format name is right and the version is not, and there are no categories at all. The
    // message has to speak of the format, so the version is checked before the rest is read.
    write(store.pathFor(twoEach()), "{\"format\":\"tarnwick-marks\",\"version\":2}");
    const MarksLoad loaded = store.load(twoEach(), clues);
    QVERIFY(loaded.board.isEmpty());
    QVERIFY2(loaded.message.startsWith("The saved marks for this case were damaged and have been "
                                       "set aside: it was written in a format"),
             qPrintable(loaded.message));
    QVERIFY(!QFile::exists(store.pathFor(twoEach())));
    // Damaged bytes must not be moved to the puzzle's own path, or the puzzle would find them
    // again at its next load.
    QVERIFY(!QFile::exists(store.pathFor(twoEach(), clues)));
    QCOMPARE(store.load(twoEach(), clues).message, QString());
}

// A hint's marks come back as a hint's, with its words; a file of the
// first version, which had no hints, reads with every mark the user's.
void TestMarksFile::hintsStayHints() {
    MarkBoard board(twoEach());
    std::vector<Mark> marks(board.userMarks().size(), Mark::Blank);
    std::vector<QString> notes(marks.size());
    // Cell 0 is Bob-Betty, with a note and so a hint's. Cell 5 is Bob-Red, in the second block at
    // 4 + 1, without a note and so the user's.
    marks[0] = Mark::O;
    notes[0] = "Hint: Bob is with Betty";
    marks[5] = Mark::X;
    board.setUserMarks(marks, notes);
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    QVERIFY(store.save(board).ok());
    const MarksLoad back = store.load(twoEach());
    const CellView hint = back.board.view({0, 0, 1, 0});
    QVERIFY(hint.automatic);
    QCOMPARE(hint.mark, Mark::O);
    QCOMPARE(hint.reason, QString("Hint: Bob is with Betty"));
    QVERIFY(!back.board.view(back.board.grid().cellAt(5)).automatic);
    QVERIFY(back.board == board);
    // Written by hand, with no "notes" member. Each string is a block, one letter a cell, with a
    // dot for blank: the x in the second block is cell 4 + 1 = 5, Bob-Red.
    write(store.pathFor(twoEach()),
          "{\"format\":\"tarnwick-marks\",\"version\":1,\"categories\":[{\"items\":[\" Bob\","
          "\" Carl\"],\"name\":\"Boys\"},{\"items\":[\" Betty\",\" Jane\"],\"name\":\"Girls\"},"
          "{\"items\":[\" Blonde\",\" Red\"],\"name\":\"Hair\"}],\"level\":\"none\","
          "\"marks\":[\"o...\",\".x..\",\"....\"]}");
    const MarksLoad old = store.load(twoEach());
    QCOMPARE(old.message, QString());
    QCOMPARE(old.board.userMark({0, 0, 1, 0}), Mark::O);
    QCOMPARE(old.board.userMark({0, 0, 2, 1}), Mark::X);
    QVERIFY(!old.board.view({0, 0, 1, 0}).automatic);
}

void TestMarksFile::untrustedFilesAreSetAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    // Most rows change one thing in this file, so that the reason expected is the only one there
    // is to refuse it.
    const QByteArray good = serialiseMarks(marked(twoEach()));
    Categories other = twoEach();
    other[0].name = "Men";
    // Works on a copy, and replace() changes every place where the text occurs. The text must
    // match the writer's output exactly, spacing included: if it is not found the file stays good,
    // and the row fails for want of a message.
    const auto swapped = [&](const char* from, const char* to) {
        QByteArray b = good;
        return b.replace(from, to);
    };
    QTest::newRow("empty") << QByteArray() << "it is not readable";
    // The length is given because the first byte is zero, which would otherwise end the text at
    // once.
    QTest::newRow("not JSON") << QByteArray("\x00\xff garbage", 10) << "it is not readable";
    QTest::newRow("cut short") << good.left(good.size() / 2) << "it is not readable";
    // Spaces after the end are valid JSON, so only the size can be the reason here.
    QTest::newRow("too large") << good + QByteArray(MaxMarksFileBytes, ' ') << "larger than 1 MiB";
    QTest::newRow("another case's") << serialiseMarks(marked(other)) << "another case";
    QTest::newRow("not a marks file")
        << swapped("tarnwick-marks", "tarnwick-notes") << "not a marks file";
    const auto version = [&](const char* to) { return swapped("\"version\":1", to); };
    const QString unknown = "a format this version does not know";
    QTest::newRow("a later version") << version("\"version\":2") << unknown + " (version 2)";
    QTest::newRow("version 0") << version("\"version\":0") << unknown + " (version 0)";
    QTest::newRow("a negative version") << version("\"version\":-1") << unknown + " (version -1)";
    // Cut to a whole number this would be 1, a version that is known, so the number has to be
    // compared before any rounding.
    QTest::newRow("version 1.5") << version("\"version\":1.5") << unknown + " (version 1.5)";
    // This is 2 to the power 32, plus 1: squeezed into 32 bits it would become 1 and pass as a
    // known version. The message must also show it in full.
    QTest::newRow("a version an int cannot hold")
        << version("\"version\":4294967297") << unknown + " (version 4294967297)";
    QTest::newRow("no version") << version("\"release\":1") << "it has no version number";
    QTest::newRow("the version as text") << version("\"version\":\"1\"") << "no version number";
    QTest::newRow("the version as null") << version("\"version\":null") << "no version number";
    QTest::newRow("the version as true") << version("\"version\":true") << "no version number";
    QTest::newRow("the version as a list") << version("\"version\":[1]") << "no version number";
    QTest::newRow("a list, not an object") << "[" + good + "]"
                                           << "not a marks file";
    // The letters for marks are lower case only.
    QTest::newRow("capital letters") << swapped("o...", "O...") << "neither";
    // Its marks: Bob-Betty O is cell 0, Jane-Blonde X cell 10, of 12.
    const auto notes = [&](const char* list) {
        return swapped("\"version\":1", "\"notes\":" + QByteArray(list) + ",\"version\":1");
    };
    const QString misfit = "its hint notes do not fit its marks";
    // A well-formed note on the two marked cells is accepted, which shows that the rows below are
    // refused for their own defect and not for the way the note was put in.
    QVERIFY(parseMarks(notes("[{\"cells\":[0,10],\"text\":\"Hint.\"}]")).ok);
    QTest::newRow("notes, not a list") << notes("{}") << misfit;
    QTest::newRow("a note, not an object") << notes("[\"Hint.\"]") << misfit;
    QTest::newRow("a note without words") << notes("[{\"cells\":[0]}]") << misfit;
    QTest::newRow("a note of no words") << notes("[{\"cells\":[0],\"text\":\"\"}]") << misfit;
    QTest::newRow("a note's words as a number") << notes("[{\"cells\":[0],\"text\":1}]") << misfit;
    QTest::newRow("a note without cells") << notes("[{\"text\":\"Hint.\"}]") << misfit;
    // Cells run from 0 to 11, so 12 is the first number out of range.
    QTest::newRow("a note's cell past the last")
        << notes("[{\"cells\":[12],\"text\":\"Hint.\"}]") << misfit;
    QTest::newRow("a note's cell below 0")
        << notes("[{\"cells\":[-1],\"text\":\"Hint.\"}]") << misfit;
    // Rounded down this would be cell 0, which has a mark and would be accepted.
    QTest::newRow("a note's cell not whole")
        << notes("[{\"cells\":[0.5],\"text\":\"Hint.\"}]") << misfit;
    QTest::newRow("a note's cell as text")
        << notes("[{\"cells\":[\"0\"],\"text\":\"Hint.\"}]") << misfit;
    // Cell 1 is Bob-Jane, which has no mark, and a hint's words need a mark to belong to.
    QTest::newRow("a note on a blank cell")
        << notes("[{\"cells\":[1],\"text\":\"Hint.\"}]") << misfit;
    QTest::newRow("a cell in two notes")
        << notes("[{\"cells\":[0],\"text\":\"A.\"},{\"cells\":[0],\"text\":\"B.\"}]") << misfit;
    QTest::newRow("an unknown level") << swapped("in-blocks", "sideways") << "level";
    QTest::newRow("a strange mark") << swapped("o...", "q...") << "neither";
    QTest::newRow("a block too few") << swapped("[\"o...\",", "[") << "do not fit";
    QTest::newRow("a block too short") << swapped("\"o...\"", "\"o..\"") << "do not fit";
    // Hair gets a third item while the others have two.
    QTest::newRow("uneven categories")
        << swapped("\" Red\"]", "\" Red\",\" Dark\"]") << "different numbers";
    // One category has no pairs, so the empty list of marks fits it; only the number of categories
    // is wrong.
    QTest::newRow("one category") << QByteArray(
                                         "{\"format\":\"tarnwick-marks\",\"version\":1,"
                                         "\"categories\":[{\"name\":\"A\",\"items\":[\"a\"]}],"
                                         "\"level\":\"none\",\"marks\":[]}")
                                  << "fewer than two";
}

void TestMarksFile::untrustedFilesAreSetAside() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const MarksStore store(dir.path());
    const QString path = store.pathFor(twoEach());
    // Put at the very path the store will look at, so the load meets these bytes as the marks of
    // this case.
    write(path, bytes);
    const MarksLoad loaded = store.load(twoEach());
    QVERIFY(loaded.board.isEmpty());
    QVERIFY2(loaded.message.startsWith(
                 "The saved marks for this case were damaged and have been set aside: "),
             qPrintable(loaded.message));
    QVERIFY2(loaded.message.contains(why), qPrintable(loaded.message));
    QVERIFY(!loaded.message.contains('\n'));
    QVERIFY(!QFile::exists(path));
    // Set aside means renamed with the bytes untouched, so whatever was in the file can still be
    // looked at.
    QCOMPARE(read(path + ".damaged"), bytes);
    // The next load is quiet, and saving works again.
    QCOMPARE(store.load(twoEach()).message, QString());
    // The path is free again after the load, so a new save must not be held up by the damaged copy
    // beside it.
    QVERIFY(store.save(marked(twoEach())).ok());
    QVERIFY(store.load(twoEach()).board == marked(twoEach()));
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestMarksFile)
#include "tst_marksfile.moc"
