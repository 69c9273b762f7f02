#include "GridPainter.h"

#include "model/proof/Proof.h"

#include <QFontMetrics>
#include <algorithm>
#include <map>
#include <tuple>

namespace {
void drawSide(Canvas& canvas, const GridGeometry& g, int col, int row, const EdgeRect& r, char side,
              int width) {
    if (width == 0) return;
    canvas.setPen({width, width == 1 ? Qt::lightGray : Qt::black});
    const long long last = g.last();
    QPoint from, to;
    switch (side) {
    case 'L':
        from = {r.left, r.top}, to = {r.left, r.bottom};
        break;
    case 'R': { // the last column's right side stands two pixels in
        const int x = col == last ? r.right - 2 : r.right;
        from = {x, r.top}, to = {x, r.bottom};
        break;
    }
    case 'T':
        from = {r.left, r.top}, to = {r.right, r.top};
        break;
    default: // the last row's bottom side only one pixel up, and to Right
        if (row == last)
            from = {r.left, r.bottom - 1}, to = {r.right, r.bottom - 1};
        else
            from = {r.left, r.bottom}, to = {r.right - 1, r.bottom};
        break;
    }
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
}

// A line `width` pixels wide along `at` covers at - width / 2 up to
// at - width / 2 + width - 1, as Canvas::lineTo draws it.
int lineStart(int at, int width) {
    return at - width / 2;
}
int lineEnd(int at, int width) {
    return at - width / 2 + width - 1;
}

// The pixels across a heading's column, or a label's row, that no line
// covers or touches.
struct Span {
    int first = 0, last = -1;
    int size() const { return last - first + 1; }
};

Span headingSpan(const GridGeometry& g, int col, const EdgeRect& r) {
    const CellSides s = g.sides(col, 0);
    const bool last = col == g.last();
    Span span{lineEnd(r.left, s.left) + 2, lineStart(last ? r.right - 2 : r.right, s.right) - 2};
    // The neighbours' sides on the same edges: the block lines are wider.
    if (col > 0) span.first = std::max(span.first, lineEnd(r.left, g.sides(col - 1, 0).right) + 2);
    if (!last) span.last = std::min(span.last, lineStart(r.right, g.sides(col + 1, 0).left) - 2);
    return span;
}

Span labelSpan(const GridGeometry& g, int row, const EdgeRect& r) {
    const CellSides s = g.sides(0, row);
    // The row above drew its bottom side first, and this cell's fill has
    // since covered what of it lay below Top.
    return {lineEnd(r.top, s.top) + 2,
            lineStart(row == g.last() ? r.bottom - 1 : r.bottom, s.bottom) - 2};
}

// The rows a line of text takes, from an ascender's top to a descender's
// foot.
int inkRows(const QFontMetrics& fm, const QString& sample = TextFit().sample) {
    return fm.tightBoundingRect(sample).height();
}

// The largest size, not above the font's own, at which a line of it fits
// `room` pixels across: as sizing shrinks the font for small cells, drawing
// shrinks it further where the lines would strike it, though never below
// the fit's smallest size.
int fittedPoints(const CanvasFont& font, int ppi, int room, const TextFit& fit) {
    static std::map<std::tuple<QString, bool, bool, bool, bool, int, int, int, int, QString>, int>
        known;
    if (known.size() > 4096) known.clear(); // samples come and go as cases do
    const auto [at, added] =
        known.try_emplace({font.name, font.bold, font.italic, font.underline, font.strikeOut,
                           font.size, ppi, room, fit.smallest, fit.sample});
    if (added) {
        CanvasFont f = font;
        while (f.size > fit.smallest && inkRows(QFontMetrics(f.toQFont(ppi)), fit.sample) > room)
            --f.size;
        at->second = f.size;
    }
    return at->second;
}

// Where a text goes across its span: where it always went (`at`, its ink
// then from `first` to `last`), moved only as far as it takes to clear the
// lines, or into the middle when it cannot clear them.
int cleared(int at, int first, int last, const Span& span) {
    const int lowest = span.first - first, highest = span.last - last;
    if (lowest > highest) return at + (lowest + highest) / 2;
    return at + std::clamp(0, lowest, highest);
}

// What placing a text needs of its font: the font's ascent and height, and
// the text's ink from the baseline, measured once for each text and size.
struct TextInk {
    int ascent = 0, height = 0;
    QRect ink;
};

const TextInk& inkOf(const CanvasFont& font, int ppi, const QString& text) {
    static std::map<std::tuple<QString, QString, bool, bool, bool, bool, int, int>, TextInk> known;
    if (known.size() > 4096) known.clear(); // texts come and go as cases do
    const auto [at, added] = known.try_emplace(
        {text, font.name, font.bold, font.italic, font.underline, font.strikeOut, font.size, ppi});
    if (added) {
        const QFontMetrics fm(font.toQFont(ppi));
        at->second = {fm.ascent(), fm.height(), fm.tightBoundingRect(text)};
    }
    return at->second;
}

// The canvas font at the size that fits `room`, for one text; it gets its
// own size back after.
class FittedFont {
public:
    FittedFont(Canvas& canvas, int room, const TextFit& fit)
        : canvas_(canvas), size_(canvas.font().size), smallest_(fit.smallest) {
        setSize(fittedPoints(canvas.font(), canvas.pixelsPerInch(), room, fit));
    }
    ~FittedFont() { setSize(size_); }
    FittedFont(const FittedFont&) = delete;
    FittedFont& operator=(const FittedFont&) = delete;
    const TextInk& ink(const QString& text) const {
        return inkOf(canvas_.font(), canvas_.pixelsPerInch(), text);
    }
    // Smaller still for a text longer than `length` pixels from its start,
    // as the cell's far line would strike it: that text alone.
    void fitLength(const QString& text, int length) {
        while (canvas_.font().size > smallest_ && ink(text).ink.right() >= length)
            setSize(canvas_.font().size - 1);
    }

private:
    void setSize(int points) {
        CanvasFont f = canvas_.font();
        f.size = points;
        canvas_.setFont(f);
    }
    Canvas& canvas_;
    int size_, smallest_;
};

// A heading turned to read downward, clear of the lines across `span`.
void drawHeading(Canvas& canvas, const EdgeRect& rect, const Span& span, const QString& text,
                 const TextFit& fit) {
    CanvasFont turned = canvas.font(); // the corner's empty text too: the turned font stays
    turned.rotation = 90;
    canvas.setFont(turned);
    if (text.isEmpty()) return;
    FittedFont fitted(canvas, rect.right - rect.left - 6, fit);
    // Down from Top + 2 to clear of the heading row's bottom side.
    fitted.fitLength(text, lineStart(rect.bottom, 2) - 1 - (rect.top + 2));
    const TextInk& t = fitted.ink(text);
    // The unturned top-left corner half a text height left of the column's
    // right side. A quarter turn clockwise puts the unturned row r on column
    // X - 1 - r: the descenders come first, the tops face right.
    int x = rect.right - t.height / 2;
    if (!t.ink.isEmpty()) {
        const int from = x - 1 - t.ascent - t.ink.bottom(), to = x - 1 - t.ascent - t.ink.top();
        x = cleared(x, from, to, span);
    }
    canvas.drawText(x, rect.top + 2, text);
}

// A row label, clear of the lines across `span`.
void drawLabel(Canvas& canvas, const EdgeRect& rect, const Span& span, const QString& text,
               const TextFit& fit) {
    if (text.isEmpty()) return;
    FittedFont fitted(canvas, rect.bottom - rect.top - 6, fit);
    // Across from Left + 2 to clear of the first block's heavy left side.
    fitted.fitLength(text, lineStart(rect.right, 3) - 1 - (rect.left + 2));
    const TextInk& t = fitted.ink(text);
    int y = rect.top + 2;
    if (!t.ink.isEmpty())
        y = cleared(y, y + t.ascent + t.ink.top(), y + t.ascent + t.ink.bottom(), span);
    canvas.drawText(rect.left + 2, y, text);
}

CanvasFont gridFont(int points) {
    CanvasFont f;
    f.name = QStringLiteral("Arial");
    f.bold = true;
    f.size = points;
    return f;
}
} // namespace

