/*
 * Keeps the margins at 10 points whatever the paper or its turn.
 */
#include "PdfPages.h"

QPageLayout pdfPageLayout(const QPageSize& paper, bool landscape) {
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}
