// The puzzle file: categories, every clue kind, names, errors with their
// line, and printing back.

#include "PuzzleData.h"
#include "PuzzleOracle.h"
#include "model/puzzle/OrderTable.h"
#include "model/puzzle/Puzzle.h"
#include "model/puzzle/PuzzleFile.h"
#include "model/puzzle/Solution.h"

#include <QtTest>
#include <algorithm>
#include <numeric>

// Feeds puzzle texts to the reader and compares what comes back: parsed clues, error messages with
// their line numbers, titles and decoded bytes. Most tests come in pairs: Qt Test calls the
// function ending in _data to fill a table, then runs its namesake once per row, where QFETCH
// picks up the columns. Several tests send an accepted puzzle round again through puzzleText, so
// reader and printer must agree. Another part judges clues against finished solutions, first on
// hand-made rows, then against SearchOracle on random puzzles. The tests share nothing but the
// constant Head, so none depends on another having run.
Q_DECLARE_METATYPE(ClueKind)

class TstPuzzle : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the tests through these private slots and ties a table to its test by name
    // alone. Renaming decode without decode_data would leave it with no columns to fetch.
    void decode_data();
    void decode();
    void fixturesReadBack_data();
    void fixturesReadBack();
    void errorFixtures_data();
    void errorFixtures();
    void clue_data();
    void clue();
    void clueErrors_data();
    void clueErrors();
    void messages_data();
    void messages();
    void signsInNames_data();
    void signsInNames();
    void namesAsPrinted_data();
    void namesAsPrinted();
    void largeValuesExact();
    void categoriesTrimmed();
    void clueListAlone();
    void qualifiedNamesPrinted();
    void title_data();
    void title();
    void clueHolds_data();
    void clueHolds();
    void clueHoldsAgainstOracle();
};

namespace {
const QString Head = QStringLiteral("Name: Ann; Bob; Cy\nRoom: 1; 2; 3\nFloor: 1; 5; 9\nClues:\n");
}

// The rows come from the folder, so a new .tnwp fixture is tested without a change here. Names
// starting with "error-" are left out because those must fail to parse; errorFixtures takes them.
void TstPuzzle::fixturesReadBack_data() {
    QTest::addColumn<QString>("file");
    for (const QString& f : QDir(puzzleDir()).entryList({"*.tnwp"}))
        if (!f.startsWith(QLatin1String("error-"))) QTest::newRow(qPrintable(f)) << f;
}

// Parses a fixture, prints the result and parses the print. Comparing the two parsed puzzles
// rather than the two texts leaves the printer free to change spacing and quoting, as long as the
// meaning stays.
void TstPuzzle::fixturesReadBack() {
    QFETCH(QString, file);
    const PuzzleResult first = parsePuzzle(puzzleFile(file));
    QVERIFY2(first.ok(), qPrintable(first.error));
    // A fixture that read as having no clues would pass the clue loop below without comparing
    // anything.
    QVERIFY(!first.puzzle.clues.empty());
    const PuzzleResult again = parsePuzzle(puzzleText(first.puzzle));
    QVERIFY2(again.ok(), qPrintable(again.error));
    QCOMPARE(again.puzzle.categories.size(), first.puzzle.categories.size());
    for (size_t c = 0; c < first.puzzle.categories.size(); ++c) {
        QCOMPARE(again.puzzle.categories[c].name, first.puzzle.categories[c].name);
        QCOMPARE(again.puzzle.categories[c].items, first.puzzle.categories[c].items);
    }
    // The counts must agree before the loop, which indexes both lists with the same i.
    QCOMPARE(again.puzzle.clues.size(), first.puzzle.clues.size());
    for (size_t i = 0; i < first.puzzle.clues.size(); ++i)
        QVERIFY2(sameClue(again.puzzle.clues[i], first.puzzle.clues[i]),
                 qPrintable(first.puzzle.clues[i].text));
}

// Each error fixture says on its first line what the error must be.
void TstPuzzle::errorFixtures_data() {
    QTest::addColumn<QString>("file");
    for (const QString& f : QDir(puzzleDir()).entryList({"error-*.tnwp"}))
        QTest::newRow(qPrintable(f)) << f;
}

void TstPuzzle::errorFixtures() {
    QFETCH(QString, file);
    const QString text = puzzleFile(file);
    QVERIFY(text.startsWith(QLatin1String("# ")));
    const PuzzleResult result = parsePuzzle(text);
    QCOMPARE(result.error, text.mid(2, text.indexOf(QLatin1Char('\n')) - 2));
    // A failed parse must not hand back the clues it had read before the error.
    QVERIFY(result.puzzle.clues.empty());
}

