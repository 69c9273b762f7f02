// The start-up goal: whole processes from their start to the first pixels
// their window paints, the window against the bare Qt program of
// bare_window.cpp, interleaved run by run, as medians and their ratios.
// One Xvfb serves every run, and this program reads the pixels back from
// its screen, so that both programs are seen the same way and neither
// carries a hook. Usage: startup_goals [--runs N] [--before TARNWICK];
// without Xvfb it says so and exits with 77, a skip.

#include "ProcessTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int Skip = 77;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Spawned {
    pid_t pid = -1;
    int readFd = -1; // Xvfb's display number comes down this pipe
};

// Starts `command` with `env`; its output goes nowhere. `displayFd` asks
// for a pipe whose write end the child sees as fd 3.
Spawned spawn(const QStringList& command, const std::vector<QByteArray>& env,
              bool displayFd = false) {
    std::vector<QByteArray> args;
    for (const QString& a : command)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> argv, envp;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envCopy = env;
    for (QByteArray& e : envCopy)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Spawned s;
    int fds[2] = {-1, -1};
    if (displayFd) {
        if (pipe2(fds, O_CLOEXEC) != 0) return s;
        // Out of the way of fd 3, so that dup2 makes a copy the child keeps.
        const int writeFd = fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
        close(fds[1]);
        fds[1] = writeFd;
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    }
    pid_t pid = -1;
    const bool started =
        posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (displayFd) close(fds[1]);
    if (!started) {
        if (displayFd) close(fds[0]);
        return s;
    }
    s.pid = pid;
    s.readFd = fds[0];
    return s;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The screen of one Xvfb, watched for windows that map and the pixels
// they paint.
class Screen {
public:
    ~Screen() {
        if (conn_) xcb_disconnect(conn_);
        if (server_ > 0) stop(server_);
    }

    // Starts the server; false when it could not be started or reached.
    bool start(const QString& xvfb) {
        const Spawned s = spawn({xvfb, "-displayfd", "3", "-screen", "0", "1920x1200x24", "-br",
                                 "-nolisten", "tcp", "-noreset"},
                                environment(), true);
        if (s.pid < 0) return false;
        server_ = s.pid;
        QByteArray number;
        pollfd p{s.readFd, POLLIN, 0};
        while (!number.endsWith('\n') && poll(&p, 1, 10000) > 0) {
            char c;
            if (read(s.readFd, &c, 1) != 1) break;
            number += c;
        }
        close(s.readFd);
        if (!number.endsWith('\n')) return false;
        display_ = ":" + number.trimmed();
        conn_ = xcb_connect(display_.constData(), nullptr);
        if (xcb_connection_has_error(conn_)) return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
        root_ = screen->root;
        width_ = screen->width_in_pixels;
        height_ = screen->height_in_pixels;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        const std::vector<uint32_t> corner = pixels(0, 0, 1);
        background_ = corner.empty() ? 0 : corner[0];
        return true;
    }

    QByteArray display() const { return display_; }

    // The window that maps next, with its place on the screen; none after
    // `timeoutMs`.
    bool waitForMap(QRect* where, int timeoutMs) {
        const auto t0 = Clock::now();
        while (msSince(t0) < timeoutMs) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
                const bool mapped =
                    (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                    !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
                const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                std::free(e);
                if (!mapped) continue;
                xcb_get_geometry_reply_t* g =
                    xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr);
                if (!g) continue;
                *where = QRect(g->x, g->y, g->width, g->height)
                             .intersected(QRect(0, 0, width_, height_));
                std::free(g);
                return !where->isEmpty();
            }
            pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
            poll(&p, 1, 5);
        }
        return false;
    }

    // Whether anything in `where` differs from the bare screen, read from
    // a few rows across it: a window's frame reaches the screen in one go.
    bool painted(const QRect& where) {
        for (int k = 1; k <= 4; ++k)
            for (uint32_t px :
                 pixels(where.left(), where.top() + where.height() * k / 5, where.width()))
                if (px != background_) return true;
        return false;
    }

    // Waits until the screen is bare again after a run.
    void settle() {
        for (int i = 0; i < 200; ++i) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conn_))
                std::free(e);
            bool bare = true;
            for (int y = height_ / 8; y < height_ && bare; y += height_ / 8)
                for (uint32_t px : pixels(0, y, width_))
                    bare &= px == background_;
            if (bare) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // The environment a program sees, on this screen.
    std::vector<QByteArray> environment() const {
        std::vector<QByteArray> env;
        for (char** e = environ; *e; ++e) {
            const QByteArray kv(*e);
            const QByteArray key = kv.left(kv.indexOf('='));
            if (key != "DISPLAY" && key != "QT_QPA_PLATFORM" && key != "WAYLAND_DISPLAY")
                env.push_back(kv);
        }
        if (!display_.isEmpty()) {
            env.push_back("DISPLAY=" + display_);
            env.push_back("QT_QPA_PLATFORM=xcb");
        }
        return env;
    }

