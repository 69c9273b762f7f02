// Tarnwick: checks and solves puzzle files on Qt Core alone. The window
// and the exports draw, and live in a module this program loads only when
// one of them is asked for.

#include "cli/CommandLine.h"
#include "cli/Generate.h"
#include "cli/PuzzleFile.h"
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
std::string ModulePath() {
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, size_t(n)) : std::string(".");
    const size_t slash = dir.find_last_of('/');
    dir.resize(slash == std::string::npos ? 0 : slash);
    for (const char* under : {"", "/" TARNWICK_MODULE_DIR}) {
        const std::string path = dir + under + "/tarnwick-window.so";
        if (access(path.c_str(), R_OK) == 0) return path;
    }
    return dir + "/" TARNWICK_MODULE_DIR "/tarnwick-window.so";
}

int RunWindowModule(int argc, char* argv[]) {
    const std::string path = ModulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry =
        module ? reinterpret_cast<int (*)(int, char**)>(dlsym(module, "TarnwickWindowMain"))
               : nullptr;
    if (!entry) {
        std::fprintf(stderr, "tarnwick: cannot load the window and the exports: %s\n", dlerror());
        return 1;
    }
    return entry(argc, argv);
}
} // namespace

int main(int argc, char* argv[]) {
    // A new puzzle draws nothing, and has options of its own.
    if (AsksToGenerate(argc, argv)) {
        QuietQtRemarks();
        const QCoreApplication core(argc, argv);
        return RunGenerate(QCoreApplication::arguments());
    }
    // Qt has not taken its own options out of argv here; any of those (a
    // usage error then) goes to the module, which knows them.
    QStringList early;
    for (int i = 0; i < argc; ++i)
        early << QString::fromLocal8Bit(argv[i]);
    const int mode = ParseCommandLine(early).Mode;
    if (mode != CommandLine::Check && mode != CommandLine::Solve)
        return RunWindowModule(argc, argv);
    QuietQtRemarks();
    const QCoreApplication core(argc, argv);
    return RunPuzzle(ParseCommandLine(QCoreApplication::arguments()));
}
