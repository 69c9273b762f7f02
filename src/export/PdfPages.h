#pragma once
// The page layout of an exported PDF, made without a printer: the paper,
// its turn, and the margins Qt's print dialog starts a PDF with, so the
// pages match a printed one.

#include <QPageLayout>
#include <QPageSize>

// Qt's default PDF margins: 10 points on every side.
QPageLayout pdfPageLayout(const QPageSize& paper, bool landscape);
