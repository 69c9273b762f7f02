/*
 * Starts the program and picks its course from the parsed command line. Help, version and usage
 * errors print and leave, and an export returns its own status. Otherwise the window opens and the
 * event loop runs until it ends.
 */
#include "Export.h"
#include "U_Tarnwick.h"
#include "platform/Signals.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

int main(int argc, char* argv[]) {
    // An export or --help needs no display; only choose for the user when
    // they did not.
    if (RunsHeadless(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform while this object is constructed, so the variable must be set before
    // it.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));

    const TCommandLine line = ParseCommandLine(QApplication::arguments());
    switch (line.Mode) {
    case TCommandLine::Usage:
        std::fprintf(stderr, "tarnwick: %s\nTry 'tarnwick --help'.\n", qPrintable(line.Text));
        return 2;
    case TCommandLine::Help:
        std::fputs(qPrintable(line.Text), stdout);
        return 0;
    case TCommandLine::Version:
        std::printf("Tarnwick %s\n", TARNWICK_VERSION);
        return 0;
    case TCommandLine::Export:
        return RunExport(line);
    case TCommandLine::Window:
        break;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarnwick.svg")));
    // Without a file, value(0) is an empty string, which makes the form look for its sample.
    TForm1 Form1(line.Files.value(0));
    CloseOnTerminate(&Form1);
    Form1.show();
    return app.exec();
}
