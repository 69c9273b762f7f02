#pragma once
// Shared by the tests of the proof, the way, the reports and the marks
// against clues: every assignment tried, each read by the tests' one
// oracle (SearchOracle.h), random puzzles of every clue kind, and the
// fixtures read. It shares nothing with the code it checks but the
// puzzle's types.

#include "PuzzleData.h"
#include "SearchOracle.h"
#include "model/grid/MarkWords.h"
#include "model/proof/Proof.h"
#include "model/puzzle/Puzzle.h"

#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <vector>

// Every assignment that keeps the clues marked `on`.
inline std::vector<Solution> bruteForce(const Puzzle& p, const std::vector<bool>& on) {
    const int N = int(p.categories.size()), M = int(p.categories[0].items.size());
    Solution perm(N, std::vector<int>(M));
    for (auto& k : perm)
        for (int i = 0; i < M; ++i)
            k[i] = i;
    std::vector<Solution> found;
    SearchOracle oracle(p, on);
    for (;;) {
        if (oracle.keepsAll(perm)) found.push_back(perm);
        int k = 1;
        while (k < N && !std::next_permutation(perm[k].begin(), perm[k].end()))
            ++k;
        if (k == N) return found;
    }
}

// Up to 4 categories of up to 4 items, one of them numbers, and up to 11
// clues of any kind.
inline Puzzle randomPuzzle(QRandomGenerator& rng) {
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
        if (rng.bounded(8) == 0 || SearchOracle(p).keeps(hidden, c)) p.clues.push_back(c);
    }
    return p;
}

// Every clue on but `left` (none when it is -1).
inline std::vector<bool> allBut(const Puzzle& p, int left) {
    std::vector<bool> on(p.clues.size(), true);
    if (left >= 0) on[left] = false;
    return on;
}

// A puzzle of the fixture folder; a warning when it does not read.
inline Puzzle fixture(const QString& name) {
    const PuzzleResult r = parsePuzzle(puzzleFile(name));
    if (!r.ok()) qWarning("%s: %s", qPrintable(name), qPrintable(r.error));
    return r.puzzle;
}

// The solution's mark on a cell of the puzzle's grid, read from the rows.
inline Mark inSolution(const Solution& s, const PairCell& c) {
    for (size_t row = 0; row < s[0].size(); ++row)
        if (s[c.catA][row] == c.itemA) return s[c.catB][row] == c.itemB ? Mark::O : Mark::X;
    return Mark::Blank;
}

// Cells as "item/item", in the order given.
inline QString cellNames(const Categories& cats, const std::vector<PairCell>& cells) {
    QStringList names;
    for (const PairCell& c : cells)
        names << itemName(cats, {c.catA, c.itemA}) + QLatin1Char('/') +
                     itemName(cats, {c.catB, c.itemB});
    return names.join(QLatin1Char(' '));
}
