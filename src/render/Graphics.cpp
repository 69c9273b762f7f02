/*
 * Turns requests for lines, boxes, texts and images into calls on a painter, or into recorded
 * shapes while a recording is set. Straight lines and boxes become filled rectangles, which on a
 * non-raster painter wait in a queue of one colour. Slanted lines, texts and images draw that
 * queue first, so what was asked for earlier stays underneath. The painter is either one opened
 * here on a device when first needed, or one owned elsewhere; flush() empties the queue and closes
 * only the former.
 */
#include "Graphics.h"

#include <QGuiApplication>
#include <QPaintEngine>

QColor CanvasColor::toQColor() const {
    if (role_ == QPalette::NoRole) return QColor(rgb_);
    return QGuiApplication::palette().color(role_);
}

int CanvasFont::pixelHeight(int ppi) const {
    // Half a pixel rounds away from zero.
    const long long num = static_cast<long long>(size) * ppi;
    // Adding half the divisor before the truncating division does the rounding: size 9 at 100 ppi
    // gives (900 + 36) / 72 = 13 for 12.5, and size -9 gives -13.
    return static_cast<int>((num >= 0 ? num + 36 : num - 36) / 72);
}

QFont CanvasFont::toQFont(int ppi) const {
    QFont f(name);
    // Qt accepts only pixel sizes above zero, so a size of 0 or less becomes 1. Colour and
    // rotation have no place in a QFont; drawText applies them.
    f.setPixelSize(std::max(1, pixelHeight(ppi)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    // Grids are checked and printed pixel for pixel: no grey fringes.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

bool operator==(const CanvasFont& a, const CanvasFont& b) {
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.strikeOut == b.strikeOut && a.color == b.color &&
           a.rotation == b.rotation;
}

Canvas::~Canvas() {
    // This may still draw queued fills, so the device or outside painter in use must outlive the
    // canvas.
    flush();
}

void Canvas::setDevice(QPaintDevice* device) {
    // Queued fills belong to the old target and must reach it before the switch.
    flush();
    external_ = nullptr;
    device_ = device;
}

void Canvas::setPainter(QPainter* painter) {
    flush();
    device_ = nullptr;
    external_ = painter;
}

void Canvas::fillRun(QPainter* p, const QRect& r, const QColor& c) {
    // Pixels are cheapest one by one.
    if (p->paintEngine()->type() == QPaintEngine::Raster) {
        p->fillRect(r, c);
        return;
    }
    // The queue holds one colour for one painter, so a change of either draws it first: white,
    // white, black sends both whites in one call and leaves black waiting.
    if (!pending_.empty() && (c != pendingColour_ || p != pendingPainter_)) drawPending();
    pendingColour_ = c;
    pendingPainter_ = p;
    pending_.push_back(r);
}

void Canvas::drawPending() {
    if (pending_.empty()) return;
    // With a pen, each rectangle would get an outline beyond its fill. The painter's pen and brush
    // stay changed afterwards.
    pendingPainter_->setPen(Qt::NoPen);
    pendingPainter_->setBrush(pendingColour_);
    pendingPainter_->drawRects(pending_.data(), static_cast<int>(pending_.size()));
    pending_.clear();
}

void Canvas::flush() {
    drawPending();
    // An outside painter is left open for its owner to end. Pointers to the own painter that
    // painter() gave out are invalid from here on.
    if (own_) {
        own_->end();
        own_.reset();
    }
}

QPainter* Canvas::painter() {
    if (shapes_) {
        shapes_->complete = false; // whoever asks draws what no shape keeps
        return nullptr;
    }
    if (external_) return external_;
    if (!own_ && device_) {
        own_ = std::make_unique<QPainter>(device_);
        own_->setRenderHint(QPainter::Antialiasing, false);
    }
    return own_.get();
}

const QFont& Canvas::currentQFont() {
    // The font and its metrics are rebuilt together, so cachedMetrics_ is valid only after this
    // call; those who read it call here first.
    if (!cachedMetrics_ || cachedPpi_ != ppi_ || !(cachedFor_ == font_)) {
        cachedFor_ = font_;
        cachedPpi_ = ppi_;
        cachedFont_ = font_.toQFont(ppi_);
        cachedMetrics_ = std::make_unique<QFontMetrics>(cachedFont_);
    }
    return cachedFont_;
}

int Canvas::textWidth(const QString& text) {
    currentQFont();
    return cachedMetrics_->horizontalAdvance(text);
}

// Measured across the line of text, so a turned font gives the same height.
int Canvas::textHeight(const QString&) {
    currentQFont();
    return cachedMetrics_->height();
}

void Canvas::record(QRect r, const QColor& c) {
    // The clip is in shifted coordinates: with offset 100 and a clip over x 100 to 149, a box at x
    // 40, 20 wide, moves to 140 to 159 and is cut to 140 to 149.
    r.translate(shapes_->offset);
    if (shapes_->clip.isValid()) r &= shapes_->clip;
    if (!r.isEmpty()) shapes_->fills.push_back({r, c.rgb()});
}

void Canvas::lineTo(int x, int y) {
    const QPoint from = penPos_;
    // The pen moves even when nothing can be drawn, so a chain of lines stays connected.
    penPos_ = {x, y};
    // Asking painter() during a recording would mark it incomplete, which a straight line must not
    // do.
    QPainter* p = shapes_ ? nullptr : painter();
    if (!p && !shapes_) return;
    const int w = std::max(1, pen_.width);
    const QColor colour = pen_.color.toQColor();
    // Axis-aligned lines are filled as rectangles so that the end point is
    // excluded exactly. Across the line, a pen of width w covers c - w/2 up to
    // c - w/2 + w - 1: 3 px take c-1..c+1, and 2 px take c-1 and c.
    if (from.y() == y || from.x() == x) {
        const bool horizontal = from.y() == y;
        const int a = horizontal ? from.x() : from.y();
        const int b = horizontal ? x : y;
        if (a == b) return;
        // The start pixel is drawn and the end pixel is not, in either direction: 5 to 10 fills 5
        // to 9, and 10 to 5 fills 6 to 10.
        const int lo = a < b ? a : b + 1;
        const int len = a < b ? b - a : a - b;
        const int across = (horizontal ? y : x) - w / 2;
        const QRect r = horizontal ? QRect(lo, across, len, w) : QRect(across, lo, w, len);
        if (shapes_)
            record(r, colour);
        else
            fillRun(p, r, colour);
        return;
    }
    // While recording, this call marks the record incomplete and returns null, so the line ends
    // here undrawn.
    if (shapes_) p = painter(); // no shape for a slanted line
    if (!p) return;
    drawPending();
    QPen stroke(colour, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p->setPen(stroke);
    p->drawLine(from, QPoint(x, y));
}

void Canvas::fillRect(const EdgeRect& r) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    const QRect rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    if (shapes_) return record(rect, brush_.color.toQColor());
    QPainter* p = painter();
    if (p) fillRun(p, rect, brush_.color.toQColor());
}

namespace {
template <class Glyphs> void drawTextBox(QPainter& p, const CanvasText& t, Glyphs glyphs) {
    p.save();
    // Combined with the painter's own transform, not replacing it, so a recorded text follows the
    // scale of the painter it is replayed on. For direct drawing the base is the identity.
    p.setWorldTransform(t.base, true);
    p.translate(t.at);
    if (t.angle != 0) p.rotate(t.angle);
    p.fillRect(0, 0, t.width, t.height, t.back);
    p.setPen(t.ink);
    glyphs();
    p.restore();
}
} // namespace

void drawCanvasText(QPainter& p, const CanvasText& t) {
    drawTextBox(p, t, [&] {
        p.setFont(t.font);
        p.drawText(0, t.ascent, t.text);
    });
}

void drawCanvasText(QPainter& p, const CanvasText& t, const QList<QGlyphRun>& runs,
                    qreal runsAscent) {
    // The runs are shifted so that their baseline lands on the text's own: ascent 12 with
    // runsAscent 11.5 moves them down by 0.5.
    drawTextBox(p, t, [&] {
        for (const QGlyphRun& run : runs)
            p.drawGlyphRun(QPointF(0, t.ascent - runsAscent), run);
    });
}

void Canvas::drawText(int x, int y, const QString& text) {
    QPainter* p = shapes_ ? nullptr : painter();
    if ((!p && !shapes_) || text.isEmpty()) return;
    drawPending();
    CanvasText t;
    t.at = {x, y};
    // Escapement turns counter-clockwise on screen; Qt's y axis points down.
    t.angle = font_.rotation;
    // Must precede the metrics reads below, as it brings them up to date.
    t.font = currentQFont();
    t.ascent = cachedMetrics_->ascent();
    t.width = cachedMetrics_->horizontalAdvance(text);
    t.height = cachedMetrics_->height();
    t.back = opaqueText_ ? brush_.color.toQColor() : QColor(Qt::transparent);
    t.ink = font_.color.toQColor();
    t.text = text;
    if (shapes_) {
        t.base = QTransform::fromTranslate(shapes_->offset.x(), shapes_->offset.y());
        // The count of fills so far fixes the text's place in the drawing order. The clip is only
        // stored with the text, not applied to it as record() does to a fill.
        shapes_->texts.push_back({std::move(t), shapes_->fills.size(), shapes_->clip});
    } else if (textSink_) {
        t.base = p->worldTransform();
        textSink_->push_back(std::move(t));
    } else
        drawCanvasText(*p, t);
}

void Canvas::drawImage(const EdgeRect& dest, const QImage& source, const EdgeRect& src) {
    QPainter* p = painter();
    if (!p) return;
    drawPending();
    p->drawImage(QRect(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top), source,
                 QRect(src.left, src.top, src.right - src.left, src.bottom - src.top));
}

void Canvas::drawImage(const EdgeRect& dest, const QImage& image) {
    QPainter* p = painter();
    if (!p) return;
    drawPending();
    // The render hints below hold for this image alone. With smoothing off, an enlarged image
    // keeps hard pixel edges.
    p->save();
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Without this the PDF engine stores the image as JPEG and the lines blur.
    p->setRenderHint(QPainter::LosslessImageRendering, true);
    p->drawImage(QRect(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top), image);
    p->restore();
}