private:
    // One row of 32-bit pixels, colour alone.
    std::vector<uint32_t> pixels(int x, int y, int w) {
        std::vector<uint32_t> row;
        xcb_get_image_reply_t* r = xcb_get_image_reply(
            conn_, xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, x, y, w, 1, ~0u),
            nullptr);
        if (!r) return row;
        const int n = xcb_get_image_data_length(r) / 4;
        const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(r));
        for (int i = 0; i < n && i < w; ++i)
            row.push_back(data[i] & 0xffffff);
        std::free(r);
        return row;
    }

    pid_t server_ = -1;
    QByteArray display_;
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    int width_ = 0, height_ = 0;
    uint32_t background_ = 0;
};

struct Run {
    double ms = 0;
    double cpuMs = 0; // on a processor, all its threads
    bool ok = false;
};

// The time a process's threads have spent on a processor so far, which a
// busy machine stretches less than the wall time.
double cpuMs(pid_t pid) {
    double ns = 0;
    QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& t : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(t + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly)) ns += f.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

// One process from its start to its window's first pixels on the screen.
Run timeFirstPixels(Screen& screen, const QStringList& command,
                    const std::vector<QByteArray>& env) {
    Run run;
    const auto t0 = Clock::now();
    const Spawned s = spawn(command, env);
    if (s.pid < 0) return run;
    QRect where;
    if (screen.waitForMap(&where, 20000)) {
        while (msSince(t0) < 20000 && waitpid(s.pid, nullptr, WNOHANG) == 0) {
            if (screen.painted(where)) {
                run.ms = msSince(t0);
                run.cpuMs = cpuMs(s.pid);
                run.ok = true;
                break;
            }
            // The server serves the program too: leave it the time.
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        }
    }
    stop(s.pid);
    screen.settle();
    return run;
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(q * v.size()))];
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int runs = 15;
    QString before;
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs")) runs = std::max(1, args[i + 1].toInt());
        if (args[i] == QLatin1String("--before")) before = args[i + 1];
    }
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        std::printf("startup goals: skipped, there is no Xvfb\n");
        return Skip;
    }
    Screen screen;
    if (!screen.start(xvfb)) {
        std::printf("startup goals: skipped, Xvfb did not start\n");
        return Skip;
    }
    // Settings and marks of their own, the same for every run.
    QTemporaryDir home;
    std::vector<QByteArray> env = screen.environment();
    env.push_back("XDG_CONFIG_HOME=" + home.filePath("config").toLocal8Bit());
    env.push_back("XDG_DATA_HOME=" + home.filePath("data").toLocal8Bit());

    struct Goal {
        const char* name;
        QStringList args;
    };
    const Goal goals[] = {
        {"sample case", {}},
        {"zebra.tnwp", {QStringLiteral(PUZZLE_DIR "/zebra.tnwp")}},
    };
    QStringList builds{QStringLiteral(TARNWICK_BIN)};
    if (!before.isEmpty()) builds.prepend(before);
    std::vector<QStringList> commands{{QStringLiteral(BARE_WINDOW_BIN)}};
    for (const Goal& g : goals)
        for (const QString& bin : builds)
            commands.push_back(QStringList{bin} + g.args);
    // A first run of each, not counted, fills the caches and the settings.
    for (const QStringList& c : commands)
        timeFirstPixels(screen, c, env);
    // Interleaved run by run, so that a busy spell weighs on all alike.
    std::vector<std::vector<double>> times(commands.size()), cpu(commands.size());
    bool ok = true;
    for (int r = 0; r < runs; ++r)
        for (size_t c = 0; c < commands.size(); ++c) {
            const Run run = timeFirstPixels(screen, commands[c], env);
            ok &= run.ok;
            if (run.ok) {
                times[c].push_back(run.ms);
                cpu[c].push_back(run.cpuMs);
            }
        }
    const double bareMs = median(times[0]);
    const double bareCpu = median(cpu[0]);
    std::printf("start to first pixels; bare program: %.1f ms, %.1f ms on a processor (medians of "
                "%d interleaved runs)\n",
                bareMs, bareCpu, runs);
    std::printf("%-14s %-6s %9s %15s %7s %8s %9s  %s\n", "run", "build", "ms", "quartiles", "ratio",
                "cpu ms", "cpu ratio", "goal");
    size_t c = 1;
    for (const Goal& g : goals)
        for (const QString& bin : builds) {
            const std::vector<double>& t = times[c];
            const double ms = median(t), cpuMs = median(cpu[c++]);
            std::printf("%-14s %-6s %9.1f %7.1f-%-7.1f %7.2f %8.1f %9.2f  <= 1.2 x%s\n", g.name,
                        bin == before ? "before" : "after", ms, quantile(t, 0.25),
                        quantile(t, 0.75), bareMs > 0 ? ms / bareMs : 0, cpuMs,
                        bareCpu > 0 ? cpuMs / bareCpu : 0,
                        t.size() == size_t(runs) ? "" : "  (FAILED)");
        }
    return ok ? 0 : 1;
}
