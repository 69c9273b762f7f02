// The proof: solution counts against brute force over every assignment, the
// five houses, conflicting and redundant clues.

#include "PuzzleData.h"
#include "model/board/ClueMarks.h"
#include "model/board/MarkHistory.h"
#include "model/grid/MarkWords.h"
#include "model/proof/Proof.h"
#include "model/report/Hints.h"
#include "model/report/PuzzleReport.h"
#include "model/way/WayRules.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(Mark)
Q_DECLARE_METATYPE(Rating)

namespace {

// The oracle: every clue read straight from its words, on a whole assignment
// (perm[k][row] = the item of k in that row; row = item of category 0).
class Assignment {
public:
    Assignment(const Puzzle& p, const Solution& perm) : p_(p), perm_(perm) {}
    int rowOf(ItemRef r) const {
        const std::vector<int>& k = perm_[r.cat];
        return int(std::find(k.begin(), k.end(), r.item) - k.begin());
    }
    bool with(ItemRef a, ItemRef b) const { return rowOf(a) == rowOf(b); }
    int at(ItemRef a, int k) const { return perm_[k][rowOf(a)]; }
    double value(int k, int place) const {
        for (const QString& item : p_.categories[k].items) {
            bool ok = false;
            item.toDouble(&ok);
            if (!ok) return place;
        }
        return p_.categories[k].items[place].toDouble();
    }
    bool holds(const Clue& c) const {
        const std::vector<ItemRef>& r = c.items;
        switch (c.kind) {
        case ClueKind::Same:
            return with(r[0], r[1]);
        case ClueKind::Differ:
            return !with(r[0], r[1]);
        case ClueKind::Either:
            return with(r[0], r[1]) || with(r[0], r[2]);
        case ClueKind::AllDifferent:
            for (size_t x = 0; x < r.size(); ++x)
                for (size_t y = x + 1; y < r.size(); ++y)
                    if (with(r[x], r[y])) return false;
            return true;
        case ClueKind::Pairs:
            return (with(r[0], r[2]) && with(r[1], r[3])) || (with(r[0], r[3]) && with(r[1], r[2]));
        case ClueKind::IfThen:
            return !with(r[0], r[1]) || with(r[2], r[3]);
        default:
            break;
        }
        const int a = at(r[0], c.order), b = at(r[1], c.order);
        const double d = value(c.order, a) - value(c.order, b);
        switch (c.kind) {
        case ClueKind::Before:
            return a < b;
        case ClueKind::After:
            return a > b;
        case ClueKind::NextTo:
            return std::abs(a - b) == 1;
        case ClueKind::Plus:
            return std::fabs(d - c.n) < 1e-9;
        case ClueKind::Apart:
            return std::fabs(std::fabs(d) - c.n) < 1e-9;
        default:
            return std::fabs(d + c.n) < 1e-9;
        }
    }

private:
    const Puzzle& p_;
    const Solution& perm_;
};

// Every assignment that keeps the clues marked `on`.
std::vector<Solution> bruteForce(const Puzzle& p, const std::vector<bool>& on) {
    const int N = int(p.categories.size()), M = int(p.categories[0].items.size());
    Solution perm(N, std::vector<int>(M));
    for (auto& k : perm)
        for (int i = 0; i < M; ++i)
            k[i] = i;
    std::vector<Solution> found;
    for (;;) {
        const Assignment a(p, perm);
        bool all = true;
        for (size_t c = 0; c < p.clues.size() && all; ++c)
            all = !on[c] || a.holds(p.clues[c]);
        if (all) found.push_back(perm);
        int k = 1;
        while (k < N && !std::next_permutation(perm[k].begin(), perm[k].end()))
            ++k;
        if (k == N) return found;
    }
}

Puzzle randomPuzzle(QRandomGenerator& rng) {
    Puzzle p;
    const int N = rng.bounded(2, 5), M = rng.bounded(2, 5);
    const double values[] = {10, 20, 25, 40};
    for (int k = 0; k < N; ++k) {
        Category c{QStringLiteral("C%1").arg(k), {}};
        for (int j = 0; j < M; ++j)
            c.items.push_back(k == 1 ? QString::number(values[j]) : QStringLiteral("i%1").arg(j));
        p.categories.push_back(c);
    }
    // Most clues hold on a hidden assignment, so that all three verdicts come.
    Solution hidden(N, std::vector<int>(M));
    for (auto& k : hidden) {
        for (int i = 0; i < M; ++i)
            k[i] = i;
        if (&k != &hidden[0]) std::shuffle(k.begin(), k.end(), rng); // rows stay category 0
    }
    auto item = [&] { return ItemRef{int(rng.bounded(N)), int(rng.bounded(M))}; };
    const int clues = rng.bounded(1, 12);
    while (int(p.clues.size()) < clues) {
        Clue c;
        c.kind = ClueKind(rng.bounded(int(ClueKind::IfThen) + 1));
        const int count = c.kind == ClueKind::Either         ? 3
                          : c.kind == ClueKind::AllDifferent ? rng.bounded(2, 5)
                          : c.kind == ClueKind::Pairs || c.kind == ClueKind::IfThen ? 4
                                                                                    : 2;
        for (int j = 0; j < count; ++j)
            c.items.push_back(item());
        if (c.kind >= ClueKind::Before && c.kind <= ClueKind::Apart) c.order = rng.bounded(N);
        if (c.kind == ClueKind::Plus || c.kind == ClueKind::Minus || c.kind == ClueKind::Apart)
            c.n = c.order == 1 ? int(rng.bounded(4)) * 5 : int(rng.bounded(3));
        c.text = clueText(p.categories, c);
        if (rng.bounded(8) == 0 || Assignment(p, hidden).holds(c)) p.clues.push_back(c);
    }
    return p;
}

Puzzle fixture(const QString& name) {
    const PuzzleResult r = parsePuzzle(puzzleFile(name));
    if (!r.ok()) qWarning("%s: %s", qPrintable(name), qPrintable(r.error));
    return r.puzzle;
}

// The solution's mark on a cell of the puzzle's grid, read from the rows.
Mark inSolution(const Solution& s, const PairCell& c) {
    for (size_t row = 0; row < s[0].size(); ++row)
        if (s[c.catA][row] == c.itemA) return s[c.catB][row] == c.itemB ? Mark::O : Mark::X;
    return Mark::Blank;
}

// A name that is in two categories, anywhere in the words, not followed by
// its category.
QString bareName(const Categories& cats, const QString& words) {
    for (size_t k = 0; k < cats.size(); ++k)
        for (const QString& name : cats[k].items) {
            int in = 0;
            for (const Category& c : cats)
                in += std::count(c.items.begin(), c.items.end(), name) > 0;
            if (in < 2) continue;
            const QRegularExpression bare(QStringLiteral("(?<![\\w.])%1(?![\\w.])(?! \\()")
                                              .arg(QRegularExpression::escape(name)));
            if (bare.match(words).hasMatch()) return name;
        }
    return {};
}

std::vector<bool> allBut(const Puzzle& p, int left) {
    std::vector<bool> on(p.clues.size(), true);
    if (left >= 0) on[left] = false;
    return on;
}

// Cells as "item/item", in the order given.
QString cellNames(const Categories& cats, const std::vector<PairCell>& cells) {
    QStringList names;
    for (const PairCell& c : cells)
        names << itemName(cats, {c.catA, c.itemA}) + QLatin1Char('/') +
                     itemName(cats, {c.catB, c.itemB});
    return names.join(QLatin1Char(' '));
}

QString numbers(const std::vector<ClueNumber>& clues) {
    QStringList n;
    for (const ClueNumber& c : clues)
        n << QStringLiteral("%1@%2").arg(c.number).arg(c.line);
    return n.join(QLatin1Char(' '));
}

} // namespace

