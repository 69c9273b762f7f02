/*
 * Lays out and paints the two sheets that go with a puzzle. For the puzzle sheet, fonts are chosen
 * at the device's density, the layout is computed from their measures, and the pages are then
 * drawn with those same fonts. Its grid copies are a traced blank stretched into place with the
 * marks drawn over it, and a grid too small to read on paper is first sized anew. For the answer
 * key, makeAnswerKey() fixes the marks, the table and the table's place once, and the bitmap,
 * vector and page drawing all work from that result.
 */
#include "SheetPainter.h"

#include "Graphics.h"

#include "model/layout/PrintLayout.h"
#include "model/puzzle/Puzzle.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

namespace {
QFont fontAt(int points, bool bold, int pixelsPerInch) {
    CanvasFont t;
    t.size = points;
    QFont f(t.name);
    // QFont takes only pixel sizes above zero, hence the floor of 1 at very low densities.
    f.setPixelSize(std::max(1, t.pixelHeight(pixelsPerInch)));
    f.setBold(bold);
    return f;
}

void drawLines(QPainter& p, const std::vector<SheetLine>& lines, int page, const QFont& font) {
    p.setFont(font);
    // The layout's y is used as the top of a line, while drawText() wants the baseline, so the
    // ascent is added.
    const int ascent = QFontMetrics(font).ascent();
    for (const SheetLine& l : lines)
        if (l.page == page) p.drawText(l.x, l.y + ascent, l.text);
}
} // namespace

SheetFonts sheetFontsAt(int pixelsPerInch) {
    return {fontAt(14, true, pixelsPerInch), fontAt(10, false, pixelsPerInch)};
}

SheetFont measured(const QFont& font) {
    const QFontMetrics fm(font);
    // The metrics are captured by value because the returned function outlives this local.
    return {[fm](const QString& text) { return fm.horizontalAdvance(text); }, fm.lineSpacing()};
}

void drawSheetPage(QPainter& p, const SheetLayout& sheet, int page, const SheetFonts& fonts,
                   const DrawSheetCopy& copy) {
    // The copies are drawn before the save, with the painter as the caller left it; only the texts
    // get the black pen and the sheet's fonts.
    if (page == 0)
        for (const EdgeRect& dest : sheet.copies)
            copy(p, dest);
    p.save();
    p.setPen(Qt::black);
    drawLines(p, sheet.title, page, fonts.title);
    drawLines(p, sheet.clues, page, fonts.clue);
    p.restore();
}

PrintedSheet layOutPrintedSheet(int W, int H, int offsetX, int offsetY, int pixelsPerInch,
                                int layout, QSize copy, const QString& title,
                                const QStringList& clues) {
    PrintedSheet s;
    s.fonts = sheetFontsAt(pixelsPerInch);
    // Numbered as the list numbers them: blank lines and comments are none.
    QStringList numbered;
    for (const QString& line : clues)
        if (isClueLine(line)) numbered << line.trimmed();
    // Measured with the very fonts kept in the result, so that the positions hold when
    // drawSheetPage() draws the lines.
    s.layout = layOutSheetPage(W, H, offsetX, offsetY, layout, copy.width(), copy.height(), title,
                               numbered, measured(s.fonts.title), measured(s.fonts.clue));
    return s;
}

bool drawPrintedSheet(QPainter& p, const PrintedSheet& sheet, const DrawSheetCopy& copy,
                      const std::function<bool()>& newPage) {
    for (int n = 0; n < sheet.layout.pages; ++n) {
        // Asked for before each page but the first: three pages make two calls. After a refusal
        // the pages already drawn stay drawn.
        if (n && !newPage()) return false;
        drawSheetPage(p, sheet.layout, n, sheet.fonts, copy);
    }
    return true;
}

void drawMarkedCopy(QPainter& p, const VectorGrid& blank, const GridPicture& grid,
                    const CellMarks& marks, const EdgeRect& dest) {
    const QSize size = blank.size();
    // An empty trace has nothing to draw, and its size is a divisor below.
    if (size.isEmpty()) return;
    blank.drawInto(p, dest);
    if (!marks) return;
    p.save();
    p.translate(dest.left, dest.top);
    // The size includes the frame: a 402 pixel copy in a 1206 unit wide `dest` is scaled by 3, and
    // the shift by 2 that follows then moves the marks 6 units.
    p.scale(double(dest.right - dest.left) / size.width(),
            double(dest.bottom - dest.top) / size.height());
    p.translate(2, 2); // past the frame, where the grid's pixels start
    drawMarkShapes(p, grid, marks);
    p.restore();
}

