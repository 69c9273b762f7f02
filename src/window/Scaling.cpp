/*
 * Reads the primary screen's density and pixel ratio, with fixed fallbacks when there is no
 * screen, and builds fonts scaled from design pixels.
 */
#include "Scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

int screenPixelsPerInch() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<int>(std::lround(s->logicalDotsPerInch())) : 96;
}

double screenPixelRatio() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

QFont designFont(const QString& family, int designPx, unsigned style, int ppi) {
    QFont f(family);
    // At least 1, because Qt ignores a pixel size of zero or less.
    f.setPixelSize(std::max(1, scaleDesign(designPx, ppi)));
    f.setBold(style & DesignBold);
    f.setItalic(style & DesignItalic);
    f.setUnderline(style & DesignUnderline);
    return f;
}