void drawGridCell(Canvas& canvas, const GridGeometry& g, const CanvasFont* labelFont, int col,
                  int row, const EdgeRect& rect, const QString& text, const TextFit& fit) {
    if (g.items() == 0) return; // before any division by M
    canvas.fillRect({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1});
    const CellKind kind = g.kind(col, row);
    // Headings and labels keep their places but where a line would strike
    // them, and all in one size: the largest that fits the narrowest span,
    // the last column's, whose right side stands two pixels in (six pixels
    // less than the cell).
    if (kind == CellKind::Heading) {
        drawHeading(canvas, rect, headingSpan(g, col, rect), text, fit);
    } else if (kind == CellKind::RowLabel) {
        if (labelFont) canvas.setFont(*labelFont);
        drawLabel(canvas, rect, labelSpan(g, row, rect), text, fit);
    }
    // Headings draw bottom, left, right; everything else left, right, top,
    // bottom.
    const CellSides s = g.sides(col, row);
    if (kind == CellKind::Heading) {
        drawSide(canvas, g, col, row, rect, 'B', s.bottom);
        drawSide(canvas, g, col, row, rect, 'L', s.left);
        drawSide(canvas, g, col, row, rect, 'R', s.right);
        return;
    }
    drawSide(canvas, g, col, row, rect, 'L', s.left);
    drawSide(canvas, g, col, row, rect, 'R', s.right);
    drawSide(canvas, g, col, row, rect, 'T', s.top);
    drawSide(canvas, g, col, row, rect, 'B', s.bottom);
}

