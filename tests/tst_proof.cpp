// The proof: solution counts against brute force over every assignment, the
// five houses, conflicting and redundant clues.

#include "PuzzleData.h"
#include "model/Proof.h"
#include "model/PuzzleReport.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <cmath>

// Needed for the Verdict column of fixtures_data and the QFETCH that reads it.
Q_DECLARE_METATYPE(Verdict)

namespace {

// The oracle: every clue read straight from its words, on a whole assignment
// (perm[k][row] = the item of k in that row; row = item of category 0).
class Assignment {
public:
    // Both arguments are kept as references, so the puzzle and the assignment must outlive this
    // object.
    Assignment(const Puzzle& p, const Solution& perm) : p_(p), perm_(perm) {}
    // Searches the item's category for the row that holds it. With perm[1] = {2, 0, 1}, item 0 of
    // category 1 is in row 1. Each category must be a full permutation, or the result would be a
    // row past the end.
    int Row(ItemRef r) const {
        const std::vector<int>& k = perm_[r.cat];
        return int(std::find(k.begin(), k.end(), r.item) - k.begin());
    }
    bool With(ItemRef a, ItemRef b) const { return Row(a) == Row(b); }
    // The item of category k that shares a row with a, which is also a's place in the order of k.
    int At(ItemRef a, int k) const { return perm_[k][Row(a)]; }
    // Numbers count only if every item of the category is one; a single word among them makes the
    // whole category count by place. In 10, 20, 25, 40 place 2 is worth 25; in a category of words
    // it is worth 2.
    double Value(int k, int place) const {
        for (const QString& item : p_.categories[k].Items) {
            bool ok = false;
            item.toDouble(&ok);
            if (!ok) return place;
        }
        return p_.categories[k].Items[place].toDouble();
    }
    // The order of c.items matters: Either tests the first item against the other two, and IfThen
    // reads them as two pairs, condition first. Either also holds if both of its choices do.
    bool Holds(const Clue& c) const {
        const std::vector<ItemRef>& r = c.items;
        switch (c.kind) {
        case ClueKind::Same:
            return With(r[0], r[1]);
        case ClueKind::Differ:
            return !With(r[0], r[1]);
        case ClueKind::Either:
            return With(r[0], r[1]) || With(r[0], r[2]);
        case ClueKind::AllDifferent:
            for (size_t x = 0; x < r.size(); ++x)
                for (size_t y = x + 1; y < r.size(); ++y)
                    if (With(r[x], r[y])) return false;
            return true;
        case ClueKind::Pairs:
            return (With(r[0], r[2]) && With(r[1], r[3])) || (With(r[0], r[3]) && With(r[1], r[2]));
        // An IfThen whose condition is false holds whatever the second pair does.
        case ClueKind::IfThen:
            return !With(r[0], r[1]) || With(r[2], r[3]);
        // Only the kinds that use an order go on from here. The others have returned before
        // c.order is used as an index, since for them it need not name a category.
        default:
            break;
        }
        // Before, After and NextTo compare places, while Plus, Minus and Apart compare values. In
        // 10, 20, 25, 40 the items 20 and 25 are neighbours by place, yet differ by 5 in value.
        const int a = At(r[0], c.order), b = At(r[1], c.order);
        const double d = Value(c.order, a) - Value(c.order, b);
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
        // Minus lands here: the first item's value is n below the second's, so d + n is zero.
        default:
            return std::fabs(d + c.n) < 1e-9;
        }
    }

private:
    const Puzzle& p_;
    const Solution& perm_;
};

