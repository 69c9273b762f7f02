// Cell sizing for extreme counts, text widths and font measures, against a
// plain statement of the rule: keep 11 points when the text fits the capped
// cell, otherwise take the largest of 10, 9 and 8 points at which the text is
// shorter than the cell, or 8 when none is.
#include "FuzzUtil.h"
#include "model/layout/Sizing.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 24) return 0;
    uint32_t l, w;
    uint64_t c;
    std::memcpy(&l, data, 4);
    std::memcpy(&c, data + 4, 8);
    std::memcpy(&w, data + 12, 4);
    const int L = int(l % 2000000);
    const long long cells = 1 + (long long)(c % 4000000000000ULL);
    const int gridWidth = int(w % 4000000) - 1000000;
    // Measures for 8 to 11 points, any shape, as a strange font might give.
    int widths[12] = {}, heights[12] = {};
    for (int p = 8; p <= 11; ++p) {
        widths[p] = 1 + data[16 + (p - 8)] % 40;
        heights[p] = 1 + data[20 + (p - 8)] % 60;
    }
    int asked = 0;
    const MeasureX measure = [&](int points) {
        FUZZ_CHECK(points >= 8 && points <= 11);
        ++asked;
        return TextMeasure{widths[points], heights[points]};
    };
    const CellSizes s = sizeCells(measure, L, cells, gridWidth);
    FUZZ_CHECK(asked <= 4);
    const auto cellAt = [&](int p) { return (gridWidth - (long long)widths[p] * L) / cells; };
    int expected = 11;
    if (heights[11] > std::min<long long>(cellAt(11), 36)) {
        expected = 8;
        for (int p = 10; p > 8; --p)
            if (heights[p] < cellAt(p)) {
                expected = p;
                break;
            }
    }
    FUZZ_CHECK(s.points == expected);
    FUZZ_CHECK(s.heading == (long long)widths[expected] * L);
    FUZZ_CHECK(s.cell == (expected == 11 ? std::min<long long>(cellAt(11), 36) : cellAt(expected)));
    return 0;
}
