// The reports --check and --solve print, the verdict as values, and the
// verdict in the clue panel's one line.

#include "PuzzleOracle.h"
#include "model/puzzle/PuzzleFile.h"
#include "model/report/PuzzleReport.h"

#include <QtTest>

namespace {

// Clue numbers with their lines, as "number@line".
QString numbers(const std::vector<ClueNumber>& clues) {
    // An empty list joins to an empty string, so a row that expects no clues simply gives "".
    QStringList n;
    for (const ClueNumber& c : clues)
        n << QStringLiteral("%1@%2").arg(c.number).arg(c.line);
    return n.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs each slot once per row of the function with the same name plus _data. The expected
// strings are compared character by character, so a change of wording or spacing in a report has
// to be made here too.
class TstReport : public QObject {
    Q_OBJECT
private slots:
    void reports_data();
    void reports();
    void verdictDetail_data();
    void verdictDetail();
    void verdictLine_data();
    void verdictLine();
};

// For a puzzle that reads, "check" is only the start of the report; for a file that fails to read
// it is the whole message with its newline.
void TstReport::reports_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("check");
    QTest::newRow("one") << "unique.tnwp" << 0
                         << "exactly one solution\nRedundant clues (each alone can go):\n"
                            "  4. \"Ann < Bob in Age\" (line 8)\n  5. \"Ann = 20\" (line 9)\n";
    QTest::newRow("none") << "none.tnwp" << 3
                          << "no solution\nThese clues conflict:\n  1. \"Ann = Ayr\" (line 5)\n"
                             "  2. \"Ann != Ayr\" (line 7)\n";
    // The two solutions stand side by side, one table row per name: Ann has Ayr in both, while Bob
    // and Cy swap Bath and Cork.
    QTest::newRow("several") << "several.tnwp" << 4
                             << "more than one solution\nTwo of them:\n"
                                "  Name  Town    Name  Town\n  Ann   Ayr     Ann   Ayr\n"
                                "  Bob   Cork    Bob   Bath\n  Cy    Bath    Cy    Cork\n";
    QTest::newRow("bad file") << "error-unknown-item.tnwp" << 1
                              << "line 5: unknown item \"Zebar\"; did you mean Zebra?\n";
}

void TstReport::reports() {
    QFETCH(QString, file);
    QFETCH(int, status);
    QFETCH(QString, check);
    // As --check and --solve read the file and report on it.
    const PuzzleRead read = readPuzzle(puzzleDir() + QLatin1Char('/') + file);
    // A file that fails to read has no contents to report on, so the row must expect status 1 and
    // the test ends here. The message carries no newline of its own; one is added to match the
    // row.
    if (!read.ok) {
        QCOMPARE(1, status);
        QCOMPARE(read.message + QLatin1Char('\n'), check);
        return;
    }
    const Report report = checkReport(read.contents);
    QCOMPARE(report.exitStatus, status);
    QVERIFY2(report.text.startsWith(check), qPrintable(report.text));
    // Both reports must give the same exit status for the same puzzle, whatever the verdict. Only
    // a status of 0 goes on to the difficulty and the steps.
    const Report solve = solveReport(read.contents, true);
    QCOMPARE(solve.exitStatus, status);
    if (status != 0) return;
    QVERIFY(report.text.endsWith(QLatin1String("\nDifficulty: medium\n")));
    // The table, a blank line, then the numbered steps.
    const QStringList lines = solve.text.split(QLatin1Char('\n'));
    // The blank line splits to an empty string, the fifth entry, so lines[5] is the first numbered
    // step.
    QCOMPARE(lines.mid(0, 5), (QStringList{"Name  Town  Age", "Ann   Ayr   20", "Bob   Bath  30",
                                           "Cy    Cork  40", ""}));
    QVERIFY(lines[5].startsWith(QLatin1String("1. clue 1 (Ann = Ayr): Ann is with Ayr")));
}

// The verdict as values: clue numbers from 1 with their lines ("n@line"),
// the O cells of each solution, and the cells where two solutions differ.
void TstReport::verdictDetail_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("conflicting");
    QTest::addColumn<QString>("redundant");
    QTest::addColumn<QString>("together"); // each solution's O cells, "|" between
    QTest::addColumn<QString>("differing");
    // Every pair of categories counts, not just those with the names: three pairs of three items
    // each give nine O cells.
    QTest::newRow("one") << "unique.tnwp"
                         << ""
                         << "4@8 5@9"
                         << "Ann/Ayr Bob/Bath Cy/Cork Ann/20 Bob/30 Cy/40 Ayr/20 Bath/30 Cork/40"
                         << "";
    // A comment stands between the two clues: numbers and lines part.
    QTest::newRow("none") << "none.tnwp"
                          << "1@5 2@7"
                          << ""
                          << ""
                          << "";
    // Ann/Ayr is O in both solutions and so is missing from the differing cells. Bob and Cy each
    // have two, one from each solution.
    QTest::newRow("several") << "several.tnwp"
                             << ""
                             << ""
                             << "Ann/Ayr Bob/Cork Cy/Bath|Ann/Ayr Bob/Bath Cy/Cork"
                             << "Bob/Bath Bob/Cork Cy/Bath Cy/Cork";
}

