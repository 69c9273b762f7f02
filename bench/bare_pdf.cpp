// The yardstick for whole-process exports: a bare Qt program that starts,
// measures a font and writes one line of text to a PDF.

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("Tarnwick"));
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setResolution(600);
    QPainter p(&pdf);
    p.setFont(font);
    p.drawText(100, 100 + width, QStringLiteral("Tarnwick"));
    return p.end() ? 0 : 1;
}
