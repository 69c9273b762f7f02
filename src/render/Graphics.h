#pragma once
// Colours, fonts, pens and the drawing surface the window draws on. One
// Canvas serves every device (widget image, bitmap, printer page), so the
// cell drawing never needs to know where its pixels go.

#include "model/layout/Rect.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QTransform>
#include <memory>
#include <vector>

// A colour as the drawing asks for it: a fixed one, or a role of the
// application's palette that is looked up each time it is drawn.
class CanvasColor {
public:
    CanvasColor(Qt::GlobalColor color) : rgb_(QColor(color).rgb()) {}
    constexpr CanvasColor(QPalette::ColorRole role) : role_(role) {}
    QColor toQColor() const;
    friend bool operator==(CanvasColor a, CanvasColor b) {
        return a.rgb_ == b.rgb_ && a.role_ == b.role_;
    }

private:
    QRgb rgb_ = 0;
    QPalette::ColorRole role_ = QPalette::NoRole;
};

struct CanvasFont {
    QString name = QStringLiteral("Arial");
    int size = 10; // points
    bool bold = false, italic = false, underline = false, strikeOut = false;
    CanvasColor color = QPalette::Text;
    int rotation = 0; // degrees clockwise, as QPainter::rotate() takes them; 90 runs text downward

    // Pixel height for a device of `ppi` pixels per inch: size * ppi / 72,
    // rounded half away from zero.
    int pixelHeight(int ppi) const;
    QFont toQFont(int ppi) const;
};
bool operator==(const CanvasFont& a, const CanvasFont& b);

struct CanvasPen {
    int width = 1;
    CanvasColor color = Qt::black;
};

struct CanvasBrush {
    CanvasColor color = Qt::white;
};

// One drawText as asked for: its place, turn, font and colours, enough to
// draw it again on another painter at any scale.
struct CanvasText {
    QTransform base; // the painter's, when recorded
    QPoint at;
    double angle = 0; // degrees, clockwise as Qt turns
    QFont font;
    int ascent = 0, width = 0, height = 0;
    QColor back, ink;
    QString text;
};
// The text's background box, then its glyphs, as drawText draws them.
void drawCanvasText(QPainter& p, const CanvasText& t);
// The same from the text's glyphs laid out before, their baseline
// `runsAscent` below their top: no shaping again for each copy.
void drawCanvasText(QPainter& p, const CanvasText& t, const QList<QGlyphRun>& runs,
                    qreal runsAscent);

// What a canvas drew, kept as shapes instead of pixels: its fills in order,
// and its texts with the number of fills drawn before each. Anything else
// (a slanted line, an image, the painter taken for drawing of its own)
// leaves the record incomplete.
struct CanvasShapes {
    struct Fill {
        QRect rect;
        QRgb colour;
    };
    struct Text {
        CanvasText shape;
        size_t after = 0; // fills drawn before it
        QRect clip;       // where it shows; invalid for everywhere
    };
    std::vector<Fill> fills;
    std::vector<Text> texts;
    QPoint offset; // added to what is recorded from now on
    QRect clip;    // what is recorded is cut to it, when valid
    bool complete = true;
};

class Canvas {
public:
    explicit Canvas(int pixelsPerInch = 96) : ppi_(pixelsPerInch) {}
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const CanvasFont& font() const { return font_; }
    void setFont(const CanvasFont& font) { font_ = font; }
    const CanvasPen& pen() const { return pen_; }
    void setPen(const CanvasPen& pen) { pen_ = pen; }
    const CanvasBrush& brush() const { return brush_; }
    void setBrush(const CanvasBrush& brush) { brush_ = brush; }

    void setPixelsPerInch(int ppi) { ppi_ = ppi; }
    int pixelsPerInch() const { return ppi_; }

    // Drawing goes to `device`; a painter is opened on it when first needed
    // and kept open until flush(), so a full repaint costs one begin/end.
    void setDevice(QPaintDevice* device);
    // Draw through a painter owned elsewhere (a printer job).
    void setPainter(QPainter* painter);
    void flush();
    // While set, drawText adds each text to `sink` and draws nothing.
    void setTextSink(std::vector<CanvasText>* sink) { textSink_ = sink; }
    // Texts fill their box with the brush first, as they always did; or
    // leave what lies under it.
    void setOpaqueText(bool opaque) { opaqueText_ = opaque; }
    // While set, fills, straight lines and texts go to `shapes` and nothing
    // is drawn.
    void setRecording(CanvasShapes* shapes) {
        flush();
        shapes_ = shapes;
    }
    // Draws the queued fills now, keeping the painter open: for drawing
    // that goes straight to the painter on top of them.
    void drawQueued() { drawPending(); }
    QPainter* painter();

    int textWidth(const QString& text);
    int textHeight(const QString& text);

    void moveTo(int x, int y) { penPos_ = {x, y}; }
    void lineTo(int x, int y);
    void fillRect(const EdgeRect& r);
    void drawText(int x, int y, const QString& text);
    void drawImage(const EdgeRect& dest, const QImage& source, const EdgeRect& src);
    void drawImage(const EdgeRect& dest, const QImage& image);

private:
    const QFont& currentQFont();
    // Runs of same-coloured rectangles go out as one call: a page then gets
    // one path per run instead of one per side, in the same order.
    void fillRun(QPainter* p, const QRect& r, const QColor& c);
    void drawPending();
    void record(QRect r, const QColor& c);
    CanvasShapes* shapes_ = nullptr;
    std::vector<QRect> pending_;
    QColor pendingColour_;
    QPainter* pendingPainter_ = nullptr;

    CanvasFont font_;
    CanvasPen pen_;
    CanvasBrush brush_;
    int ppi_;
    QPoint penPos_;
    std::vector<CanvasText>* textSink_ = nullptr;
    bool opaqueText_ = true;
    QPaintDevice* device_ = nullptr;
    QPainter* external_ = nullptr;
    std::unique_ptr<QPainter> own_;
    CanvasFont cachedFor_;
    int cachedPpi_ = 0;
    QFont cachedFont_;
    std::unique_ptr<QFontMetrics> cachedMetrics_;
};
