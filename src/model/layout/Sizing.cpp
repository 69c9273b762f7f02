#include "Sizing.h"

#include <algorithm>
#include <cmath>

int scaleDesign(int designPx, int ppi) {
    return static_cast<int>(std::lround(static_cast<double>(designPx) * ppi / DesignPixelsPerInch));
}

CellSizes sizeCells(const MeasureX& measure, int L, long long cells, int gridWidth, int maxCell,
                    int minCell, double fontScale) {
    CellSizes s;
    s.points = static_cast<int>(std::lround(GridFontPoints * fontScale));
    const int floor = static_cast<int>(std::lround(GridFontFloorPoints * fontScale));
    TextMeasure x = measure(s.points);
    const auto fit = [&] {
        s.heading = static_cast<long long>(x.width) * L;
        s.cell = (gridWidth - s.heading) / cells;
        if (minCell > 0) s.cell = std::max<long long>(s.cell, minCell);
    };
    fit();
    if (s.cell > maxCell) s.cell = maxCell;
    // Entered while the text is taller than a cell, but goes on while it is
    // as tall: the cap does not apply once shrinking has begun.
    if (x.height > s.cell) {
        for (;;) {
            x = measure(--s.points);
            fit();
            if (x.height < s.cell) break;
            if (s.points <= floor) break;
        }
    }
    return s;
}