void TstReport::verdictDetail() {
    QFETCH(QString, file);
    QFETCH(QString, conflicting);
    QFETCH(QString, redundant);
    QFETCH(QString, together);
    QFETCH(QString, differing);
    const Puzzle p = fixture(file);
    const Proof proof = prove(p);
    const VerdictDetail d = detailOf(p, proof);
    QCOMPARE(d.verdict, proof.verdict);
    QCOMPARE(numbers(d.conflicting), conflicting);
    QCOMPARE(numbers(d.redundant), redundant);
    // The grid takes its item count from the first category, which relies on all categories being
    // the same size.
    const PairGrid grid(int(p.categories.size()), int(p.categories[0].items.size()));
    QStringList os;
    for (const Solution& s : proof.solutions) {
        const std::vector<Mark> marks = solutionMarks(grid, s);
        std::vector<PairCell> cells;
        // Cells are gathered in index order, which fixes the order of the names in the expected
        // string.
        for (int cell = 0; cell < grid.cellCount(); ++cell)
            if (marks[cell] == Mark::O) cells.push_back(grid.cellAt(cell));
        os << cellNames(p.categories, cells);
    }
    QCOMPARE(os.join(QLatin1Char('|')), together);
    QCOMPARE(cellNames(p.categories, d.differing), differing);
}

// The verdict in the clue panel's one line.
void TstReport::verdictLine_data() {
    QTest::addColumn<QString>("text"); // a fixture's name, or the puzzle
    QTest::addColumn<QString>("line");
    const QString head = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nClues:\n";
    QTest::newRow("one, two can go") << "unique.tnwp"
                                     << "exactly one solution; it solves without guessing, "
                                        "difficulty: medium. Clues 4 and 5 can each go.";
    // Ann != Bath already follows from Ann = Ayr, while dropping either of the other two clues
    // leaves more than one solution.
    QTest::newRow("one, one can go")
        << head + "Ann = Ayr\nBob = Bath\nAnn != Bath"
        << "exactly one solution; it solves without guessing, difficulty: easy. Clue 3 can go.";
    // Cy gets Cork by elimination.
    QTest::newRow("one, every clue needed")
        << head + "Ann = Ayr\nBob = Bath"
        << "exactly one solution; it solves without guessing, difficulty: easy.";
    QTest::newRow("none") << "none.tnwp"
                          << "no solution: clues 1 and 2 conflict";
    // Two items of one category can never go together, so this clue fails without any other.
    QTest::newRow("one clue alone") << head + "Ann = Bob"
                                    << "no solution: clue 1 cannot hold";
    // Any two of these leave one name free for Ayr; only all three together leave none.
    QTest::newRow("three conflict") << head + "Ann != Ayr\nBob != Ayr\nCy != Ayr"
                                    << "no solution: clues 1, 2 and 3 conflict";
    QTest::newRow("several") << "several.tnwp"
                             << "more than one solution: two of them differ for Bob and Cy";
}

void TstReport::verdictLine() {
    QFETCH(QString, text);
    QFETCH(QString, line);
    // The ending alone tells a fixture's name from puzzle text, so an inline puzzle must not end
    // in ".tnwp".
    const PuzzleResult r = parsePuzzle(text.endsWith(".tnwp") ? puzzleFile(text) : text);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const Proof proof = prove(r.puzzle);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class.
    QCOMPARE(::verdictLine(r.puzzle, proof, solveByRules(r.puzzle)), line);
}

QTEST_GUILESS_MAIN(TstReport)
#include "tst_report.moc"