class TstProof : public QObject {
    Q_OBJECT
private slots:
    void fixtures_data();
    void fixtures();
    void fiveHouses();
    void againstBruteForce();
    void personsWay_data();
    void personsWay();
    void reports_data();
    void reports();
    void verdictDetail_data();
    void verdictDetail();
    void verdictLine_data();
    void verdictLine();
    void marksAgainstClues_data();
    void marksAgainstClues();
    void marksAgainstCluesBruteForce();
    void marksOfAnotherGrid();
    void wayFinishes_data();
    void wayFinishes();
    void wayWords_data();
    void wayWords();
    void wayAgainstBruteForce();
    void reachOnTheWay_data();
    void reachOnTheWay();
    void reachOnRandomPuzzles();
    void reachPastTheBits();
    void unsaidWay();
    void orderWeighedBothSides_data();
    void orderWeighedBothSides();
    void trialInWords();
    void ratings_data();
    void ratings();
    void hintsFollowTheWay();
};

void TstProof::fixtures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QList<int>>("conflict");
    QTest::addColumn<QList<int>>("redundant");
    QTest::newRow("five houses") << "zebra.tnwp" << Verdict::One << QList<int>{} << QList<int>{};
    QTest::newRow("every kind") << "kinds.tnwp" << Verdict::One << QList<int>{}
                                << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("unique") << "unique.tnwp" << Verdict::One << QList<int>{} << QList<int>{3, 4};
    QTest::newRow("none") << "none.tnwp" << Verdict::None << QList<int>{0, 1} << QList<int>{};
    QTest::newRow("several") << "several.tnwp" << Verdict::Several << QList<int>{} << QList<int>{};
}

void TstProof::fixtures() {
    QFETCH(QString, file);
    QFETCH(Verdict, verdict);
    QFETCH(QList<int>, conflict);
    QFETCH(QList<int>, redundant);
    const Puzzle p = fixture(file);
    const Proof proof = prove(p);
    QCOMPARE(proof.verdict, verdict);
    QCOMPARE(QList<int>(proof.conflict.begin(), proof.conflict.end()), conflict);
    QCOMPARE(QList<int>(proof.redundant.begin(), proof.redundant.end()), redundant);
    if (p.categories.size() > 4) return; // too many assignments; the answer is checked below
    const std::vector<Solution> all = bruteForce(p, allBut(p, -1));
    QCOMPARE(proof.solutions.size(), std::min<size_t>(all.size(), 2));
    for (const Solution& s : proof.solutions)
        QVERIFY(std::find(all.begin(), all.end(), s) != all.end());
    if (proof.solutions.size() == 2) QVERIFY(proof.solutions[0] != proof.solutions[1]);
}

void TstProof::fiveHouses() {
    const Puzzle p = fixture(QStringLiteral("zebra.tnwp"));
    const Proof proof = prove(p);
    QCOMPARE(proof.verdict, Verdict::One);
    // House by house: colour, nation, pet, drink, smoke.
    const QStringList answer{
        "Yellow Norwegian Fox Water Kools", "Blue Ukrainian Horse Tea Chesterfield",
        "Red Englishman Snails Milk Old Gold", "Ivory Spaniard Dog Orange juice Lucky Strike",
        "Green Japanese Zebra Coffee Parliament"};
    for (int house = 0; house < 5; ++house) {
        QStringList row;
        for (int k = 1; k < 6; ++k)
            row << p.categories[k].items[proof.solutions[0][k][house]];
        QCOMPARE(row.join(' '), answer[house]);
    }
}

