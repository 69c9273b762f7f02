// Tarnwick: checks and solves puzzle files on Qt Core alone. The exports
// and the window draw, and live in modules this program loads only when
// one of them is asked for: the exports' on Qt Gui, the window's on the
// widgets too.

#include "cli/CommandLine.h"
#include "cli/Generate.h"
#include "cli/PuzzleCommand.h"
#include "cli/Terminal.h"

#include <QCoreApplication>
#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {
// The module beside the program in the build tree, or where it is
// installed, found from the program's real path whatever the user typed.
std::string modulePath(const char* name) {
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, size_t(n)) : std::string(".");
    const size_t slash = dir.find_last_of('/');
    dir.resize(slash == std::string::npos ? 0 : slash);
    for (const char* under : {"", "/" TARNWICK_MODULE_DIR}) {
        const std::string path = dir + under + "/" + name;
        if (access(path.c_str(), R_OK) == 0) return path;
    }
    return dir + "/" TARNWICK_MODULE_DIR "/" + name;
}

int runModule(const char* name, const char* entryName, const char* what, int argc, char* argv[]) {
    const std::string path = modulePath(name);
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry =
        module ? reinterpret_cast<int (*)(int, char**)>(dlsym(module, entryName)) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "tarnwick: cannot load %s: %s\n", what, dlerror());
        return 1;
    }
    return entry(argc, argv);
}
} // namespace

int main(int argc, char* argv[]) {
    // A new puzzle draws nothing, and has options of its own.
    if (asksToGenerate(argc, argv)) {
        quietQtRemarks();
        const QCoreApplication core(argc, argv);
        return runGenerate(QCoreApplication::arguments());
    }
    // Qt has not taken its own options out of argv here; any of those (a
    // usage error then) goes to the module, which knows them.
    QStringList early;
    for (int i = 0; i < argc; ++i)
        early << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = parseCommandLine(early);
    switch (line.mode) {
    case CommandLine::Export:
        return runModule("tarnwick-export.so", "TarnwickExportMain", "the exports", argc, argv);
    case CommandLine::Usage:
    case CommandLine::Window:
        return runModule("tarnwick-window.so", "TarnwickWindowMain", "the window", argc, argv);
    case CommandLine::Help:
    case CommandLine::Version:
    case CommandLine::Check:
    case CommandLine::Solve:
        break;
    }
    if (line.mode == CommandLine::Help) {
        std::fputs(qPrintable(line.text), stdout);
        return 0;
    }
    if (line.mode == CommandLine::Version) {
        std::printf("Tarnwick %s\n", TARNWICK_VERSION);
        return 0;
    }
    // Reading, proving and printing need no application object, and making
    // one costs about as much as checking a small puzzle.
    quietQtRemarks();
    return runPuzzle(line);
}
