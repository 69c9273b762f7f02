#include "SheetPainter.h"

#include "Graphics.h"

#include "model/PrintLayout.h"

#include <QFontMetrics>
#include <algorithm>

namespace {
QFont FontAt(int points, bool bold, int pixelsPerInch) {
    CanvasFont t;
    t.Size = points;
    QFont f(t.Name);
    f.setPixelSize(std::max(1, t.pixelHeight(pixelsPerInch)));
    f.setBold(bold);
    return f;
}

void DrawLines(QPainter& p, const std::vector<SheetLine>& lines, int page, const QFont& font) {
    p.setFont(font);
    const int ascent = QFontMetrics(font).ascent();
    for (const SheetLine& l : lines)
        if (l.Page == page) p.drawText(l.X, l.Y + ascent, l.Text);
}
} // namespace

SheetFonts SheetFontsAt(int pixelsPerInch) {
    return {FontAt(14, true, pixelsPerInch), FontAt(10, false, pixelsPerInch)};
}

SheetFont Measured(const QFont& font) {
    const QFontMetrics fm(font);
    return {[fm](const QString& text) { return fm.horizontalAdvance(text); }, fm.lineSpacing()};
}

void DrawSheetPage(QPainter& p, const SheetLayout& sheet, int page, const SheetFonts& fonts,
                   const DrawSheetCopy& copy) {
    if (page == 0)
        for (const EdgeRect& dest : sheet.Copies)
            copy(p, dest);
    p.save();
    p.setPen(Qt::black);
    DrawLines(p, sheet.Title, page, fonts.Title);
    DrawLines(p, sheet.Clues, page, fonts.Clue);
    p.restore();
}

PrintedSheet LayOutPrintedSheet(int W, int H, int offsetX, int offsetY, int pixelsPerInch,
                                int layout, QSize copy, const QString& title,
                                const QStringList& clues) {
    PrintedSheet s;
    s.Fonts = SheetFontsAt(pixelsPerInch);
    s.Layout = LayOutSheetPage(W, H, offsetX, offsetY, layout, copy.width(), copy.height(), title,
                               clues, Measured(s.Fonts.Title), Measured(s.Fonts.Clue));
    return s;
}

bool DrawPrintedSheet(QPainter& p, const PrintedSheet& sheet, const DrawSheetCopy& copy,
                      const std::function<bool()>& newPage) {
    for (int n = 0; n < sheet.Layout.Pages; ++n) {
        if (n && !newPage()) return false;
        DrawSheetPage(p, sheet.Layout, n, sheet.Fonts, copy);
    }
    return true;
}

void DrawMarkedCopy(QPainter& p, const VectorGrid& blank, const GridPicture& grid,
                    const CellMarks& marks, const EdgeRect& dest) {
    const QSize size = blank.Size();
    if (size.isEmpty()) return;
    blank.DrawInto(p, dest);
    if (!marks) return;
    p.save();
    p.translate(dest.Left, dest.Top);
    p.scale(double(dest.Right - dest.Left) / size.width(),
            double(dest.Bottom - dest.Top) / size.height());
    p.translate(2, 2); // past the frame, where the grid's pixels start
    DrawMarkShapes(p, grid, marks);
    p.restore();
}

namespace {
// The table's font, column widths and size, in the grid's pixels.
struct TableLayout {
    QFont Font;
    std::vector<int> Widths;
    int Gap = 0; // between the columns, and around the table
    int LineHeight = 0, Ascent = 0;
    int Width = 0, Height = 0;
};

TableLayout LayOutTable(const GridPicture& grid, const std::vector<QStringList>& table) {
    TableLayout t;
    t.Font = grid.Font().toQFont(grid.pixelsPerInch);
    const QFontMetrics fm(t.Font);
    for (const QStringList& row : table)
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
    t.Height = static_cast<int>(table.size()) * t.LineHeight;
    return t;
}

// Puts the table where it reads best: the largest free corner of the
// staircase that holds it, or else a strip below the grid.
void PlaceTable(AnswerKey& key) {
    const TableLayout t = LayOutTable(key.Grid, key.Table);
    const int w = t.Width, h = t.Height, gap = t.Gap;
    const GridPicture& g = key.Grid;
    const int n = g.Geometry.Categories(), m = g.Geometry.Items();
    const int H = static_cast<int>(g.Sizes.Heading), block = static_cast<int>(g.Sizes.Cell) * m;
    key.Width = g.Width();
    key.Height = g.Height();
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
        key.TableAt = QPoint(left + (freeW - w) / 2, top + (freeH - h) / 2);
    }
    if (best >= 0) return;
    key.TableAt = QPoint(gap, g.Height() + gap);
    key.Width = std::max(g.Width(), w + 2 * gap);
    key.Height = g.Height() + h + 2 * gap;
}
} // namespace

