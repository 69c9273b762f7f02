#pragma once
// A grid's picture as few shapes, for vector output (a page, a PDF, an
// SVG). The picture is drawn once at the grid's resolution without its
// texts; each colour's pixels become maximal rectangles. The texts follow in
// drawing order, and whatever covered a text in the real picture comes last,
// again as rectangles. Rasterised at the grid's size it is the same picture
// pixel for pixel; at a printer's resolution it is that picture, sharp.

#include "Graphics.h"
#include "GridPainter.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRgb>
#include <QSize>
#include <functional>
#include <vector>

// Draws a whole picture through `painter`; with `texts` given, every text
// goes there instead of onto the painter.
using PicturePaint = std::function<void(QPainter& painter, std::vector<CanvasText>* texts)>;

class VectorGrid {
public:
    VectorGrid() = default;
    // Traces the picture `paint` draws on `size` pixels of white.
    VectorGrid(QSize size, const PicturePaint& paint);
    // The same from a complete record of what was drawn on white, without
    // drawing it: the fills are merged by their edges, and only the
    // texts' own pixels are drawn, to find what covers them.
    VectorGrid(QSize size, const CanvasShapes& shapes);

    QSize size() const { return size_; }
    // In picture pixels from the painter's origin.
    void draw(QPainter& p) const;
    // Stretched into `dest` as the printed bitmap would be.
    void drawInto(QPainter& p, const EdgeRect& dest) const;
    int rectCount() const;
    int textCount() const { return static_cast<int>(texts_.size()); }
    // The rectangles drawn over the texts.
    int coverCount() const;

    // Each colour's rectangles, drawn as one path.
    struct Patch {
        QRgb colour;
        std::vector<QRect> rects;
    };
    // Rectangles over every pixel whose `code` is 2 and none whose code is
    // 0 (1: either), row by row in a `width`-pixel image: tall ones from
    // column runs first, then row runs for what is left.
    static std::vector<QRect> cover(int width, std::vector<unsigned char> code);
    // Patches that, drawn in order, give `target` where `open` is set; any
    // other pixel must show the target already, and keeps it. A colour's
    // rectangles may run over pixels that a later colour paints, or that
    // already have that colour.
    static std::vector<Patch> layers(const QImage& target, const std::vector<unsigned char>& open);

private:
    // Each text laid out once for every copy drawn; none where the font
    // draws lines of its own.
    void layOutTexts();
    // The `alone` texts (no other text near, their box's ground already
    // their background) go out together, one run for each font, ink and
    // turn.
    void joinTexts(const std::vector<bool>& alone);
    QSize size_;
    std::vector<Patch> below_, above_;
    std::vector<CanvasText> texts_;
    struct Laid {
        QList<QGlyphRun> runs;
        qreal ascent = 0;
    };
    std::vector<Laid> laid_;
    struct Joined {
        QTransform base;
        double angle = 0;
        QColor ink;
        QFont font;
        QGlyphRun run;
    };
    std::vector<Joined> joined_;
    std::vector<bool> isJoined_;
};

// The grid alone, as the export draws it; recorded as shapes, or traced
// from its pixels when it has marks no shape keeps.
VectorGrid traceGrid(const GridPicture& grid, const CellMarks& marks = {});
// One printed copy: the gray two-pixel frame on the left and top over white,
// and the grid's `grid` pixels from (2, 2).
VectorGrid tracePrintCopy(QSize grid, const PicturePaint& paintGrid);
VectorGrid tracePrintCopy(const GridPicture& grid, const CellMarks& marks = {});
// The printed copy of the grid last asked for, traced again only when the
// grid differs: an export of cases that repeat one grid traces it once.
class CopyTracer {
public:
    const VectorGrid& copy(const GridPicture& grid);

private:
    bool traced_ = false;
    GridPicture grid_;
    VectorGrid copy_;
};

// Paints a built grid through a canvas of its own.
PicturePaint gridPaint(const GridPicture& grid, const CellMarks& marks = {});