int GridPicture::width() const {
    return static_cast<int>(sizes.heading + geometry.last() * sizes.cell);
}

int GridPicture::height() const {
    return width();
}

CanvasFont GridPicture::font() const {
    return gridFont(sizes.points);
}

void drawMarkShape(QPainter& p, const EdgeRect& rect, const CellMark& mark) {
    if (mark.shown == Mark::Blank) return;
    const CanvasColor colour = mark.tone == CellMark::User        ? Qt::black
                               : mark.tone == CellMark::Automatic ? Qt::darkGray
                                                                  : Qt::red;
    // The cell's inside, less its side lines: an odd span has one centre
    // pixel.
    const int side = std::min(rect.right - rect.left, rect.bottom - rect.top);
    const int inset = std::max(2, side / 5);
    const int width = std::max(1, side / 12);
    int span = side - 1 - 2 * inset;
    if (span % 2) --span;
    if (span < 2) return;
    const int cx = rect.left + (rect.right - rect.left - 1) / 2,
              cy = rect.top + (rect.bottom - rect.top - 1) / 2;
    const int h = span / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.toQColor(), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    if (mark.shown == Mark::X) {
        p.drawLine(cx - h, cy - h, cx + h, cy + h);
        p.drawLine(cx + h, cy - h, cx - h, cy + h);
    } else {
        // Wide enough a hole that the centre stays clear at every width.
        const int r = std::max(h, width + 1);
        p.drawEllipse(QPoint(cx, cy), r, r);
    }
    p.restore();
}

void drawCellMark(Canvas& canvas, const EdgeRect& rect, const CellMark& mark) {
    if (mark.shown == Mark::Blank) return;
    canvas.drawQueued(); // fills queued before must stay below the mark
    if (QPainter* p = canvas.painter()) drawMarkShape(*p, rect, mark);
}

void drawCellCursor(Canvas& canvas, const EdgeRect& rect) {
    canvas.drawQueued();
    QPainter* p = canvas.painter();
    if (!p) return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QColor(Qt::blue), 1, Qt::DotLine));
    p->drawRect(rect.left + 3, rect.top + 3, rect.right - rect.left - 7,
                rect.bottom - rect.top - 7);
    p->restore();
}

