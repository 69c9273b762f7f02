#include "SheetLayout.h"

#include "PrintLayout.h"

#include <algorithm>

namespace {
int Area(const TRect& r) {
    return std::max(0, r.Right - r.Left) * std::max(0, r.Bottom - r.Top);
}

// The part of the page each copy of a layout owns: its box stands a margin
// in from that part's left and top edges.
std::vector<TRect> Parts(int layout, int W, int H) {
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
QString Elided(const QString& text, int width, const MeasureWidth& measure) {
    if (measure(text) <= width) return text;
    const QString dots = QStringLiteral("\u2026");
    QString cut = text;
    while (!cut.isEmpty() && measure(cut + dots) > width)
        cut.chop(1);
    return cut.trimmed() + dots;
}

// Takes from `words` the most that fit `width` on one line, joined by
// spaces; a first word too long alone is cut to what fits.
QString TakeLine(QStringList& words, int width, const MeasureWidth& measure) {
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
QStringList TitleLines(const QString& title, int width, int most, const SheetFont& font) {
    QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    while (!words.isEmpty())
        lines << TakeLine(words, width, font.Width);
    if (lines.size() > most) {
        lines[most - 1] = Elided(lines.mid(most - 1).join(QLatin1Char(' ')), width, font.Width);
        lines = lines.mid(0, most);
    }
    return lines;
}

struct Frame {
    int Page;
    TRect Area;
};

// Places the clues frame after frame, a clue's lines kept together unless
// it is taller than a whole frame; `more(i)` gives the frame after the
// given ones. Returns the pages used.
int Flow(const QStringList& clues, std::vector<Frame> frames, const std::function<Frame(int)>& more,
         const SheetFont& font, std::vector<SheetLine>& out) {
    const int lh = std::max(1, font.LineHeight);
    const int indent = ClueIndent(static_cast<int>(clues.size()), font.Width);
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
            if (y == 0) y = at.Area.Top;
            const int width = at.Area.Right - at.Area.Left;
            const std::vector<WrappedLine> lines =
                WrapClue(c + 1, clues[c], indent, width, font.Width);
            const int room = (at.Area.Bottom - y) / lh;
            // An empty frame takes what it can of a clue taller than itself.
            if (static_cast<int>(lines.size()) > room && y > at.Area.Top) {
                ++f, y = 0; // on to the next frame, with its own width
                continue;
            }
            for (const WrappedLine& l : lines) {
                const Frame& now = frame();
                if (y + lh > now.Area.Bottom && y > now.Area.Top) ++f, y = frame().Area.Top;
                const Frame& in = frame();
                out.push_back({in.Page, in.Area.Left + l.Indent, y, l.Text});
                pages = std::max(pages, in.Page + 1);
                y += lh;
            }
            break;
        }
    }
    return pages;
}

// Whether the wrapped clues fit the room, which must also be wide enough
// to read.
bool Fits(const QStringList& clues, const TRect& room, const SheetFont& font) {
    const int width = room.Right - room.Left;
    if (width < 8 * font.LineHeight || room.Bottom <= room.Top) return false;
    size_t lines = 0;
    for (const std::vector<WrappedLine>& c : WrapClues(clues, width, font.Width))
        lines += c.size();
    return static_cast<long long>(lines) * font.LineHeight <= room.Bottom - room.Top;
}
} // namespace

int ClueIndent(int count, const MeasureWidth& measure) {
    int indent = 0;
    for (int i = 1; i <= count; ++i)
        indent = std::max(indent, measure(QStringLiteral("%1. ").arg(i)));
    return indent;
}

std::vector<WrappedLine> WrapClue(int number, const QString& clue, int indent, int width,
                                  const MeasureWidth& measure) {
    std::vector<WrappedLine> lines{{0, QStringLiteral("%1. ").arg(number)}};
    QStringList words = clue.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return lines;
    const int room = std::max(1, width - indent);
    lines.back().Text += TakeLine(words, room, measure);
    while (!words.isEmpty())
        lines.push_back({indent, TakeLine(words, room, measure)});
    return lines;
}

std::vector<std::vector<WrappedLine>> WrapClues(const QStringList& clues, int width,
                                                const MeasureWidth& measure) {
    const int indent = ClueIndent(static_cast<int>(clues.size()), measure);
    std::vector<std::vector<WrappedLine>> out;
    for (int i = 0; i < clues.size(); ++i)
        out.push_back(WrapClue(i + 1, clues[i], indent, width, measure));
    return out;
}

