#include "VectorGrid.h"

#include <QPaintEngine>
#include <QTextLayout>
#include <algorithm>
#include <numeric>

namespace {
QImage white(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int patchCount(const std::vector<VectorGrid::Patch>& patches) {
    size_t n = 0;
    for (const VectorGrid::Patch& patch : patches)
        n += patch.rects.size();
    return static_cast<int>(n);
}

void drawPatches(QPainter& p, const std::vector<VectorGrid::Patch>& patches) {
    p.setPen(Qt::NoPen);
    for (const VectorGrid::Patch& patch : patches) {
        p.setBrush(QColor(patch.colour));
        p.drawRects(patch.rects.data(), static_cast<int>(patch.rects.size()));
    }
}
} // namespace

namespace {
// Runs of `code` along one direction (`step` apart, `count` long, lines
// `stride` apart), each cut to its first and last needed pixel, joined with
// equal runs on the neighbouring lines; `make` gets each joined run and the
// line it ended before.
template <class Make>
void runs(const std::vector<unsigned char>& code, int lines, int count, int stride, int step,
          Make make) {
    struct Open {
        int From, To, line;
    };
    std::vector<Open> open, next;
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
            const int to = last + 1;
            i = to;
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

namespace {
// The edges of bands across a picture: band i runs from at[i] up to
// at[i + 1]. A picture traced pixel by pixel has a band a pixel.
using Edges = std::vector<int>;

Edges pixels(int n) {
    Edges e(size_t(std::max(n, 0)) + 1);
    std::iota(e.begin(), e.end(), 0);
    return e;
}

// Cover on a grid of bands: `code` has one value a band cell, row by row.
// Taller than wide is measured in pixels, so that bands give the same
// rectangles as their pixels would.
std::vector<QRect> coverBands(const Edges& xs, const Edges& ys, std::vector<unsigned char> code) {
    std::vector<QRect> rects;
    const int width = int(xs.size()) - 1, height = int(ys.size()) - 1;
    if (width <= 0 || height <= 0) return rects;
    const auto pixels = [&](int x0, int y0, int x1, int y1) {
        return QRect(QPoint(xs[x0], ys[y0]), QPoint(xs[x1] - 1, ys[y1] - 1));
    };
    // Columns first, keeping only what stands taller than wide: the lines
    // that cross the whole grid.
    struct Band {
        int X0, Y0, X1, y1;
    };
    std::vector<Band> tall;
    runs(code, width, height, 1, width, [&](const auto& o, int endColumn) {
        if (ys[o.To] - ys[o.From] > xs[endColumn] - xs[o.line])
            tall.push_back({o.line, o.From, endColumn, o.To});
    });
    for (const Band& t : tall) {
        for (int y = t.Y0; y < t.y1; ++y)
            for (int x = t.X0; x < t.X1; ++x)
                code[size_t(y) * width + x] = 1;
        rects.push_back(pixels(t.X0, t.Y0, t.X1, t.y1));
    }
    runs(code, height, width, width, 1,
         [&](const auto& o, int endRow) { rects.push_back(pixels(o.From, o.line, o.To, endRow)); });
    return rects;
}

// Layers on a grid of bands, `target` and `open` one value a band cell.
std::vector<VectorGrid::Patch> layerBands(const Edges& xs, const Edges& ys,
                                          const std::vector<QRgb>& target,
                                          const std::vector<unsigned char>& open) {
    // Each cell's colour as an index, the open ones counted by their
    // pixels; a closed cell gets its colour's index plus `Closed`.
    constexpr unsigned Closed = 0x8000;
    if (std::find(open.begin(), open.end(), 1) == open.end()) return {};
    std::vector<QRgb> colours;
    std::vector<long long> counts;
    std::vector<unsigned short> index(open.size());
    const int w = int(xs.size()) - 1, h = int(ys.size()) - 1;
    size_t last = 0;
    QRgb lastColour = 0;
    for (int y = 0, i = 0; y < h; ++y) {
        const long long tall = ys[y + 1] - ys[y];
        for (int x = 0; x < w; ++x, ++i) {
            if (colours.empty() || lastColour != target[i]) {
                lastColour = target[i];
                last = std::find(colours.begin(), colours.end(), lastColour) - colours.begin();
                if (last == colours.size()) colours.push_back(lastColour), counts.push_back(0);
            }
            index[i] = static_cast<unsigned short>(open[i] ? last : last + Closed);
            if (open[i]) counts[last] += tall * (xs[x + 1] - xs[x]);
        }
    }
    if (colours.size() >= Closed) return {}; // never for a grid; no shapes beat wrong ones
    // The commonest colour first: later colours cover its rectangles.
    std::vector<size_t> order;
    for (size_t c = 0; c < colours.size(); ++c)
        if (counts[c]) order.push_back(c);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return counts[a] != counts[b] ? counts[a] > counts[b] : colours[a] < colours[b];
    });
    const bool allOpen = std::find(open.begin(), open.end(), 0) == open.end();
    std::vector<unsigned char> openCode(colours.size()), closedCode(colours.size());
    std::vector<VectorGrid::Patch> patches;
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
            patches.push_back({colours[order[0]],
                               {QRect(QPoint(xs[left], ys[top]),
                                      QPoint(xs[right + 1] - 1, ys[bottom + 1] - 1))}});
            continue;
        }
        // 2: this colour; 1: a later one, or closed and already this colour.
        std::fill(openCode.begin(), openCode.end(), 0);
        std::fill(closedCode.begin(), closedCode.end(), 0);
        openCode[order[k]] = 2;
        for (size_t j = k + 1; j < order.size(); ++j)
            openCode[order[j]] = 1;
        closedCode[order[k]] = 1;
        for (size_t i = 0; i < open.size(); ++i)
            code[i] = index[i] & Closed ? closedCode[index[i] - Closed] : openCode[index[i]];
        patches.push_back({colours[order[k]], coverBands(xs, ys, code)});
    }
    return patches;
}

