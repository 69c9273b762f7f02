/*
 * Turns SIGTERM, SIGINT and SIGHUP into a window close: the handler writes a byte to a socket
 * pair, and the event loop reads it and closes.
 */
#include "Signals.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int wakeFds[2] = {-1, -1};

void onSignal(int) {
    const char c = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(wakeFds[0], &c, 1);
}
} // namespace

void closeOnTerminate(QWidget* window) {
    // On failure no handler is installed, so the signals keep their earlier action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, wakeFds) != 0) return;
    auto* notifier = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, window);
    QPointer<QWidget> target(window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [target] {
        char c;
        // Takes the byte off the socket; left there, it would fire the notifier again.
        [[maybe_unused]] const ssize_t n = ::read(wakeFds[1], &c, 1);
        if (target) target->close();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}
