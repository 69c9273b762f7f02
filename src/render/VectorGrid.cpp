/*
 * Traces a painted picture into flat rectangles and texts. The VectorGrid constructor paints it
 * twice, whole and with the texts diverted; Layers splits the text-free pixels by colour, and
 * Cover packs each colour into rectangles through Runs. The texts are then replayed over that
 * image, and the pixels that still differ from the whole picture go through Layers again. Draw
 * must keep the order lower patches, texts, upper patches, since each stage was computed on top of
 * the one before.
 */
#include "VectorGrid.h"

#include <algorithm>

namespace {
QImage White(QSize size) {
    // Layers and the constructor read scan lines as QRgb, so the format must stay 32 bits a pixel.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int Count(const std::vector<VectorGrid::Patch>& patches) {
    size_t n = 0;
    for (const VectorGrid::Patch& patch : patches)
        n += patch.Rects.size();
    return static_cast<int>(n);
}

// The patches must stay in order: a rectangle may spill over pixels that a later patch repaints. A
// pen would widen the rectangles by an outline.
void DrawPatches(QPainter& p, const std::vector<VectorGrid::Patch>& patches) {
    p.setPen(Qt::NoPen);
    for (const VectorGrid::Patch& patch : patches) {
        p.setBrush(QColor(patch.Colour));
        p.drawRects(patch.Rects.data(), static_cast<int>(patch.Rects.size()));
    }
}
} // namespace

namespace {
// Runs of `code` along one direction (`step` apart, `count` long, lines
// `stride` apart), each cut to its first and last needed pixel, joined with
// equal runs on the neighbouring lines; `make` gets each joined run and the
// line it ended before.
template <class Make>
void Runs(const std::vector<unsigned char>& code, int lines, int count, int stride, int step,
          Make make) {
    struct Open {
        // A run covers From up to but not including To; Line is the first line it was seen on.
        int From, To, Line;
    };
    std::vector<Open> open, next;
    // The extra round at `line == lines` finds no runs, so it hands every run still open to
    // `make`.
    for (int line = 0; line <= lines; ++line) {
        next.clear();
        size_t o = 0;
        for (int i = 0; line < lines && i < count;) {
            const auto at = [&](int k) { return code[size_t(line) * stride + size_t(k) * step]; };
            if (at(i) != 2) {
                ++i;
                continue;
            }
            // Allowed pixels may join needed ones in a run.
            int from = i, last = i;
            while (i < count && at(i) != 0) {
                if (at(i) == 2) last = i;
                ++i;
            }
            // Codes 1 2 1 2 1 0 give the run from 1 to 4: the middle 1 joins the needed pixels,
            // the outer ones are cut off.
            const int to = last + 1;
            i = to;
            // Both lists ascend by From, so one index walks them together. An open run that starts
            // further left has no partner on this line and ends here. One with the same From but
            // another To ends at the next run or after the loop, while the new run starts afresh.
            while (o < open.size() && open[o].From < from)
                make(open[o], line), ++o;
            if (o < open.size() && open[o].From == from && open[o].To == to)
                next.push_back(open[o++]);
            else
                next.push_back({from, to, line});
        }
        while (o < open.size())
            make(open[o], line), ++o;
        std::swap(open, next);
    }
}
} // namespace

std::vector<QRect> VectorGrid::Cover(int width, std::vector<unsigned char> code) {
    std::vector<QRect> rects;
    if (width <= 0) return rects;
    const int height = static_cast<int>(code.size() / width);
    // Columns first, keeping only what stands taller than wide: the lines
    // that cross the whole grid.
    std::vector<QRect> tall;
    // Stride 1 and step `width` make each column a line for Runs. A 3 x 3 block is not taller than
    // wide, so it waits for the row pass.
    Runs(code, width, height, 1, width, [&](const auto& o, int endColumn) {
        if (o.To - o.From > endColumn - o.Line)
            tall.emplace_back(QPoint(o.Line, o.From), QPoint(endColumn - 1, o.To - 1));
    });
    // Covered pixels become optional, so a row run can pass under a column instead of breaking at
    // it. A plus sign in a 3 x 3 image thus gives two rectangles, the middle column and the whole
    // middle row.
    for (const QRect& r : tall)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                code[size_t(y) * width + x] = 1;
    rects = std::move(tall);
    Runs(code, height, width, width, 1, [&](const auto& o, int endRow) {
        rects.emplace_back(QPoint(o.From, o.Line), QPoint(o.To - 1, endRow - 1));
    });
    return rects;
}