// What a text puts on the picture: its pixels over `area`, and `none`
// wherever it leaves the picture alone.
struct TextPixels {
    QRect area;
    QImage image;
    QRgb none = 0;
    const QRgb& at(int x, int y) const {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y - area.top()))[x - area.left()];
    }
};

TextPixels drawnText(const CanvasText& t, const QRect& picture, const QList<QGlyphRun>& runs,
                     qreal runsAscent) {
    QTransform m = t.base;
    m.translate(t.at.x(), t.at.y());
    if (t.angle != 0) m.rotate(t.angle);
    // The box and the glyphs' own bounds, with a margin for the rounding of
    // a turned text.
    QRect local(0, 0, t.width, t.height);
    if (runs.isEmpty()) local |= QFontMetrics(t.font).boundingRect(t.text).translated(0, t.ascent);
    for (const QGlyphRun& run : runs)
        local |= run.boundingRect().translated(0, t.ascent - runsAscent).toAlignedRect();
    TextPixels d;
    d.area = m.mapRect(QRectF(local)).toAlignedRect().adjusted(-1, -1, 1, 1) & picture;
    if (d.area.isEmpty()) return d;
    d.none = qRgb(1, 2, 3);
    while (d.none == t.back.rgb() || d.none == t.ink.rgb())
        d.none += 0x010101;
    d.image = QImage(d.area.size(), QImage::Format_RGB32);
    d.image.fill(d.none);
    QPainter p(&d.image);
    p.translate(-d.area.topLeft());
    if (runs.isEmpty())
        drawCanvasText(p, t);
    else
        drawCanvasText(p, t, runs, runsAscent);
    return d;
}
} // namespace

std::vector<QRect> VectorGrid::cover(int width, std::vector<unsigned char> code) {
    if (width <= 0) return {};
    const int height = int(code.size() / width);
    return coverBands(pixels(width), pixels(height), std::move(code));
}

