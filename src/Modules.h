#pragma once
// The drawing modules' entry points, which the program looks up by name in
// the module it loads: each runs a line the program has read, and returns
// the exit status.

#include "cli/CommandLine.h"

extern "C" {
// --export, on Qt Gui and Svg.
Q_DECL_EXPORT int TarnwickExportMain(const CommandLine& line);
// The window, with the widgets.
Q_DECL_EXPORT int TarnwickWindowMain(const CommandLine& line);
}

using ModuleMain = decltype(&TarnwickExportMain);
