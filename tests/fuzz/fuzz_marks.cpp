// Marks from fuzz bytes: a case size, a level and a run of user actions and
// hints. The view depends on the marks alone, not the order they came in; it
// matches the plain closure whenever that meets no contradiction; undoing
// every step leaves the board blank, hints' words and all; a saved board
// reads back the same, words too; and no bytes at all upset the file reader.
#include "../support/MarkHistory.h"
#include "../support/MarksOracle.h"
#include "FuzzUtil.h"
#include "model/board/MarksFile.h"

#include <algorithm>

namespace {
Categories makeCase(int n, int m) {
    Categories cats(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
        cats[c].name = QStringLiteral("C%1").arg(c);
        for (int i = 0; i < m; ++i)
            cats[c].items.push_back(QStringLiteral(" %1").arg(i));
    }
    return cats;
}

bool sameView(const MarkBoard& l, const MarkBoard& r) {
    const PairGrid& g = l.grid();
    for (int cell = 0; cell < g.cellCount(); ++cell) {
        const CellView a = l.view(g.cellAt(cell)), b = r.view(g.cellAt(cell));
        if (a.mark != b.mark || a.conflict != b.conflict) return false;
    }
    return true;
}

void checkClosure(const MarkBoard& board) {
    const PairGrid& g = board.grid();
    NaiveMarks plain(g.categories(), g.items());
    for (int cell = 0; cell < g.cellCount(); ++cell) {
        const PairCell c = g.cellAt(cell);
        plain.set(c.catA, c.itemA, c.catB, c.itemB, board.userMarks()[cell]);
    }
    if (!plain.close(board.level())) return;
    for (int cell = 0; cell < g.cellCount(); ++cell) {
        const PairCell c = g.cellAt(cell);
        FUZZ_CHECK(board.deduction().mark(cell) == plain.at(c.catA, c.itemA, c.catB, c.itemB));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    parseMarks(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (size < 3) return 0;
    const int n = 2 + data[0] % 4, m = 1 + data[1] % 5;
    MarkBoard board(makeCase(n, m));
    board.setLevel(AutoLevel(data[2] % 3));
    MarkHistory history;
    const int cells = board.grid().cellCount();
    std::vector<int> touched;
    for (size_t k = 3; k + 1 < size && k < 3 + 2 * 64; k += 2) {
        if (data[k] == 0xff) {
            history.clearMarks(board);
            continue;
        }
        if (data[k] == 0xfe) { // a hint's mark, with its words
            const int cell = data[k + 1] % cells;
            history.hint(board, {{board.grid().cellAt(cell), Mark(1 + data[k + 1] % 2)}},
                         QStringLiteral("Hint %1.").arg(k));
            touched.push_back(cell);
            continue;
        }
        const int cell = (data[k] | (data[k + 1] & 0x3f) << 8) % cells;
        history.setMark(board, board.grid().cellAt(cell), Mark((data[k + 1] >> 6) % 3));
        touched.push_back(cell);
    }
    checkClosure(board);

    // The same marks put in another order, the order taken from the bytes.
    MarkBoard again(makeCase(n, m));
    again.setLevel(board.level());
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    std::rotate(touched.begin(), touched.begin() + (touched.empty() ? 0 : data[2] % touched.size()),
                touched.end());
    std::reverse(touched.begin(), touched.end());
    for (int cell : touched) {
        const PairCell c = board.grid().cellAt(cell);
        again.setUserMark(c, board.userMark(c));
    }
    again.setUserMarks(again.userMarks(), board.notes());
    FUZZ_CHECK(again == board);
    FUZZ_CHECK(sameView(again, board));
    FUZZ_CHECK(again.conflicts() == board.conflicts());

    const MarksParse back = parseMarks(serialiseMarks(board));
    FUZZ_CHECK(back.ok);
    FUZZ_CHECK(back.board == board);

    while (history.undo(board)) {
    }
    FUZZ_CHECK(board.isEmpty());
    FUZZ_CHECK(std::all_of(board.notes().begin(), board.notes().end(),
                           [](const QString& note) { return note.isEmpty(); }));
    MarkBoard blank(makeCase(n, m));
    blank.setLevel(board.level());
    FUZZ_CHECK(sameView(board, blank));
    return 0;
}
