/*
 * Reads a --generate line and carries it out, in two steps that meet in the CommandLine.
 * parseGenerate turns the options into a GenerateRequest without opening the case file.
 * runGenerate then gets the categories from that file through caseCategories, adds them and the
 * time limit to a copy of the request, and prints or saves the puzzle made. Both stop at the first
 * problem, the one with a Usage line, the other with a complaint.
 */
#include "Generate.h"

#include "Terminal.h"
#include "model/case/CaseFile.h"
#include "model/case/TextFile.h"
#include "model/generate/Generator.h"
#include "model/puzzle/PuzzleFile.h"

#include <QCommandLineParser>
#include <QRandomGenerator>

namespace {

// How long the command looks for a puzzle of the difficulty asked.
constexpr int TimeLimitMs = 30000;

// Starts a new line, so nothing read before the mistake is carried along.
CommandLine usage(const QString& why) {
    CommandLine line;
    line.mode = CommandLine::Usage;
    line.text = why;
    line.helpFor = QStringLiteral("tarnwick --generate CASEFILE --help");
    return line;
}

// The case's categories as a puzzle holds them, or why not.
PuzzleResult caseCategories(const QString& file) {
    PuzzleResult result;
    const CaseRead read = readCase(file);
    if (!read.ok) {
        result.error = read.message;
        return result;
    }
    // A puzzle file is a case too: its categories, not its clues. As in the
    // window, a line without a colon is no category.
    QStringList lines = splitCaseLines(splitPuzzleText(read.clean.text).caseText);
    // Blank lines go as well. Of "Name: Ann, Bob", "a note" and "Pet: cat, dog" two lines are
    // left, and 2 is the count passed on below.
    lines.removeIf([](const QString& line) { return !line.contains(QLatin1Char(':')); });
    if (lines.size() < 2) {
        // Asked about no categories at all, the generator's own check words the reason.
        result.error = generateProblem({});
        return result;
    }
    result = puzzleFromParts(lines.join(QLatin1Char('\n')), static_cast<int>(lines.size()), {});
    // Categories that read well may still not suit the generator. Asked only when reading raised
    // no error, so that an earlier reason is not overwritten.
    if (result.ok()) result.error = generateProblem(result.puzzle.categories);
    return result;
}

} // namespace

CommandLine parseGenerate(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes a new puzzle from a case's categories: exactly one solution, "
                       "every clue needed, as hard as asked."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption generate(
        QStringLiteral("generate"),
        QStringLiteral("The case (or puzzle) file whose categories the puzzle uses."),
        QStringLiteral("CASEFILE"));
    const QCommandLineOption difficulty(
        QStringLiteral("difficulty"),
        QStringLiteral("How hard: easy, medium, hard or very-hard (medium when not given)."),
        QStringLiteral("LEVEL"), QStringLiteral("medium"));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral("0 to 4294967295; the same seed and case give the same puzzle."),
        QStringLiteral("N"));
    const QCommandLineOption clues(QStringLiteral("clues"),
                                   QStringLiteral("The clue kinds to use, separated by commas: %1.")
                                       .arg(clueKindNames().join(QStringLiteral(", "))),
                                   QStringLiteral("KINDS"));
    const QCommandLineOption out(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                 QStringLiteral("Write the puzzle to OUT, not to stdout."),
                                 QStringLiteral("OUT"));
    parser.addOptions({generate, difficulty, seed, clues, out});
    // "--generate --help" would read --help as the case file's name.
    const bool asksHelp =
        arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"));
    // With help asked for, nothing is parsed, so a mistake elsewhere on the line does not keep the
    // help back; helpText() needs only the options added above.
    if (!asksHelp && !parser.parse(arguments)) return usage(parser.errorText());
    CommandLine line;
    if (asksHelp) {
        line.mode = CommandLine::Help;
        line.text = parser.helpText();
        // All up to " [options]" is replaced: "Usage: /opt/bin/tarnwick [options]" becomes "Usage:
        // tarnwick --generate CASEFILE [options]".
        const qsizetype options = line.text.indexOf(QLatin1String(" [options]"));
        if (options >= 0)
            line.text.replace(0, options, QStringLiteral("Usage: tarnwick --generate CASEFILE"));
        return line;
    }
    // The case file is the value of --generate, so in "--generate a.txt b.txt" only b.txt is
    // positional, and is refused.
    if (!parser.positionalArguments().isEmpty())
        return usage(QStringLiteral("--generate takes one case file, given after it"));
    line.mode = CommandLine::Generate;
    GenerateRequest& request = line.generate;
    if (!readAimedRating(parser.value(difficulty), &request.difficulty))
        return usage(QStringLiteral("--difficulty takes easy, medium, hard or very-hard"));
    // Without --seed each run draws a new one, from the same 32-bit range that --seed accepts.
    request.seed = QRandomGenerator::system()->generate();
    if (parser.isSet(seed)) {
        bool ok = false;
        // Read as 64 bits, so that 4294967296 is seen to be too large instead of wrapping round to
        // 0.
        const qulonglong n = parser.value(seed).toULongLong(&ok);
        if (!ok || n > 0xFFFFFFFFull)
            return usage(QStringLiteral("--seed takes a whole number from 0 to 4294967295"));
        request.seed = static_cast<quint32>(n);
    }
    // Left out, --clues leaves the request's own default kinds in force.
    if (parser.isSet(clues)) {
        const ClueKindsRead kinds = readClueKinds(parser.value(clues));
        if (!kinds.ok()) return usage(QStringLiteral("--clues: ") + kinds.error);
        request.kinds = kinds.kinds;
    }
    // runGenerate takes the first entry without a test, so the list must hold one.
    line.files = QStringList{parser.value(generate)};
    line.out = parser.value(out);
    return line;
}

int runGenerate(const CommandLine& line) {
    const QString& file = line.files.constFirst();
    const PuzzleResult categories = caseCategories(file);
    if (!categories.ok()) return complain(file, categories.error);
    // The line is const; the copy takes what parsing could not know, the categories and the limit
    // of 30 seconds.
    GenerateRequest request = line.generate;
    request.categories = categories.puzzle.categories;
    request.timeLimitMs = TimeLimitMs;
    const Generated made = generatePuzzle(request);
    if (!made.ok()) return complain(file, made.error);
    const QString text = generatedText(made);
    const QString& path = line.out;
    // An empty path means that -o was not given; "-" asks for stdout by name.
    if (path.isEmpty() || path == QLatin1String("-")) {
        printOut(text);
        return 0;
    }
    // Reached only with a finished puzzle, so a failed search leaves an existing file alone.
    const WriteResult written = writeFileAtomically(path, text.toUtf8());
    if (written.status != WriteResult::Ok) return complain(path, written.reason);
    return 0;
}