std::vector<VectorGrid::Patch> VectorGrid::layers(const QImage& target,
                                                  const std::vector<unsigned char>& open) {
    const int w = target.width(), h = target.height();
    std::vector<QRgb> colours(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(target.constScanLine(y)), w,
                    colours.begin() + size_t(y) * w);
    return layerBands(pixels(w), pixels(h), colours, open);
}

VectorGrid::VectorGrid(QSize size, const CanvasShapes& shapes) : size_(size) {
    if (size.isEmpty()) return;
    const QRect picture(QPoint(0, 0), size);
    // The white ground is fill 0; a text comes after the fills before it and
    // the ground.
    std::vector<QRect> rects{picture};
    std::vector<QRgb> colour{qRgb(255, 255, 255)};
    for (const CanvasShapes::Fill& f : shapes.fills) {
        rects.push_back(f.rect & picture);
        colour.push_back(f.colour);
    }
    // Bands between the fills' edges: within one band cell every pixel has
    // the same last fill.
    std::vector<bool> edgeX(size_t(size.width()) + 1), edgeY(size_t(size.height()) + 1);
    for (const QRect& r : rects)
        if (!r.isEmpty()) {
            edgeX[size_t(r.left())] = edgeX[size_t(r.right()) + 1] = true;
            edgeY[size_t(r.top())] = edgeY[size_t(r.bottom()) + 1] = true;
        }
    Edges xs, ys;
    for (size_t x = 0; x < edgeX.size(); ++x)
        if (edgeX[x]) xs.push_back(int(x));
    for (size_t y = 0; y < edgeY.size(); ++y)
        if (edgeY[y]) ys.push_back(int(y));
    const int bw = int(xs.size()) - 1, bh = int(ys.size()) - 1;
    // Each pixel's band, and one past the last for the far edge.
    std::vector<int> bandX(size_t(size.width()) + 1), bandY(size_t(size.height()) + 1);
    for (int x = 0, b = -1; x <= size.width(); ++x)
        bandX[size_t(x)] = b += edgeX[size_t(x)];
    for (int y = 0, b = -1; y <= size.height(); ++y)
        bandY[size_t(y)] = b += edgeY[size_t(y)];
    std::vector<int> last(size_t(bw) * bh, 0);
    for (size_t i = 1; i < rects.size(); ++i) {
        const QRect& r = rects[i];
        if (r.isEmpty()) continue;
        const int x0 = bandX[size_t(r.left())], x1 = bandX[size_t(r.right()) + 1];
        for (int y = bandY[size_t(r.top())], y1 = bandY[size_t(r.bottom()) + 1]; y < y1; ++y)
            std::fill_n(last.begin() + size_t(y) * bw + x0, x1 - x0, int(i));
    }
    std::vector<QRgb> bare(last.size());
    for (size_t i = 0; i < last.size(); ++i)
        bare[i] = colour[size_t(last[i])];
    below_ = layerBands(xs, ys, bare, std::vector<unsigned char>(bare.size(), 1));

    // Over each text's pixels, the picture where the texts drawn last would
    // get it wrong: a later fill covered them, or their clip cut them.
    std::vector<TextPixels> drawn;
    for (const CanvasShapes::Text& t : shapes.texts)
        texts_.push_back(t.shape);
    layOutTexts();
    for (size_t i = 0; i < texts_.size(); ++i)
        drawn.push_back(drawnText(texts_[i], picture, laid_[i].runs, laid_[i].ascent));
    // A pixel one text's covers mend is closed to the next one's.
    std::vector<unsigned char> mended(size_t(size.width()) * size.height());
    for (size_t k = 0; k < drawn.size(); ++k) {
        const QRect area = drawn[k].area;
        if (area.isEmpty()) continue;
        // Nothing to mend unless a fill over the area came after one of the
        // texts on it, or a clip cuts one of them.
        std::vector<size_t> near;
        bool mend = false;
        int latest = 0;
        for (int y = bandY[size_t(area.top())]; y <= bandY[size_t(area.bottom())]; ++y)
            for (int x = bandX[size_t(area.left())]; x <= bandX[size_t(area.right())]; ++x)
                latest = std::max(latest, last[size_t(y) * bw + x]);
        for (size_t j = 0; j < drawn.size(); ++j)
            if (drawn[j].area.intersects(area)) {
                near.push_back(j);
                const CanvasShapes::Text& t = shapes.texts[j];
                mend |= size_t(latest) > t.after || (t.clip.isValid() && !t.clip.contains(area));
            }
        if (!mend) continue;
        // The picture and what the texts drawn last give, pixel by pixel.
        const int w = area.width();
        std::vector<QRgb> target(size_t(w) * area.height()), layered(target.size());
        std::vector<int> fill(target.size());
        std::vector<unsigned char> open(target.size());
        for (int y = area.top(), i = 0; y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x, ++i) {
                fill[size_t(i)] = last[size_t(bandY[size_t(y)]) * bw + bandX[size_t(x)]];
                target[size_t(i)] = layered[size_t(i)] = colour[size_t(fill[size_t(i)])];
            }
        for (size_t j : near) {
            const CanvasShapes::Text& t = shapes.texts[j];
            const QRect both = drawn[j].area & area;
            const QRect shows = t.clip.isValid() ? t.clip : picture;
            for (int y = both.top(); y <= both.bottom(); ++y) {
                const QRgb* line = &drawn[j].at(both.left(), y);
                const bool rowShows = y >= shows.top() && y <= shows.bottom();
                for (int x = both.left(); x <= both.right(); ++x) {
                    const QRgb v = line[x - both.left()];
                    if (v == drawn[j].none) continue;
                    const size_t i = size_t(y - area.top()) * w + size_t(x - area.left());
                    layered[i] = v;
                    open[i] = 1;
                    if (t.after + 1 > size_t(fill[i]) && rowShows && x >= shows.left() &&
                        x <= shows.right())
                        target[i] = v;
                }
            }
        }
        for (int y = area.top(), i = 0; y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x, ++i) {
                unsigned char& done = mended[size_t(y) * size.width() + x];
                open[size_t(i)] =
                    open[size_t(i)] && layered[size_t(i)] != target[size_t(i)] && !done;
                done |= open[size_t(i)];
            }
        Edges ax(size_t(area.width()) + 1), ay(size_t(area.height()) + 1);
        std::iota(ax.begin(), ax.end(), area.left());
        std::iota(ay.begin(), ay.end(), area.top());
        for (Patch& patch : layerBands(ax, ay, target, open))
            above_.push_back(std::move(patch));
    }
    // A text whose box lies on its own background, near no other text,
    // needs neither the box nor its place in the order.
    std::vector<bool> alone(drawn.size(), true);
    for (size_t k = 0; k < drawn.size(); ++k) {
        for (size_t j = 0; j < drawn.size() && alone[k]; ++j)
            alone[k] = j == k || !drawn[j].area.intersects(drawn[k].area);
        const CanvasText& t = texts_[k];
        QTransform m = t.base;
        m.translate(t.at.x(), t.at.y());
        if (t.angle != 0) m.rotate(t.angle);
        const QRect box = m.mapRect(QRectF(0, 0, t.width, t.height)).toAlignedRect() & picture;
        if (box.isEmpty()) continue;
        for (int y = bandY[size_t(box.top())]; y <= bandY[size_t(box.bottom())] && alone[k]; ++y)
            for (int x = bandX[size_t(box.left())]; x <= bandX[size_t(box.right())]; ++x)
                alone[k] = alone[k] && bare[size_t(y) * bw + x] == t.back.rgb();
    }
    joinTexts(alone);
}

