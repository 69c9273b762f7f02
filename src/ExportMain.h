#pragma once
// The commands that draw without a window: the exports, on images and
// files alone.

// Runs a command line that needs no display; the window's own options
// there make a usage error. Returns the exit status.
int runDrawingCommand(int argc, char* argv[]);
