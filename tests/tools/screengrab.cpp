// Saves a picture of one X window (by id) or of the whole screen (id 0).
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    const WId id = QString::fromLatin1(argv[1]).toULongLong(nullptr, 0);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(id);
    return !shot.isNull() && shot.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
