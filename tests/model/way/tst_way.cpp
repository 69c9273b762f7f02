// The person's way: its steps and their words, the kept ways, where a
// supposition leads, trials, techniques and ratings.

#include "PuzzleOracle.h"
#include "model/report/Hints.h"
#include "model/report/PuzzleReport.h"
#include "model/way/PersonsWay.h"
#include "model/way/WayRules.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

Q_DECLARE_METATYPE(Rating)

namespace {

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

} // namespace

class TstWay : public QObject {
    Q_OBJECT
private slots:
    void personsWay_data();
    void personsWay();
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
    void trialInWords();
    void lastLeftWords_data();
    void lastLeftWords();
    void orReasons_data();
    void orReasons();
    void orderDifferenceSparesTrial();
    void ratings_data();
    void ratings();
};

void TstWay::personsWay_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QString>("difficulty");
    QTest::newRow("every kind") << "kinds.tnwp" << true << "medium";
    QTest::newRow("facts and grid") << "unique.tnwp" << true << "medium";
    QTest::newRow("several") << "several.tnwp" << false << "not rated";
    QTest::newRow("none") << "none.tnwp" << false << "not rated";
}

void TstWay::personsWay() {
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

void TstWay::wayFinishes_data() {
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
    QTest::newRow("order, moderate") << "order-moderate.tnwp"
                                     << "medium";
}

// The fixtures finish, every mark put once and as the solution has it, and
// what the report prints is the same way.
void TstWay::wayFinishes() {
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

void TstWay::wayWords_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("five houses") << "zebra";
    QTest::newRow("6 x 8") << "grid-6x8";
    QTest::newRow("8 x 10") << "grid-8x10";
}

// The solution and every step of the way in words, as kept in ways/: a way
// made faster finds the same steps, in the same order, saying the same.
void TstWay::wayWords() {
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
void TstWay::wayAgainstBruteForce() {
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

void TstWay::reachOnTheWay_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("every"); // of the trials, which to start from
    QTest::newRow("five houses") << "zebra.tnwp" << 1;
    QTest::newRow("6 x 8") << "grid-6x8.tnwp" << 5;
    QTest::newRow("8 x 10") << "grid-8x10.tnwp" << 97;
}

// Where a supposition leads, worked out on bits, against the rules followed
// mark by mark: from the marks where the way tries a trial, every blank
// cell supposed reaches the same marks or the same contradiction.
void TstWay::reachOnTheWay() {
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
void TstWay::reachOnRandomPuzzles() {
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
void TstWay::reachPastTheBits() {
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
void TstWay::unsaidWay() {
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

// A trial says its supposition, where it leads and the contradiction, then
// puts the one mark that denies the supposition.
void TstWay::trialInWords() {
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

void TstWay::lastLeftWords_data() {
    QTest::addColumn<QString>("category");
    QTest::newRow("singular") << "Town";
    QTest::newRow("plural") << "Towns";
}

// A line's last open cell is said the same for a category named in the
// singular or the plural: never "no other Towns is left".
void TstWay::lastLeftWords() {
    QFETCH(QString, category);
    const PuzzleResult r = parsePuzzle("Name: Ann; Bob; Cy\n" + category +
                                       ": Ayr; Bath; Cork\nClues:\nAnn != Ayr\nAnn != Bath\n");
    QVERIFY2(r.ok(), qPrintable(r.error));
    const PersonsWay way = solveByRules(r.puzzle);
    QStringList texts;
    for (const Step& step : way.steps)
        texts << step.text;
    const QString all = texts.join('\n');
    QVERIFY2(all.contains("nothing else in " + category + " is left for Ann, so Ann is with Cork"),
             qPrintable(all));
}

void TstWay::orReasons_data() {
    QTest::addColumn<QString>("clues");
    QTest::addColumn<QString>("step");
    QTest::newRow("without one, the other")
        << "Ann != Ayr\nAnn = Ayr or 20\n"
        << "clue 2 (Ann = Ayr or 20): Ann is not with Ayr, so Ann is with 20";
    QTest::newRow("neither of the two")
        << "Ayr != Dog\n20 != Dog\nAnn = Ayr or 20\n"
        << "clue 3 (Ann = Ayr or 20): neither Ayr nor 20 is with Dog, so Ann is not with Dog";
    // Ayr is out of Bath by being Ayr: 20's mark alone is the reason.
    QTest::newRow("in one of the two's category")
        << "20 != Bath\nAnn = Ayr or 20\n"
        << "clue 2 (Ann = Ayr or 20): 20 is not with Bath, so Ann is not with Bath";
}

// What an or clue concludes comes with the marks it rests on.
void TstWay::orReasons() {
    QFETCH(QString, clues);
    QFETCH(QString, step);
    const PuzzleResult r = parsePuzzle("Name: Ann; Bob; Cy\nTown: Ayr; Bath; Cork\n"
                                       "Age: 20; 30; 40\nPet: Cat; Dog; Eel\nClues:\n" +
                                       clues);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const PersonsWay way = solveByRules(r.puzzle);
    QVERIFY(!way.steps.empty());
    QStringList texts;
    for (const Step& s : way.steps)
        texts << s.text;
    QVERIFY2(texts.contains(step), qPrintable(texts.join('\n')));
}

// A puzzle of three categories of four, as a publisher calls moderate: with
// its order clues' items told apart it needs no trial.
void TstWay::orderDifferenceSparesTrial() {
    const Puzzle p = fixture("order-moderate.tnwp");
    QCOMPARE(bruteForce(p, allBut(p, -1)).size(), size_t(1));
    const PersonsWay way = solveByRules(p);
    QVERIFY(way.solved);
    QCOMPARE(way.uses[int(Technique::Trial)], 0);
    int told = 0; // facts of an order clue
    for (const Step& step : way.steps)
        told += step.technique == Technique::Facts && WayRules::isOrder(p.clues[step.clues[0]]);
    QCOMPARE(told, 3);
}

void TstWay::ratings_data() {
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
void TstWay::ratings() {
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

QTEST_GUILESS_MAIN(TstWay)
#include "tst_way.moc"