std::vector<VectorGrid::Patch> VectorGrid::Layers(const QImage& target,
                                                  const std::vector<unsigned char>& open) {
    // Each pixel's colour as an index, the open ones counted; a closed
    // pixel gets its colour's index plus `Closed`.
    constexpr unsigned Closed = 0x8000;
    if (std::find(open.begin(), open.end(), 1) == open.end()) return {};
    std::vector<QRgb> colours;
    std::vector<long long> counts;
    std::vector<unsigned short> index(open.size());
    const int w = target.width(), h = target.height();
    size_t last = 0;
    QRgb lastColour = 0;
    for (int y = 0, i = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(target.constScanLine(y));
        for (int x = 0; x < w; ++x, ++i) {
            // Equal neighbours skip the search through the colours. The empty test is needed
            // because `lastColour` starts as a value that a first pixel could have.
            if (colours.empty() || lastColour != line[x]) {
                lastColour = line[x];
                last = std::find(colours.begin(), colours.end(), lastColour) - colours.begin();
                if (last == colours.size()) colours.push_back(lastColour), counts.push_back(0);
            }
            index[i] = static_cast<unsigned short>(open[i] ? last : last + Closed);
            counts[last] += open[i];
        }
    }
    if (colours.size() >= Closed) return {}; // never for a grid; no shapes beat wrong ones
    // The commonest colour first: later colours cover its rectangles.
    std::vector<size_t> order;
    for (size_t c = 0; c < colours.size(); ++c)
        if (counts[c]) order.push_back(c);
    // Ties go by colour value, so the same picture gives the same patches in the same order.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return counts[a] != counts[b] ? counts[a] > counts[b] : colours[a] < colours[b];
    });
    // The single box is right only when every pixel is open; otherwise it could paint over a
    // closed pixel of another colour, which no later patch would restore.
    const bool allOpen = std::find(open.begin(), open.end(), 0) == open.end();
    std::vector<unsigned char> openCode(colours.size()), closedCode(colours.size());
    std::vector<Patch> patches;
    std::vector<unsigned char> code(open.size());
    for (size_t k = 0; k < order.size(); ++k) {
        if (k == 0 && allOpen) {
            // Everything else is painted later: one box round it all.
            int left = w, top = h, right = -1, bottom = -1;
            for (int y = 0, i = 0; y < h; ++y)
                for (int x = 0; x < w; ++x, ++i)
                    if (index[i] == order[0]) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = y;
                    }
            patches.push_back(
                {colours[order[0]], {QRect(QPoint(left, top), QPoint(right, bottom))}});
            continue;
        }
        // 2: this colour; 1: a later one, or closed and already this colour.
        std::fill(openCode.begin(), openCode.end(), 0);
        std::fill(closedCode.begin(), closedCode.end(), 0);
        // Colours already painted keep code 0, as nothing would repaint them. With white, black
        // and grey in that order, black's pass codes white 0, black 2 and grey 1; grey's pass
        // codes white and black 0.
        openCode[order[k]] = 2;
        for (size_t j = k + 1; j < order.size(); ++j)
            openCode[order[j]] = 1;
        closedCode[order[k]] = 1;
        for (size_t i = 0; i < open.size(); ++i)
            code[i] = index[i] & Closed ? closedCode[index[i] - Closed] : openCode[index[i]];
        patches.push_back({colours[order[k]], Cover(w, code)});
    }
    return patches;
}

// `paint` runs twice and must draw the same both times, since any difference between the passes
// would be taken for a covered text. An empty size leaves nothing to draw.
VectorGrid::VectorGrid(QSize size, const PicturePaint& paint) : size_(size) {
    if (size.isEmpty()) return;
    QImage picture = White(size), bare = White(size);
    {
        QPainter p(&picture);
        paint(p, nullptr);
    }
    {
        QPainter p(&bare);
        paint(p, &texts_);
    }
    below_ = Layers(bare, std::vector<unsigned char>(size_t(size.width()) * size.height(), 1));
    // What the texts drawn last would get wrong: shapes that covered them.
    QImage layered = bare;
    {
        QPainter p(&layered);
        for (const TCanvasText& t : texts_)
            DrawCanvasText(p, t);
    }
    // Only the differing pixels are open for the upper patches. The rest already match the
    // picture, as Layers requires of closed pixels.
    std::vector<unsigned char> wrong(size_t(size.width()) * size.height());
    for (int y = 0, i = 0; y < size.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(layered.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < size.width(); ++x, ++i)
            wrong[i] = a[x] != b[x];
    }
    above_ = Layers(picture, wrong);
}

