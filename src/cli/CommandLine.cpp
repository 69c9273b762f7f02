/*
 * Turns the program's arguments into one CommandLine for the rest of the program to act on.
 * parseCommandLine looks for --generate first and hands such a line whole to parseGenerate;
 * otherwise it sets Qt's own options aside and has readLine parse what remains. Parsing prints
 * nothing: a mistake comes back as Usage mode with its reason, and runHelp later writes that, the
 * help or the version and gives the exit status. QtArguments turns the options set aside back into
 * an argc and argv.
 */
#include "CommandLine.h"

#include "Generate.h"
#include "Terminal.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace {
// Qt's own options for the window, which its application takes out of the
// line wherever they stand, with - or --: two flags, and the rest with a
// value.
const QStringList qtFlags = {"reverse", "widgetcount"};
// The names carry no dashes, since takeQtOptions strips one or two before it looks a name up.
const QStringList qtValued =
    QStringLiteral("platform platformtheme platformpluginpath plugin display style stylesheet "
                   "session geometry qwindowgeometry qwindowtitle qwindowicon name title")
        .split(QLatin1Char(' '));

// Takes Qt's options, and their values, out of `arguments`; returns them
// after the program's name. One that lacks its value stays, to be refused.
QStringList takeQtOptions(QStringList* arguments) {
    // Both lists start with the program's name: QCommandLineParser skips its first entry, and an
    // application expects the name in argv[0]. value(0) gives an empty string when the list is
    // empty, where at(0) would be out of range.
    QStringList qt{arguments->value(0)}, rest{arguments->value(0)};
    for (qsizetype i = 1; i < arguments->size(); ++i) {
        const QString& a = arguments->at(i);
        // "--style" and "-style" both give "style"; "-", "--" and a plain file name give an empty
        // name and so stay on the line.
        const QString bare = a.startsWith(QLatin1String("--")) ? a.mid(2)
                             : a.startsWith(QLatin1Char('-'))  ? a.mid(1)
                                                               : QString();
        const bool valued = qtValued.contains(bare);
        if (bare.isEmpty() || !(valued || qtFlags.contains(bare)) ||
            (valued && i + 1 == arguments->size())) {
            rest << a;
            continue;
        }
        qt << a;
        // Stepping i keeps the value from being read as a case file; the test above has made sure
        // there is one. With "tarnwick -style fusion a.txt", i goes from 1 to 2 here and the loop
        // resumes at 3: qt gets the name, -style and fusion, rest the name and a.txt.
        if (valued) qt << arguments->at(++i);
    }
    *arguments = rest;
    return qt;
}

