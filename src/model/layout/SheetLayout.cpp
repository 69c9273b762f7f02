#include "SheetLayout.h"

#include "PrintLayout.h"

#include <algorithm>

namespace {
int area(const EdgeRect& r) {
    return std::max(0, r.right - r.left) * std::max(0, r.bottom - r.top);
}

// The part of the page each copy of a layout owns: its box stands a margin
// in from that part's left and top edges.
std::vector<EdgeRect> pageParts(int layout, int W, int H) {
    switch (layout) {
    case 0:
        return {{0, 0, W, H}};
    case 1:
        if (W >= H) return {{0, 0, W / 2, H}, {W / 2, 0, W, H}};
        return {{0, 0, W, H / 2}, {0, H / 2, W, H}};
    case 2:
        return {
            {0, 0, W / 2, H / 2}, {W / 2, 0, W, H / 2}, {0, H / 2, W / 2, H}, {W / 2, H / 2, W, H}};
    default:
        return {};
    }
}

// Cuts `text` to `width` with an ellipsis.
QString elided(const QString& text, int width, const MeasureWidth& measure) {
    if (measure(text) <= width) return text;
    const QString dots = QStringLiteral("\u2026");
    QString cut = text;
    while (!cut.isEmpty() && measure(cut + dots) > width)
        cut.chop(1);
    return cut.trimmed() + dots;
}

// Takes from `words` the most that fit `width` on one line, joined by
// spaces; a first word too long alone is cut to what fits.
QString takeLine(QStringList& words, int width, const MeasureWidth& measure) {
    QString line = words.takeFirst();
    if (measure(line) > width) {
        int n = static_cast<int>(line.size()) - 1;
        while (n > 1 && measure(line.left(n)) > width)
            --n;
        words.prepend(line.mid(n));
        return line.left(n);
    }
    while (!words.isEmpty()) {
        const QString longer = line + QLatin1Char(' ') + words.constFirst();
        if (measure(longer) > width) break;
        line = longer;
        words.removeFirst();
    }
    return line;
}

// The title wrapped to `width`, the last of at most `most` lines cut short.
QStringList titleLines(const QString& title, int width, int most, const SheetFont& font) {
    QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    while (!words.isEmpty())
        lines << takeLine(words, width, font.width);
    if (lines.size() > most) {
        lines[most - 1] = elided(lines.mid(most - 1).join(QLatin1Char(' ')), width, font.width);
        lines = lines.mid(0, most);
    }
    return lines;
}

struct Frame {
    int page;
    EdgeRect area;
};

// Places the clues frame after frame, a clue's lines kept together unless
// it is taller than a whole frame; `more(i)` gives the frame after the
// given ones. Returns the pages used.
int flow(const QStringList& clues, std::vector<Frame> frames, const std::function<Frame(int)>& more,
         const SheetFont& font, std::vector<SheetLine>& out) {
    const int lh = std::max(1, font.lineHeight);
    const int indent = clueIndent(static_cast<int>(clues.size()), font.width);
    size_t f = 0;
    int y = 0, pages = 1;
    const auto frame = [&]() -> const Frame& {
        while (f >= frames.size())
            frames.push_back(more(static_cast<int>(frames.size())));
        return frames[f];
    };
    for (int c = 0; c < clues.size(); ++c) {
        for (;;) {
            const Frame& at = frame();
            if (y == 0) y = at.area.top;
            const int width = at.area.right - at.area.left;
            const std::vector<WrappedLine> lines =
                wrapClue(c + 1, clues[c], indent, width, font.width);
            const int room = (at.area.bottom - y) / lh;
            // An empty frame takes what it can of a clue taller than itself.
            if (static_cast<int>(lines.size()) > room && y > at.area.top) {
                ++f, y = 0; // on to the next frame, with its own width
                continue;
            }
            for (const WrappedLine& l : lines) {
                const Frame& now = frame();
                if (y + lh > now.area.bottom && y > now.area.top) ++f, y = frame().area.top;
                const Frame& in = frame();
                out.push_back({in.page, in.area.left + l.indent, y, l.text});
                pages = std::max(pages, in.page + 1);
                y += lh;
            }
            break;
        }
    }
    return pages;
}

// Whether the wrapped clues fit the room, which must also be wide enough
// to read.
bool fits(const QStringList& clues, const EdgeRect& room, const SheetFont& font) {
    const int width = room.right - room.left;
    if (width < 8 * font.lineHeight || room.bottom <= room.top) return false;
    size_t lines = 0;
    for (const std::vector<WrappedLine>& c : wrapClues(clues, width, font.width))
        lines += c.size();
    return static_cast<long long>(lines) * font.lineHeight <= room.bottom - room.top;
}
} // namespace

int clueIndent(int count, const MeasureWidth& measure) {
    int indent = 0;
    for (int i = 1; i <= count; ++i)
        indent = std::max(indent, measure(QStringLiteral("%1. ").arg(i)));
    return indent;
}