// Random puzzles up to 4 x 4, every clue kind: the verdict, the solutions,
// the conflict (no solution, yet one without any single clue of it) and the
// redundant clues, all checked by trying every assignment.
void TstProof::againstBruteForce() {
    QRandomGenerator rng(20240611);
    int verdicts[3] = {0, 0, 0};
    for (int round = 0; round < 400; ++round) {
        const Puzzle p = randomPuzzle(rng);
        const Proof proof = prove(p);
        const std::vector<Solution> all = bruteForce(p, allBut(p, -1));
        const QByteArray where = puzzleText(p).toUtf8();
        ++verdicts[int(proof.verdict)];
        // The rules are sound: they finish the grid only when it has one answer.
        const PersonsWay way = solveByRules(p);
        if (way.solved) QVERIFY2(proof.verdict == Verdict::One, where.constData());
        if (proof.verdict == Verdict::One) QVERIFY2(!way.contradiction, where.constData());
        QCOMPARE(int(proof.verdict), std::min<int>(int(all.size()), 2));
        QCOMPARE(countSolutions(p, allBut(p, -1), 3), std::min<int>(int(all.size()), 3));
        for (const Solution& s : proof.solutions)
            QVERIFY2(std::find(all.begin(), all.end(), s) != all.end(), where.constData());
        if (proof.verdict == Verdict::None) {
            std::vector<bool> on(p.clues.size(), false);
            for (int c : proof.conflict)
                on[c] = true;
            QVERIFY2(bruteForce(p, on).empty(), where.constData());
            for (int c : proof.conflict) {
                on[c] = false;
                QVERIFY2(!bruteForce(p, on).empty(), where.constData());
                on[c] = true;
            }
        }
        if (proof.verdict == Verdict::One)
            for (int c = 0; c < int(p.clues.size()); ++c) {
                const bool redundant =
                    std::count(proof.redundant.begin(), proof.redundant.end(), c);
                QCOMPARE(bruteForce(p, allBut(p, c)).size() == 1, redundant);
            }
    }
    // The random puzzles reach every verdict.
    QVERIFY2(
        verdicts[0] > 20 && verdicts[1] > 20 && verdicts[2] > 20,
        qPrintable(QStringLiteral("%1 %2 %3").arg(verdicts[0]).arg(verdicts[1]).arg(verdicts[2])));
}

void TstProof::personsWay_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QString>("difficulty");
    QTest::newRow("every kind") << "kinds.tnwp" << true << "medium";
    QTest::newRow("facts and grid") << "unique.tnwp" << true << "medium";
    QTest::newRow("several") << "several.tnwp" << false << "not rated";
    QTest::newRow("none") << "none.tnwp" << false << "not rated";
}

void TstProof::personsWay() {
    QFETCH(QString, file);
    QFETCH(bool, solved);
    QFETCH(QString, difficulty);
    const Puzzle p = fixture(file);
    const PersonsWay way = solveByRules(p);
    QCOMPARE(way.solved, solved);
    QCOMPARE(way.difficulty, difficulty);
    QVERIFY(!way.steps.empty());
    for (const Step& step : way.steps) {
        QVERIFY(step.marks > 0);
        QVERIFY(step.clues.size() <= 2);
        // A clue's step names it by number and words.
        for (int c : step.clues)
            QVERIFY2(
                step.text.contains(QStringLiteral("clue %1 (%2)").arg(c + 1).arg(p.clues[c].text)),
                qPrintable(step.text));
    }
}

void TstProof::reports_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("check");
    QTest::newRow("one") << "unique.tnwp" << 0
                         << "exactly one solution\nRedundant clues (each alone can go):\n"
                            "  4. \"Ann < Bob in Age\" (line 8)\n  5. \"Ann = 20\" (line 9)\n";
    QTest::newRow("none") << "none.tnwp" << 3
                          << "no solution\nThese clues conflict:\n  1. \"Ann = Ayr\" (line 5)\n"
                             "  2. \"Ann != Ayr\" (line 7)\n";
    QTest::newRow("several") << "several.tnwp" << 4
                             << "more than one solution\nTwo of them:\n"
                                "  Name  Town    Name  Town\n  Ann   Ayr     Ann   Ayr\n"
                                "  Bob   Cork    Bob   Bath\n  Cy    Bath    Cy    Cork\n";
    QTest::newRow("bad file") << "error-unknown-item.tnwp" << 1
                              << "line 5: unknown item \"Zebar\"; did you mean Zebra?\n";
}

void TstProof::reports() {
    QFETCH(QString, file);
    QFETCH(int, status);
    QFETCH(QString, check);
    const QString text = puzzleFile(file);
    const Report report = checkText(text);
    QCOMPARE(report.exitStatus, status);
    QVERIFY2(report.text.startsWith(check), qPrintable(report.text));
    const Report solve = solveText(text, true);
    QCOMPARE(solve.exitStatus, status);
    if (status != 0) return;
    QVERIFY(report.text.endsWith(QLatin1String("\nDifficulty: medium\n")));
    // The table, a blank line, then the numbered steps.
    const QStringList lines = solve.text.split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(0, 5), (QStringList{"Name  Town  Age", "Ann   Ayr   20", "Bob   Bath  30",
                                           "Cy    Cork  40", ""}));
    QVERIFY(lines[5].startsWith(QLatin1String("1. clue 1 (Ann = Ayr): Ann is with Ayr")));
}

// The verdict as values: clue numbers from 1 with their lines ("n@line"),
// the O cells of each solution, and the cells where two solutions differ.
void TstProof::verdictDetail_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("conflicting");
    QTest::addColumn<QString>("redundant");
    QTest::addColumn<QString>("together"); // each solution's O cells, "|" between
    QTest::addColumn<QString>("differing");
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
    QTest::newRow("several") << "several.tnwp"
                             << ""
                             << ""
                             << "Ann/Ayr Bob/Cork Cy/Bath|Ann/Ayr Bob/Bath Cy/Cork"
                             << "Bob/Bath Bob/Cork Cy/Bath Cy/Cork";
}

void TstProof::verdictDetail() {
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
    const PairGrid grid(int(p.categories.size()), int(p.categories[0].items.size()));
    QStringList os;
    for (const Solution& s : proof.solutions) {
        const std::vector<Mark> marks = solutionMarks(grid, s);
        std::vector<PairCell> cells;
        for (int cell = 0; cell < grid.cellCount(); ++cell)
            if (marks[cell] == Mark::O) cells.push_back(grid.cellAt(cell));
        os << cellNames(p.categories, cells);
    }
    QCOMPARE(os.join(QLatin1Char('|')), together);
    QCOMPARE(cellNames(p.categories, d.differing), differing);
}

