#include "Graphics.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPalette>

QColor toQColor(CanvasColor c) {
    if (c & 0x80000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (c) {
        case clBtnFace:
            return pal.color(QPalette::Button);
        case clWindow:
            return pal.color(QPalette::Base);
        case clWindowText:
            return pal.color(QPalette::Text);
        default:
            return Qt::black;
        }
    }
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int CanvasFont::pixelHeight(int ppi) const {
    // Half a pixel rounds away from zero.
    const long long num = static_cast<long long>(Size) * ppi;
    return static_cast<int>((num >= 0 ? num + 36 : num - 36) / 72);
}

QFont CanvasFont::toQFont(int ppi) const {
    QFont f(Name);
    f.setPixelSize(std::max(1, pixelHeight(ppi)));
    f.setBold(Style & fsBold);
    f.setItalic(Style & fsItalic);
    f.setUnderline(Style & fsUnderline);
    f.setStrikeOut(Style & fsStrikeOut);
    // Grids are checked and printed pixel for pixel: no grey fringes.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

bool operator==(const CanvasFont& a, const CanvasFont& b) {
    return a.Name == b.Name && a.Size == b.Size && a.Style == b.Style && a.Color == b.Color &&
           a.Escapement == b.Escapement;
}

Canvas::~Canvas() {
    flush();
}

void Canvas::setDevice(QPaintDevice* device) {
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
    if (!pending_.empty() && (c != pendingColour_ || p != pendingPainter_)) drawPending();
    pendingColour_ = c;
    pendingPainter_ = p;
    pending_.push_back(r);
}

void Canvas::drawPending() {
    if (pending_.empty()) return;
    pendingPainter_->setPen(Qt::NoPen);
    pendingPainter_->setBrush(pendingColour_);
    pendingPainter_->drawRects(pending_.data(), static_cast<int>(pending_.size()));
    pending_.clear();
}

void Canvas::flush() {
    drawPending();
    if (own_) {
        own_->end();
        own_.reset();
    }
}

QPainter* Canvas::painter() {
    if (shapes_) {
        shapes_->Complete = false; // whoever asks draws what no shape keeps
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
    if (!cachedMetrics_ || cachedPpi_ != ppi_ || !(cachedFor_ == Font)) {
        cachedFor_ = Font;
        cachedPpi_ = ppi_;
        cachedFont_ = Font.toQFont(ppi_);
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
    r.translate(shapes_->Offset);
    if (shapes_->Clip.isValid()) r &= shapes_->Clip;
    if (!r.isEmpty()) shapes_->Fills.push_back({r, c.rgb()});
}

void Canvas::lineTo(int x, int y) {
    const QPoint from = penPos_;
    penPos_ = {x, y};
    QPainter* p = shapes_ ? nullptr : painter();
    if (!p && !shapes_) return;
    const int w = std::max(1, Pen.Width);
    const QColor colour = toQColor(Pen.Color);
    // Axis-aligned lines are filled as rectangles so that the end point is
    // excluded exactly. Across the line, a pen of width w covers c - w/2 up to
    // c - w/2 + w - 1: 3 px take c-1..c+1, and 2 px take c-1 and c.
    if (from.y() == y || from.x() == x) {
        const bool horizontal = from.y() == y;
        const int a = horizontal ? from.x() : from.y();
        const int b = horizontal ? x : y;
        if (a == b) return;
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
    if (shapes_) p = painter(); // no shape for a slanted line
    if (!p) return;
    drawPending();
    QPen pen(colour, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p->setPen(pen);
    p->drawLine(from, QPoint(x, y));
}

void Canvas::fillRect(const EdgeRect& r) {
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    const QRect rect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    if (shapes_) return record(rect, toQColor(Brush.Color));
    QPainter* p = painter();
    if (p) fillRun(p, rect, toQColor(Brush.Color));
}

namespace {
template <class Glyphs> void DrawTextBox(QPainter& p, const CanvasText& t, Glyphs glyphs) {
    p.save();
    p.setWorldTransform(t.Base, true);
    p.translate(t.At);
    if (t.Angle != 0) p.rotate(t.Angle);
    p.fillRect(0, 0, t.Width, t.Height, t.Back);
    p.setPen(t.Ink);
    glyphs();
    p.restore();
}
} // namespace

void drawCanvasText(QPainter& p, const CanvasText& t) {
    DrawTextBox(p, t, [&] {
        p.setFont(t.Font);
        p.drawText(0, t.Ascent, t.Text);
    });
}

void drawCanvasText(QPainter& p, const CanvasText& t, const QList<QGlyphRun>& runs,
                    qreal runsAscent) {
    DrawTextBox(p, t, [&] {
        for (const QGlyphRun& run : runs)
            p.drawGlyphRun(QPointF(0, t.Ascent - runsAscent), run);
    });
}

void Canvas::drawText(int x, int y, const QString& text) {
    QPainter* p = shapes_ ? nullptr : painter();
    if ((!p && !shapes_) || text.isEmpty()) return;
    drawPending();
    CanvasText t;
    t.At = {x, y};
    // Escapement turns counter-clockwise on screen; Qt's y axis points down.
    t.Angle = -Font.Escapement / 10.0;
    t.Font = currentQFont();
    t.Ascent = cachedMetrics_->ascent();
    t.Width = cachedMetrics_->horizontalAdvance(text);
    t.Height = cachedMetrics_->height();
    t.Back = toQColor(Brush.Color);
    t.Ink = toQColor(Font.Color);
    t.Text = text;
    if (shapes_) {
        t.Base = QTransform::fromTranslate(shapes_->Offset.x(), shapes_->Offset.y());
        shapes_->Texts.push_back({std::move(t), shapes_->Fills.size(), shapes_->Clip});
    } else if (textSink_) {
        t.Base = p->worldTransform();
        textSink_->push_back(std::move(t));
    } else
        drawCanvasText(*p, t);
}

void Canvas::drawImage(const EdgeRect& dest, const QImage& source, const EdgeRect& src) {
    QPainter* p = painter();
    if (!p) return;
    drawPending();
    p->drawImage(QRect(dest.Left, dest.Top, dest.Right - dest.Left, dest.Bottom - dest.Top), source,
                 QRect(src.Left, src.Top, src.Right - src.Left, src.Bottom - src.Top));
}

void Canvas::drawImage(const EdgeRect& dest, const QImage& image) {
    QPainter* p = painter();
    if (!p) return;
    drawPending();
    p->save();
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Without this the PDF engine stores the image as JPEG and the lines blur.
    p->setRenderHint(QPainter::LosslessImageRendering, true);
    p->drawImage(QRect(dest.Left, dest.Top, dest.Right - dest.Left, dest.Bottom - dest.Top), image);
    p->restore();
}
