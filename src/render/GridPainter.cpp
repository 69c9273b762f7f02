#include "GridPainter.h"

#include "model/Proof.h"

#include <algorithm>
#include <map>

namespace {
void DrawSide(TCanvas& canvas, const GridGeometry& g, int col, int row, const TRect& r, char side,
              int width) {
    if (width == 0) return;
    canvas.Pen.Width = width;
    canvas.Pen.Color = width == 1 ? clSilver : clBlack;
    const long long last = g.Last();
    QPoint from, to;
    switch (side) {
    case 'L':
        from = {r.Left, r.Top}, to = {r.Left, r.Bottom};
        break;
    case 'R': { // the last column's right side stands two pixels in
        const int x = col == last ? r.Right - 2 : r.Right;
        from = {x, r.Top}, to = {x, r.Bottom};
        break;
    }
    case 'T':
        from = {r.Left, r.Top}, to = {r.Right, r.Top};
        break;
    default: // the last row's bottom side only one pixel up, and to Right
        if (row == last)
            from = {r.Left, r.Bottom - 1}, to = {r.Right, r.Bottom - 1};
        else
            from = {r.Left, r.Bottom}, to = {r.Right - 1, r.Bottom};
        break;
    }
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

TFont GridFont(int points) {
    TFont f;
    f.Name = QStringLiteral("Arial");
    f.Style = fsBold;
    f.Size = points;
    return f;
}
} // namespace

void DrawGridCell(TCanvas& canvas, const GridGeometry& g, const TFont* labelFont, int col, int row,
                  const TRect& rect, const QString& text) {
    if (g.Items() == 0) return; // before any division by M
    canvas.FillRect({rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1});
    const CellKind kind = g.Kind(col, row);
    if (kind == CellKind::Heading) {
        // Text on end, reading downward: the unturned top-left corner sits
        // half a text height left of the column's right side.
        canvas.Font.Escapement = 2700;
        const int h = canvas.TextHeight(text);
        canvas.TextOut(rect.Right - h / 2, rect.Top + 2, text);
    } else if (kind == CellKind::RowLabel) {
        if (labelFont) canvas.Font.Assign(*labelFont);
        canvas.TextOut(rect.Left + 2, rect.Top + 2, text);
    }
    // Headings draw bottom, left, right; everything else left, right, top,
    // bottom.
    const CellSides s = g.Sides(col, row);
    if (kind == CellKind::Heading) {
        DrawSide(canvas, g, col, row, rect, 'B', s.Bottom);
        DrawSide(canvas, g, col, row, rect, 'L', s.Left);
        DrawSide(canvas, g, col, row, rect, 'R', s.Right);
        return;
    }
    DrawSide(canvas, g, col, row, rect, 'L', s.Left);
    DrawSide(canvas, g, col, row, rect, 'R', s.Right);
    DrawSide(canvas, g, col, row, rect, 'T', s.Top);
    DrawSide(canvas, g, col, row, rect, 'B', s.Bottom);
}

int GridPicture::Width() const {
    return static_cast<int>(Sizes.Heading + Geometry.Last() * Sizes.Cell);
}

int GridPicture::Height() const {
    return Width();
}

TFont GridPicture::Font() const {
    return GridFont(Sizes.Points);
}

void DrawCellMark(TCanvas& canvas, const TRect& rect, const CellMark& mark) {
    if (mark.Shown == Mark::Blank) return;
    const TColor colour = mark.Tone == CellMark::User        ? clBlack
                          : mark.Tone == CellMark::Automatic ? clGray
                                                             : clRed;
    canvas.DrawQueued(); // fills queued before must stay below the mark
    QPainter* p = canvas.Painter();
    if (!p) return;
    // The cell's inside, less its side lines: an odd span has one centre
    // pixel.
    const int side = std::min(rect.Right - rect.Left, rect.Bottom - rect.Top);
    const int inset = std::max(2, side / 5);
    const int width = std::max(1, side / 12);
    int span = side - 1 - 2 * inset;
    if (span % 2) --span;
    if (span < 2) return;
    const int cx = rect.Left + (rect.Right - rect.Left - 1) / 2,
              cy = rect.Top + (rect.Bottom - rect.Top - 1) / 2;
    const int h = span / 2;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    if (mark.Shown == Mark::X) {
        p->drawLine(cx - h, cy - h, cx + h, cy + h);
        p->drawLine(cx + h, cy - h, cx - h, cy + h);
    } else {
        // Wide enough a hole that the centre stays clear at every width.
        const int r = std::max(h, width + 1);
        p->drawEllipse(QPoint(cx, cy), r, r);
    }
    p->restore();
}

void DrawCellCursor(TCanvas& canvas, const TRect& rect) {
    canvas.DrawQueued();
    QPainter* p = canvas.Painter();
    if (!p) return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(ToQColor(clBlue), 1, Qt::DotLine));
    p->drawRect(rect.Left + 3, rect.Top + 3, rect.Right - rect.Left - 7,
                rect.Bottom - rect.Top - 7);
    p->restore();
}