VectorGrid::VectorGrid(QSize size, const PicturePaint& paint) : size_(size) {
    if (size.isEmpty()) return;
    QImage picture = white(size), bare = white(size);
    {
        QPainter p(&picture);
        paint(p, nullptr);
    }
    {
        QPainter p(&bare);
        paint(p, &texts_);
    }
    below_ = layers(bare, std::vector<unsigned char>(size_t(size.width()) * size.height(), 1));
    // What the texts drawn last would get wrong: shapes that covered them.
    QImage layered = bare;
    {
        QPainter p(&layered);
        for (const CanvasText& t : texts_)
            drawCanvasText(p, t);
    }
    std::vector<unsigned char> wrong(size_t(size.width()) * size.height());
    for (int y = 0, i = 0; y < size.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(layered.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < size.width(); ++x, ++i)
            wrong[i] = a[x] != b[x];
    }
    above_ = layers(picture, wrong);
    layOutTexts();
}

void VectorGrid::layOutTexts() {
    laid_.assign(texts_.size(), {});
    isJoined_.assign(texts_.size(), false);
    for (size_t i = 0; i < texts_.size(); ++i) {
        const QFont& f = texts_[i].font;
        if (f.underline() || f.strikeOut() || f.overline()) continue;
        QTextLayout layout(texts_[i].text, f);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        laid_[i] = {layout.glyphRuns(), line.ascent()};
    }
}

