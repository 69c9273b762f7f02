// Tarnwick: the window, or the command line's exports and puzzle reports
// without one.

#include "U_Tarnwick.h"
#include "cli/CommandLine.h"
#include "cli/Export.h"
#include "cli/Generate.h"
#include "cli/PuzzleFile.h"
#include "platform/Signals.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace {
QtMessageHandler qtHandler = nullptr;

// Without a display the program works for the user's terminal, which is no
// place for Qt's remarks about the session (a missing runtime folder under
// root or in a container).
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg ||
        (type == QtWarningMsg && message.contains(QLatin1String("XDG_RUNTIME_DIR"))))
        return;
    qtHandler(type, context, message);
}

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

int main(int argc, char* argv[]) {
    // An export or --help needs no display; only choose for the user when
    // they did not.
    const bool headless = RunsHeadless(argc, argv);
    if (headless) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qtHandler = qInstallMessageHandler(QuietHandler);
    } else if (!HasDisplay()) {
        std::fputs("tarnwick: cannot open a display; use --export to work without one\n", stderr);
        return 1;
    }
    if (AsksToGenerate(argc, argv)) {
        const QCoreApplication core(argc, argv);
        return RunGenerate(QCoreApplication::arguments());
    }
    // A check or a solution draws nothing: without the GUI's start-up it is
    // done in a fraction of the time. Qt has not taken its own options out of
    // argv yet, so any of those (a usage error then) goes the long way.
    QStringList early;
    for (int i = 0; i < argc; ++i)
        early << QString::fromLocal8Bit(argv[i]);
    const int earlyMode = ParseCommandLine(early).Mode;
    if (earlyMode == CommandLine::Check || earlyMode == CommandLine::Solve) {
        const QCoreApplication core(argc, argv);
        return RunPuzzle(ParseCommandLine(QCoreApplication::arguments()));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));

    const CommandLine line = ParseCommandLine(QApplication::arguments());
    switch (line.Mode) {
    case CommandLine::Usage:
        std::fprintf(stderr, "tarnwick: %s\nTry 'tarnwick --help'.\n", qPrintable(line.Text));
        return 2;
    case CommandLine::Help:
        std::fputs(qPrintable(line.Text), stdout);
        return 0;
    case CommandLine::Version:
        std::printf("Tarnwick %s\n", TARNWICK_VERSION);
        return 0;
    case CommandLine::Export:
        return ExportDone(RunExport(line));
    case CommandLine::Check:
    case CommandLine::Solve:
        return RunPuzzle(line);
    case CommandLine::Window:
        break;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarnwick.svg")));
    TForm1 Form1(line.Files.value(0));
    CloseOnTerminate(&Form1);
    Form1.show();
    return app.exec();
}
