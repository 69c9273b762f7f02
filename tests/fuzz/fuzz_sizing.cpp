// Cell sizing for extreme counts and text widths: it ends, never shrinks
// below 8 points from 11, and its sizes follow from the final font.
#include "FuzzUtil.h"
#include "U_Tarnwick.h"

#include <QGuiApplication>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // fonts need it
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 16) return 0;
    uint32_t l, w;
    uint64_t c;
    std::memcpy(&l, data, 4);
    std::memcpy(&c, data + 4, 8);
    std::memcpy(&w, data + 12, 4);
    const int L = int(l % 2000000);
    const long long cells = 1 + (long long)(c % 4000000000000ULL);
    const int gridWidth = int(w % 4000000) - 1000000;
    TCanvas canvas(96);
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Style = fsBold;
    canvas.Font.Size = 11;
    const TCellSizes s = SizeCells(canvas, L, cells, gridWidth);
    const int points = canvas.Font.Size;
    FUZZ_CHECK(points >= 8 && points <= 11);
    const long long heading = (long long)canvas.TextWidth(QStringLiteral("X")) * L;
    FUZZ_CHECK(s.Heading == heading);
    const long long uncapped = (gridWidth - heading) / cells;
    if (points == 11)
        FUZZ_CHECK(s.Cell == std::min<long long>(uncapped, 36));
    else
        FUZZ_CHECK(s.Cell == uncapped);
    // Shrinking stops once the text fits, or at 8 points.
    if (points < 11 && points > 8) FUZZ_CHECK(canvas.TextHeight(QStringLiteral("X")) < s.Cell);
    return 0;
}