bool tooBigForCopy(const GridPicture& grid, int side, int dpi) {
    // Without a density or a cell size nothing can be judged; answering false also makes
    // paperGrid() return early, before it divides by `dpi`.
    if (dpi <= 0 || grid.sizes.cell <= 0) return false;
    // Labels the grid itself would cut, or too small on paper.
    if (grid.sizes.cell < legibleCell(grid.pixelsPerInch)) return true;
    // The cell's height on paper: a cell of 20 in a grid 398 wide, on a copy of 2000 units at 500
    // dpi, is 20 * 2000 / 400 / 500 = 0.2 inch, or 120 pixels at the paper's density.
    const double inches = double(grid.sizes.cell) * side / (grid.width() + 2) / dpi;
    return inches * PaperPixelsPerInch < legibleCell(PaperPixelsPerInch, PaperLabelPoints);
}

GridPicture paperGrid(const GridPicture& grid, int side, int dpi) {
    if (!tooBigForCopy(grid, side, dpi)) return grid;
    int L = 0;
    for (const Category& c : grid.cats)
        for (const QString& item : c.items)
            L = std::max(L, static_cast<int>(item.size()));
    const long long cells = grid.geometry.last();
    // The copy's width less its frame, at the paper's density.
    const int width = static_cast<int>(double(side) * PaperPixelsPerInch / dpi) - 2;
    // Categories and geometry stay as they are; only the density, the fit and the sizes are
    // replaced, so the same marks still apply.
    GridPicture paper = grid;
    paper.pixelsPerInch = PaperPixelsPerInch;
    // Every letter of the items in one line: the tallest line of them.
    QString letters;
    for (const Category& c : grid.cats)
        for (const QString& item : c.items)
            for (const QChar ch : item)
                if (!ch.isSpace() && !letters.contains(ch)) letters += ch;
    // Items without a single visible letter leave nothing to measure, so the default sample stands
    // in.
    paper.fit = {1, letters.isEmpty() ? TextFit().sample : letters, false};
    paper.sizes = sizeCells(gridFontMeasure(PaperPixelsPerInch), L, cells, width,
                            MaxCellPixels * PaperPixelsPerInch / 96);
    // Not even a one pixel cell fits the width, so the grid is kept as it was.
    if (paper.sizes.cell < 1) return grid;
    return paper;
}

void PaperCopies::draw(QPainter& p, const GridPicture& grid, const CellMarks& marks,
                       const EdgeRect& dest, int dpi) {
    // The trace and the marks must both use this grid: its cells may differ in size from those of
    // `grid`, and marks placed by the latter would miss them.
    const GridPicture paper = paperGrid(grid, dest.right - dest.left, dpi);
    drawMarkedCopy(p, tracer_.copy(paper), paper, marks, dest);
}

namespace {
// The table's font, column widths and size, in the grid's pixels.
struct TableLayout {
    QFont font;
    std::vector<int> widths;
    int gap = 0; // between the columns, and around the table
    int lineHeight = 0, ascent = 0;
    int width = 0, height = 0;
};

TableLayout layOutTable(const GridPicture& grid, const std::vector<QStringList>& table) {
    TableLayout t;
    t.font = grid.font().toQFont(grid.pixelsPerInch);
    const QFontMetrics fm(t.font);
    for (const QStringList& row : table)
        for (int k = 0; k < row.size(); ++k) {
            // k rises from 0 in each row, so one new column at a time is enough, even when rows
            // differ in length.
            if (static_cast<int>(t.widths.size()) <= k) t.widths.push_back(0);
            t.widths[k] = std::max(t.widths[k], fm.horizontalAdvance(row[k]));
        }
    t.gap = std::max(4, fm.height() / 2);
    t.lineHeight = fm.height();
    t.ascent = fm.ascent();
    for (int w : t.widths)
        t.width += w + t.gap;
    // The last column has no gap after it: widths 50 and 60 with a gap of 8 give 58 + 68 - 8 =
    // 118.
    t.width -= t.gap;
    t.height = static_cast<int>(table.size()) * t.lineHeight;
    return t;
}

// Puts the table where it reads best: the largest free corner of the
// staircase that holds it, or else a strip below the grid.
void placeTable(AnswerKey& key) {
    const TableLayout t = layOutTable(key.grid, key.table);
    const int w = t.width, h = t.height, gap = t.gap;
    const GridPicture& g = key.grid;
    const int n = g.geometry.categories(), m = g.geometry.items();
    const int H = static_cast<int>(g.sizes.heading), block = static_cast<int>(g.sizes.cell) * m;
    key.width = g.width();
    key.height = g.height();
    // Column block c and row block n-1-c start a rectangle of free blocks
    // reaching the far edges; the closing line runs along its top and left.
    int best = -1;
    // With n = 4, H = 100 and block = 80, c = 1 starts at (183, 263) and c = 2 at (263, 183).
    // Below three categories there is no free corner and the loop does not run.
    for (int c = 1; c <= n - 2; ++c) {
        const int left = H + c * block + 3, top = H + (n - 1 - c) * block + 3;
        const int freeW = g.width() - left, freeH = g.height() - top;
        if (freeW < w + 2 * gap || freeH < h + 2 * gap) continue;
        // The tighter of the two spare lengths ranks a corner; on a tie the earlier one stays.
        const int room = std::min(freeW - w, freeH - h);
        if (room <= best) continue;
        best = room;
        key.tableAt = QPoint(left + (freeW - w) / 2, top + (freeH - h) / 2);
    }
    if (best >= 0) return;
    key.tableAt = QPoint(gap, g.height() + gap);
    // A table wider than the grid widens the key as well.
    key.width = std::max(g.width(), w + 2 * gap);
    key.height = g.height() + h + 2 * gap;
}
} // namespace