SheetLayout LayOutSheetPage(int W, int H, int offsetX, int offsetY, int layout, int copyW,
                            int copyH, const QString& title, const QStringList& clues,
                            const SheetFont& titleFont, const SheetFont& clueFont) {
    SheetLayout s;
    const std::vector<TPrintBox> boxes = PrintBoxes(layout, W, H);
    const std::vector<TRect> parts = Parts(layout, W, H);
    if (boxes.empty()) return s;
    const int gap = clueFont.LineHeight;
    // The larger room beside or below each copy that the clues fit, else
    // its larger room.
    std::vector<TRect> fitting, largest;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const TPrintBox& b = boxes[i];
        const TRect dest =
            PrintRect(b.Left, b.Top, b.Side, b.Side, copyW, copyH, W, H, offsetX, offsetY);
        s.Copies.push_back(dest);
        const TRect& part = parts[i];
        const int m = b.Left - part.Left, right = part.Right - m, bottom = part.Bottom - m;
        const TRect beside{dest.Right + gap, dest.Top, right, bottom};
        const TRect below{part.Left + m, dest.Bottom + gap, right, bottom};
        const TRect& big = Area(beside) > Area(below) ? beside : below;
        largest.push_back(big);
        const TRect& other = &big == &beside ? below : beside;
        if (Fits(clues, big, clueFont))
            fitting.push_back(big);
        else if (Fits(clues, other, clueFont))
            fitting.push_back(other);
    }
    // The title over the copies, on as many lines as the margin holds.
    const int lh = std::max(1, titleFont.LineHeight);
    const QStringList lines =
        TitleLines(title, W - 2 * boxes[0].Left, std::max(1, boxes[0].Top / lh), titleFont);
    const int top = std::max(0, (boxes[0].Top - static_cast<int>(lines.size()) * lh) / 2);
    for (int i = 0; i < lines.size(); ++i)
        s.Title.push_back({0, boxes[0].Left, top + i * lh, lines[i]});
    if (clues.isEmpty()) return s;
    // Further pages hold the clues alone in two columns, within one copy's
    // margins.
    const int m = std::min(W, H) / 10;
    const auto pagesAfter = [&](int firstMore) {
        return [=](int i) {
            const int k = i - firstMore;
            return Frame{k / 2 + 1, k % 2 ? TRect{W / 2 + m / 2, m, W - m, H - m}
                                          : TRect{m, m, W / 2 - m / 2, H - m}};
        };
    };
    if (fitting.size() == boxes.size()) {
        // Each copy with its own clues.
        for (const TRect& room : fitting)
            Flow(clues, {{0, room}}, pagesAfter(1), clueFont, s.Clues);
        return s;
    }
    std::vector<Frame> frames;
    for (const TRect& room : largest)
        if (room.Right - room.Left >= 8 * clueFont.LineHeight && room.Bottom > room.Top)
            frames.push_back({0, room});
    s.Pages = Flow(clues, frames, pagesAfter(static_cast<int>(frames.size())), clueFont, s.Clues);
    return s;
}

SheetLayout LayOutSheetPicture(int gridW, int gridH, int minWidth, const QString& title,
                               const QStringList& clues, const SheetFont& titleFont,
                               const SheetFont& clueFont, int* width, int* height) {
    SheetLayout s;
    const int w = std::max(gridW, minWidth), margin = std::max(4, clueFont.LineHeight / 2);
    int y = 0;
    y = margin;
    for (const QString& line : TitleLines(title, w - 2 * margin, 3, titleFont)) {
        s.Title.push_back({0, margin, y, line});
        y += titleFont.LineHeight;
    }
    y = s.Title.empty() ? 0 : y + margin;
    s.Copies.push_back({0, y, gridW, y + gridH});
    y += gridH + margin;
    for (const std::vector<WrappedLine>& clue : WrapClues(clues, w - 2 * margin, clueFont.Width))
        for (const WrappedLine& l : clue) {
            s.Clues.push_back({0, margin + l.Indent, y, l.Text});
            y += clueFont.LineHeight;
        }
    *width = w;
    *height = y + margin;
    return s;
}