// The verdict in the clue panel's one line.
void TstProof::verdictLine_data() {
    QTest::addColumn<QString>("text"); // a fixture's name, or the puzzle
    QTest::addColumn<QString>("line");
    const QString head = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nClues:\n";
    QTest::newRow("one, two can go") << "unique.tnwp"
                                     << "exactly one solution; it solves without guessing, "
                                        "difficulty: medium. Clues 4 and 5 can each go.";
    QTest::newRow("one, one can go")
        << head + "Ann = Ayr\nBob = Bath\nAnn != Bath"
        << "exactly one solution; it solves without guessing, difficulty: easy. Clue 3 can go.";
    QTest::newRow("one, every clue needed")
        << head + "Ann = Ayr\nBob = Bath"
        << "exactly one solution; it solves without guessing, difficulty: easy.";
    QTest::newRow("none") << "none.tnwp"
                          << "no solution: clues 1 and 2 conflict";
    QTest::newRow("one clue alone") << head + "Ann = Bob"
                                    << "no solution: clue 1 cannot hold";
    QTest::newRow("three conflict") << head + "Ann != Ayr\nBob != Ayr\nCy != Ayr"
                                    << "no solution: clues 1, 2 and 3 conflict";
    QTest::newRow("several") << "several.tnwp"
                             << "more than one solution: two of them differ for Bob and Cy";
}

void TstProof::verdictLine() {
    QFETCH(QString, text);
    QFETCH(QString, line);
    const PuzzleResult r = parsePuzzle(text.endsWith(".tnwp") ? puzzleFile(text) : text);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const Proof proof = prove(r.puzzle);
    QCOMPARE(::verdictLine(r.puzzle, proof, solveByRules(r.puzzle)), line);
}

// One mark against a small case's clues: the words for the first it goes
// against, or nothing.
void TstProof::marksAgainstClues_data() {
    QTest::addColumn<QString>("clues");
    QTest::addColumn<QString>("cell"); // "item/item"
    QTest::addColumn<Mark>("mark");
    QTest::addColumn<QString>("against");
    QTest::newRow("X on =") << "Ann = Dog"
                            << "Ann/Dog" << Mark::X
                            << "The X on Ann and Dog goes against clue 1: Ann = Dog";
    QTest::newRow("O on =") << "Ann = Dog"
                            << "Ann/Dog" << Mark::O << "";
    QTest::newRow("O on !=") << "Ann != Dog"
                             << "Ann/Dog" << Mark::O
                             << "The O on Ann and Dog goes against clue 1: Ann != Dog";
    QTest::newRow("X on !=") << "Ann != Dog"
                             << "Ann/Dog" << Mark::X << "";
    QTest::newRow("written the other way")
        << "Dog=Ann"
        << "Ann/Dog" << Mark::X << "The X on Ann and Dog goes against clue 1: Dog=Ann";
    QTest::newRow("a later block")
        << "Cat = 30"
        << "Cat/30" << Mark::X << "The X on Cat and 30 goes against clue 1: Cat = 30";
    // Only what the clue says of its own two items; the rest is working out.
    QTest::newRow("a cell the clue rules out by working") << "Ann = Dog"
                                                          << "Bob/Dog" << Mark::O << "";
    QTest::newRow("numbered from 1")
        << "Bob = Cat\n# Ann's\nAnn = Dog"
        << "Ann/Dog" << Mark::X << "The X on Ann and Dog goes against clue 2: Ann = Dog";
    QTest::newRow("the first of two")
        << "Ann != Dog\nall different: Dog; Ann; 30"
        << "Ann/Dog" << Mark::O << "The O on Ann and Dog goes against clue 1: Ann != Dog";
    QTest::newRow("all different") << "all different: Ann; Dog; 30"
                                   << "Dog/30" << Mark::O
                                   << "The O on Dog and 30 goes against clue 1: all different: "
                                      "Ann; Dog; 30";
    QTest::newRow("all different, X") << "all different: Ann; Dog; 30"
                                      << "Ann/30" << Mark::X << "";
    QTest::newRow("all different naming one twice") << "all different: Ann; Dog; Ann"
                                                    << "Ann/Dog" << Mark::O << "";
    QTest::newRow("all different past a category's items") << "all different: Ann; Bob; Cy; Dog"
                                                           << "Ann/Dog" << Mark::O << "";
}

void TstProof::marksAgainstClues() {
    QFETCH(QString, clues);
    QFETCH(QString, cell);
    QFETCH(Mark, mark);
    QFETCH(QString, against);
    const PuzzleResult r = parsePuzzle(
        QStringLiteral("Name: Ann; Bob; Cy\nPet: Dog; Cat; Eel\nAge: 20; 30; 40\nClues:\n") +
        clues);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const Puzzle& p = r.puzzle;
    const PairGrid grid(3, 3);
    std::vector<Mark> marks(grid.cellCount(), Mark::Blank);
    int at = -1;
    for (int c = 0; c < grid.cellCount(); ++c)
        if (cellNames(p.categories, {grid.cellAt(c)}) == cell) at = c;
    QVERIFY(at >= 0);
    marks[at] = mark;
    const MarksAgainstClues found = checkMarksAgainstClues(p, grid, marks);
    QCOMPARE(found.empty(), against.isEmpty());
    for (int c = 0; c < grid.cellCount(); ++c)
        if (c != at) QCOMPARE(found.clueAt(c), -1);
    if (against.isEmpty()) {
        QCOMPARE(found.clueAt(at), -1);
        return;
    }
    QCOMPARE(found.list.front().cell, at);
    QCOMPARE(found.clueAt(at), found.list.front().clue);
    QCOMPARE(markAgainstClueText(p, grid, found.list.front()), against);
}