void PaintGrid(TCanvas& canvas, const GridPicture& grid, const CellMarks& marks) {
    const GridGeometry& g = grid.Geometry;
    const int H = static_cast<int>(grid.Sizes.Heading), V = static_cast<int>(grid.Sizes.Cell);
    const int count = static_cast<int>(g.Last()) + 1;
    const auto start = [&](int i) { return i == 0 ? 0 : H + (i - 1) * V; };
    const auto size = [&](int i) { return i == 0 ? H : V; };
    const TFont label = grid.Font();
    canvas.Font = label;
    canvas.Brush.Color = clWindow;
    canvas.FillRect({0, 0, grid.Width(), grid.Height()});
    canvas.Brush.Color = clBtnFace;
    const auto draw = [&](int col, int row) {
        const TRect r{start(col), start(row), start(col) + size(col), start(row) + size(row)};
        DrawGridCell(canvas, g, &label, col, row, r, HeadingText(grid.Cats, g, col, row));
        if (marks && col > 0 && row > 0 && g.Kind(col, row) == CellKind::Staircase)
            DrawCellMark(canvas, r, marks(col, row));
    };
    for (int c = 0; c < count; ++c)
        draw(c, 0);
    for (int r = 1; r < count; ++r)
        draw(0, r);
    for (int r = 1; r < count; ++r)
        for (int c = 1; c < count; ++c)
            draw(c, r);
}

QImage GridImage(const GridPicture& grid, const CellMarks& marks) {
    QImage image(grid.Width(), grid.Height(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    TCanvas canvas(grid.PixelsPerInch);
    canvas.SetDevice(&image);
    PaintGrid(canvas, grid, marks);
    canvas.Flush();
    return image;
}

void DrawPrintFrame(TCanvas& canvas, int w, int h) {
    canvas.Pen.Color = clGray;
    canvas.MoveTo(1, h);
    canvas.LineTo(1, 0);
    canvas.MoveTo(0, 1);
    canvas.LineTo(w, 1);
}

MeasureX GridFontMeasure(int pixelsPerInch) {
    return [pixelsPerInch](int points) {
        // The same font measures the same all run long; an export of many
        // cases asks again for each.
        static std::map<std::pair<int, int>, TextMeasure> known;
        const auto [at, added] = known.try_emplace({pixelsPerInch, points});
        if (added) {
            TCanvas canvas(pixelsPerInch);
            canvas.Font = GridFont(points);
            const QString X = QStringLiteral("X");
            at->second = TextMeasure{canvas.TextWidth(X), canvas.TextHeight(X)};
        }
        return at->second;
    };
}

CellMarks SolutionPicture(const GridGeometry& geometry, const Solution& solution) {
    const PairGrid pairs(geometry.Categories(), geometry.Items());
    return [geometry, pairs, marks = SolutionMarks(pairs, solution)](int col, int row) {
        const GridGeometry::Pair at = geometry.At(col, row);
        return CellMark{marks[pairs.indexOf({at.Column.Category, at.Column.Item},
                                            {at.Row.Category, at.Row.Item})],
                        CellMark::User};
    };
}
