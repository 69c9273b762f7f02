// The exports' module: it draws on images and files with Qt Gui and Svg,
// so an export never loads the widgets.

#include "Modules.h"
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

int TarnwickExportMain(const CommandLine& line) {
    // Only choose the platform for the user when they did not.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    quietQtRemarks();
    QtArguments qt(line);
    QGuiApplication app(qt.argc(), qt.argv());
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    return exportDone(runExport(line));
}