void TstPuzzle::clue_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<ClueKind>("kind");
    QTest::addColumn<QList<int>>("items"); // category, item, category, item...
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("n");
    // Items are flattened into category and item indexes: Ann is 0, 0 and "2 (Room)" is 1, 1. A
    // clue that names no ordering category has order -1, and one without a distance has n 0.
    QTest::newRow("same") << "Ann = 2 (Room)" << ClueKind::Same << QList<int>{0, 0, 1, 1} << -1
                          << 0;
    // Names match whatever their case, and runs of spaces round the sign don't count.
    QTest::newRow("case and ends ignored")
        << "  bOB   =   5 " << ClueKind::Same << QList<int>{0, 1, 2, 1} << -1 << 0;
    QTest::newRow("differ") << "Ann != 9" << ClueKind::Differ << QList<int>{0, 0, 2, 2} << -1 << 0;
    // The item on the left comes first, then the alternatives in the order written.
    QTest::newRow("either") << "Cy = 5 or 9" << ClueKind::Either << QList<int>{0, 2, 2, 1, 2, 2}
                            << -1 << 0;
    QTest::newRow("all different") << "all different: Ann; 3 (Room);9" << ClueKind::AllDifferent
                                   << QList<int>{0, 0, 1, 2, 2, 2} << -1 << 0;
    // The two items of the first brace come before the two of the second, in the order typed: 5 is
    // 2, 1 and "1 (Floor)" is 2, 0. They aren't sorted.
    QTest::newRow("pairs") << "{Ann; Bob} = {5; 1 (Floor)}" << ClueKind::Pairs
                           << QList<int>{0, 0, 0, 1, 2, 1, 2, 0} << -1 << 0;
    QTest::newRow("before") << "Ann < Bob in Floor" << ClueKind::Before << QList<int>{0, 0, 0, 1}
                            << 2 << 0;
    // An item of the ordering category may itself be a side of the clue. The sides stay as
    // written, with kind After, rather than being swapped into a Before.
    QTest::newRow("after, item of K")
        << "9 > Cy in floor" << ClueKind::After << QList<int>{2, 2, 0, 2} << 2 << 0;
    // The order is the index of the category after "in", here 2 for Floor, and n is the distance
    // as a plain number.
    QTest::newRow("plus") << "Cy = Ann + 4 in Floor" << ClueKind::Plus << QList<int>{0, 2, 0, 0}
                          << 2 << 4;
    QTest::newRow("minus") << "Cy = Ann - 1 in Room" << ClueKind::Minus << QList<int>{0, 2, 0, 0}
                           << 1 << 1;
    QTest::newRow("apart") << "Cy = Ann ± 4 in Floor" << ClueKind::Apart << QList<int>{0, 2, 0, 0}
                           << 2 << 4;
    QTest::newRow("apart, typed as +-")
        << "Cy = 9 +- 1 in Room" << ClueKind::Apart << QList<int>{0, 2, 2, 2} << 1 << 1;
    QTest::newRow("next to") << "Ann NEXT TO Bob in Room" << ClueKind::NextTo
                             << QList<int>{0, 0, 0, 1} << 1 << 0;
    // Four items: the two of the premise, then the two of the conclusion.
    QTest::newRow("if then") << "if Ann = 5 then Bob = 3 (Room)" << ClueKind::IfThen
                             << QList<int>{0, 0, 2, 1, 0, 1, 1, 2} << -1 << 0;
    // Spaces round the signs are optional.
    QTest::newRow("same, unspaced")
        << "Ann=2 (Room)" << ClueKind::Same << QList<int>{0, 0, 1, 1} << -1 << 0;
    QTest::newRow("spaced on one side")
        << "Ann =2 (Room)" << ClueKind::Same << QList<int>{0, 0, 1, 1} << -1 << 0;
    QTest::newRow("differ, unspaced")
        << "Ann!=9" << ClueKind::Differ << QList<int>{0, 0, 2, 2} << -1 << 0;
    QTest::newRow("either, unspaced")
        << "Cy=5 or 9" << ClueKind::Either << QList<int>{0, 2, 2, 1, 2, 2} << -1 << 0;
    QTest::newRow("before, unspaced")
        << "Ann<Bob in Floor" << ClueKind::Before << QList<int>{0, 0, 0, 1} << 2 << 0;
    QTest::newRow("after, unspaced")
        << "9>Cy in floor" << ClueKind::After << QList<int>{2, 2, 0, 2} << 2 << 0;
    QTest::newRow("plus, unspaced")
        << "Cy=Ann+4 in Floor" << ClueKind::Plus << QList<int>{0, 2, 0, 0} << 2 << 4;
    QTest::newRow("minus, unspaced")
        << "Cy =Ann- 1 in Room" << ClueKind::Minus << QList<int>{0, 2, 0, 0} << 1 << 1;
    QTest::newRow("apart, unspaced")
        << "Cy=Ann±4 in Floor" << ClueKind::Apart << QList<int>{0, 2, 0, 0} << 2 << 4;
    // Without spaces "+-" must still be taken as one sign. Read as a plus, "9+-1" would leave "-1"
    // as the distance, which is refused as in the "negative" row of clueErrors_data.
    QTest::newRow("apart as +-, unspaced")
        << "Cy=9+-1 in Room" << ClueKind::Apart << QList<int>{0, 2, 2, 2} << 1 << 1;
    QTest::newRow("if then, unspaced") << "if Ann=5 then Bob=3 (Room)" << ClueKind::IfThen
                                       << QList<int>{0, 0, 2, 1, 0, 1, 1, 2} << -1 << 0;
    QTest::newRow("pairs, unspaced") << "{Ann;Bob}={5;1 (Floor)}" << ClueKind::Pairs
                                     << QList<int>{0, 0, 0, 1, 2, 1, 2, 0} << -1 << 0;
}