// Random puzzles and random marks: a mark is against a clue that says "=",
// "!=" or "all different" exactly when that clue alone, over every
// assignment, leaves the mark's cell only the other mark; a clue that
// cannot hold alone is against nothing.
void TstProof::marksAgainstCluesBruteForce() {
    QRandomGenerator rng(20261223);
    int seen = 0;
    for (int round = 0; round < 150; ++round) {
        const Puzzle p = randomPuzzle(rng);
        const int N = int(p.categories.size()), M = int(p.categories[0].items.size());
        const PairGrid grid(N, M);
        std::vector<Mark> marks(grid.cellCount());
        for (Mark& m : marks)
            m = Mark(rng.bounded(3));
        const std::vector<Solution> every = bruteForce(p, std::vector<bool>(p.clues.size(), false));
        std::vector<std::tuple<int, int, Mark>> expected;
        for (int c = 0; c < int(p.clues.size()); ++c) {
            const Clue& clue = p.clues[c];
            if (clue.kind != ClueKind::Same && clue.kind != ClueKind::Differ &&
                clue.kind != ClueKind::AllDifferent)
                continue;
            std::vector<const Solution*> holding;
            for (const Solution& s : every)
                if (Assignment(p, s).holds(clue)) holding.push_back(&s);
            if (holding.empty()) continue;
            const std::vector<ItemRef>& r = clue.items;
            for (size_t x = 0; x < r.size(); ++x)
                for (size_t y = x + 1; y < r.size(); ++y) {
                    if (r[x].cat == r[y].cat) continue;
                    const int cell = grid.indexOf(r[x], r[y]);
                    const auto with = std::count_if(holding.begin(), holding.end(), [&](auto s) {
                        return Assignment(p, *s).with(r[x], r[y]);
                    });
                    const Mark forced = with == qsizetype(holding.size()) ? Mark::O
                                        : with == 0                       ? Mark::X
                                                                          : Mark::Blank;
                    if (forced != Mark::Blank && marks[cell] != Mark::Blank &&
                        marks[cell] != forced)
                        expected.emplace_back(cell, c, marks[cell]);
                }
        }
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        const MarksAgainstClues found = checkMarksAgainstClues(p, grid, marks);
        std::vector<std::tuple<int, int, Mark>> got;
        for (const MarkAgainstClue& a : found.list)
            got.emplace_back(a.cell, a.clue, a.mark);
        const QByteArray where = puzzleText(p).toUtf8();
        QVERIFY2(std::is_sorted(got.begin(), got.end()), where.constData());
        QVERIFY2(got == expected, where.constData());
        for (int cell = 0; cell < grid.cellCount(); ++cell) {
            const auto first = std::find_if(expected.begin(), expected.end(),
                                            [&](const auto& e) { return std::get<0>(e) == cell; });
            QCOMPARE(found.clueAt(cell), first == expected.end() ? -1 : std::get<1>(*first));
        }
        seen += int(got.size());
    }
    QVERIFY(seen > 50); // the marks met the clues often enough to mean something
}

// Marks for a grid of another size than the puzzle's are against nothing.
void TstProof::marksOfAnotherGrid() {
    const Puzzle p = fixture(QStringLiteral("unique.tnwp"));
    const PairGrid small(3, 2), right(3, 3);
    QVERIFY(
        checkMarksAgainstClues(p, small, std::vector<Mark>(small.cellCount(), Mark::X)).empty());
    QVERIFY(checkMarksAgainstClues(p, right, std::vector<Mark>(4, Mark::X)).empty());
    QVERIFY(
        !checkMarksAgainstClues(p, right, std::vector<Mark>(right.cellCount(), Mark::X)).empty());
}

void TstProof::wayFinishes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("rating");
    QTest::newRow("five houses") << "zebra.tnwp"
                                 << "very hard";
    QTest::newRow("every kind") << "kinds.tnwp"
                                << "medium";
    QTest::newRow("unique") << "unique.tnwp"
                            << "medium";
    QTest::newRow("6 x 8") << "grid-6x8.tnwp"
                           << "very hard";
    QTest::newRow("8 x 10") << "grid-8x10.tnwp"
                            << "very hard";
}

// The fixtures finish, every mark put once and as the solution has it, and
// what the report prints is the same way.
void TstProof::wayFinishes() {
    QFETCH(QString, file);
    QFETCH(QString, rating);
    const Puzzle p = fixture(file);
    const Proof proof = prove(p);
    QCOMPARE(proof.verdict, Verdict::One);
    const PersonsWay way = solveByRules(p);
    QVERIFY(way.solved);
    QVERIFY(!way.contradiction);
    QCOMPARE(way.difficulty, rating);
    const PairGrid g(int(p.categories.size()), int(p.categories[0].items.size()));
    std::vector<Mark> marked(size_t(g.cellCount()), Mark::Blank);
    // A trial comes only where the grid and every clue, alone and together,
    // give nothing more.
    const WayRules rules(p);
    WayState s = rules.start();
    for (const Step& step : way.steps) {
        QVERIFY2(!step.put.empty() && step.marks == int(step.put.size()), qPrintable(step.text));
        if (step.technique == Technique::Trial) {
            WayState t = s;
            QVERIFY2(propagate(t.d, AutoLevel::AcrossBlocks).added.empty(), qPrintable(step.text));
            for (int c = 0; c < int(p.clues.size()); ++c)
                QVERIFY2(!rules.weigh(t, c, nullptr), qPrintable(step.text));
            for (const auto& pair : rules.pairs())
                QVERIFY2(!rules.together(t, pair, nullptr), qPrintable(step.text));
        }
        for (const auto& [cell, mark] : step.put) {
            QVERIFY2(mark == inSolution(proof.solutions[0], g.cellAt(cell)), qPrintable(step.text));
            QVERIFY2(marked[cell] == Mark::Blank, qPrintable(step.text));
            marked[cell] = mark;
            s.d.put(cell, mark);
        }
        QVERIFY2(bareName(p.categories, step.text).isEmpty(), qPrintable(step.text));
    }
    QVERIFY(std::count(marked.begin(), marked.end(), Mark::Blank) == 0);
    const QStringList lines = solveReport(p, true).text.split(QLatin1Char('\n'));
    QCOMPARE(lines.last(), QString()); // ends with the last step's line break
    QCOMPARE(lines[lines.size() - 2],
             QStringLiteral("%1. %2").arg(way.steps.size()).arg(stepLine(way.steps.back())));
}

void TstProof::wayWords_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("five houses") << "zebra";
    QTest::newRow("6 x 8") << "grid-6x8";
    QTest::newRow("8 x 10") << "grid-8x10";
}

