// Puzzle text: no crash; every error names a line of the text; a parsed
// puzzle printed back reads as the same categories and clues; marks made
// from the bytes are against only the clues that name both their items.
#include "FuzzUtil.h"
#include "model/board/ClueMarks.h"
#include "model/puzzle/Puzzle.h"

#include <algorithm>

#include <QRegularExpression>

// Uses the same bytes twice: as UTF-8 text for parsePuzzle and, once that succeeds, as the marks
// on the puzzle's grid. A failed parse has its error and its empty clue list checked and ends the
// run. A good one goes through puzzleText and back, then on to checkMarksAgainstClues, whose
// entries are checked one by one against the marks, the clue they name and the first-entry index.
// An empty input has to fail the parse, since the marks are picked with a remainder by the size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const PuzzleResult first = parsePuzzle(text);
    if (!first.ok()) {
        static const QRegularExpression form(QStringLiteral("^line ([0-9]+): ."));
        const QRegularExpressionMatch m = form.match(first.error);
        FUZZ_CHECK(m.hasMatch());
        const int line = m.captured(1).toInt();
        // A text with 2 breaks has 3 lines, so 3 is the last number allowed.
        FUZZ_CHECK(line >= 1 && line <= text.count(QLatin1Char('\n')) + 1);
        FUZZ_CHECK(first.puzzle.clues.empty());
        return 0;
    }
    const Puzzle& p = first.puzzle;
    const PuzzleResult again = parsePuzzle(puzzleText(p));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.puzzle.categories.size() == p.categories.size());
    for (size_t c = 0; c < p.categories.size(); ++c) {
        FUZZ_CHECK(again.puzzle.categories[c].name == p.categories[c].name);
        FUZZ_CHECK(again.puzzle.categories[c].items == p.categories[c].items);
    }
    FUZZ_CHECK(again.puzzle.clues.size() == p.clues.size());
    for (size_t i = 0; i < p.clues.size(); ++i)
        FUZZ_CHECK(sameClue(again.puzzle.clues[i], p.clues[i]));

    const PairGrid grid(static_cast<int>(p.categories.size()),
                        static_cast<int>(p.categories[0].items.size()));
    std::vector<Mark> marks(static_cast<size_t>(grid.cellCount()));
    // The bytes repeat when there are more cells than bytes: with 5 bytes, cell 7 takes byte 2.
    for (size_t c = 0; c < marks.size(); ++c)
        marks[c] = Mark(data[c % size] % 3);
    const MarksAgainstClues against = checkMarksAgainstClues(p, grid, marks);
    int lastCell = -1;
    for (size_t k = 0; k < against.list.size(); ++k) {
        const MarkAgainstClue& a = against.list[k];
        // Equal neighbours are allowed, as one cell can go against several clues.
        FUZZ_CHECK(a.cell >= lastCell && a.cell < grid.cellCount());
        lastCell = a.cell;
        FUZZ_CHECK(a.mark == marks[a.cell] && a.mark != Mark::Blank);
        // Entry k belongs to this cell, so the cell's first entry is at k or before it.
        FUZZ_CHECK(against.firstOf[a.cell] >= 0 && against.firstOf[a.cell] <= int(k));
        const Clue& clue = p.clues[a.clue];
        const PairCell cell = grid.cellAt(a.cell);
        auto names = [&](int cat, int item) {
            return std::any_of(clue.items.begin(), clue.items.end(),
                               [&](ItemRef r) { return r.cat == cat && r.item == item; });
        };
        FUZZ_CHECK(names(cell.catA, cell.itemA) && names(cell.catB, cell.itemB));
        FUZZ_CHECK(a.mark == (clue.kind == ClueKind::Same ? Mark::X : Mark::O));
        FUZZ_CHECK(!markAgainstClueText(p, grid, a).isEmpty());
    }
    return 0;
}