// Names may hold the signs: the spaced sign is the one meant; unspaced, the
// names decide, and a text the names allow two ways is refused.
void TstPuzzle::signsInNames_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("read"); // the clue written out, or the error
    QTest::newRow("hyphen in a name") << "A-1 = x"
                                      << "A-1 = x";
    // The first "-" belongs to the name A-1. Splitting there would need a distance and a category,
    // so the "=" is the one reading left.
    QTest::newRow("hyphen, unspaced") << "A-1=x"
                                      << "A-1 = x";
    QTest::newRow("plus sign in a name") << "B+!=y"
                                         << "B+ != y";
    QTest::newRow("equals in a name, spaced") << "x=y = 1"
                                              << "x=y = 1";
    QTest::newRow("the other way, spaced") << "x = y=1"
                                           << "x = y=1";
    // A split at the second "=" would need an item called "A=x", which no category has, so the
    // names settle it without spaces.
    QTest::newRow("equals in a name, only one way") << "A=x=y"
                                                    << "A = x=y";
    // The same letters stand for a name on the left and for a subtraction on the right. The " in
    // Age" at the end asks for an order clue, which "A-1 = A-1" would not be.
    QTest::newRow("minus after a hyphen") << "A-1=A-1 in Age"
                                          << "A-1 = A - 1 in Age";
    QTest::newRow("less-than in a name") << "<3<A in Age"
                                         << "<3 < A in Age";
    // "x !" = 1 unspaced, but x != 1 spaced.
    QTest::newRow("the spaced sign first") << "x != 1"
                                           << "x != 1";
    QTest::newRow("the spaced sign first, other way") << "x ! = 1"
                                                      << "x ! = 1";
    // Both splits give known items: "x=y" from Code with 1 from Tag, or x with "y=1", both from
    // Tag. Neither sign has spaces to decide between them, so the line is an error rather than a
    // guess.
    QTest::newRow("two ways") << "x=y=1"
                              << "line 5: \"x=y=1\" reads two ways; write spaces "
                                 "round the sign meant";
}

void TstPuzzle::signsInNames() {
    QFETCH(QString, line);
    QFETCH(QString, read);
    const PuzzleResult r = parsePuzzle(QStringLiteral("Code: A-1; A; B+; x=y; <3; x !\n"
                                                      "Tag: x; y; 1; y=1; 2; z\n"
                                                      "Age: 10; 20; 30; 40; 50; 60\nClues:\n") +
                                       line);
    // One column serves both outcomes: the clue as printed, or the message when the line is
    // refused. The test on ok() also keeps clues[0] from being read when there are no clues.
    QCOMPARE(r.ok() ? clueText(r.puzzle.categories, r.puzzle.clues[0]) : r.error, read);
    // A refused puzzle has no clue to print and read again.
    if (!r.ok()) return;
    // Written out, it reads back as itself.
    const PuzzleResult again = parsePuzzle(puzzleText(r.puzzle));
    QVERIFY2(again.ok(), qPrintable(again.error));
    QVERIFY(sameClue(again.puzzle.clues[0], r.puzzle.clues[0]));
}

// Names as puzzles print them: brackets, a leading "#", the words clues
// use, numbers of many digits. Each reads as meant and is written back so
// it reads the same, quoted where it must be.
void TstPuzzle::namesAsPrinted_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("items"); // category, item, category, item...
    QTest::addColumn<int>("order");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("written");
    // The category's own name ends in a bracket, so the qualifier has to be matched as a whole,
    // inner brackets included. It is dropped on printing because 10 occurs in no other category.
    QTest::newRow("a category with brackets, qualifying")
        << "Ann = 10 (prices (dollars))" << QList<int>{0, 0, 3, 1} << -1 << qint64(0) << "Ann = 10";
    QTest::newRow("an order in a category with brackets")
        << "Ann < Bob in prices (dollars)" << QList<int>{0, 0, 0, 1} << 3 << qint64(0)
        << "Ann < Bob in prices (dollars)";
    QTest::newRow("an item with brackets")
        << "Tea (hot) != Cy" << QList<int>{5, 0, 0, 2} << -1 << qint64(0) << "Tea (hot) != Cy";
    // The last pair of brackets is the qualifier and the first is part of the name. Drink also
    // holds a plain Tea, so losing "(hot)" would give item 1 instead of item 0.
    QTest::newRow("an item with brackets, qualified")
        << "Tea (hot) (Drink) != Cy" << QList<int>{5, 0, 0, 2} << -1 << qint64(0)
        << "Tea (hot) != Cy";
    // At the start of a line a bare "#" would make the clue a comment, so the quotes are needed
    // for reading. Further in, as in the next row, the bare name is read, but it is printed quoted
    // all the same.
    QTest::newRow("\"#\" first, quoted at the start")
        << "\"#105\" = Ann" << QList<int>{1, 1, 0, 0} << -1 << qint64(0) << "\"#105\" = Ann";
    QTest::newRow("\"#\" first, inside the clue")
        << "Ann = #110" << QList<int>{0, 0, 1, 2} << -1 << qint64(0) << "Ann = \"#110\"";
    QTest::newRow("\"#\" first, quoted and qualified")
        << "\"#101\" (Room) != Cy" << QList<int>{1, 0, 0, 2} << -1 << qint64(0) << "\"#101\" != Cy";
    QTest::newRow("\"in\" inside a name") << "Lost in Time = Bob" << QList<int>{2, 0, 0, 1} << -1
                                          << qint64(0) << "\"Lost in Time\" = Bob";
    QTest::newRow("\"in\" inside a name, quoted")
        << "Bob = \"Lost in Time\"" << QList<int>{0, 1, 2, 0} << -1 << qint64(0)
        << "Bob = \"Lost in Time\"";
    // Unquoted, the first "or" could be taken for the one between the alternatives. If Only needs
    // no quotes to be read here, yet is printed with them because it begins with a word that clues
    // use.
    QTest::newRow("\"or\" inside a name, in an either")
        << "Ann = \"Rock or Bust\" or If Only" << QList<int>{0, 0, 2, 1, 2, 2} << -1 << qint64(0)
        << "Ann = \"Rock or Bust\" or \"If Only\"";
    QTest::newRow("\"if\" starting a name, in an if")
        << "if If Only = Ann then Bob = #101" << QList<int>{2, 2, 0, 0, 0, 1, 1, 0} << -1
        << qint64(0) << "if \"If Only\" = Ann then Bob = \"#101\"";
    // There are two "in"s, and the category starts after the first: taking the last would look for
    // a category called Port. A category is printed without quotes even when it was typed with
    // them, as the row after this shows.
    QTest::newRow("\"in\" inside a category")
        << "Ann = Bob + 2 in Days in Port" << QList<int>{0, 0, 0, 1} << 4 << qint64(2)
        << "Ann = Bob + 2 in Days in Port";
    QTest::newRow("a category quoted") << "Ann < Bob in \"Days in Port\"" << QList<int>{0, 0, 0, 1}
                                       << 4 << qint64(0) << "Ann < Bob in Days in Port";
    // The distance is exactly 10000000 - 5, a case where seven digits are really needed. A printer
    // that turned to exponent form or rounded would change the clue.
    QTest::newRow("a distance of seven digits")
        << "Cy = Ann + 9999995 in prices (dollars)" << QList<int>{0, 2, 0, 0} << 3
        << qint64(9999995) << "Cy = Ann + 9999995 in prices (dollars)";
    QTest::newRow("a distance of eighteen digits")
        << "Cy = Ann ± 999999999999999999 in Days in Port" << QList<int>{0, 2, 0, 0} << 4
        << qint64(999999999999999999) << "Cy = Ann ± 999999999999999999 in Days in Port";
}