void VectorGrid::Draw(QPainter& p) const {
    p.save();
    // Smoothed edges would let the colour beneath show through where scaled rectangles meet
    // between device pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    // A text may reach past the picture, whose edge cut it.
    p.setClipRect(QRect(QPoint(0, 0), size_), Qt::IntersectClip);
    DrawPatches(p, below_);
    for (const TCanvasText& t : texts_)
        DrawCanvasText(p, t);
    DrawPatches(p, above_);
    p.restore();
}

void VectorGrid::DrawInto(QPainter& p, const TRect& dest) const {
    if (size_.isEmpty()) return;
    p.save();
    // Moving before scaling keeps the offset in the target's own units. A copy 102 wide in a
    // `dest` 1020 wide is drawn ten times as large; width and height scale separately.
    p.translate(dest.Left, dest.Top);
    p.scale(double(dest.Right - dest.Left) / size_.width(),
            double(dest.Bottom - dest.Top) / size_.height());
    Draw(p);
    p.restore();
}

int VectorGrid::RectCount() const {
    return Count(below_) + Count(above_);
}

int VectorGrid::CoverCount() const {
    return Count(above_);
}

PicturePaint GridPaint(const GridPicture& grid, const CellMarks& marks) {
    // The function holds references, so `grid` and `marks` must outlive it.
    return [&grid, &marks](QPainter& p, std::vector<TCanvasText>* texts) {
        TCanvas canvas(grid.PixelsPerInch);
        canvas.SetPainter(&p);
        canvas.SetTextSink(texts);
        PaintGrid(canvas, grid, marks);
        canvas.SetPainter(nullptr);
    };
}

VectorGrid TraceGrid(const GridPicture& grid, const CellMarks& marks) {
    return VectorGrid(QSize(grid.Width(), grid.Height()), GridPaint(grid, marks));
}

VectorGrid TracePrintCopy(QSize grid, const PicturePaint& paintGrid) {
    const QSize copy = grid + QSize(2, 2);
    return VectorGrid(copy, [&](QPainter& p, std::vector<TCanvasText>* texts) {
        TCanvas canvas;
        canvas.SetPainter(&p);
        canvas.Pen.Width = 2;
        DrawPrintFrame(canvas, copy.width(), copy.height());
        canvas.SetPainter(nullptr);
        p.save();
        // The clip is set after the move, so it is in grid pixels and keeps the grid's painting
        // off the frame.
        p.translate(2, 2);
        p.setClipRect(QRect(QPoint(0, 0), grid));
        paintGrid(p, texts);
        p.restore();
    });
}

namespace {
bool SameGrid(const GridPicture& a, const GridPicture& b) {
    return a.PixelsPerInch == b.PixelsPerInch &&
           a.Geometry.Categories() == b.Geometry.Categories() &&
           a.Geometry.Items() == b.Geometry.Items() && a.Sizes.Heading == b.Sizes.Heading &&
           a.Sizes.Cell == b.Sizes.Cell && a.Sizes.Points == b.Sizes.Points &&
           SameCategories(a.Cats, b.Cats);
}
} // namespace

const VectorGrid& CopyTracer::Copy(const GridPicture& grid) {
    // `traced_` is tested first because the initial `grid_` is no traced grid, even if it equals
    // the one asked for. The returned reference shows another picture once a different grid is
    // asked for.
    if (!traced_ || !SameGrid(grid, grid_)) {
        copy_ = TracePrintCopy(grid);
        grid_ = grid;
        traced_ = true;
    }
    return copy_;
}

VectorGrid TracePrintCopy(const GridPicture& grid, const CellMarks& marks) {
    return TracePrintCopy(QSize(grid.Width(), grid.Height()), GridPaint(grid, marks));
}
