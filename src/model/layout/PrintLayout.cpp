#include "PrintLayout.h"

int minInt(int A, int B) {
    return B > A ? A : B;
}

// The page is split into one, two or four cells; each copy gets a square box
// a tenth of the cell's shorter side S in from the cell's left and top, with
// a side of eight tenths of S; a whole box is the cell's S x S. Eight times
// first, then the division, so no unit is lost to an early truncation.
std::vector<PrintBox> printBoxes(int ItemIndex, int W, int H, bool whole) {
    const auto margin = [whole](int S) { return whole ? 0 : S / 10; };
    const auto side = [whole](int S) { return whole ? S : (S * 8) / 10; };
    switch (ItemIndex) {
    case 0: {
        const int S = minInt(W, H);
        const int m = margin(S), z = side(S);
        return {{m, m, z}};
    }
    case 1: {
        // A square page counts as landscape: the copies stand side by side.
        const bool wide = W >= H;
        const int S = wide ? minInt(H, W / 2) : minInt(W, H / 2);
        const int m = margin(S), z = side(S);
        if (wide) return {{m, m, z}, {W / 2 + m, m, z}};
        return {{m, m, z}, {m, H / 2 + m, z}};
    }
    case 2: {
        const int half = minInt(W, H) / 2;
        const int m = margin(half), z = side(half);
        return {{m, m, z}, {W / 2 + m, m, z}, {m, H / 2 + m, z}, {W / 2 + m, H / 2 + m, z}};
    }
    default:
        return {};
    }
}

EdgeRect printRect(int Left, int Top, int MaxWidth, int MaxHeight, int bmpW, int bmpH, int pageW,
                   int pageH, int offsetX, int offsetY) {
    // Keep the box at least the offset's distance from the far edges; the
    // corner itself never moves.
    if (pageH - offsetY < Top + MaxHeight) MaxHeight = pageH - offsetY - Top;
    if (pageW - offsetX < Left + MaxWidth) MaxWidth = pageW - offsetX - Left;
    const long double ScaleX = static_cast<long double>(MaxWidth) / bmpW;
    const long double ScaleY = static_cast<long double>(MaxHeight) / bmpH;
    const long double Scale = ScaleX <= ScaleY ? ScaleX : ScaleY;
    // Truncated: the copy never overshoots its box.
    const int height = static_cast<int>(Scale * bmpH);
    const int width = static_cast<int>(Scale * bmpW);
    return {Left, Top, Left + width, Top + height};
}