// Reads the line once Qt's options are out of it. The tests run in a fixed order and the first
// that applies returns: parse errors, help, version, check or solve, the window, then export.
// Fields that a branch does not reach keep the defaults of CommandLine.
CommandLine readLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prepares blank solving grids for logic-grid puzzles."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportOpt(
        QStringLiteral("export"),
        QStringLiteral("Write the grids to OUT without a window; .png, .svg or .pdf."),
        QStringLiteral("OUT"));
    // The default makes value() give "1" when the option is absent, while isSet() stays false; the
    // tests below use isSet() to refuse only what was really typed.
    const QCommandLineOption copies(QStringLiteral("copies"),
                                    QStringLiteral("Copies per PDF page: 1, 2 or 4."),
                                    QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption paper(QStringLiteral("paper"),
                                   QStringLiteral("PDF paper: A4, Letter, Legal, A3 or A5."),
                                   QStringLiteral("SIZE"), QStringLiteral("A4"));
    const QCommandLineOption landscape(QStringLiteral("landscape"),
                                       QStringLiteral("Turn the PDF page sideways."));
    const QCommandLineOption marks(
        QStringLiteral("marks"),
        QStringLiteral("With --export: draw the marks kept for each case, not blank grids."));
    const QCommandLineOption answer(
        QStringLiteral("answer"),
        QStringLiteral("With --export: the files are puzzles; draw each one's solution, O where "
                       "items go together and X elsewhere, with the solution as a table."));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Check a puzzle file: exactly one solution (status 0), none (3) or "
                       "more than one (4); then why, and how hard it is."));
    const QCommandLineOption solve(QStringLiteral("solve"),
                                   QStringLiteral("Print a puzzle file's solution as a table."));
    const QCommandLineOption steps(
        QStringLiteral("steps"),
        QStringLiteral("With --solve: then the way a person solves it, one step a line."));
    // Handled before this parser sees the line; listed so that the help names it.
    const QCommandLineOption generate(
        QStringLiteral("generate"),
        QStringLiteral("Make a new puzzle from CASEFILE's categories; 'tarnwick --generate "
                       "--help' gives its options."),
        QStringLiteral("CASEFILE"));
    parser.addOptions(
        {exportOpt, copies, paper, landscape, marks, answer, check, solve, steps, generate});
    parser.addPositionalArgument(
        QStringLiteral("CASEFILE"),
        QStringLiteral("A case file to open, or those to export (a puzzle file, .tnwp, exports "
                       "the sheet to solve from: its grid, title and clues); with --check, "
                       "--solve or --answer, puzzle files. - reads standard input for --export, "
                       "--check and --solve."),
        QStringLiteral("[CASEFILE...]"));
    CommandLine line;
    // Works on the line being built, so Usage replaces a mode set earlier, as Export is before its
    // values are checked; fields already filled stay filled.
    const auto usage = [&](const QString& why) {
        line.mode = CommandLine::Usage;
        line.text = why;
        return line;
    };
    // parse() and not process(), which would print errors, help and version itself and end the
    // program.
    if (!parser.parse(arguments)) return usage(parser.errorText());
    if (parser.isSet(help)) {
        line.mode = CommandLine::Help;
        line.text = parser.helpText();
        // The first line names the program as it is known, not its path.
        const qsizetype end = line.text.indexOf(QLatin1Char('\n'));
        // "Usage: /opt/bin/tarnwick [options] ..." becomes "Usage: tarnwick [options] ...". The
        // comparison with `end` keeps the replacement within the first line.
        const qsizetype options = line.text.indexOf(QLatin1String(" [options]"));
        if (options >= 0 && options < end)
            line.text.replace(0, options, QStringLiteral("Usage: tarnwick"));
        return line;
    }
    if (parser.isSet(version)) {
        line.mode = CommandLine::Version;
        return line;
    }
    line.files = parser.positionalArguments();
    // Tested ahead of the branch for --check and --solve, so that --check --steps is refused too.
    if (parser.isSet(steps) && !parser.isSet(solve))
        return usage(QStringLiteral("--steps goes with --solve"));
    if (parser.isSet(check) || parser.isSet(solve)) {
        if (parser.isSet(check) && parser.isSet(solve))
            return usage(QStringLiteral("--check and --solve do not go together"));
        for (const QCommandLineOption& o : {exportOpt, copies, paper, landscape, marks, answer})
            if (parser.isSet(o))
                return usage(QStringLiteral("--%1 does not go with --check or --solve")
                                 .arg(o.names().constFirst()));
        // Neither none nor several will do; "-" counts as the one file.
        if (line.files.size() != 1) return usage(QStringLiteral("give one puzzle file"));
        line.mode = parser.isSet(check) ? CommandLine::Check : CommandLine::Solve;
        line.steps = parser.isSet(steps);
        return line;
    }
    // Without --export the mode stays Window, its default. No file at all is accepted here and
    // leaves `files` empty.
    if (!parser.isSet(exportOpt)) {
        if (parser.isSet(copies) || parser.isSet(paper) || parser.isSet(landscape))
            return usage(QStringLiteral("--copies, --paper and --landscape go with --export"));
        if (parser.isSet(marks) || parser.isSet(answer))
            return usage(QStringLiteral("--marks and --answer go with --export"));
        if (line.files.size() > 1) return usage(QStringLiteral("only one case file can be opened"));
        // The window's case belongs to a file: its title names it, Save
        // writes it back and its marks are kept beside it. A stream has none
        // of that, and a terminal would hold the window back unasked.
        if (line.files == QStringList{QStringLiteral("-")})
            return usage(QStringLiteral("- reads standard input for --export, --check and "
                                        "--solve; the window opens a case file"));
        return line;
    }
    if (parser.isSet(marks) && parser.isSet(answer))
        return usage(QStringLiteral("--marks and --answer do not go together"));
    line.draw = parser.isSet(marks)    ? CommandLine::Marks
                : parser.isSet(answer) ? CommandLine::Answer
                                       : CommandLine::Blank;
    line.mode = CommandLine::Export;
    line.out = parser.value(exportOpt);
    // suffix() is what follows the last dot, so "grids.v2.PDF" gives "pdf". "-" has no suffix and
    // is refused, so an export cannot go to stdout by that name.
    const QString ext = QFileInfo(line.out).suffix().toLower();
    if (ext != QLatin1String("png") && ext != QLatin1String("svg") && ext != QLatin1String("pdf"))
        return usage(
            QStringLiteral("%1: unknown output format; use .png, .svg or .pdf").arg(line.out));
    const QString kind =
        line.draw == CommandLine::Answer ? QStringLiteral("puzzle") : QStringLiteral("case");
    if (line.files.isEmpty()) return usage(QStringLiteral("no %1 file to export").arg(kind));
    // Only a PDF has pages to hold more than one file.
    if (ext != QLatin1String("pdf") && line.files.size() > 1)
        return usage(QStringLiteral("a PNG or SVG export takes one %1 file").arg(kind));
    bool ok = false;
    // toInt() gives 0 and clears `ok` for text that is no number; 3 parses and is refused by its
    // value.
    line.copies = parser.value(copies).toInt(&ok);
    if (!ok || (line.copies != 1 && line.copies != 2 && line.copies != 4))
        return usage(QStringLiteral("--copies takes 1, 2 or 4"));
    // paperNames() returns the same static list each time, so iterators from separate calls can be
    // compared.
    const auto named =
        std::find_if(paperNames().begin(), paperNames().end(), [&](const QString& p) {
            return p.compare(parser.value(paper), Qt::CaseInsensitive) == 0;
        });
    if (named == paperNames().end())
        return usage(QStringLiteral("--paper takes A4, Letter, Legal, A3 or A5"));
    // The list's own spelling is kept, not the user's: "letter" is stored as "Letter", and an
    // exact lookup by name finds it later.
    line.paper = *named;
    line.landscape = parser.isSet(landscape);
    return line;
}
} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    // A new puzzle has options of its own, and draws nothing.
    const QStringList given = arguments.mid(1);
    // The name may stand anywhere after the program's, alone or joined to its value by "="; a
    // longer word such as --generated does not count.
    const bool generates = std::any_of(given.begin(), given.end(), [](const QString& a) {
        return a == QLatin1String("--generate") || a.startsWith(QLatin1String("--generate="));
    });
    if (generates) return parseGenerate(arguments);
    QStringList ours = arguments;
    // Works on a copy, as takeQtOptions removes what it takes from the list it is given.
    const QStringList qt = takeQtOptions(&ours);
    CommandLine line = readLine(ours);
    // Set after readLine, which returns a new CommandLine and knows nothing of Qt's options.
    line.qtArguments = qt;
    if (line.mode == CommandLine::Usage) line.helpFor = QStringLiteral("tarnwick --help");
    return line;
}

