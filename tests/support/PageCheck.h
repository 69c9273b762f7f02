#pragma once
// Checks on printed and exported pages: rasterised with pdftoppm, and the
// copies' gray frames found where an A4 sheet puts them.

#include "TestCore.h"

#include <QImage>
#include <QRect>

// Page `n` of a PDF at 150 dpi, or at `dpi`.
inline QImage rasterPage(const QString& pdf, int n, const QString& prefix, int dpi = 150) {
    const QString base = prefix + QString::number(n);
    runTool(QStringLiteral("pdftoppm"),
            {"-r", QString::number(dpi), "-png", "-f", QString::number(n), "-l", QString::number(n),
             "-singlefile", pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

// The sample's copies on A4 at 600 dpi, in page units, for 1, 2 and 4
// copies: Qt's default PDF margins put the printable area at (83, 83),
// 4792 x 6851, and the sample's 236-pixel bitmap fills each box.
inline QList<QRect> sampleFramesOnA4(int copies) {
    if (copies == 1) return {QRect(QPoint(562, 562), QPoint(4395, 4395))};
    if (copies == 2)
        return {QRect(QPoint(425, 425), QPoint(3165, 3165)),
                QRect(QPoint(425, 3850), QPoint(3165, 6590))};
    return {QRect(QPoint(322, 322), QPoint(2237, 2237)),
            QRect(QPoint(2718, 322), QPoint(4633, 2237)),
            QRect(QPoint(322, 3747), QPoint(2237, 5662)),
            QRect(QPoint(2718, 3747), QPoint(4633, 5662))};
}

// Each frame (600-dpi page units) starts with a gray line on its left and
// top edges, white just outside, on a page rasterised at 150 dpi.
inline void checkFrames(const QImage& page, const QList<QRect>& frames) {
    if (page.isNull()) {
        QTest::qFail("the page did not rasterise", __FILE__, __LINE__);
        return;
    }
    const auto sheet = [](double units) { return int(units * 150 / 600 + 0.5); };
    const auto grey = [&](int x, int y) { return qAbs(qGray(page.pixel(x, y)) - 128) < 24; };
    for (const QRect& r : frames) {
        const int x = sheet(r.left()), y = sheet(r.top());
        const int midX = sheet((r.left() + r.right()) / 2.0),
                  midY = sheet((r.top() + r.bottom()) / 2.0);
        const QString at = QStringLiteral("frame at %1,%2").arg(r.left()).arg(r.top());
        if (qGray(page.pixel(x - 2, midY)) <= 240 || qGray(page.pixel(midX, y - 2)) <= 240)
            QTest::qFail(qPrintable(at + QStringLiteral(": not white outside")), __FILE__,
                         __LINE__);
        if (!(grey(x, midY) || grey(x + 1, midY) || grey(x - 1, midY)))
            QTest::qFail(qPrintable(at + QStringLiteral(": no left line")), __FILE__, __LINE__);
        if (!(grey(midX, y) || grey(midX, y + 1) || grey(midX, y - 1)))
            QTest::qFail(qPrintable(at + QStringLiteral(": no top line")), __FILE__, __LINE__);
    }
}
