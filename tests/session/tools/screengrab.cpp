// Pictures of X windows for the real-window tests.
//   screengrab WID OUT.png [X Y W H]   a window (0: the screen), or a part of it
//   screengrab --same A.png B.png      exit 0 when the two are pixel-identical
//   screengrab --pixel A.png X Y       prints the pixel's colour as #rrggbb
//   screengrab --runs A.png Y          prints the runs of dark pixels along
//                                      row Y as START+WIDTH, one a line
//   screengrab --column-runs A.png X   the same down column X
//   screengrab --first A.png X Y DX DY #rrggbb
//                                      from X, Y in steps of DX, DY, prints
//                                      where the colour first is, as X Y
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList a = QGuiApplication::arguments();
    if (a.size() == 4 && a[1] == QLatin1String("--same")) {
        const QImage x = QImage(a[2]).convertToFormat(QImage::Format_RGB32);
        const QImage y = QImage(a[3]).convertToFormat(QImage::Format_RGB32);
        if (x.isNull() || y.isNull() || x.size() != y.size()) {
            std::fprintf(stderr, "sizes differ or a picture is missing\n");
            return 1;
        }
        for (int r = 0; r < x.height(); ++r)
            for (int c = 0; c < x.width(); ++c)
                if (x.pixel(c, r) != y.pixel(c, r)) {
                    std::fprintf(stderr, "first difference at %d,%d: %08x vs %08x\n", c, r,
                                 x.pixel(c, r), y.pixel(c, r));
                    return 1;
                }
        return 0;
    }
    if (a.size() == 5 && a[1] == QLatin1String("--pixel")) {
        const QImage x(a[2]);
        if (x.isNull() || !x.valid(a[3].toInt(), a[4].toInt())) return 1;
        std::printf("%s\n", qPrintable(x.pixelColor(a[3].toInt(), a[4].toInt()).name()));
        return 0;
    }
    if (a.size() == 8 && a[1] == QLatin1String("--first")) {
        const QImage x(a[2]);
        const QColor want(a[7]);
        const int dx = a[5].toInt(), dy = a[6].toInt();
        if (x.isNull() || !want.isValid() || (dx == 0 && dy == 0)) return 1;
        for (int c = a[3].toInt(), r = a[4].toInt(); x.valid(c, r); c += dx, r += dy)
            if (x.pixelColor(c, r).rgb() == want.rgb()) {
                std::printf("%d %d\n", c, r);
                return 0;
            }
        return 1;
    }
    const bool rows = a.size() == 4 && a[1] == QLatin1String("--runs");
    if (rows || (a.size() == 4 && a[1] == QLatin1String("--column-runs"))) {
        const QImage x = QImage(a[2]).convertToFormat(QImage::Format_RGB32);
        const int at = a[3].toInt(), length = rows ? x.width() : x.height();
        if (x.isNull() || at < 0 || at >= (rows ? x.height() : x.width())) return 1;
        int start = -1;
        for (int i = 0; i <= length; ++i) {
            const bool dark = i < length && qGray(rows ? x.pixel(i, at) : x.pixel(at, i)) < 200;
            if (dark && start < 0) start = i;
            if (!dark && start >= 0) {
                std::printf("%d+%d\n", start, i - start);
                start = -1;
            }
        }
        return 0;
    }
    if (a.size() != 3 && a.size() != 7) return 2;
    const WId id = a[1].toULongLong(nullptr, 0);
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(id);
    if (a.size() == 7) shot = shot.copy(a[3].toInt(), a[4].toInt(), a[5].toInt(), a[6].toInt());
    return !shot.isNull() && shot.save(a[2]) ? 0 : 1;
}
