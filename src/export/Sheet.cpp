#include "Sheet.h"

#include "model/board/MarksFile.h"
#include "model/case/CaseFile.h"
#include "model/layout/CaseGrid.h"
#include "model/proof/Proof.h"
#include "model/puzzle/PuzzleFile.h"

#include <algorithm>

namespace {
// Exports are drawn at the density the window has on a 96-dpi screen.
constexpr int ExportPixelsPerInch = 96;

SheetBuild failed(const QString& why, int status = 1) {
    SheetBuild b;
    b.status = status;
    b.message = why;
    return b;
}

// The grid as the window would build it from these case lines on a 96-dpi
// screen, or the reason there is none.
SheetBuild fromLines(const QStringList& lines, int n, int m) {
    if (n == 0) return failed(QStringLiteral("no categories: the case holds no line of text"));
    const CaseGrid built =
        buildCaseGrid(lines, n, m, scaleDesign(DesignedGridSide, ExportPixelsPerInch),
                      gridFontMeasure(ExportPixelsPerInch));
    if (built.status != CaseGrid::Ok) return failed(built.message);
    SheetBuild b;
    GridPicture& g = b.built.grid;
    g.cats = built.cats;
    g.geometry = GridGeometry(n, m);
    g.sizes = built.sizes;
    g.pixelsPerInch = ExportPixelsPerInch;
    b.built.width = g.width();
    b.built.height = g.height();
    return b;
}

// The puzzle's grid as the window builds it from the file's case text, its
// items as typed.
SheetBuild puzzleGrid(const PuzzleRead& read) {
    const CleanCase clean = cleanCaseText(splitPuzzleText(read.text).caseText);
    SheetBuild b = fromLines(splitCaseLines(clean.text), clean.n, clean.m);
    if (b.status) return b;
    // The clues name the grid's categories in its order; a grid of other
    // counts would pair the wrong items.
    const Categories& cats = read.contents.categories;
    const GridGeometry& g = b.built.grid.geometry;
    if (g.categories() != static_cast<int>(cats.size()) || cats.empty() ||
        g.items() != static_cast<int>(cats[0].items.size()))
        return failed(QStringLiteral("the category lines do not make the puzzle's grid"));
    return b;
}

SheetBuild answerSheet(const QString& file) {
    const PuzzleRead read = readPuzzle(file);
    if (!read.ok) return failed(read.message);
    const Proof proof = prove(read.contents);
    if (proof.verdict == Verdict::None) return failed(QStringLiteral("no solution to draw"), 3);
    if (proof.verdict == Verdict::Several)
        return failed(QStringLiteral("more than one solution; no single answer to draw"), 4);
    SheetBuild b = puzzleGrid(read);
    if (b.status) return b;
    Sheet& s = b.built;
    s.key = makeAnswerKey(s.grid, read.contents.categories, proof.solutions[0]);
    s.marks = s.key->marks;
    s.width = s.key->width;
    s.height = s.key->height;
    return b;
}

// The puzzle's grid with its title and clues; `clueLines` as the window
// lists them, which its marks are kept by.
SheetBuild puzzleSheet(const QString& file, Puzzle* contents, QStringList* clueLines) {
    const PuzzleRead read = readPuzzle(file);
    if (!read.ok) return failed(read.message);
    *contents = read.contents;
    *clueLines = splitPuzzleText(read.text).clueLines;
    SheetBuild b = puzzleGrid(read);
    if (b.status) return b;
    b.built.puzzle = true;
    b.built.title = puzzleTitle(read.text);
    if (b.built.title.isEmpty()) b.built.title = caseTitle(file);
    for (const Clue& c : read.contents.clues)
        b.built.clues << c.text;
    return b;
}
} // namespace

SheetBuild buildSheet(const CommandLine& line, const QString& file, const QString& marksFolder) {
    if (line.draw == CommandLine::Answer) return answerSheet(file);
    SheetBuild b;
    Puzzle puzzle;
    QStringList clueLines;
    if (isPuzzlePath(file)) {
        b = puzzleSheet(file, &puzzle, &clueLines);
    } else {
        const CaseRead read = readCase(file);
        if (!read.ok) return failed(read.message);
        b = fromLines(splitCaseLines(read.clean.text), read.clean.n, read.clean.m);
    }
    if (b.status || line.draw != CommandLine::Marks) return b;
    // A damaged file would draw as a blank grid, which is not what was asked.
    const MarksLoad kept = MarksStore(marksFolder).load(b.built.grid.cats, clueLines);
    if (!kept.message.isEmpty()) return failed(kept.message);
    const GridGeometry geometry = b.built.grid.geometry;
    // A puzzle's marks are red against its clues, as in the window.
    MarkBoard board = kept.board;
    board.setClues(puzzle);
    b.built.marks = [geometry, board](int col, int row) {
        const GridGeometry::Pair at = geometry.at(col, row);
        const CellView v =
            board.view({at.column.category, at.column.item, at.row.category, at.row.item}, false);
        return CellMark{v.mark, v.tone()};
    };
    return b;
}

QImage sheetImage(const Sheet& sheet) {
    return sheet.key ? answerKeyImage(*sheet.key) : gridImage(sheet.grid, sheet.marks);
}