void VectorGrid::joinTexts(const std::vector<bool>& alone) {
    for (size_t i = 0; i < texts_.size(); ++i) {
        const CanvasText& t = texts_[i];
        const QFont& f = t.font;
        if (!alone[i] || laid_[i].runs.size() != 1) continue;
        const QGlyphRun& run = laid_[i].runs.constFirst();
        auto j = std::find_if(joined_.begin(), joined_.end(), [&](const Joined& g) {
            return g.base == t.base && g.angle == t.angle && g.ink == t.ink && g.font == f &&
                   g.run.rawFont() == run.rawFont();
        });
        if (j == joined_.end()) {
            joined_.push_back({t.base, t.angle, t.ink, f, {}});
            j = joined_.end() - 1;
            j->run.setRawFont(run.rawFont());
        }
        // The text's place in the turned frame: exact for quarter turns.
        QTransform turn;
        turn.rotate(t.angle);
        const QPointF at =
            turn.inverted().map(QPointF(t.at)) + QPointF(0, t.ascent - laid_[i].ascent);
        QList<quint32> glyphs = j->run.glyphIndexes();
        QList<QPointF> positions = j->run.positions();
        glyphs += run.glyphIndexes();
        for (const QPointF& q : run.positions())
            positions.push_back(q + at);
        j->run.setGlyphIndexes(glyphs);
        j->run.setPositions(positions);
        isJoined_[i] = true;
    }
}

void VectorGrid::draw(QPainter& p) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // A text may reach past the picture, whose edge cut it.
    p.setClipRect(QRect(QPoint(0, 0), size_), Qt::IntersectClip);
    drawPatches(p, below_);
    // An SVG keeps its texts as text only when given the text itself.
    const QPaintEngine::Type engine = p.paintEngine()->type();
    const bool glyphs = engine == QPaintEngine::Pdf || engine == QPaintEngine::Raster;
    if (glyphs)
        for (const Joined& j : joined_) {
            p.save();
            p.setWorldTransform(j.base, true);
            if (j.angle != 0) p.rotate(j.angle);
            p.setPen(j.ink);
            p.drawGlyphRun(QPointF(0, 0), j.run);
            p.restore();
        }
    for (size_t i = 0; i < texts_.size(); ++i) {
        const CanvasText& t = texts_[i];
        if (glyphs && isJoined_[i]) continue;
        if (!glyphs || laid_[i].runs.isEmpty())
            drawCanvasText(p, t);
        else
            drawCanvasText(p, t, laid_[i].runs, laid_[i].ascent);
    }
    drawPatches(p, above_);
    p.restore();
}