// Every assignment that keeps the clues marked `on`.
std::vector<Solution> BruteForce(const Puzzle& p, const std::vector<bool>& on) {
    const int N = int(p.categories.size()), M = int(p.categories[0].Items.size());
    // Each category starts in ascending order, the point from which next_permutation reaches every
    // arrangement before it wraps round.
    Solution perm(N, std::vector<int>(M));
    for (auto& k : perm)
        for (int i = 0; i < M; ++i)
            k[i] = i;
    std::vector<Solution> found;
    for (;;) {
        const Assignment a(p, perm);
        bool all = true;
        for (size_t c = 0; c < p.clues.size() && all; ++c)
            all = !on[c] || a.Holds(p.clues[c]);
        if (all) found.push_back(perm);
        // Counts like an odometer. When a category has run through its permutations,
        // next_permutation puts it back in ascending order and returns false, and the next
        // category moves on by one. Category 0 stays fixed, as it numbers the rows. Four
        // categories of four items take 24 * 24 * 24 = 13824 rounds.
        int k = 1;
        while (k < N && !std::next_permutation(perm[k].begin(), perm[k].end()))
            ++k;
        if (k == N) return found;
    }
}

Puzzle RandomPuzzle(QRandomGenerator& rng) {
    Puzzle p;
    // The upper bound is exclusive, so both sizes run from 2 to 4. That keeps trying every
    // assignment affordable and stays within the four values below.
    const int N = rng.bounded(2, 5), M = rng.bounded(2, 5);
    // The uneven gaps make differences in value unlike differences in place, so mixing the two up
    // shows. Only category 1 gets these numbers.
    const double values[] = {10, 20, 25, 40};
    for (int k = 0; k < N; ++k) {
        Category c{QStringLiteral("C%1").arg(k), {}};
        for (int j = 0; j < M; ++j)
            c.Items.push_back(k == 1 ? QString::number(values[j]) : QStringLiteral("i%1").arg(j));
        p.categories.push_back(c);
    }
    // Most clues hold on a hidden assignment, so that all three verdicts come.
    Solution hidden(N, std::vector<int>(M));
    for (auto& k : hidden) {
        for (int i = 0; i < M; ++i)
            k[i] = i;
        if (&k != &hidden[0]) std::shuffle(k.begin(), k.end(), rng); // rows stay category 0
    }
    // Items are drawn freely, so a clue may name the same item twice or two items of one category.
    // The braces fix the order of the two draws, which keeps a seed's puzzles the same.
    auto item = [&] { return ItemRef{int(rng.bounded(N)), int(rng.bounded(M))}; };
    const int clues = rng.bounded(1, 12);
    // Counts accepted clues only; a rejected one is drawn again.
    while (int(p.clues.size()) < clues) {
        Clue c;
        // Relies on IfThen being the last kind in the enum; a kind added after it would never be
        // drawn.
        c.kind = ClueKind(rng.bounded(int(ClueKind::IfThen) + 1));
        const int count = c.kind == ClueKind::Either         ? 3
                          : c.kind == ClueKind::AllDifferent ? rng.bounded(2, 5)
                          : c.kind == ClueKind::Pairs || c.kind == ClueKind::IfThen ? 4
                                                                                    : 2;
        for (int j = 0; j < count; ++j)
            c.items.push_back(item());
        // Relies on the enum keeping the kinds that need an order together, from Before to Apart.
        if (c.kind >= ClueKind::Before && c.kind <= ClueKind::Apart) c.order = rng.bounded(N);
        // Category 1 gets 0, 5, 10 or 15, since its values differ by multiples of 5; places get 0
        // to 2.
        if (c.kind == ClueKind::Plus || c.kind == ClueKind::Minus || c.kind == ClueKind::Apart)
            c.n = c.order == 1 ? int(rng.bounded(4)) * 5 : int(rng.bounded(3));
        // The words are made from the clue's fields, so this must come after all of them are set.
        c.text = ClueText(p.categories, c);
        // About one clue in eight is taken without asking the hidden assignment. If all had to
        // hold on it, it would solve every puzzle and the verdict None could not occur.
        if (rng.bounded(8) == 0 || Assignment(p, hidden).Holds(c)) p.clues.push_back(c);
    }
    return p;
}

// A file that does not parse only gives a warning here; the puzzle is returned all the same, and
// the caller's own checks have to fail.
Puzzle Fixture(const QString& name) {
    const PuzzleResult r = ParsePuzzle(PuzzleFile(name));
    if (!r.ok()) qWarning("%s: %s", qPrintable(name), qPrintable(r.error));
    return r.puzzle;
}

