#include "ClueMarks.h"

#include "model/grid/MarkWords.h"

#include <algorithm>

namespace {

bool fits(const Puzzle& puzzle, const PairGrid& grid) {
    if (static_cast<int>(puzzle.categories.size()) != grid.categories()) return false;
    return std::all_of(puzzle.categories.begin(), puzzle.categories.end(), [&](const Category& c) {
        return static_cast<int>(c.items.size()) == grid.items();
    });
}

// Whether "all different" can hold at all, on its own. Each item sits in
// one row (an item of the first category), and a category's items fill the
// rows in any order; so it holds when its items, each named once, are no
// more than the rows: the first category's keep their own rows, and the
// others take the rows left over.
bool canHold(const std::vector<ItemRef>& items, int rows) {
    if (static_cast<int>(items.size()) > rows) return false;
    for (size_t x = 0; x < items.size(); ++x)
        for (size_t y = x + 1; y < items.size(); ++y)
            if (sameItem(items[x], items[y])) return false;
    return true;
}

} // namespace

std::vector<StatedCell> statedCells(const Puzzle& puzzle, const PairGrid& grid) {
    std::vector<StatedCell> stated;
    if (!fits(puzzle, grid)) return stated;
    auto say = [&](int clue, ItemRef a, ItemRef b, Mark mark) {
        // Two items of one category have no cell: such a clue is the proof's
        // to refuse, not a mark's.
        if (a.cat == b.cat) return;
        stated.push_back({grid.indexOf(a, b), clue, mark});
    };
    for (size_t c = 0; c < puzzle.clues.size(); ++c) {
        const Clue& clue = puzzle.clues[c];
        const int n = static_cast<int>(c);
        const std::vector<ItemRef>& r = clue.items;
        switch (clue.kind) {
        case ClueKind::Same:
            say(n, r[0], r[1], Mark::O);
            break;
        case ClueKind::Differ:
            say(n, r[0], r[1], Mark::X);
            break;
        case ClueKind::AllDifferent:
            // Too many items of one category, or one named twice, and it
            // cannot hold at all: that is the verdict's to say, not a mark's.
            if (!canHold(r, grid.items())) break;
            for (size_t x = 0; x < r.size(); ++x)
                for (size_t y = x + 1; y < r.size(); ++y)
                    say(n, r[x], r[y], Mark::X);
            break;
        default:
            break;
        }
    }
    std::stable_sort(stated.begin(), stated.end(),
                     [](const StatedCell& a, const StatedCell& b) { return a.cell < b.cell; });
    return stated;
}

int MarksAgainstClues::clueAt(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(firstOf.size()) || firstOf[cell] < 0) return -1;
    return list[firstOf[cell]].clue;
}

MarksAgainstClues checkMarksAgainstClues(const Puzzle& puzzle, const PairGrid& grid,
                                         const std::vector<Mark>& marks) {
    if (static_cast<int>(marks.size()) != grid.cellCount()) return checkMarks({}, marks);
    return checkMarks(statedCells(puzzle, grid), marks);
}

MarksAgainstClues checkMarks(const std::vector<StatedCell>& stated,
                             const std::vector<Mark>& marks) {
    MarksAgainstClues result;
    result.firstOf.assign(marks.size(), -1);
    for (const StatedCell& s : stated) {
        if (s.cell >= static_cast<int>(marks.size())) continue;
        const Mark m = marks[s.cell];
        if (m == Mark::Blank || m == s.said) continue;
        if (result.firstOf[s.cell] < 0)
            result.firstOf[s.cell] = static_cast<int>(result.list.size());
        result.list.push_back({s.cell, s.clue, m});
    }
    return result;
}

QString markAgainstClueText(const Puzzle& puzzle, const PairGrid& grid,
                            const MarkAgainstClue& against) {
    const PairCell c = grid.cellAt(against.cell);
    const Clue& clue = puzzle.clues[against.clue];
    return QStringLiteral("The %1 on %2 and %3 goes against clue %4: %5")
        .arg(markName(against.mark), itemName(puzzle.categories, {c.catA, c.itemA}),
             itemName(puzzle.categories, {c.catB, c.itemB}))
        .arg(clueNumber(size_t(against.clue)))
        .arg(clue.text.isEmpty() ? clueText(puzzle.categories, clue) : clue.text);
}