AnswerKey MakeAnswerKey(const GridPicture& grid, const Categories& categories,
                        const Solution& solution) {
    AnswerKey key;
    key.Grid = grid;
    key.Marks = SolutionPicture(grid.Geometry, solution);
    QStringList names;
    for (const Category& c : categories)
        names << c.Name;
    key.Table.push_back(names);
    for (size_t i = 0; !categories.empty() && i < categories[0].Items.size(); ++i) {
        QStringList row;
        for (size_t k = 0; k < categories.size(); ++k)
            row << categories[k].Items[static_cast<size_t>(solution[k][i])];
        key.Table.push_back(row);
    }
    PlaceTable(key);
    return key;
}

void DrawAnswerTable(QPainter& p, const AnswerKey& key) {
    if (key.Table.empty()) return;
    const TableLayout t = LayOutTable(key.Grid, key.Table);
    p.save();
    // Clear of the faint lines of the empty corner.
    const int g = t.Gap / 2;
    p.fillRect(key.TableAt.x() - g, key.TableAt.y() - g, t.Width + 2 * g, t.Height + 2 * g,
               toQColor(clWindow));
    p.setFont(t.Font);
    p.setPen(Qt::black);
    int y = key.TableAt.y() + t.Ascent;
    for (const QStringList& row : key.Table) {
        int x = key.TableAt.x();
        for (int k = 0; k < row.size(); ++k) {
            p.drawText(x, y, row[k]);
            x += t.Widths[k] + t.Gap;
        }
        y += t.LineHeight;
    }
    p.restore();
}

QImage AnswerKeyImage(const AnswerKey& key) {
    const QImage grid = GridImage(key.Grid, key.Marks);
    if (grid.isNull()) return grid;
    QImage image(key.Width, key.Height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(toQColor(clWindow));
    QPainter p(&image);
    p.drawImage(0, 0, grid);
    DrawAnswerTable(p, key);
    p.end();
    return image;
}

void DrawAnswerKey(QPainter& p, const AnswerKey& key) {
    const GridPicture& grid = key.Grid;
    p.save();
    if (key.Width > grid.Width() || key.Height > grid.Height())
        p.fillRect(0, 0, key.Width, key.Height, toQColor(clWindow));
    p.setClipRect(0, 0, grid.Width(), grid.Height(), Qt::IntersectClip);
    Canvas canvas(grid.pixelsPerInch);
    canvas.setPainter(&p);
    PaintGrid(canvas, grid, key.Marks);
    canvas.setPainter(nullptr);
    p.restore();
    DrawAnswerTable(p, key);
}

void DrawAnswerKeyCopy(QPainter& p, const AnswerKey& key, const EdgeRect& dest) {
    const GridPicture& grid = key.Grid;
    const int bmpW = key.Width + 2, bmpH = key.Height + 2;
    p.save();
    p.translate(dest.Left, dest.Top);
    p.scale(double(dest.Right - dest.Left) / bmpW, double(dest.Bottom - dest.Top) / bmpH);
    Canvas canvas(grid.pixelsPerInch);
    canvas.setPainter(&p);
    canvas.Pen.Width = 2;
    // The frame is the grid's alone; a table below it sits outside.
    DrawPrintFrame(canvas, grid.Width() + 2, grid.Height() + 2);
    canvas.setPainter(nullptr);
    p.translate(2, 2);
    DrawAnswerKey(p, key);
    p.restore();
}

void DrawAnswerKeyPage(QPainter& p, const AnswerKey& key, int layout, int W, int H, int offsetX,
                       int offsetY) {
    const int bmpW = key.Width + 2, bmpH = key.Height + 2;
    for (const PrintBox& b : PrintBoxes(layout, W, H))
        DrawAnswerKeyCopy(
            p, key, PrintRect(b.Left, b.Top, b.Side, b.Side, bmpW, bmpH, W, H, offsetX, offsetY));
}
