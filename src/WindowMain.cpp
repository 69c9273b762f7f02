// The window's module: the program loads it only for the window, or for a
// line with Qt's own options, so that nothing else loads the widgets.

#include "ExportMain.h"
#include "MainWindow.h"
#include "Signals.h"
#include "cli/CommandLine.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

namespace {
bool HasDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true; // a platform of the user's choosing needs no display here
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
} // namespace

extern "C" __attribute__((visibility("default"))) int TarnwickWindowMain(int argc, char* argv[]) {
    // An export, --help or a mistaken option needs no display.
    if (RunsHeadless(argc, argv)) return RunDrawingCommand(argc, argv);
    if (!HasDisplay()) {
        std::fputs("tarnwick: cannot open a display; use --export to work without one\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    const CommandLine line = ParseCommandLine(QApplication::arguments());
    // Only Qt's options and one case file get here.
    if (line.Mode != CommandLine::Window) {
        std::fprintf(stderr, "tarnwick: %s\nTry 'tarnwick --help'.\n", qPrintable(line.text));
        return 2;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarnwick.svg")));
    MainWindow window(line.files.value(0));
    CloseOnTerminate(&window);
    window.show();
    return app.exec();
}