void TstPuzzle::namesAsPrinted() {
    QFETCH(QString, line);
    QFETCH(QList<int>, items);
    QFETCH(int, order);
    QFETCH(qint64, n);
    QFETCH(QString, written);
    const PuzzleResult r =
        parsePuzzle(QStringLiteral("Name: Ann; Bob; Cy\nRoom: #101; #105; #110\n"
                                   "Film: Lost in Time; Rock or Bust; If Only\n"
                                   "prices (dollars): 5; 10; 10000000\nDays in Port: 2; 4; 6\n"
                                   "Drink: Tea (hot); Tea; Cola\nClues:\n") +
                    line);
    // The parse has to succeed before clues[0] is touched; QVERIFY2 leaves the function on failure
    // and shows the reader's message.
    QVERIFY2(r.ok(), qPrintable(r.error));
    const Clue& c = r.puzzle.clues[0];
    // Two numbers in the row stand for one item of the clue. Checking the count first keeps the
    // loop inside the row and catches an item too few, which the loop alone would miss.
    QCOMPARE(int(c.items.size()) * 2, int(items.size()));
    for (size_t i = 0; i < c.items.size(); ++i) {
        QCOMPARE(c.items[i].cat, items[int(2 * i)]);
        QCOMPARE(c.items[i].item, items[int(2 * i + 1)]);
    }
    QCOMPARE(c.order, order);
    QCOMPARE(c.n, n);
    QCOMPARE(clueText(r.puzzle.categories, c), written);
    const PuzzleResult again = parsePuzzle(puzzleText(r.puzzle));
    QVERIFY2(again.ok(), qPrintable(again.error));
    // Index 3 is the category with brackets in its name, which must come back from the printed
    // puzzle unchanged.
    QCOMPARE(again.puzzle.categories[3].name, QStringLiteral("prices (dollars)"));
    QVERIFY(sameClue(again.puzzle.clues[0], c));
}

