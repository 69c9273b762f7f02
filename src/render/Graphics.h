#pragma once
// Colours, fonts, pens and the drawing surface the window draws on. One
// TCanvas serves every device (widget image, bitmap, printer page), so the
// cell drawing never needs to know where its pixels go.

#include "model/Rect.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <vector>

// Colours are 0x00BBGGRR values; the high byte 0x80 marks a system colour that
// is looked up in the application palette when used.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;

QColor ToQColor(TColor c);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TFont {
    QString Name = QStringLiteral("Arial");
    int Size = 10; // points
    unsigned Style = 0;
    TColor Color = clWindowText;
    int Escapement = 0; // tenths of a degree, counter-clockwise; 2700 runs text downward
    int Charset = 1;    // kept for copies only; Qt picks glyphs itself

    void Assign(const TFont& other) { *this = other; }
    // Pixel height for a device of `ppi` pixels per inch: Size * ppi / 72,
    // rounded half away from zero.
    int PixelHeight(int ppi) const;
    QFont ToQFont(int ppi) const;
};
bool operator==(const TFont& a, const TFont& b);

struct TPen {
    int Width = 1;
    TColor Color = clBlack;
};

struct TBrush {
    TColor Color = clWhite;
};

// One TextOut as asked for: its place, turn, font and colours, enough to
// draw it again on another painter at any scale.
struct TCanvasText {
    QTransform Base; // the painter's, when recorded
    QPoint At;
    double Angle = 0; // degrees, clockwise as Qt turns
    QFont Font;
    int Ascent = 0, Width = 0, Height = 0;
    QColor Back, Ink;
    QString Text;
};
// The text's background box, then its glyphs, as TextOut draws them.
void DrawCanvasText(QPainter& p, const TCanvasText& t);
// The same from the text's glyphs laid out before, their baseline
// `runsAscent` below their top: no shaping again for each copy.
void DrawCanvasText(QPainter& p, const TCanvasText& t, const QList<QGlyphRun>& runs,
                    qreal runsAscent);

// What a canvas drew, kept as shapes instead of pixels: its fills in order,
// and its texts with the number of fills drawn before each. Anything else
// (a slanted line, an image, the painter taken for drawing of its own)
// leaves the record incomplete.
struct TCanvasShapes {
    struct Fill {
        QRect Rect;
        QRgb Colour;
    };
    struct Text {
        TCanvasText Shape;
        size_t After = 0; // fills drawn before it
        QRect Clip;       // where it shows; invalid for everywhere
    };
    std::vector<Fill> Fills;
    std::vector<Text> Texts;
    QPoint Offset; // added to what is recorded from now on
    QRect Clip;    // what is recorded is cut to it, when valid
    bool Complete = true;
};

class TCanvas {
public:
    explicit TCanvas(int pixelsPerInch = 96) : ppi_(pixelsPerInch) {}
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont Font;
    TPen Pen;
    TBrush Brush;

    void SetPixelsPerInch(int ppi) { ppi_ = ppi; }
    int PixelsPerInch() const { return ppi_; }

    // Drawing goes to `device`; a painter is opened on it when first needed
    // and kept open until Flush(), so a full repaint costs one begin/end.
    void SetDevice(QPaintDevice* device);
    // Draw through a painter owned elsewhere (a printer job).
    void SetPainter(QPainter* painter);
    void Flush();
    // While set, TextOut adds each text to `sink` and draws nothing.
    void SetTextSink(std::vector<TCanvasText>* sink) { textSink_ = sink; }
    // While set, fills, straight lines and texts go to `shapes` and nothing
    // is drawn.
    void SetRecording(TCanvasShapes* shapes) {
        Flush();
        shapes_ = shapes;
    }
    // Draws the queued fills now, keeping the painter open: for drawing
    // that goes straight to the painter on top of them.
    void DrawQueued() { DrawPending(); }
    QPainter* Painter();

    int TextWidth(const QString& text);
    int TextHeight(const QString& text);

    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    void FillRect(const TRect& r);
    void TextOut(int x, int y, const QString& text);
    void CopyRect(const TRect& dest, const QImage& source, const TRect& src);
    void StretchDraw(const TRect& dest, const QImage& image);

private:
    const QFont& CurrentQFont();
    // Runs of same-coloured rectangles go out as one call: a page then gets
    // one path per run instead of one per side, in the same order.
    void Fill(QPainter* p, const QRect& r, const QColor& c);
    void DrawPending();
    void Record(QRect r, const QColor& c);
    TCanvasShapes* shapes_ = nullptr;
    std::vector<QRect> pending_;
    QColor pendingColour_;
    QPainter* pendingPainter_ = nullptr;

    int ppi_;
    QPoint penPos_;
    std::vector<TCanvasText>* textSink_ = nullptr;
    QPaintDevice* device_ = nullptr;
    QPainter* external_ = nullptr;
    std::unique_ptr<QPainter> own_;
    TFont cachedFor_;
    int cachedPpi_ = 0;
    QFont cachedFont_;
    std::unique_ptr<QFontMetrics> cachedMetrics_;
};