// The solution and every step of the way in words, as kept in ways/: a way
// made faster finds the same steps, in the same order, saying the same.
void TstProof::wayWords() {
    QFETCH(QString, file);
    QFile kept(qEnvironmentVariable("TARNWICK_TEST_DATA") + "/ways/" + file + ".txt");
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
    const QStringList want = QString::fromUtf8(kept.readAll()).split(QLatin1Char('\n'));
    const QStringList got =
        solveReport(fixture(file + ".tnwp"), true).text.split(QLatin1Char('\n'));
    for (int i = 0; i < std::min(want.size(), got.size()); ++i)
        QVERIFY2(
            got[i] == want[i],
            qPrintable(QStringLiteral("line %1:\n%2\nkept:\n%3").arg(i + 1).arg(got[i], want[i])));
    QCOMPARE(got.size(), want.size());
}

// Random puzzles of every clue kind and verdict, names shared between
// categories: whatever a step puts holds in every solution; a name in two
// categories always has its category; only one solution earns a rating.
void TstProof::wayAgainstBruteForce() {
    QRandomGenerator rng(20261223);
    for (int round = 0; round < 300; ++round) {
        const Puzzle p = randomPuzzle(rng);
        const std::vector<Solution> all = bruteForce(p, allBut(p, -1));
        const QByteArray where = puzzleText(p).toUtf8();
        const PersonsWay way = solveByRules(p);
        const PairGrid g(int(p.categories.size()), int(p.categories[0].items.size()));
        int put = 0; // a solved grid is every cell, each put by a step
        for (const Step& step : way.steps) {
            put += int(step.put.size());
            for (const auto& [cell, mark] : step.put)
                for (const Solution& s : all)
                    QVERIFY2(mark == inSolution(s, g.cellAt(cell)),
                             qPrintable(step.text + '\n' + where));
            const QString bare = bareName(p.categories, step.text);
            QVERIFY2(bare.isEmpty(), qPrintable(bare + ": " + step.text + '\n' + where));
        }
        if (way.solved) QVERIFY2(put == g.cellCount(), where.constData());
        if (!all.empty()) QVERIFY2(!way.contradiction, where.constData());
        const PuzzleRating rated = ratePuzzle(p);
        QVERIFY2((rated.rating == Rating::None) == (all.size() != 1), where.constData());
        QCOMPARE(way.difficulty, ratingName(rated.rating));
        if (all.size() == 1)
            QVERIFY2(way.solved == (rated.rating != Rating::NeedsGuessing), where.constData());
    }
}

// What settle() reaches from `base` with an O at `cell`, as reach() tells it.
Reach settledReach(const WayRules& rules, const WayState& base, int cell) {
    WayState t{base.d.withoutReasons(), base.clash, base.clashCell};
    t.d.put(cell, Mark::O);
    rules.settle(t, base.d.order().size());
    Reach r{t.clash, {}};
    if (!t.clash)
        for (size_t i = base.d.order().size(); i < t.d.order().size(); ++i)
            r.marks.emplace_back(t.d.order()[i], t.d.mark(t.d.order()[i]));
    return r;
}

// Nothing the grid or a clue, alone or with another, gives is missing.
void settleAll(const WayRules& rules, WayState& s) {
    for (bool more = true; more && !s.clash;) {
        more = !propagate(s.d, AutoLevel::AcrossBlocks).added.empty();
        for (int c = 0; c < int(rules.puzzle().clues.size()) && !s.clash; ++c)
            more = rules.weigh(s, c, nullptr) || more;
        for (const auto& pair : rules.pairs())
            more = !s.clash && (rules.together(s, pair, nullptr) || more);
    }
}

// reach() against settle() for every `step`th blank cell of `base`; empty
// when they agree.
QString reachDiffers(const WayRules& rules, const WayState& base, int step = 1) {
    for (int cell = 0; cell < rules.grid().cellCount(); cell += step) {
        if (base.d.mark(cell) != Mark::Blank) continue;
        Reach want = settledReach(rules, base, cell), got = rules.reach(base, cell);
        std::sort(want.marks.begin(), want.marks.end());
        std::sort(got.marks.begin(), got.marks.end());
        if (want.clash != got.clash || want.marks != got.marks)
            return QStringLiteral("cell %1: settle %2 (%3 marks), reach %4 (%5 marks)")
                .arg(cell)
                .arg(want.clash ? "contradicts" : "does not")
                .arg(want.marks.size())
                .arg(got.clash ? "contradicts" : "does not")
                .arg(got.marks.size());
    }
    return {};
}

void TstProof::reachOnTheWay_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("every"); // of the trials, which to start from
    QTest::newRow("five houses") << "zebra.tnwp" << 1;
    QTest::newRow("6 x 8") << "grid-6x8.tnwp" << 5;
    QTest::newRow("8 x 10") << "grid-8x10.tnwp" << 97;
}

// Where a supposition leads, worked out on bits, against the rules followed
// mark by mark: from the marks where the way tries a trial, every blank
// cell supposed reaches the same marks or the same contradiction.
void TstProof::reachOnTheWay() {
    QFETCH(QString, file);
    QFETCH(int, every);
    const Puzzle p = fixture(file);
    const WayRules rules(p);
    WayState s = rules.start();
    int trials = 0;
    for (const Step& step : solveByRules(p).steps) {
        if (step.technique == Technique::Trial && trials++ % every == 0) {
            const QString differs = reachDiffers(rules, s);
            QVERIFY2(differs.isEmpty(), qPrintable(step.text + '\n' + differs));
        }
        for (const auto& [cell, mark] : step.put)
            s.d.put(cell, mark);
    }
    QVERIFY(trials > 0);
}

