#include "Sizing.h"

#include <cmath>

int ScaleDesign(int designPx, int ppi) {
    return static_cast<int>(std::lround(static_cast<double>(designPx) * ppi / DesignPixelsPerInch));
}

CellSizes SizeCells(const MeasureX& measure, int L, long long cells, int gridWidth, int maxCell) {
    CellSizes s;
    TextMeasure x = measure(s.Points);
    const auto fit = [&] {
        s.Heading = static_cast<long long>(x.Width) * L;
        s.Cell = (gridWidth - s.Heading) / cells;
    };
    fit();
    if (s.Cell > maxCell) s.Cell = maxCell;
    // Entered while the text is taller than a cell, but goes on while it is
    // as tall: the cap does not apply once shrinking has begun.
    if (x.Height > s.Cell) {
        for (;;) {
            x = measure(--s.Points);
            fit();
            if (x.Height < s.Cell) break;
            if (s.Points <= GridFontFloorPoints) break;
        }
    }
    return s;
}