EdgeRect GridPicture::cell(int col, int row) const {
    const int H = static_cast<int>(sizes.heading), V = static_cast<int>(sizes.cell);
    const auto start = [&](int i) { return i == 0 ? 0 : H + (i - 1) * V; };
    const auto size = [&](int i) { return i == 0 ? H : V; };
    return {start(col), start(row), start(col) + size(col), start(row) + size(row)};
}

void paintGrid(Canvas& canvas, const GridPicture& grid, const CellMarks& marks) {
    const GridGeometry& g = grid.geometry;
    const int count = static_cast<int>(g.last()) + 1;
    const CanvasFont label = grid.font();
    canvas.setFont(label);
    canvas.setOpaqueText(grid.fit.opaque);
    canvas.setBrush({QPalette::Base});
    canvas.fillRect({0, 0, grid.width(), grid.height()});
    canvas.setBrush({QPalette::Button});
    const auto draw = [&](int col, int row) {
        const EdgeRect r = grid.cell(col, row);
        drawGridCell(canvas, g, &label, col, row, r, headingText(grid.cats, g, col, row), grid.fit);
        if (marks && col > 0 && row > 0 && g.kind(col, row) == CellKind::Staircase)
            drawCellMark(canvas, r, marks(col, row));
    };
    for (int c = 0; c < count; ++c)
        draw(c, 0);
    for (int r = 1; r < count; ++r)
        draw(0, r);
    for (int r = 1; r < count; ++r)
        for (int c = 1; c < count; ++c)
            draw(c, r);
    canvas.setOpaqueText(true);
}

void drawMarkShapes(QPainter& p, const GridPicture& grid, const CellMarks& marks) {
    if (!marks) return;
    const GridGeometry& g = grid.geometry;
    const int count = static_cast<int>(g.last()) + 1;
    for (int r = 1; r < count; ++r)
        for (int c = 1; c < count; ++c)
            if (g.kind(c, r) == CellKind::Staircase) drawMarkShape(p, grid.cell(c, r), marks(c, r));
}

QImage gridImage(const GridPicture& grid, const CellMarks& marks) {
    QImage image(grid.width(), grid.height(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    Canvas canvas(grid.pixelsPerInch);
    canvas.setDevice(&image);
    paintGrid(canvas, grid, marks);
    canvas.flush();
    return image;
}

void drawPrintFrame(Canvas& canvas, int w, int h) {
    canvas.setPen({canvas.pen().width, Qt::darkGray});
    canvas.moveTo(1, h);
    canvas.lineTo(1, 0);
    canvas.moveTo(0, 1);
    canvas.lineTo(w, 1);
}

MeasureX gridFontMeasure(int pixelsPerInch) {
    return [pixelsPerInch](int points) {
        // The same font measures the same all run long; an export of many
        // cases asks again for each.
        static std::map<std::pair<int, int>, TextMeasure> known;
        const auto [at, added] = known.try_emplace({pixelsPerInch, points});
        if (added) {
            Canvas canvas(pixelsPerInch);
            canvas.setFont(gridFont(points));
            const QString X = QStringLiteral("X");
            at->second = TextMeasure{canvas.textWidth(X), canvas.textHeight(X)};
        }
        return at->second;
    };
}

int legibleCell(int pixelsPerInch, int points) {
    // The label's ink, a line above and below, and a pixel of ground
    // between ink and line on either side.
    return inkRows(QFontMetrics(gridFont(points).toQFont(pixelsPerInch))) + 5;
}

CellMarks solutionPicture(const GridGeometry& geometry, const Solution& solution) {
    const PairGrid pairs(geometry.categories(), geometry.items());
    return [geometry, pairs, marks = solutionMarks(pairs, solution)](int col, int row) {
        const GridGeometry::Pair at = geometry.at(col, row);
        return CellMark{marks[pairs.indexOf({at.column.category, at.column.item},
                                            {at.row.category, at.row.item})],
                        CellMark::User};
    };
}