void VectorGrid::drawInto(QPainter& p, const EdgeRect& dest) const {
    if (size_.isEmpty()) return;
    p.save();
    p.translate(dest.left, dest.top);
    p.scale(double(dest.right - dest.left) / size_.width(),
            double(dest.bottom - dest.top) / size_.height());
    draw(p);
    p.restore();
}

int VectorGrid::rectCount() const {
    return patchCount(below_) + patchCount(above_);
}

int VectorGrid::coverCount() const {
    return patchCount(above_);
}

PicturePaint gridPaint(const GridPicture& grid, const CellMarks& marks) {
    return [&grid, &marks](QPainter& p, std::vector<CanvasText>* texts) {
        Canvas canvas(grid.pixelsPerInch);
        canvas.setPainter(&p);
        canvas.setTextSink(texts);
        paintGrid(canvas, grid, marks);
        canvas.setPainter(nullptr);
    };
}

namespace {
// The grid as shapes, after what `shapes` holds already; false when a mark
// needed drawing that no shape keeps.
bool recordGrid(CanvasShapes& shapes, const GridPicture& grid, const CellMarks& marks) {
    Canvas canvas(grid.pixelsPerInch);
    canvas.setRecording(&shapes);
    paintGrid(canvas, grid, marks);
    canvas.setRecording(nullptr);
    return shapes.complete;
}
} // namespace

VectorGrid traceGrid(const GridPicture& grid, const CellMarks& marks) {
    const QSize size(grid.width(), grid.height());
    CanvasShapes shapes;
    if (recordGrid(shapes, grid, marks)) return VectorGrid(size, shapes);
    return VectorGrid(size, gridPaint(grid, marks));
}

VectorGrid tracePrintCopy(QSize grid, const PicturePaint& paintGrid) {
    const QSize copy = grid + QSize(2, 2);
    return VectorGrid(copy, [&](QPainter& p, std::vector<CanvasText>* texts) {
        Canvas canvas;
        canvas.setPainter(&p);
        canvas.setPen({2, canvas.pen().color});
        drawPrintFrame(canvas, copy.width(), copy.height());
        canvas.setPainter(nullptr);
        p.save();
        p.translate(2, 2);
        p.setClipRect(QRect(QPoint(0, 0), grid));
        paintGrid(p, texts);
        p.restore();
    });
}

namespace {
bool sameGrid(const GridPicture& a, const GridPicture& b) {
    return a.pixelsPerInch == b.pixelsPerInch && a.fit.smallest == b.fit.smallest &&
           a.fit.sample == b.fit.sample && a.fit.opaque == b.fit.opaque &&
           a.geometry.categories() == b.geometry.categories() &&
           a.geometry.items() == b.geometry.items() && a.sizes.heading == b.sizes.heading &&
           a.sizes.cell == b.sizes.cell && a.sizes.points == b.sizes.points &&
           sameCategories(a.cats, b.cats);
}
} // namespace

const VectorGrid& CopyTracer::copy(const GridPicture& grid) {
    if (!traced_ || !sameGrid(grid, grid_)) {
        copy_ = tracePrintCopy(grid);
        grid_ = grid;
        traced_ = true;
    }
    return copy_;
}

VectorGrid tracePrintCopy(const GridPicture& grid, const CellMarks& marks) {
    const QSize size(grid.width(), grid.height()), copy = size + QSize(2, 2);
    CanvasShapes shapes;
    {
        Canvas frame;
        frame.setRecording(&shapes);
        frame.setPen({2, frame.pen().color});
        drawPrintFrame(frame, copy.width(), copy.height());
        frame.setRecording(nullptr);
    }
    shapes.offset = {2, 2};
    shapes.clip = QRect(QPoint(2, 2), size);
    if (recordGrid(shapes, grid, marks)) return VectorGrid(copy, shapes);
    return tracePrintCopy(size, gridPaint(grid, marks));
}