std::vector<WrappedLine> wrapClue(int number, const QString& clue, int indent, int width,
                                  const MeasureWidth& measure) {
    std::vector<WrappedLine> lines{{0, QStringLiteral("%1. ").arg(number)}};
    QStringList words = clue.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return lines;
    const int room = std::max(1, width - indent);
    lines.back().text += takeLine(words, room, measure);
    while (!words.isEmpty())
        lines.push_back({indent, takeLine(words, room, measure)});
    return lines;
}

std::vector<std::vector<WrappedLine>> wrapClues(const QStringList& clues, int width,
                                                const MeasureWidth& measure) {
    const int indent = clueIndent(static_cast<int>(clues.size()), measure);
    std::vector<std::vector<WrappedLine>> out;
    for (int i = 0; i < clues.size(); ++i)
        out.push_back(wrapClue(i + 1, clues[i], indent, width, measure));
    return out;
}

SheetLayout layOutSheetPage(int W, int H, int offsetX, int offsetY, int layout, int copyW,
                            int copyH, const QString& title, const QStringList& clues,
                            const SheetFont& titleFont, const SheetFont& clueFont) {
    SheetLayout s;
    const std::vector<PrintBox> boxes = printBoxes(layout, W, H);
    const std::vector<EdgeRect> parts = pageParts(layout, W, H);
    if (boxes.empty()) return s;
    const int gap = clueFont.lineHeight;
    // The larger room beside or below each copy that the clues fit, else
    // its larger room.
    std::vector<EdgeRect> fitting, largest;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const PrintBox& b = boxes[i];
        const EdgeRect dest =
            printRect(b.left, b.top, b.side, b.side, copyW, copyH, W, H, offsetX, offsetY);
        s.copies.push_back(dest);
        const EdgeRect& part = parts[i];
        const int m = b.left - part.left, right = part.right - m, bottom = part.bottom - m;
        const EdgeRect beside{dest.right + gap, dest.top, right, bottom};
        const EdgeRect below{part.left + m, dest.bottom + gap, right, bottom};
        const EdgeRect& big = area(beside) > area(below) ? beside : below;
        largest.push_back(big);
        const EdgeRect& other = &big == &beside ? below : beside;
        if (fits(clues, big, clueFont))
            fitting.push_back(big);
        else if (fits(clues, other, clueFont))
            fitting.push_back(other);
    }
    // The title over the copies, on as many lines as the margin holds.
    const int lh = std::max(1, titleFont.lineHeight);
    const QStringList lines =
        titleLines(title, W - 2 * boxes[0].left, std::max(1, boxes[0].top / lh), titleFont);
    const int top = std::max(0, (boxes[0].top - static_cast<int>(lines.size()) * lh) / 2);
    for (int i = 0; i < lines.size(); ++i)
        s.title.push_back({0, boxes[0].left, top + i * lh, lines[i]});
    if (clues.isEmpty()) return s;
    // Further pages hold the clues alone in two columns, within one copy's
    // margins.
    const int m = std::min(W, H) / 10;
    const auto pagesAfter = [&](int firstMore) {
        return [=](int i) {
            const int k = i - firstMore;
            return Frame{k / 2 + 1, k % 2 ? EdgeRect{W / 2 + m / 2, m, W - m, H - m}
                                          : EdgeRect{m, m, W / 2 - m / 2, H - m}};
        };
    };
    if (fitting.size() == boxes.size()) {
        // Each copy with its own clues.
        for (const EdgeRect& room : fitting)
            flow(clues, {{0, room}}, pagesAfter(1), clueFont, s.clues);
        return s;
    }
    std::vector<Frame> frames;
    for (const EdgeRect& room : largest)
        if (room.right - room.left >= 8 * clueFont.lineHeight && room.bottom > room.top)
            frames.push_back({0, room});
    s.pages = flow(clues, frames, pagesAfter(static_cast<int>(frames.size())), clueFont, s.clues);
    return s;
}

SheetLayout layOutSheetPicture(int gridW, int gridH, int minWidth, const QString& title,
                               const QStringList& clues, const SheetFont& titleFont,
                               const SheetFont& clueFont, int* width, int* height) {
    SheetLayout s;
    const int w = std::max(gridW, minWidth), margin = std::max(4, clueFont.lineHeight / 2);
    int y = 0;
    y = margin;
    for (const QString& line : titleLines(title, w - 2 * margin, 3, titleFont)) {
        s.title.push_back({0, margin, y, line});
        y += titleFont.lineHeight;
    }
    y = s.title.empty() ? 0 : y + margin;
    s.copies.push_back({0, y, gridW, y + gridH});
    y += gridH + margin;
    for (const std::vector<WrappedLine>& clue : wrapClues(clues, w - 2 * margin, clueFont.width))
        for (const WrappedLine& l : clue) {
            s.clues.push_back({0, margin + l.indent, y, l.text});
            y += clueFont.lineHeight;
        }
    *width = w;
    *height = y + margin;
    return s;
}
