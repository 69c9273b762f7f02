#include "Sheet.h"

#include "PuzzleFile.h"
#include "model/CaseFile.h"
#include "model/CaseGrid.h"
#include "model/MarksFile.h"
#include "model/Proof.h"
#include "model/PuzzleFile.h"

#include <algorithm>

namespace {
// Exports are drawn at the density the window has on a 96-dpi screen.
constexpr int ExportPixelsPerInch = 96;

SheetBuild Failed(const QString& why, int status = 1) {
    SheetBuild b;
    b.Status = status;
    b.Message = why;
    return b;
}

// The grid as the window would build it from these case lines on a 96-dpi
// screen, or the reason there is none.
SheetBuild FromLines(const QStringList& lines, int n, int m) {
    if (n == 0) return Failed(QStringLiteral("no categories: the case holds no line of text"));
    const CaseGrid built =
        BuildCaseGrid(lines, n, m, ScaleDesign(DesignedGridSide, ExportPixelsPerInch),
                      GridFontMeasure(ExportPixelsPerInch));
    if (built.Status != CaseGrid::Ok) return Failed(built.Message);
    SheetBuild b;
    GridPicture& g = b.Built.Grid;
    g.Cats = built.Cats;
    g.Geometry = GridGeometry(n, m);
    g.Sizes = built.Sizes;
    g.pixelsPerInch = ExportPixelsPerInch;
    b.Built.Width = g.Width();
    b.Built.Height = g.Height();
    return b;
}

CellMark Tone(const CellView& v) {
    CellMark mark{v.mark, CellMark::User};
    if (v.conflict)
        mark.Tone = CellMark::Conflict;
    else if (v.automatic)
        mark.Tone = CellMark::Automatic;
    return mark;
}

// The puzzle's grid as the window builds it from the file's case text, its
// items as typed.
SheetBuild PuzzleGrid(const PuzzleRead& read) {
    const CleanCase clean = CleanCaseText(SplitPuzzleText(read.Text).CaseText);
    SheetBuild b = FromLines(SplitCaseLines(clean.Text), clean.N, clean.M);
    if (b.Status) return b;
    // The clues name the grid's categories in its order; a grid of other
    // counts would pair the wrong items.
    const Categories& cats = read.Contents.categories;
    const GridGeometry& g = b.Built.Grid.Geometry;
    if (g.Categories() != static_cast<int>(cats.size()) || cats.empty() ||
        g.Items() != static_cast<int>(cats[0].Items.size()))
        return Failed(QStringLiteral("the category lines do not make the puzzle's grid"));
    return b;
}

SheetBuild Answer(const QString& file) {
    const PuzzleRead read = ReadPuzzle(file);
    if (!read.Ok) return Failed(read.Message);
    const Proof proof = Prove(read.Contents);
    if (proof.verdict == Verdict::None) return Failed(QStringLiteral("no solution to draw"), 3);
    if (proof.verdict == Verdict::Several)
        return Failed(QStringLiteral("more than one solution; no single answer to draw"), 4);
    SheetBuild b = PuzzleGrid(read);
    if (b.Status) return b;
    Sheet& s = b.Built;
    s.Key = MakeAnswerKey(s.Grid, read.Contents.categories, proof.solutions[0]);
    s.Marks = s.Key->Marks;
    s.Width = s.Key->Width;
    s.Height = s.Key->Height;
    return b;
}

// The puzzle's grid with its title and clues.
SheetBuild PuzzleSheet(const QString& file, Puzzle* contents) {
    const PuzzleRead read = ReadPuzzle(file);
    if (!read.Ok) return Failed(read.Message);
    *contents = read.Contents;
    SheetBuild b = PuzzleGrid(read);
    if (b.Status) return b;
    b.Built.Puzzle = true;
    b.Built.Title = PuzzleTitle(read.Text);
    if (b.Built.Title.isEmpty()) b.Built.Title = CaseTitle(file);
    for (const Clue& c : read.Contents.clues)
        b.Built.Clues << c.text;
    return b;
}
} // namespace

bool IsPuzzlePath(const QString& file) {
    return file.endsWith(QLatin1String(".tnwp"), Qt::CaseInsensitive);
}

SheetBuild BuildSheet(const CommandLine& line, const QString& file, const QString& marksFolder) {
    if (line.Draw == CommandLine::Answer) return Answer(file);
    SheetBuild b;
    Puzzle puzzle;
    if (IsPuzzlePath(file)) {
        b = PuzzleSheet(file, &puzzle);
    } else {
        const CaseRead read = ReadCase(file);
        if (!read.Ok) return Failed(read.Message);
        b = FromLines(SplitCaseLines(read.Clean.Text), read.Clean.N, read.Clean.M);
    }
    if (b.Status || line.Draw != CommandLine::Marks) return b;
    // A damaged file would draw as a blank grid, which is not what was asked.
    const MarksLoad kept = MarksStore(marksFolder).load(b.Built.Grid.Cats);
    if (!kept.message.isEmpty()) return Failed(kept.message);
    const GridGeometry geometry = b.Built.Grid.Geometry;
    // A puzzle's marks are red against its clues, as in the window.
    MarkBoard board = kept.board;
    board.setClues(puzzle);
    b.Built.Marks = [geometry, board](int col, int row) {
        const GridGeometry::Pair at = geometry.At(col, row);
        return Tone(
            board.view({at.Column.Category, at.Column.Item, at.Row.Category, at.Row.Item}, false));
    };
    return b;
}

QImage SheetImage(const Sheet& sheet) {
    return sheet.Key ? AnswerKeyImage(*sheet.Key) : GridImage(sheet.Grid, sheet.Marks);
}
