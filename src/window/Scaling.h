#pragma once
// The window is designed at 120 pixels per inch and scaled to the screen's
// logical density once, when it is created; the grid goes on to the
// screen's device pixels.

#include "model/layout/Sizing.h"

#include <QFont>
#include <QString>

// The primary screen's logical density, 96 when there is no screen.
int screenPixelsPerInch();
// Device pixels per logical pixel on the primary screen, 1 without one.
double screenPixelRatio();

// designFont()'s styles, combined with |.
enum DesignFontStyle : unsigned { DesignBold = 1, DesignItalic = 2, DesignUnderline = 4 };

// A font whose character height (em size) is `designPx` at design density.
QFont designFont(const QString& family, int designPx, unsigned style, int ppi);
