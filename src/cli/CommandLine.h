#pragma once
// The command line: open a case in the window; or, without one, export grids
// to PNG, SVG or PDF, or check and solve a puzzle file.

#include <QStringList>

struct CommandLine {
    enum { Window, Export, Check, Solve, Help, Version, Usage } mode = Window;
    // What an export draws on the grids: nothing, the kept marks of each
    // case, or the solution of each puzzle file.
    enum { Blank, Marks, Answer } draw = Blank;
    bool steps = false; // --solve: the person's way after the solution
    QString out;
    int copies = 1;
    QString paper = QStringLiteral("A4");
    bool landscape = false;
    QStringList files;
    QString text; // the help text, or what was wrong for Usage
};

// `arguments` starts with the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

// True when the arguments ask for no window at all, so that no display is
// needed: an export, help, an option that is not one of Qt's window
// options, or more case files than a window opens.
bool runsHeadless(int argc, char** argv);

// The papers an export can use, as named in the help.
const QStringList& paperNames();