// Marks every clue as on except the one at index left; -1 leaves none out.
std::vector<bool> AllBut(const Puzzle& p, int left) {
    std::vector<bool> on(p.clues.size(), true);
    if (left >= 0) on[left] = false;
    return on;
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
};

// Clues are indexed from zero here, while reports number them from one: 3 and 4 of unique.tnwp are
// clues 4 and 5 there. Redundant means that each clue alone can go, not all of them together,
// which is how all twelve of kinds.tnwp can be listed.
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
    const Puzzle p = Fixture(file);
    const Proof proof = Prove(p);
    QCOMPARE(proof.verdict, verdict);
    QCOMPARE(QList<int>(proof.conflict.begin(), proof.conflict.end()), conflict);
    QCOMPARE(QList<int>(proof.redundant.begin(), proof.redundant.end()), redundant);
    // Six categories of five items would mean 120 to the fifth power, nearly 25 billion
    // assignments; fiveHouses checks that answer by name.
    if (p.categories.size() > 4) return; // too many assignments; the answer is checked below
    const std::vector<Solution> all = BruteForce(p, AllBut(p, -1));
    // A proof carries two solutions at most, enough to show that there is more than one.
    QCOMPARE(proof.solutions.size(), std::min<size_t>(all.size(), 2));
    for (const Solution& s : proof.solutions)
        QVERIFY(std::find(all.begin(), all.end(), s) != all.end());
    if (proof.solutions.size() == 2) QVERIFY(proof.solutions[0] != proof.solutions[1]);
}

void TstProof::fiveHouses() {
    const Puzzle p = Fixture(QStringLiteral("zebra.tnwp"));
    const Proof proof = Prove(p);
    QCOMPARE(proof.verdict, Verdict::One);
    // House by house: colour, nation, pet, drink, smoke.
    const QStringList answer{
        "Yellow Norwegian Fox Water Kools", "Blue Ukrainian Horse Tea Chesterfield",
        "Red Englishman Snails Milk Old Gold", "Ivory Spaniard Dog Orange juice Lucky Strike",
        "Green Japanese Zebra Coffee Parliament"};
    // A solution is indexed by category, then row. Category 0 holds the houses themselves, so the
    // inner loop starts at 1.
    for (int house = 0; house < 5; ++house) {
        QStringList row;
        for (int k = 1; k < 6; ++k)
            row << p.categories[k].Items[proof.solutions[0][k][house]];
        QCOMPARE(row.join(' '), answer[house]);
    }
}

