#include "SheetPainter.h"

#include "Graphics.h"

#include <QFontMetrics>

namespace {
QFont FontAt(int points, bool bold, int pixelsPerInch) {
    TFont t;
    t.Size = points;
    QFont f(t.Name);
    f.setPixelSize(std::max(1, t.PixelHeight(pixelsPerInch)));
    f.setBold(bold);
    return f;
}

void DrawLines(QPainter& p, const std::vector<SheetLine>& lines, int page, const QFont& font) {
    p.setFont(font);
    const int ascent = QFontMetrics(font).ascent();
    for (const SheetLine& l : lines)
        if (l.Page == page) p.drawText(l.X, l.Y + ascent, l.Text);
}
} // namespace

SheetFonts SheetFontsAt(int pixelsPerInch) {
    return {FontAt(14, true, pixelsPerInch), FontAt(10, false, pixelsPerInch)};
}

SheetFont Measured(const QFont& font) {
    const QFontMetrics fm(font);
    return {[fm](const QString& text) { return fm.horizontalAdvance(text); }, fm.lineSpacing()};
}

void DrawSheetPage(QPainter& p, const SheetLayout& sheet, int page, const SheetFonts& fonts,
                   const DrawSheetCopy& copy) {
    if (page == 0)
        for (const TRect& dest : sheet.Copies)
            copy(p, dest);
    p.save();
    p.setPen(Qt::black);
    DrawLines(p, sheet.Title, page, fonts.Title);
    DrawLines(p, sheet.Clues, page, fonts.Clue);
    p.restore();
}
