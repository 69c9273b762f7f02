// The grid's rules on their own: a caller's notes and the contradictions
// it meets, and a supposition's world resumed on a grown base.

#include "People.h"
#include "model/grid/Deduction.h"
#include "model/grid/MarkWords.h"

#include <QRandomGenerator>
#include <QTest>

class TestDeduction : public QObject {
    Q_OBJECT
private slots:
    void notesAndClashes();
    void resumedWorldSettlesAsAFreshOne();
};

// A caller's own rule with its words, and contradictions reported as found.
void TestDeduction::notesAndClashes() {
    const Categories cats = people();
    const PairGrid grid(3, 3);
    Deduction d(grid);
    const int bobBetty = grid.indexOf(find(cats, "Bob"), find(cats, "Betty"));
    const int bobJane = grid.indexOf(find(cats, "Bob"), find(cats, "Jane"));
    QCOMPARE(d.putNote(bobBetty, Mark::O, "Clue 1 says so."), Deduction::Put::Added);
    QCOMPARE(d.put(bobBetty, Mark::O), Deduction::Put::Known);
    QCOMPARE(d.put(bobBetty, Mark::X), Deduction::Put::Clash);
    QCOMPARE(describeReason(d, cats, bobBetty), QString("Clue 1 says so."));
    QCOMPARE(d.derivation(bobBetty).rule, Rule::Note);
    QVERIFY(propagate(d, AutoLevel::InBlocks).clashes.empty());
    QCOMPARE(d.derivation(bobJane).rule, Rule::CrossedOut);
    QCOMPARE(d.derivation(bobJane).from[0], bobBetty);
    // Jane's column: Carl and Dan out too, so Bob would have to be with her.
    const Categories& c = cats;
    d.put(grid.indexOf(find(c, "Carl"), find(c, "Jane")), Mark::X);
    d.put(grid.indexOf(find(c, "Dan"), find(c, "Jane")), Mark::X);
    const Progress p = propagate(d, AutoLevel::InBlocks, Until::FirstClash);
    QCOMPARE(p.clashes.size(), size_t(1));
    QCOMPARE(p.clashes[0].wanted, Mark::O);
    QCOMPARE(p.clashes[0].why.rule, Rule::OnlyInColumn);
}

// A supposition's world from before, joined by the marks the base gained
// since and worked on from there, settles where the supposition put on the
// grown base does, or contradicts where that does.
void TestDeduction::resumedWorldSettlesAsAFreshOne() {
    QRandomGenerator rng(11);
    const auto settled = [](Deduction& d) {
        return propagate(d, AutoLevel::AcrossBlocks).clashes.empty();
    };
    const auto putSome = [&](Deduction& d, int count) {
        for (int k = 0; k < count; ++k)
            d.put(rng.bounded(d.grid().cellCount()), rng.bounded(3) == 0 ? Mark::O : Mark::X);
    };
    int agreed = 0;
    for (int round = 0; round < 600; ++round) {
        const PairGrid grid(rng.bounded(3, 6), rng.bounded(2, 6));
        Deduction base(grid);
        putSome(base, rng.bounded(0, 4));
        if (!settled(base)) continue;
        const size_t at = base.order().size();
        const int cell = rng.bounded(grid.cellCount());
        if (base.mark(cell) != Mark::Blank) continue;
        Deduction world = base;
        world.put(cell, Mark::O);
        if (!settled(world)) continue;
        std::vector<std::pair<int, Mark>> known;
        for (size_t i = at; i < world.order().size(); ++i)
            known.emplace_back(world.order()[i], world.mark(world.order()[i]));
        putSome(base, rng.bounded(1, 8));
        // Only an open cell is supposed.
        if (!settled(base) || base.mark(cell) != Mark::Blank) continue;
        Deduction fresh = base;
        fresh.put(cell, Mark::O);
        const bool freshSettles = settled(fresh);
        Deduction resumed = base.withoutReasons();
        const bool resumedSettles = resumed.resume(at, known) && settled(resumed);
        QCOMPARE(resumedSettles, freshSettles);
        if (!freshSettles) continue;
        ++agreed;
        for (int c = 0; c < grid.cellCount(); ++c)
            QCOMPARE(resumed.mark(c), fresh.mark(c));
        QCOMPARE(resumed.order().size(), fresh.order().size());
    }
    QVERIFY(agreed > 100); // the random worlds were not all contradictory
}

QTEST_GUILESS_MAIN(TestDeduction)
#include "tst_deduction.moc"