// Values past what a double holds exactly are compared as whole numbers:
// 2^53 + 1 is one more than 2^53.
void TstPuzzle::largeValuesExact() {
    // The third serial less the first is 4611686018427387903 - 9007199254740992 =
    // 4602678819172646911, the distance in the second clue. Less the second serial it is one
    // smaller, a difference that would be lost in a double.
    const PuzzleResult r = parsePuzzle(
        QStringLiteral("Name: Ann; Bob; Cy\n"
                       "Serial: 9007199254740992; 9007199254740993; 4611686018427387903\n"
                       "Clues:\nBob = Ann + 1 in Serial\nCy = Ann ± 4602678819172646911 in "
                       "Serial\n"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    const OrderValues values = orderValues(r.puzzle.categories[1]);
    // The two numbers are the places, within Serial, of the clue's first and second item. Bob at
    // place 1 and Ann at place 0 satisfy Bob = Ann + 1; with the places exchanged the sum fails,
    // as plus has a direction.
    QVERIFY(orderHolds(r.puzzle.clues[0], 1, 0, values));
    QVERIFY(!orderHolds(r.puzzle.clues[0], 0, 1, values));
    // The ± clue holds with its places in either order. The last check puts the first item at 2^53
    // + 1, one unit off the distance, and must fail.
    QVERIFY(orderHolds(r.puzzle.clues[1], 2, 0, values));
    QVERIFY(orderHolds(r.puzzle.clues[1], 0, 2, values));
    QVERIFY(!orderHolds(r.puzzle.clues[1], 1, 2, values));
}

void TstPuzzle::clue() {
    QFETCH(QString, line);
    QFETCH(ClueKind, kind);
    QFETCH(QList<int>, items);
    QFETCH(int, order);
    QFETCH(int, n);
    const PuzzleResult r = parsePuzzle(Head + QStringLiteral("# note\n\n") + line);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.puzzle.clues.size(), size_t(1));
    const Clue& c = r.puzzle.clues[0];
    QCOMPARE(c.kind, kind);
    QCOMPARE(c.line, 7);
    // The clue keeps the words as typed, with the ends trimmed; inner spaces and case are
    // untouched, even where matching ignores them.
    QCOMPARE(c.text, line.trimmed());
    QCOMPARE(int(c.items.size()) * 2, int(items.size()));
    for (size_t i = 0; i < c.items.size(); ++i) {
        QCOMPARE(c.items[i].cat, items[int(2 * i)]);
        QCOMPARE(c.items[i].item, items[int(2 * i + 1)]);
    }
    QCOMPARE(c.order, order);
    // The column is an int because the distances here are small; QCOMPARE wants both sides of one
    // type, hence the conversion.
    QCOMPARE(c.n, qint64(n));
}

void TstPuzzle::clueErrors_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    QTest::newRow("ambiguous") << "Ann = 1"
                               << "line 5: \"1\" is in Room and Floor; write \"1 (Room)\"";
    QTest::newRow("unknown qualifier") << "Ann = 1 (Lift)"
                                       << "line 5: unknown item \"1 (Lift)\"";
    // With a known qualifier the offers come from that category alone. The 1 is written "1 (Room)"
    // since it needs its qualifier, while 2 and 3 stand bare, so an offer can be pasted into a
    // clue as it is.
    QTest::newRow("item of wrong category")
        << "Ann = 5 (Room)"
        << "line 5: unknown item \"5 (Room)\"; did you mean 1 (Room), 2 or 3?";
    QTest::newRow("nothing before the sign") << "=Bob"
                                             << "line 5: an item is missing: \"=Bob\"";
    QTest::newRow("nothing after the sign") << "Ann !="
                                            << "line 5: an item is missing: \"Ann !=\"";
    // An empty place between two semicolons in a clue is an error, unlike the trailing semicolon
    // of a category line, which categoriesTrimmed accepts.
    QTest::newRow("an empty item in a list")
        << "all different: Ann;; Bob"
        << "line 5: an item is missing: \"all different: Ann;; Bob\"";
    QTest::newRow("no sign") << "Ann Bob"
                             << "line 5: not a clue: \"Ann Bob\"";
    // Bbo differs from Bob in two letters, yet Bob is offered because neighbours have changed
    // places. Bxx, further down, also differs in two letters and gets no offer.
    QTest::newRow("a slip, unspaced") << "Ann=Bbo"
                                      << "line 5: unknown item \"Bbo\"; did you mean Bob?";
    QTest::newRow("a letter more") << "Anne = 5"
                                   << "line 5: unknown item \"Anne\"; did you mean Ann?";
    QTest::newRow("a letter fewer") << "Ann = Bb"
                                    << "line 5: unknown item \"Bb\"; did you mean Bob?";
    // Every one-letter name is one change away from 4, so six names tie and are listed in the
    // order of their categories. The 1 comes twice, once for each category that holds it.
    QTest::newRow("as near, all shown")
        << "Ann = 4"
        << "line 5: unknown item \"4\"; did you mean 1 (Room), 2, 3, 1 (Floor), 5 or 9?";
    QTest::newRow("a slip in K") << "Ann<Bob in Flor"
                                 << "line 5: unknown category \"Flor\"; did you mean Floor?";
    // One slip past the reach offers nothing.
    QTest::newRow("two slips in three letters") << "Ann = Bxx"
                                                << "line 5: unknown item \"Bxx\"";
    QTest::newRow("two slips in K") << "Ann<Bob in Fllr"
                                    << "line 5: unknown category \"Fllr\"";
    // "5 or 99" could be taken as one unknown item or as two alternatives. The message follows the
    // second reading and names just the part that is wrong.
    QTest::newRow("the slip in the longer reading")
        << "Cy = 5 or 99"
        << "line 5: unknown item \"99\"; did you mean 9?";
    QTest::newRow("one in all different") << "all different: Ann"
                                          << "line 5: \"all different\" needs two items";
    QTest::newRow("three in a pair") << "{Ann; Bob; Cy} = {5; 9}"
                                     << "line 5: not a clue: \"{Ann; Bob; Cy} = {5; 9}\"";
    QTest::newRow("negative") << "Ann = Bob + -1 in Room"
                              << "line 5: \"-1\" is not a whole number";
    QTest::newRow("apart, negative") << "Ann = Bob ± -2 in Room"
                                     << "line 5: \"-2\" is not a whole number";
    QTest::newRow("bad in if") << "if Ann = Zed then Bob = 5"
                               << "line 5: unknown item \"Zed\"";
}

void TstPuzzle::clueErrors() {
    QFETCH(QString, line);
    QFETCH(QString, error);
    // A valid clue follows the bad one, so the test also shows that a later good line doesn't hide
    // the error.
    QCOMPARE(parsePuzzle(Head + line + QStringLiteral("\nAnn = 5")).error, error);
}

