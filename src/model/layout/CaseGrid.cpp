#include "CaseGrid.h"

#include "model/case/CaseText.h"

namespace {
CaseGrid refused(CaseGrid::Outcome status, const QString& message) {
    CaseGrid g;
    g.status = status;
    g.message = message;
    return g;
}

CaseGrid tooLarge(int N, int M) {
    return refused(CaseGrid::TooLarge,
                   QStringLiteral("The grid is too large to show: with %1 categories of %2 items "
                                  "its cells would be smaller than one pixel.")
                       .arg(N)
                       .arg(M));
}
} // namespace

CaseGrid buildCaseGrid(const QStringList& lines, int N, int M, int gridWidth,
                       const MeasureX& measure, int maxCell, int minCell, double fontScale) {
    // Fewer would divide by zero or build a negative grid.
    if (N < 2 || M < 1)
        return refused(CaseGrid::BadCounts, QStringLiteral("A grid needs at least 2 categories "
                                                           "with at least 1 item each."));
    if (lines.size() < N)
        return refused(CaseGrid::TooFewLines,
                       QStringLiteral("%1 variables must be defined before proceeding").arg(N));
    // 64 bits: the editors have no bounds. A cell needs a pixel of width, so
    // more cells than pixels can never fit; refusing here also keeps huge
    // counts from allocating items.
    const long long cells = static_cast<long long>(N - 1) * M;
    if (cells > gridWidth) return tooLarge(N, M);
    CaseGrid g;
    g.cats.resize(static_cast<size_t>(N));
    int L = 0;
    for (int i = 0; i < N; ++i) {
        // A line without a category would leave an earlier parse's items.
        if (!parseCaseLine(lines[i], M, g.cats[static_cast<size_t>(i)], L))
            return refused(CaseGrid::NoColon, QStringLiteral("Line %1 has no colon (:), so it "
                                                             "names no category.")
                                                  .arg(i + 1));
    }
    g.sizes = sizeCells(measure, L, cells, gridWidth, maxCell, minCell, fontScale);
    if (g.sizes.cell < 1) return tooLarge(N, M);
    return g;
}
