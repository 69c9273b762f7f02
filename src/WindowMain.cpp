// The window and the exports: everything of Tarnwick that draws. The
// program loads this module only when it is asked for one of them, so that
// checking and solving never load the GUI libraries.

#include "MainWindow.h"
#include "Signals.h"
#include "cli/CommandLine.h"
#include "cli/Export.h"
#include "cli/PuzzleFile.h"
#include "cli/Terminal.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {
// A committed export has nothing left to tidy: the file is in place, and
// tearing down fonts and the platform only costs time.
int ExportDone(int status) {
#ifdef TARNWICK_PROMPT_EXIT
    std::fflush(stdout);
    std::fflush(stderr);
    if (status == 0) std::_Exit(status);
#endif
    return status;
}

bool HasDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true; // a platform of the user's choosing needs no display here
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
} // namespace

extern "C" __attribute__((visibility("default"))) int TarnwickWindowMain(int argc, char* argv[]) {
    // An export or --help needs no display; only choose for the user when
    // they did not.
    const bool headless = RunsHeadless(argc, argv);
    if (headless) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QuietQtRemarks();
    } else if (!HasDisplay()) {
        std::fputs("tarnwick: cannot open a display; use --export to work without one\n", stderr);
        return 1;
    }
    // The exports draw on images and files alone: they skip the widgets'
    // set-up (styles, palettes) that only the window needs.
    std::optional<QGuiApplication> drawing;
    std::optional<QApplication> windowed;
    if (headless)
        drawing.emplace(argc, argv);
    else
        windowed.emplace(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));

    const CommandLine line = ParseCommandLine(QCoreApplication::arguments());
    switch (line.Mode) {
    case CommandLine::Usage:
        std::fprintf(stderr, "tarnwick: %s\nTry 'tarnwick --help'.\n", qPrintable(line.text));
        return 2;
    case CommandLine::Help:
        std::fputs(qPrintable(line.text), stdout);
        return 0;
    case CommandLine::Version:
        std::printf("Tarnwick %s\n", TARNWICK_VERSION);
        return 0;
    case CommandLine::Export:
        return ExportDone(RunExport(line));
    case CommandLine::Check:
    case CommandLine::Solve:
        // Only with Qt's window options in front, which the program hands
        // on here as a usage error would be.
        return RunPuzzle(line);
    case CommandLine::Window:
        // A line read as headless never asks for the window.
        if (!windowed) return 2;
        break;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarnwick.svg")));
    MainWindow window(line.files.value(0));
    CloseOnTerminate(&window);
    window.show();
    return QApplication::exec();
}