// Messages on cases of their own: the names offered, a category left out,
// and the user's text shortened wherever it is quoted.
void TstPuzzle::messages_data() {
    QTest::addColumn<QString>("categories");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    const QString people = QStringLiteral("Name: Ben; Ann; Cy\nDrink: Cola; Tea; Milk\n");
    const QString x(40000, QLatin1Char('x'));
    // Quoted text is cut to 40 characters, 39 of its own and the ellipsis.
    const QString shown = QString(39, QLatin1Char('x')) + "…";

    QTest::newRow("all as near, in their order")
        << "Name: Ann; Bob; Cy; Di\nRoom: 1; 2; 3; 4\n"
        << "Ann = 5"
        << "line 4: unknown item \"5\"; did you mean 1, 2, 3 or 4?";
    // Blondie becomes Blonde by dropping one letter, while Blondy takes two changes. The nearest
    // is offered alone, although Blondy comes first in the list.
    QTest::newRow("the nearest alone, a farther one first in the case")
        << "Name: Ann; Bob\nHair: Blondy; Blonde\n"
        << "Ann = Blondie"
        << "line 4: unknown item \"Blondie\"; did you mean Blonde?";
    // Eight letters tie, so six are shown and an ellipsis stands for the others. The three-letter
    // names are farther off and aren't counted among them.
    QTest::newRow("many as near, the first six")
        << "Letter: a; b; c; d; e; f; g; h\nName: Ann; Bob; Cy; Dot; Eve; Flo; Gus; Hal\n"
        << "Ann = z"
        << "line 4: unknown item \"z\"; did you mean a, b, c, d, e, f, …?";

    // Without " in K": the ordered categories are those of numbers, else all.
    QTest::newRow("order clue without its category")
        << people + "Age: 20; 30; 40\n"
        << "Ben < Cola"
        << "line 5: an order clue needs \"in\" and a category: \"Ben < Cola in Age\"";
    QTest::newRow("two categories of numbers")
        << "House: 1; 2; 3\n" + people + "Age: 20; 30; 40\n"
        << "Ann next to Tea"
        << "line 6: an order clue needs \"in\" and a category, House or Age: "
           "\"Ann next to Tea in House\"";
    QTest::newRow("no category of numbers")
        << people << "Cy > Milk"
        << "line 4: an order clue needs \"in\" and a category, Name or Drink: "
           "\"Cy > Milk in Name\"";
    QTest::newRow("distance without its category")
        << people + "Age: 20; 30; 40\n"
        << "Ann = Tea + 10"
        << "line 5: an order clue needs \"in\" and a category: \"Ann = Tea + 10 in Age\"";
    // The misspelt name is reported ahead of the missing category; an example built on Colla would
    // still be wrong.
    QTest::newRow("without its category, a name wrong")
        << people + "Age: 20; 30; 40\n"
        << "Ben < Colla"
        << "line 5: unknown item \"Colla\"; did you mean Cola?";

    QTest::newRow("a long unknown item")
        << people << "Ben = " + x << "line 4: unknown item \"" + shown + "\"";
    QTest::newRow("a long unknown category")
        << people << "Ben < Cy in " + x << "line 4: unknown category \"" + shown + "\"";
    QTest::newRow("a long line, not a clue")
        << people << x << "line 4: not a clue: \"" + shown + "\"";
    // The words before the x's are 21 characters, so 18 x's fit before the ellipsis: 21 + 18 = 39.
    // Taking shown from its position 21 leaves just that.
    QTest::newRow("a long line, an item missing")
        << people << "all different: Ben;; " + x
        << "line 4: an item is missing: \"all different: Ben;; " + shown.mid(21) + "\"";
    QTest::newRow("a long number")
        << people << "Ben = Cy + 1" + QString(40000, QLatin1Char('0')) + "x in Drink"
        << "line 4: \"1" + QString(38, QLatin1Char('0')) + "…\" is not a whole number";
    // The two names differ by a single letter, but at this length no offer is made. The next case,
    // with 60 letters against 59, still gets one, and there the cut makes both names look alike.
    QTest::newRow("a long item, near a long name") << "Name: Ben; " + x + "\nDrink: Cola; Tea\n"
                                                   << "Ben = " + x + "y"
                                                   << "line 4: unknown item \"" + shown + "\"";
    QTest::newRow("a long item offered")
        << "Name: Ben; " + QString(60, QLatin1Char('y')) + "\nDrink: Cola; Tea\n"
        << "Ben = " + QString(59, QLatin1Char('y'))
        << "line 4: unknown item \"" + QString(39, QLatin1Char('y')) + "…\"; did you mean " +
               QString(39, QLatin1Char('y')) + "…?";
    QTest::newRow("a long item named in two categories")
        << "Name: Ben; " + x + "\nDrink: Cola; " + x + "\n"
        << "Ben = " + x
        << "line 4: \"" + shown + "\" is in Name and Drink; write \"" + shown + " (Name)\"";
    QTest::newRow("a long category name")
        << "Name: Ben; Cy\n" + x + ": 1; 2\nFloor: 1; 5\n"
        << "Ben = 1"
        << "line 5: \"1\" is in " + shown + " and Floor; write \"1 (" + shown + ")\"";
    QTest::newRow("a long item that cannot be named")
        << "Name: Ben; \"" + x + "\nDrink: Cola; Tea\n"
        << "Ben = Tea"
        << "line 1: \"\"" + shown.mid(1) + "\" holds a double quote, which clues put round a name";
    // Either the whole film title is meant, or one of the films Rock and Bust. Spaces can't settle
    // this one, so the advice is to quote the name.
    QTest::newRow("a name that reads two ways")
        << "Film: Rock or Bust; Rock; Bust\nYear: 1; 2; 3\n"
        << "1 = Rock or Bust"
        << "line 4: \"1 = Rock or Bust\" reads two ways; put the name in quotes";
    // The distance is one more than the largest qint64, 9223372036854775807, and must be refused
    // rather than wrap round to a negative number.
    QTest::newRow("a distance of 2^63") << "Name: Ann; Bob\nAge: 1; 2\n"
                                        << "Ann = Bob + 9223372036854775808 in Age"
                                        << "line 4: \"9223372036854775808\" is too large";
    QTest::newRow("a long item listed twice") << "Name: Ben; Cy\nDrink: " + x + "; " + x + "\n"
                                              << "Ben = Cy"
                                              << "line 2: \"" + shown + "\" is listed twice";
}

