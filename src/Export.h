#pragma once
// The command line: open a case in the window, or export grids to PNG, SVG
// or PDF without one.

#include <QStringList>

struct TCommandLine {
    enum { Window, Export, Help, Version, Usage } Mode = Window;
    QString Out;
    int Copies = 1;
    QString Paper = QStringLiteral("A4");
    bool Landscape = false;
    QStringList Files;
    QString Text; // the help text, or what was wrong for Usage
};

// `arguments` starts with the program's name.
TCommandLine ParseCommandLine(const QStringList& arguments);

// True when the arguments ask for no window at all, so that no display is
// needed.
bool RunsHeadless(int argc, char** argv);

// Writes OUT from the case files; on failure one line on stderr, no file,
// and status 1.
int RunExport(const TCommandLine& line);