// The same on random puzzles of every clue kind, from their clues' own
// marks and from those with some of a solution's marks added.
void TstProof::reachOnRandomPuzzles() {
    QRandomGenerator rng(20261231);
    for (int round = 0; round < 200; ++round) {
        const Puzzle p = randomPuzzle(rng);
        const QByteArray where = puzzleText(p).toUtf8();
        const WayRules rules(p);
        const std::vector<Solution> all = bruteForce(p, allBut(p, -1));
        for (int base = 0; base < (all.empty() ? 1 : 3); ++base) {
            WayState s = rules.start();
            if (base > 0)
                for (int cell = 0; cell < rules.grid().cellCount(); ++cell)
                    if (rng.bounded(3) == 0)
                        s.d.put(cell, inSolution(all[0], rules.grid().cellAt(cell)));
            settleAll(rules, s);
            if (s.clash) continue;
            const QString differs = reachDiffers(rules, s);
            QVERIFY2(differs.isEmpty(), qPrintable(differs + '\n' + where));
        }
    }
}

// Past 64 items a category no line keeps bits, and reach() follows the
// supposition as settle() does.
void TstProof::reachPastTheBits() {
    Puzzle p;
    for (int k = 0; k < 3; ++k) {
        Category c{QStringLiteral("C%1").arg(k), {}};
        for (int j = 0; j < 65; ++j)
            c.items.push_back(QStringLiteral("i%1").arg(j));
        p.categories.push_back(c);
    }
    const auto clue = [&](ClueKind kind, std::vector<ItemRef> items, int order = -1) {
        Clue c{kind, std::move(items), order, 0, 0, {}};
        c.text = clueText(p.categories, c);
        p.clues.push_back(c);
    };
    clue(ClueKind::Same, {{0, 0}, {1, 5}});
    clue(ClueKind::Either, {{0, 2}, {1, 3}, {2, 4}});
    clue(ClueKind::Before, {{0, 3}, {0, 6}}, 1);
    clue(ClueKind::NextTo, {{2, 7}, {0, 8}}, 1);
    const WayRules rules(p);
    WayState s = rules.start();
    settleAll(rules, s);
    QVERIFY(!s.clash);
    const QString differs = reachDiffers(rules, s, 13);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// A way not put in words takes the same steps, marks and rating.
void TstProof::unsaidWay() {
    std::vector<Puzzle> puzzles;
    for (const char* name :
         {"zebra.tnwp", "grid-6x8.tnwp", "grid-8x10.tnwp", "kinds.tnwp", "several.tnwp"})
        puzzles.push_back(fixture(name));
    QRandomGenerator rng(31);
    for (int i = 0; i < 100; ++i)
        puzzles.push_back(randomPuzzle(rng));
    for (const Puzzle& p : puzzles) {
        const QByteArray where = puzzleText(p).toUtf8();
        const PersonsWay said = solveByRules(p), unsaid = solveByRules(p, StepWords::Unsaid);
        QCOMPARE(unsaid.steps.size(), said.steps.size());
        for (size_t i = 0; i < said.steps.size(); ++i) {
            const Step &a = said.steps[i], &b = unsaid.steps[i];
            QVERIFY2(a.technique == b.technique && a.clues == b.clues && a.put == b.put,
                     qPrintable(a.text + '\n' + where));
            QVERIFY(!a.text.isEmpty());
            QVERIFY(b.text.isEmpty());
        }
        QVERIFY(said.uses == unsaid.uses);
        QCOMPARE(unsaid.solved, said.solved);
        QCOMPARE(unsaid.contradiction, said.contradiction);
        QCOMPARE(unsaid.difficulty, said.difficulty);
    }
}

void TstProof::orderWeighedBothSides_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("numbers");
    for (const bool numbers : {false, true})
        for (const auto& [kind, name] :
             std::vector<std::pair<ClueKind, const char*>>{{ClueKind::Before, "<"},
                                                           {ClueKind::After, ">"},
                                                           {ClueKind::Plus, "+ n"},
                                                           {ClueKind::Minus, "- n"},
                                                           {ClueKind::NextTo, "next to"},
                                                           {ClueKind::Apart, "± n"}})
            for (int n = 1; n <= 3; ++n) {
                if (n > 1 && (kind < ClueKind::Plus || kind == ClueKind::NextTo)) continue;
                QTest::addRow("%s, n = %d%s", name, n, numbers ? ", values" : "")
                    << int(kind) << (numbers ? n * 10 : n) << numbers;
            }
}

// One order or distance clue weighed against random places left for A and
// for B: what is left for each is exactly where some place of the other
// keeps the clue, as the oracle reads it from whole assignments.
void TstProof::orderWeighedBothSides() {
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(bool, numbers);
    const int M = 6;
    Puzzle p;
    p.categories = {{"Name", {}}, {"Place", {}}};
    const int values[] = {10, 20, 30, 50, 60, 70}; // a gap: 40 is no place
    for (int i = 0; i < M; ++i) {
        p.categories[0].items.push_back(QStringLiteral("n%1").arg(i));
        p.categories[1].items.push_back(numbers ? QString::number(values[i])
                                                : QStringLiteral("p%1").arg(i));
    }
    Clue c;
    c.kind = ClueKind(kind);
    c.items = {{0, 0}, {0, 1}};
    c.order = 1;
    c.n = n;
    c.text = clueText(p.categories, c);
    p.clues = {c};
    QRandomGenerator rng(uint(kind * 100 + n));
    const WayRules rules(p);
    for (int round = 0; round < 200; ++round) {
        WayState s = rules.start();
        bool open[2][M];
        for (int side = 0; side < 2; ++side)
            for (int a = 0; a < M; ++a) {
                open[side][a] = rng.bounded(3) != 0;
                if (!open[side][a]) rules.put(s, {0, side}, {1, a}, Mark::X, nullptr);
            }
        rules.weigh(s, 0, nullptr);
        for (int side = 0; side < 2; ++side)
            for (int a = 0; a < M; ++a) {
                bool kept = false; // some place of the other keeps the clue
                for (int b = 0; b < M && !kept; ++b) {
                    if (b == a || !open[1 - side][b] || !open[side][a]) continue;
                    Solution perm{{0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}};
                    perm[1][side] = a;
                    perm[1][1 - side] = b;
                    for (int row = 2, next = 0; row < M; ++row, ++next) {
                        while (next == a || next == b)
                            ++next;
                        perm[1][row] = next;
                    }
                    kept = Assignment(p, perm).holds(c);
                }
                const Mark shown = rules.at(s, {0, side}, {1, a});
                QVERIFY2((shown != Mark::X) == kept,
                         qPrintable(QStringLiteral("%1: round %2, %3 at %4")
                                        .arg(c.text)
                                        .arg(round)
                                        .arg(side ? "B" : "A")
                                        .arg(a)));
            }
    }
}

