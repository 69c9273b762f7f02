#pragma once
// The command line, read once by the program: open a case in the window;
// or, without one, export grids to PNG, SVG or PDF, check and solve a
// puzzle file, or make a new one.

#include "model/generate/Generator.h"

#include <QByteArrayList>
#include <QStringList>
#include <vector>

struct CommandLine {
    enum { Window, Export, Check, Solve, Generate, Help, Version, Usage } mode = Window;
    // What an export draws on the grids: nothing, the kept marks of each
    // case, or the solution of each puzzle file.
    enum { Blank, Marks, Answer } draw = Blank;
    bool steps = false; // --solve: the person's way after the solution
    QString out;        // --export's file, or --generate's (empty: stdout)
    int copies = 1;
    QString paper = QStringLiteral("A4");
    bool landscape = false;
    QStringList files;
    // --generate: all but the case's categories, read from files[0].
    GenerateRequest generate;
    // The program's name, then Qt's own options for the window (-style,
    // -platform, ...) as given; the application a module makes reads them.
    QStringList qtArguments;
    QString text;    // the help text, or what was wrong for Usage
    QString helpFor; // Usage: the command whose help tells more
};

// `arguments` starts with the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

// --help, --version or a usage error: prints the text and returns the exit
// status, 0 or 2.
int runHelp(const CommandLine& line);

// Qt's options as the argc and argv an application takes; they live as
// long as this does.
class QtArguments {
public:
    explicit QtArguments(const CommandLine& line);
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    QByteArrayList bytes_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

// The papers an export can use, as named in the help.
const QStringList& paperNames();
