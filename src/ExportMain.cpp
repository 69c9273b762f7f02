// The exports' module: it draws on images and files with Qt Gui and Svg,
// so an export never loads the widgets. The window's module holds this
// too, for a line that sets Qt's own options.

#include "ExportMain.h"

#include "cli/CommandLine.h"
#include "cli/PuzzleCommand.h"
#include "cli/Terminal.h"
#include "export/Export.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {
// A committed export has nothing left to tidy: the file is in place, and
// tearing down fonts and the platform only costs time.
int exportDone(int status) {
#ifdef TARNWICK_PROMPT_EXIT
    std::fflush(stdout);
    std::fflush(stderr);
    if (status == 0) std::_Exit(status);
#endif
    return status;
}
} // namespace

int runDrawingCommand(int argc, char* argv[]) {
    // Only choose the platform for the user when they did not.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    quietQtRemarks();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    const CommandLine line = parseCommandLine(QCoreApplication::arguments());
    switch (line.mode) {
    case CommandLine::Help:
        std::fputs(qPrintable(line.text), stdout);
        return 0;
    case CommandLine::Version:
        std::printf("Tarnwick %s\n", TARNWICK_VERSION);
        return 0;
    case CommandLine::Export:
        return exportDone(runExport(line));
    case CommandLine::Check:
    case CommandLine::Solve:
        // Only with Qt's window options in front, which the program hands
        // on here as a usage error would be.
        return runPuzzle(line);
    case CommandLine::Usage:
    case CommandLine::Window:
        break;
    }
    // A line read as headless never asks for the window.
    std::fprintf(stderr, "tarnwick: %s\nTry 'tarnwick --help'.\n", qPrintable(line.text));
    return 2;
}

extern "C" Q_DECL_EXPORT int TarnwickExportMain(int argc, char* argv[]) {
    return runDrawingCommand(argc, argv);
}
