// The window's module: the program loads it only for the window, so that
// nothing else loads the widgets.

#include "MainWindow.h"
#include "Modules.h"
#include "Signals.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QTimer>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <future>

namespace {
bool hasDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true; // a platform of the user's choosing needs no display here
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Sets the program's icon once the window has painted its first frame:
// the icon is an SVG, whose renderer the frame has no need of.
class IconAfterFirstFrame : public QObject {
public:
    explicit IconAfterFirstFrame(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Posted, so that the frame reaches the screen first.
            QTimer::singleShot(0, this, [] {
                QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarnwick.svg")));
            });
        }
        return false;
    }
};
} // namespace

int TarnwickWindowMain(const CommandLine& line) {
    if (!hasDisplay()) {
        std::fputs("tarnwick: cannot open a display; use --export to work without one\n", stderr);
        return 1;
    }
    // The first text laid out would wait some milliseconds for the system's
    // font configuration; read while the application connects to the
    // display, Qt finds it read.
    auto fonts = std::async(std::launch::async, FcInit);
    QtArguments qt(line);
    QApplication app(qt.argc(), qt.argv());
    fonts.wait();
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    // A shell matches the window to its launcher by this name (Wayland) and
    // by the window class, the application's name, as StartupWMClass says.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarnwick.Tarnwick"));
    // The style's first picture, a group box's frame, has Qt load every image
    // plugin to ask which reads it: asked while the window is built, the
    // first frame does not wait for that.
    auto images = std::async(std::launch::async, &QImageReader::supportedImageFormats);
    MainWindow window(line.files.value(0));
    images.wait();
    closeOnTerminate(&window);
    new IconAfterFirstFrame(&window);
    window.show();
    return app.exec();
}