// Random puzzles up to 4 x 4, every clue kind: the verdict, the solutions,
// the conflict (no solution, yet one without any single clue of it) and the
// redundant clues, all checked by trying every assignment.
void TstProof::againstBruteForce() {
    // The fixed seed gives the same puzzles on every run, so a failure can be repeated.
    QRandomGenerator rng(20240611);
    int verdicts[3] = {0, 0, 0};
    for (int round = 0; round < 400; ++round) {
        const Puzzle p = RandomPuzzle(rng);
        const Proof proof = Prove(p);
        const std::vector<Solution> all = BruteForce(p, AllBut(p, -1));
        // The puzzle's text goes with the checks below as their message, so a failing random
        // puzzle can be read and kept.
        const QByteArray where = PuzzleText(p).toUtf8();
        ++verdicts[int(proof.verdict)];
        // The rules are sound: they finish the grid only when it has one answer.
        const PersonsWay way = SolveByRules(p);
        // This holds in one direction only: a puzzle with one solution may still be beyond the
        // rules, so the reverse is not demanded.
        if (way.solved) QVERIFY2(proof.verdict == Verdict::One, where.constData());
        if (proof.verdict == Verdict::One) QVERIFY2(!way.contradiction, where.constData());
        // Depends on the enum's order None, One, Several, which matches 0, 1 and 2 or more
        // solutions. The tally above uses the same numbers.
        QCOMPARE(int(proof.verdict), std::min<int>(int(all.size()), 2));
        // The count stops at the limit: a puzzle with five solutions must give 3.
        QCOMPARE(CountSolutions(p, AllBut(p, -1), 3), std::min<int>(int(all.size()), 3));
        for (const Solution& s : proof.solutions)
            QVERIFY2(std::find(all.begin(), all.end(), s) != all.end(), where.constData());
        if (proof.verdict == Verdict::None) {
            // Starts from no clues and turns on just those of the conflict. They must rule out
            // every assignment by themselves, and dropping any one must let some back in. Each is
            // turned on again before the next is tried.
            std::vector<bool> on(p.clues.size(), false);
            for (int c : proof.conflict)
                on[c] = true;
            QVERIFY2(BruteForce(p, on).empty(), where.constData());
            for (int c : proof.conflict) {
                on[c] = false;
                QVERIFY2(!BruteForce(p, on).empty(), where.constData());
                on[c] = true;
            }
        }
        if (proof.verdict == Verdict::One)
            for (int c = 0; c < int(p.clues.size()); ++c) {
                // Every clue is compared, so one wrongly listed fails as well as one left out.
                // Leaving a clue out can only add solutions, so exactly one left means that it was
                // not needed.
                const bool redundant =
                    std::count(proof.redundant.begin(), proof.redundant.end(), c);
                QCOMPARE(BruteForce(p, AllBut(p, c)).size() == 1, redundant);
            }
    }
    // The random puzzles reach every verdict.
    QVERIFY2(
        verdicts[0] > 20 && verdicts[1] > 20 && verdicts[2] > 20,
        qPrintable(QStringLiteral("%1 %2 %3").arg(verdicts[0]).arg(verdicts[1]).arg(verdicts[2])));
}

// The difficulty goes with the outcome: a puzzle that the rules do not finish is "not rated".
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
    const Puzzle p = Fixture(file);
    const PersonsWay way = SolveByRules(p);
    QCOMPARE(way.solved, solved);
    QCOMPARE(way.difficulty, difficulty);
    // Even the puzzles left unsolved must yield at least one step.
    QVERIFY(!way.steps.empty());
    for (const Step& step : way.steps) {
        // A step that marks nothing would be no progress, and one may lean on two clues at most. A
        // step without clues is allowed.
        QVERIFY(step.marks > 0);
        QVERIFY(step.clues.size() <= 2);
        // A clue's step names it by number and words.
        for (int c : step.clues)
            QVERIFY2(
                step.text.contains(QStringLiteral("clue %1 (%2)").arg(c + 1).arg(p.clues[c].text)),
                qPrintable(step.text));
    }
}

// The exit status tells the outcomes apart: 0 for one solution, 1 for a file that cannot be read
// as a puzzle, 3 for none and 4 for several. Clue numbers count clues from one; line numbers count
// lines of the file.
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
                              << "line 5: unknown item \"Zebar\"\n";
}

void TstProof::reports() {
    QFETCH(QString, file);
    QFETCH(int, status);
    QFETCH(QString, check);
    const QString text = PuzzleFile(file);
    const Report report = CheckText(text);
    QCOMPARE(report.exitStatus, status);
    // Only the beginning is compared, because the report may go on, as with the difficulty checked
    // below.
    QVERIFY2(report.text.startsWith(check), qPrintable(report.text));
    const Report solve = SolveText(text, true);
    QCOMPARE(solve.exitStatus, status);
    // What follows is written for unique.tnwp, the only row with status 0. Another solvable puzzle
    // added to the data would need its own table and difficulty.
    if (status != 0) return;
    QVERIFY(report.text.endsWith(QLatin1String("\nDifficulty: medium\n")));
    // The table, a blank line, then the numbered steps.
    const QStringList lines = solve.text.split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(0, 5), (QStringList{"Name  Town  Age", "Ann   Ayr   20", "Bob   Bath  30",
                                           "Cy    Cork  40", ""}));
    QVERIFY(lines[5].startsWith(QLatin1String("1. clue 1 (Ann = Ayr): Ann is with Ayr")));
}

// The proof and its reports need no window, so the tests run without a GUI application object.
QTEST_GUILESS_MAIN(TstProof)
#include "tst_proof.moc"