// Meant for the Help, Version and Usage modes; whatever is not one of the first two is reported as
// a usage error.
int runHelp(const CommandLine& line) {
    if (line.mode == CommandLine::Help) {
        printOut(line.text);
        return 0;
    }
    if (line.mode == CommandLine::Version) {
        printOut(QStringLiteral("Tarnwick " TARNWICK_VERSION "\n"));
        return 0;
    }
    // Errors go to stderr, so that output sent to a file or a pipe holds none of them.
    std::fprintf(stderr, "tarnwick: %s\nTry '%s'.\n", qPrintable(line.text),
                 qPrintable(line.helpFor));
    return 2;
}

// The pointers lead into the arrays of bytes_, so bytes_ is filled first and must not change
// afterwards. data() on a non-const array gives writable bytes that the array does not share, as
// argv needs.
QtArguments::QtArguments(const CommandLine& line) {
    for (const QString& a : line.qtArguments)
        bytes_ << a.toLocal8Bit();
    for (QByteArray& b : bytes_)
        pointers_.push_back(b.data());
    // Counted before the closing null is added: "tarnwick -style fusion" gives argc 3 and four
    // pointers, the last null, as C expects of argv.
    argc_ = int(pointers_.size());
    pointers_.push_back(nullptr);
}

// The order matters to a table that is indexed by a name's place in this list.
const QStringList& paperNames() {
    static const QStringList names = {"A4", "Letter", "Legal", "A3", "A5"};
    return names;
}
