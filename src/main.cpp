// Tarnwick: reads its command line, and checks, solves and makes puzzle
// files, on Qt Core alone. The exports
// and the window draw, and live in modules this program loads only when
// one of them is asked for: the exports' on Qt Gui, the window's on the
// widgets too.

#include "Modules.h"
#include "cli/CommandLine.h"
#include "cli/Generate.h"
#include "cli/PuzzleCommand.h"
#include "cli/Terminal.h"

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

int runModule(const char* name, const char* entryName, const char* what, const CommandLine& line) {
    const std::string path = modulePath(name);
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = module ? reinterpret_cast<ModuleMain>(dlsym(module, entryName)) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "tarnwick: cannot load %s: %s\n", what, dlerror());
        return 1;
    }
    return entry(line);
}
} // namespace

int main(int argc, char* argv[]) {
    // The line is read here, once; the module that draws gets it read.
    // Reading, proving, making a puzzle and printing need no application
    // object, and making one costs about as much as checking a small puzzle.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = parseCommandLine(arguments);
    switch (line.mode) {
    case CommandLine::Export:
        return runModule("tarnwick-export.so", "TarnwickExportMain", "the exports", line);
    case CommandLine::Window:
        return runModule("tarnwick-window.so", "TarnwickWindowMain", "the window", line);
    case CommandLine::Check:
    case CommandLine::Solve:
        quietQtRemarks();
        return runPuzzle(line);
    case CommandLine::Generate:
        quietQtRemarks();
        return runGenerate(line);
    case CommandLine::Help:
    case CommandLine::Version:
    case CommandLine::Usage:
        break;
    }
    return runHelp(line);
}