AnswerKey makeAnswerKey(const GridPicture& grid, const Categories& categories,
                        const Solution& solution) {
    AnswerKey key;
    key.grid = grid;
    key.marks = solutionPicture(grid.geometry, solution);
    QStringList names;
    for (const Category& c : categories)
        names << c.name;
    key.table.push_back(names);
    for (size_t i = 0; !categories.empty() && i < categories[0].items.size(); ++i) {
        QStringList row;
        // solution[k][i] is the index in category k of the item that goes with item i of the first
        // category, so `solution` needs a row for each category and an entry for each of those
        // items.
        for (size_t k = 0; k < categories.size(); ++k)
            row << categories[k].items[static_cast<size_t>(solution[k][i])];
        key.table.push_back(row);
    }
    // Comes last, as it measures the finished table in the grid's font.
    placeTable(key);
    return key;
}

void drawAnswerTable(QPainter& p, const AnswerKey& key) {
    if (key.table.empty()) return;
    // Laid out anew from the same grid and table as in placeTable(), so the sizes agree with
    // `tableAt`.
    const TableLayout t = layOutTable(key.grid, key.table);
    p.save();
    // Clear of the faint lines of the empty corner.
    const int g = t.gap / 2;
    p.fillRect(key.tableAt.x() - g, key.tableAt.y() - g, t.width + 2 * g, t.height + 2 * g,
               QGuiApplication::palette().color(QPalette::Base));
    p.setFont(t.font);
    p.setPen(Qt::black);
    int y = key.tableAt.y() + t.ascent;
    for (const QStringList& row : key.table) {
        int x = key.tableAt.x();
        for (int k = 0; k < row.size(); ++k) {
            p.drawText(x, y, row[k]);
            x += t.widths[k] + t.gap;
        }
        y += t.lineHeight;
    }
    p.restore();
}

QImage answerKeyImage(const AnswerKey& key) {
    const QImage grid = gridImage(key.grid, key.marks);
    // A null image, here or below, is handed back as it is, and the caller has to check for it.
    if (grid.isNull()) return grid;
    QImage image(key.width, key.height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(QGuiApplication::palette().color(QPalette::Base));
    QPainter p(&image);
    p.drawImage(0, 0, grid);
    drawAnswerTable(p, key);
    // The painter must let go of the image before it is returned.
    p.end();
    return image;
}

void drawAnswerKey(QPainter& p, const AnswerKey& key) {
    const GridPicture& grid = key.grid;
    p.save();
    if (key.width > grid.width() || key.height > grid.height())
        p.fillRect(0, 0, key.width, key.height, QGuiApplication::palette().color(QPalette::Base));
    // Keeps the grid's drawing within its own area and any clip the caller set. The restore lifts
    // it before the table is drawn, which may stand below the grid.
    p.setClipRect(0, 0, grid.width(), grid.height(), Qt::IntersectClip);
    Canvas canvas(grid.pixelsPerInch);
    canvas.setPainter(&p);
    paintGrid(canvas, grid, key.marks);
    canvas.setPainter(nullptr);
    p.restore();
    drawAnswerTable(p, key);
}

void drawAnswerKeyCopy(QPainter& p, const AnswerKey& key, const EdgeRect& dest) {
    const GridPicture& grid = key.grid;
    const int bmpW = key.width + 2, bmpH = key.height + 2;
    p.save();
    p.translate(dest.left, dest.top);
    p.scale(double(dest.right - dest.left) / bmpW, double(dest.bottom - dest.top) / bmpH);
    Canvas canvas(grid.pixelsPerInch);
    canvas.setPainter(&p);
    canvas.setPen({2, canvas.pen().color});
    // The frame is the grid's alone; a table below it sits outside.
    drawPrintFrame(canvas, grid.width() + 2, grid.height() + 2);
    canvas.setPainter(nullptr);
    p.translate(2, 2);
    drawAnswerKey(p, key);
    p.restore();
}

void drawAnswerKeyPage(QPainter& p, const AnswerKey& key, int layout, int W, int H, int offsetX,
                       int offsetY) {
    // The frame and any strip for the table count in the size, just as in drawAnswerKeyCopy(),
    // which scales by the same two numbers.
    const int bmpW = key.width + 2, bmpH = key.height + 2;
    for (const PrintBox& b : printBoxes(layout, W, H))
        drawAnswerKeyCopy(
            p, key, printRect(b.left, b.top, b.side, b.side, bmpW, bmpH, W, H, offsetX, offsetY));
}
