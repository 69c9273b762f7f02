#pragma once
// Whether a grid's lines strike its headings and labels: each text's glyphs
// drawn alone where the grid placed them, against the grid drawn without
// its texts and the grid as finished.

#include "render/Graphics.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

// The first glyph pixel that lies on a line of `bare` (black or silver) or
// next to one, or that `finished` does not show in the text's colour,
// described; empty when there is none. `inked` counts the glyph pixels.
inline QString struckGlyph(const QImage& bare, const std::vector<CanvasText>& texts,
                           const QImage& finished, int* inked) {
    QImage glyphs(bare.size(), QImage::Format_RGB32);
    glyphs.fill(Qt::white);
    {
        QPainter p(&glyphs);
        for (CanvasText t : texts) {
            t.back = Qt::transparent;
            t.ink = Qt::black;
            drawCanvasText(p, t);
        }
    }
    const auto isLine = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= bare.width() || y >= bare.height()) return false;
        const QRgb c = bare.pixel(x, y);
        return c == qRgb(0, 0, 0) || c == qRgb(192, 192, 192);
    };
    const QRgb ink = QGuiApplication::palette().color(QPalette::Text).rgb();
    *inked = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) {
            if (glyphs.pixel(x, y) == qRgb(255, 255, 255)) continue;
            ++*inked;
            const QString at = QStringLiteral("glyph pixel (%1, %2)").arg(x).arg(y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (isLine(x + dx, y + dy)) return at + QStringLiteral(" touches a line");
            if (finished.pixel(x, y) != ink) return at + QStringLiteral(" is covered");
        }
    return {};
}
