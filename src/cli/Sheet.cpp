#include "Sheet.h"

#include "PuzzleFile.h"
#include "model/CaseFile.h"
#include "model/CaseGrid.h"
#include "model/MarksFile.h"
#include "model/Proof.h"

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
    g.PixelsPerInch = ExportPixelsPerInch;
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

// The table's font, column widths and size, in the grid's pixels.
struct TableLayout {
    QFont Font;
    std::vector<int> Widths;
    int Gap = 0; // between the columns, and around the table
    int LineHeight = 0, Ascent = 0;
    int Width = 0, Height = 0;
};

TableLayout LayOut(const Sheet& s) {
    TableLayout t;
    t.Font = s.Grid.Font().ToQFont(s.Grid.PixelsPerInch);
    const QFontMetrics fm(t.Font);
    for (const QStringList& row : s.Table)
        for (int k = 0; k < row.size(); ++k) {
            if (static_cast<int>(t.Widths.size()) <= k) t.Widths.push_back(0);
            t.Widths[k] = std::max(t.Widths[k], fm.horizontalAdvance(row[k]));
        }
    t.Gap = std::max(4, fm.height() / 2);
    t.LineHeight = fm.height();
    t.Ascent = fm.ascent();
    for (int w : t.Widths)
        t.Width += w + t.Gap;
    t.Width -= t.Gap;
    t.Height = static_cast<int>(s.Table.size()) * t.LineHeight;
    return t;
}

// Puts the table where it reads best: the largest free corner of the
// staircase that holds it, or else a strip below the grid.
void PlaceTable(Sheet& s) {
    const TableLayout t = LayOut(s);
    const int w = t.Width, h = t.Height, gap = t.Gap;
    const GridPicture& g = s.Grid;
    const int n = g.Geometry.Categories(), m = g.Geometry.Items();
    const int H = static_cast<int>(g.Sizes.Heading), block = static_cast<int>(g.Sizes.Cell) * m;
    // Column block c and row block n-1-c start a rectangle of free blocks
    // reaching the far edges; the closing line runs along its top and left.
    int best = -1;
    for (int c = 1; c <= n - 2; ++c) {
        const int left = H + c * block + 3, top = H + (n - 1 - c) * block + 3;
        const int freeW = g.Width() - left, freeH = g.Height() - top;
        if (freeW < w + 2 * gap || freeH < h + 2 * gap) continue;
        const int room = std::min(freeW - w, freeH - h);
        if (room <= best) continue;
        best = room;
        s.TableAt = QPoint(left + (freeW - w) / 2, top + (freeH - h) / 2);
    }
    if (best >= 0) return;
    s.TableAt = QPoint(gap, g.Height() + gap);
    s.Width = std::max(g.Width(), w + 2 * gap);
    s.Height = g.Height() + h + 2 * gap;
}

SheetBuild Answer(const QString& file) {
    const PuzzleRead read = ReadPuzzle(file);
    if (!read.Ok) return Failed(read.Message);
    const Puzzle& puzzle = read.Contents;
    const Proof proof = Prove(puzzle);
    if (proof.verdict == Verdict::None) return Failed(QStringLiteral("no solution to draw"), 3);
    if (proof.verdict == Verdict::Several)
        return Failed(QStringLiteral("more than one solution; no single answer to draw"), 4);
    QStringList lines;
    for (const Category& c : puzzle.categories)
        lines << c.Name + QLatin1Char(':') + QStringList(c.Items.begin(), c.Items.end()).join(';');
    const int n = static_cast<int>(puzzle.categories.size());
    SheetBuild b = FromLines(lines, n, static_cast<int>(puzzle.categories[0].Items.size()));
    if (b.Status) return b;
    const Solution solution = proof.solutions[0];
    b.Built.Marks = SolutionPicture(b.Built.Grid.Geometry, solution);
    QStringList names;
    for (const Category& c : puzzle.categories)
        names << c.Name;
    b.Built.Table.push_back(names);
    for (size_t i = 0; i < puzzle.categories[0].Items.size(); ++i) {
        QStringList row;
        for (int k = 0; k < n; ++k)
            row << puzzle.categories[k].Items[solution[k][i]];
        b.Built.Table.push_back(row);
    }
    PlaceTable(b.Built);
    return b;
}
} // namespace

SheetBuild BuildSheet(const CommandLine& line, const QString& file, const QString& marksFolder) {
    if (line.Draw == CommandLine::Answer) return Answer(file);
    const CaseRead read = ReadCase(file);
    if (!read.Ok) return Failed(read.Message);
    SheetBuild b = FromLines(SplitCaseLines(read.Clean.Text), read.Clean.N, read.Clean.M);
    if (b.Status || line.Draw != CommandLine::Marks) return b;
    // A damaged file would draw as a blank grid, which is not what was asked.
    const MarksLoad kept = MarksStore(marksFolder).load(b.Built.Grid.Cats);
    if (!kept.message.isEmpty()) return Failed(kept.message);
    const GridGeometry geometry = b.Built.Grid.Geometry;
    b.Built.Marks = [geometry, board = kept.board](int col, int row) {
        const GridGeometry::Pair at = geometry.At(col, row);
        return Tone(
            board.view({at.Column.Category, at.Column.Item, at.Row.Category, at.Row.Item}, false));
    };
    return b;
}

void DrawTable(QPainter& p, const Sheet& sheet) {
    if (sheet.Table.empty()) return;
    const TableLayout t = LayOut(sheet);
    p.save();
    // Clear of the faint lines of the empty corner.
    const int g = t.Gap / 2;
    p.fillRect(sheet.TableAt.x() - g, sheet.TableAt.y() - g, t.Width + 2 * g, t.Height + 2 * g,
               ToQColor(clWindow));
    p.setFont(t.Font);
    p.setPen(Qt::black);
    int y = sheet.TableAt.y() + t.Ascent;
    for (const QStringList& row : sheet.Table) {
        int x = sheet.TableAt.x();
        for (int k = 0; k < row.size(); ++k) {
            p.drawText(x, y, row[k]);
            x += t.Widths[k] + t.Gap;
        }
        y += t.LineHeight;
    }
    p.restore();
}
QImage SheetImage(const Sheet& sheet) {
    const QImage grid = GridImage(sheet.Grid, sheet.Marks);
    if (sheet.Table.empty() || grid.isNull()) return grid;
    QImage image(sheet.Width, sheet.Height, QImage::Format_RGB32);
    image.fill(ToQColor(clWindow));
    QPainter p(&image);
    p.drawImage(0, 0, grid);
    DrawTable(p, sheet);
    p.end();
    return image;
}
