// Puzzle text: no crash; every error names a line of the text; a parsed
// puzzle printed back reads as the same categories and clues.
#include "FuzzUtil.h"
#include "model/Puzzle.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const PuzzleResult first = ParsePuzzle(text);
    if (!first.ok()) {
        // The form asked for is "line N: " and at least one more character, so a number with no
        // reason after it fails. The pattern is static so that it is built once, not on every
        // failing input.
        static const QRegularExpression form(QStringLiteral("^line ([0-9]+): ."));
        const QRegularExpressionMatch m = form.match(first.error);
        FUZZ_CHECK(m.hasMatch());
        const int line = m.captured(1).toInt();
        FUZZ_CHECK(line >= 1 && line <= text.count(QLatin1Char('\n')) + 1);
        FUZZ_CHECK(first.puzzle.clues.empty());
        return 0;
    }
    const Puzzle& p = first.puzzle;
    const PuzzleResult again = ParsePuzzle(PuzzleText(p));
    FUZZ_CHECK(again.ok());
    // The sizes are compared first because the loops index both puzzles by the first one's counts.
    FUZZ_CHECK(again.puzzle.categories.size() == p.categories.size());
    for (size_t c = 0; c < p.categories.size(); ++c) {
        FUZZ_CHECK(again.puzzle.categories[c].Name == p.categories[c].Name);
        FUZZ_CHECK(again.puzzle.categories[c].Items == p.categories[c].Items);
    }
    FUZZ_CHECK(again.puzzle.clues.size() == p.clues.size());
    for (size_t i = 0; i < p.clues.size(); ++i)
        FUZZ_CHECK(SameClue(again.puzzle.clues[i], p.clues[i]));
    return 0;
}
