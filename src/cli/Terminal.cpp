/*
 * Sends results to standard output and failures to standard error, both as UTF-8, and drops Qt's
 * session remarks through a handler that passes the rest on to the one it replaced.
 */
#include "Terminal.h"

#include <QtGlobal>
#include <cstdio>

namespace {
QtMessageHandler qtHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg ||
        (type == QtWarningMsg && message.contains(QLatin1String("XDG_RUNTIME_DIR"))))
        return;
    qtHandler(type, context, message);
}
} // namespace

void quietQtRemarks() {
    // To be called once: a second call would get quietHandler back as the earlier handler, which
    // would then forward to itself without end.
    qtHandler = qInstallMessageHandler(quietHandler);
}

int complain(const QString& what, const QString& why) {
    QString line = QStringLiteral("tarnwick: %1: %2").arg(what, why);
    // Anything that would start a second line stays on this one.
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stderr);
    return 1;
}

void printOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}