// A trial says its supposition, where it leads and the contradiction, then
// puts the one mark that denies the supposition.
void TstProof::trialInWords() {
    const Puzzle p = fixture("zebra.tnwp");
    const PersonsWay way = solveByRules(p);
    const QRegularExpression words(
        "^Suppose (.+) is with (.+)\\. Then .+, but .+\\. So \\1 is not with \\2\\.$");
    const PairGrid g(6, 5);
    int trials = 0;
    for (const Step& step : way.steps) {
        if (step.technique != Technique::Trial) continue;
        ++trials;
        const QRegularExpressionMatch m = words.match(step.text);
        QVERIFY2(m.hasMatch(), qPrintable(step.text));
        QCOMPARE(step.put.size(), size_t(1));
        QCOMPARE(step.put[0].second, Mark::X);
        const PairCell c = g.cellAt(step.put[0].first);
        QCOMPARE(m.captured(1), qualifiedName(p.categories, {c.catA, c.itemA}));
        QCOMPARE(m.captured(2), qualifiedName(p.categories, {c.catB, c.itemB}));
    }
    QCOMPARE(trials, way.uses[int(Technique::Trial)]);
    QVERIFY(trials > 0);
}

void TstProof::ratings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rating>("rating");
    QTest::addColumn<QString>("techniques");
    const QString three = "Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\nAge: 20; 30; 40\nClues:\n";
    QTest::newRow("direct = clues")
        << three + "Ann = Ayr\nBob = Bath\nAnn = 20\nBob = 30\nAyr = 20\nBath = 30\n"
        << Rating::Easy << "facts from a clue 6, the grid in blocks 9";
    QTest::newRow("across blocks") << three + "Ann = Ayr\nBob = Bath\nAnn = 20\nBob = 30\n"
                                   << Rating::Medium
                                   << "facts from a clue 4, the grid in blocks 9, "
                                      "the grid across blocks 2";
    QTest::newRow("a chain of order")
        << "Name: Ann; Bob; Cy; Dee\nHouse: 1; 2; 3; 4\nClues:\n"
           "Ann < Bob in House\nBob < Cy in House\nCy < Dee in House\n"
        << Rating::Hard << "";
    QTest::newRow("five houses") << puzzleFile("zebra.tnwp") << Rating::VeryHard << "";
    QTest::newRow("none") << puzzleFile("none.tnwp") << Rating::None << "";
    QTest::newRow("several") << puzzleFile("several.tnwp") << Rating::None << "";
}

// The rating from what the way needed, and --check's account of it.
void TstProof::ratings() {
    QFETCH(QString, text);
    QFETCH(Rating, rating);
    QFETCH(QString, techniques);
    const PuzzleResult r = parsePuzzle(text);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const PuzzleRating rated = ratePuzzle(r.puzzle);
    QCOMPARE(rated.rating, rating);
    const QString report = checkReport(r.puzzle).text;
    QVERIFY2(report.endsWith("Difficulty: " + ratingName(rating) + "\n"), qPrintable(report));
    if (rating == Rating::None) {
        QVERIFY(std::all_of(rated.uses.begin(), rated.uses.end(), [](int u) { return u == 0; }));
        QVERIFY(!report.contains("Techniques:"));
        return;
    }
    QStringList used;
    for (int t = 0; t < TechniqueCount; ++t)
        if (rated.uses[t])
            used << QStringLiteral("%1 %2").arg(techniqueName(Technique(t))).arg(rated.uses[t]);
    QVERIFY2(report.contains("\nTechniques: " + used.join(", ") + "\n"), qPrintable(report));
    if (!techniques.isEmpty()) QCOMPARE(used.join(", "), techniques);
}

// Hint after hint puts the way's steps with their words until the grid is
// solved; a wrong mark of the user's own is found first.
void TstProof::hintsFollowTheWay() {
    const Puzzle p = fixture("unique.tnwp");
    const Proof proof = prove(p);
    const PersonsWay way = solveByRules(p);
    MarkBoard board(p.categories);
    MarkHistory history;
    size_t next = 0;
    for (HintAnswer h;
         (h = nextHint(board, way, proof.solutions[0])).kind == HintAnswer::NextStep;) {
        while (next < way.steps.size() && h.text != "Hint: " + stepLine(way.steps[next]))
            ++next; // steps the board's own rules showed already are passed over
        QVERIFY2(next < way.steps.size(), qPrintable(h.text));
        QCOMPARE(h.clues, way.steps[next].clues);
        QVERIFY(!h.marks.empty());
        history.hint(board, h.marks, h.text);
        for (const auto& [cell, mark] : h.marks)
            QCOMPARE(board.view(cell, true).reason, h.text);
        ++next; // each step is a hint once
    }
    QCOMPARE(nextHint(board, way, proof.solutions[0]).kind, HintAnswer::Solved);
    QVERIFY(board.solved());
    for (int cell = 0; cell < board.grid().cellCount(); ++cell)
        QCOMPARE(board.view(board.grid().cellAt(cell), false).mark,
                 inSolution(proof.solutions[0], board.grid().cellAt(cell)));
    MarkBoard mine(p.categories);
    mine.setUserMark({0, 1, 1, 0}, Mark::O); // Bob with Ayr
    const HintAnswer wrong = nextHint(mine, way, proof.solutions[0]);
    QCOMPARE(wrong.kind, HintAnswer::WrongMark);
    QCOMPARE(wrong.text, QStringLiteral("Your O on Bob and Ayr is wrong."));
    QVERIFY(wrong.cell == (PairCell{0, 1, 1, 0}));
}

QTEST_GUILESS_MAIN(TstProof)
#include "tst_proof.moc"