void TstPuzzle::messages() {
    QFETCH(QString, categories);
    QFETCH(QString, line);
    const QString error = parsePuzzle(categories + "Clues:\n" + line).error;
    QTEST(error, "error");
    // Whatever the length of the user's text, and some cases hold 40000 characters, the message
    // stays short. On failure just its first 200 characters are printed.
    QVERIFY2(error.size() < 160, qPrintable(error.left(200)));
}

void TstPuzzle::categoriesTrimmed() {
    // Spaces round names, a semicolon at the end, a blank line between categories and "clues:" in
    // small letters are all accepted. A puzzle with no clues is valid too.
    const PuzzleResult r =
        parsePuzzle(QStringLiteral("  Name :  Ann ;Bob;\n\nTown: A;B\n clues: \n"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.puzzle.categories[0].name, QStringLiteral("Name"));
    QCOMPARE(r.puzzle.categories[0].items, (std::vector<QString>{"Ann", "Bob"}));
    QVERIFY(r.puzzle.clues.empty());
}

void TstPuzzle::clueListAlone() {
    const PuzzleResult base = parsePuzzle(Head);
    QVERIFY(base.ok());
    const CluesResult ok =
        parseClues(base.puzzle.categories, {"# first", "Ann = 5", "", "Bob = Cy"}, 10);
    QVERIFY(ok.ok());
    QCOMPARE(ok.clues.size(), size_t(2));
    QCOMPARE(ok.clues[1].line, 13);
    const CluesResult bad = parseClues(base.puzzle.categories, {"Ann = 5", "Ann = Dan"}, 10);
    QCOMPARE(bad.error, QStringLiteral("line 11: unknown item \"Dan\""));
    // The first clue was good, but one bad line empties the whole result.
    QVERIFY(bad.clues.empty());
}

void TstPuzzle::qualifiedNamesPrinted() {
    // Printing takes the spelling of category names from the puzzle, not from the clue, and keeps
    // a qualifier where the name needs it: 1 stays "1 (Floor)", while "2 (ROOM)" becomes 2. The
    // typed "+-" comes out as ±.
    const PuzzleResult r = parsePuzzle(
        Head + QStringLiteral("1 (floor) = 2 (ROOM)\nAnn != 5\nAnn = Bob +- 4 in floor"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(clueText(r.puzzle.categories, r.puzzle.clues[0]), QStringLiteral("1 (Floor) = 2"));
    QCOMPARE(clueText(r.puzzle.categories, r.puzzle.clues[1]), QStringLiteral("Ann != 5"));
    QCOMPARE(clueText(r.puzzle.categories, r.puzzle.clues[2]),
             QStringLiteral("Ann = Bob ± 4 in Floor"));
}

// Puzzle files are UTF-8, a byte-order mark allowed; anything else is
// refused rather than read as other characters.
void TstPuzzle::decode_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("N: Jos\xc3\xa9\r\n") << true
                           << QString::fromUtf8("N: José\n");
    // The mark is dropped from the text, and a lone carriage return becomes a line break just as
    // the Windows pair does in the row above.
    QTest::newRow("byte-order mark")
        << QByteArray("\xef\xbb\xbfN: a\rM: b") << true << "N: a\nM: b";
    // The byte e9 is é in Latin-1, but in UTF-8 it opens a sequence of three bytes, and here
    // nothing follows it.
    QTest::newRow("not UTF-8") << QByteArray("N: Jos\xe9") << false << "";
}

void TstPuzzle::decode() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QString text;
    QCOMPARE(decodePuzzleBytes(bytes, &text), ok);
    // The text is compared just when decoding succeeds; on a refusal the test asks nothing of it.
    if (ok) QTEST(text, "text");
}

// One solution of Head: Ann in room 1 on floor 9, Bob in 2 on 1, Cy in 3 on 5.
void TstPuzzle::clueHolds_data() {
    QTest::addColumn<QString>("clue");
    QTest::addColumn<bool>("holds");
    QTest::newRow("=") << "Ann = 9" << true;
    QTest::newRow("= not") << "Ann = 5" << false;
    QTest::newRow("!=") << "Bob != 3 (Room)" << true;
    QTest::newRow("or, the second") << "Cy = 1 (Floor) or 5 (Floor)" << true;
    QTest::newRow("or, neither") << "Cy = 1 (Floor) or 9" << false;
    QTest::newRow("all different") << "all different: Ann; 2 (Room); 5 (Floor)" << true;
    QTest::newRow("all different, two together")
        << "all different: Ann; 1 (Room); 5 (Floor)" << false;
    // The pairing may go either way: Ann is on 9 and Bob on 1, the reverse of the order written.
    // In the next row Bob is on neither 5 nor 9, so no pairing works.
    QTest::newRow("pairs, crossed") << "{Ann; Bob} = {1 (Floor); 9}" << true;
    QTest::newRow("pairs, not") << "{Ann; Bob} = {5 (Floor); 9}" << false;
    QTest::newRow("<, places") << "Bob < Ann in Floor" << true;
    QTest::newRow(">") << "Bob > Ann in Floor" << false;
    QTest::newRow("+, values") << "Ann = Cy + 4 in Floor" << true;
    QTest::newRow("-, values") << "Cy = Ann - 4 in Floor" << true;
    QTest::newRow("- not") << "Cy = Ann - 4 in Room" << false;
    // Next to is about places in the category, not values: floors 9 and 5 are neighbours in the
    // list though 4 apart. In Room, Ann and Cy are at places 0 and 2, so the row after this fails.
    QTest::newRow("next to, places") << "Ann next to Cy in Floor" << true;
    QTest::newRow("next to not") << "Ann next to Cy in Room" << false;
    QTest::newRow("±, either side") << "Bob = Ann ± 8 in Floor" << true;
    // Ann is in room 1, so the premise is false and the clue holds whatever Bob's floor is. The
    // last row has a true premise and Bob on floor 1, which breaks it.
    QTest::newRow("if, false premise") << "if Ann = 2 (Room) then Bob = 9" << true;
    QTest::newRow("if, broken") << "if Ann = 1 (Room) then Bob = 9" << false;
}

void TstPuzzle::clueHolds() {
    QFETCH(QString, clue);
    const PuzzleResult r = parsePuzzle(Head + clue + "\n");
    QVERIFY2(r.ok(), qPrintable(r.error));
    // One row per category and one column per person, holding item indexes. The last row, 2, 0, 1,
    // puts Ann on floor 9, Bob on 1 and Cy on 5.
    const SolutionRows rows(Solution{{0, 1, 2}, {0, 1, 2}, {2, 0, 1}});
    OrderTables tables(r.puzzle);
    const Clue& c = r.puzzle.clues[0];
    // The leading :: is needed because the test method has the same name and would hide the
    // model's function inside the class.
    QTEST(::clueHolds(c, rows, tables.holdsFor(c)), "holds");
}

// Random puzzles' clues on random solutions: the model's reading and the
// tests' own agree.
void TstPuzzle::clueHoldsAgainstOracle() {
    // A fixed seed makes a failure repeat on the next run. The same generator supplies both the
    // puzzles and the shuffles, so an extra draw anywhere changes what comes after it.
    QRandomGenerator rng(20250301);
    int kept = 0, broken = 0;
    for (int round = 0; round < 300; ++round) {
        const Puzzle p = randomPuzzle(rng);
        const int N = int(p.categories.size()), M = int(p.categories[0].items.size());
        SearchOracle oracle(p);
        // The oracle and the order tables are built once for a puzzle and serve its six random
        // solutions.
        OrderTables tables(p);
        for (int draw = 0; draw < 6; ++draw) {
            Solution s(static_cast<size_t>(N), std::vector<int>(static_cast<size_t>(M)));
            for (size_t k = 0; k < s.size(); ++k) {
                std::iota(s[k].begin(), s[k].end(), 0);
                // The first category keeps its order 0, 1, 2 and so on, so a column stands for one
                // of its items; shuffling the other rows gives a random assignment in which no
                // item is used twice.
                if (k > 0) std::shuffle(s[k].begin(), s[k].end(), rng);
            }
            const SolutionRows rows(s);
            const std::vector<bool> expected = oracle.kept(s, p.clues);
            for (size_t c = 0; c < p.clues.size(); ++c) {
                const Clue& clue = p.clues[c];
                QVERIFY2(::clueHolds(clue, rows, tables.holdsFor(clue)) == expected[c],
                         qPrintable(clueText(p.categories, clue)));
                // The conditional picks which of the two counters to raise.
                ++(expected[c] ? kept : broken);
            }
        }
    }
    // Both outcomes must turn up often. If nearly every clue were kept, a model that answered true
    // each time could agree with the oracle almost everywhere.
    QVERIFY(kept > 1000 && broken > 1000);
}

// The main function is made without a GUI, so the test runs where there is no display. The moc
// include after it is needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstPuzzle)
#include "tst_puzzle.moc"

void TstPuzzle::title_data() {
    // The texts needn't be valid puzzles: "Ann = 1" is ambiguous with Head and would be refused by
    // parsePuzzle, yet the title is still found.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("the opening comment") << "# Five houses\n" + Head + "Ann = 1\n"
                                         << "Five houses";
    // Blank lines before the comment are passed over and the ends are trimmed, but the spaces
    // between the words stay as typed.
    QTest::newRow("after blank lines, Windows breaks")
        << "\r\n  \r\n#   Spaced   out  \r\n" + Head << "Spaced   out";
    QTest::newRow("the first of two comments") << "# One\n# Two\n" + Head << "One";
    // Once a category line has come, a comment can no longer be the title, and the result is empty
    // rather than an error.
    QTest::newRow("a comment after a category is a note") << "Name: Ann\n# Note\n"
                                                          << "";
    QTest::newRow("a note among the clues") << Head + "# Note\nAnn = 1\n"
                                            << "";
    QTest::newRow("a bare #") << "#\n" + Head << "";
    QTest::newRow("nothing") << ""
                             << "";
}

// The title is the words of the comment line that opens the file, if any.
void TstPuzzle::title() {
    QFETCH(QString, text);
    // The raw text goes in without decodePuzzleBytes, so puzzleTitle has to cope with Windows line
    // breaks by itself.
    QTEST(puzzleTitle(text), "title");
}
