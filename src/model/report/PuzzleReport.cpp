/*
 * Turns a puzzle's proof and the person's way into text for the command line and the one-line
 * verdict. The proof settles how many solutions there are, and that decides what follows:
 * conflicting clues, two solutions to compare, or the redundant clues and a difficulty. Only a
 * single solution gets a rating. The check runs the proof and the way at the same time, while the
 * solve report runs them one after the other.
 */
#include "PuzzleReport.h"

#include "Hints.h"
#include "model/grid/MarkWords.h"

#include <algorithm>
#include <future>
#include <optional>

namespace {

QString verdict1(Verdict v) {
    switch (v) {
    case Verdict::One:
        return QStringLiteral("exactly one solution");
    case Verdict::None:
        return QStringLiteral("no solution");
    case Verdict::Several:
        return QStringLiteral("more than one solution");
    }
    return {};
}

int exitStatus(Verdict v) {
    return v == Verdict::One ? 0 : v == Verdict::None ? 3 : 4;
}

QString clueLine(const Puzzle& p, const ClueNumber& c) {
    return QStringLiteral("  %1. \"%2\" (line %3)")
        .arg(c.number)
        .arg(p.clues[c.number - 1].text)
        .arg(c.line);
}

// The proof gives clues as indexes from 0, while a ClueNumber counts from 1; clueLine() takes the
// 1 off again to find the text.
std::vector<ClueNumber> numbered(const Puzzle& p, const std::vector<int>& clues) {
    std::vector<ClueNumber> numbers;
    for (int c : clues)
        numbers.push_back({clueNumber(size_t(c)), p.clues[c].line});
    return numbers;
}

QStringList sideBySide(const QStringList& left, const QStringList& right) {
    int width = 0;
    for (const QString& l : left)
        width = std::max(width, static_cast<int>(l.size()));
    QStringList lines;
    // value() gives an empty string past the end of a list, so lists of unequal length still pair
    // up. With a widest left line of 10 characters, the right one starts 14 after the left.
    for (int i = 0; i < std::max(left.size(), right.size()); ++i)
        lines << (left.value(i).leftJustified(width + 4) + right.value(i))
                     .trimmed()
                     .prepend(QStringLiteral("  "));
    return lines;
}

} // namespace

// Each column is as wide as its longest text, heading included, plus two spaces: a longest text of
// 5 characters makes a column of 7.
QStringList solutionTable(const Categories& categories, const Solution& solution) {
    std::vector<int> width;
    for (size_t k = 0; k < categories.size(); ++k) {
        int w = static_cast<int>(categories[k].name.size());
        for (const QString& item : categories[k].items)
            w = std::max(w, static_cast<int>(item.size()));
        width.push_back(w);
    }
    QStringList rows;
    auto row = [&](auto cell) {
        QString line;
        for (size_t k = 0; k < categories.size(); ++k)
            line += cell(k).leftJustified(width[k] + 2);
        rows << line.trimmed();
    };
    row([&](size_t k) { return categories[k].name; });
    // Row i belongs to item i of the first category, and solution[k][i] is the item of category k
    // that goes with it.
    for (size_t i = 0; i < categories[0].items.size(); ++i)
        row([&](size_t k) { return categories[k].items[solution[k][i]]; });
    return rows;
}

VerdictDetail detailOf(const Puzzle& puzzle, const Proof& proof) {
    VerdictDetail d;
    d.verdict = proof.verdict;
    d.conflicting = numbered(puzzle, proof.conflict);
    d.redundant = numbered(puzzle, proof.redundant);
    // The differing cells need two solutions to compare; with fewer the list stays empty. Walking
    // the grid by cell number puts them in its cell order.
    if (proof.verdict == Verdict::Several && proof.solutions.size() >= 2) {
        const PairGrid grid(static_cast<int>(puzzle.categories.size()),
                            static_cast<int>(puzzle.categories[0].items.size()));
        const std::vector<Mark> one = solutionMarks(grid, proof.solutions[0]);
        const std::vector<Mark> two = solutionMarks(grid, proof.solutions[1]);
        for (int cell = 0; cell < grid.cellCount(); ++cell)
            if (one[cell] != two[cell]) d.differing.push_back(grid.cellAt(cell));
    }
    return d;
}

Report checkReport(const Puzzle& puzzle) {
    // The person's way starts at once, beside the proof, which hands it the
    // solution as soon as it knows it: the way waits for that only at its
    // first trial. The report names the techniques, not the steps.
    std::promise<std::optional<Solution>> told;
    const std::shared_future<std::optional<Solution>> only = told.get_future().share();
    // The task holds its own copy of the shared future, and the pointer the source returns points
    // into that future's stored value, so it stays valid while the rules run. get() blocks until
    // the proof has reported, and a null pointer means there is no single solution.
    std::future<PersonsWay> wayLater = std::async(std::launch::async, [&puzzle, only] {
        const SolutionSource source = [&only]() -> const Solution* {
            const std::optional<Solution>& s = only.get();
            return s ? &*s : nullptr;
        };
        return solveByRules(puzzle, source, StepWords::Unsaid);
    });
    // The callback may run only once, as a second set_value() throws. It passes on an empty
    // optional for any other verdict, so a way that is waiting is released then too.
    const Proof proof = prove(puzzle, [&told](const Proof& p) {
        told.set_value(p.verdict == Verdict::One ? std::optional<Solution>(p.solutions[0])
                                                 : std::nullopt);
    });
    const VerdictDetail detail = detailOf(puzzle, proof);
    QStringList lines{verdict1(proof.verdict)};
    if (proof.verdict == Verdict::None) {
        lines << QStringLiteral("These clues conflict:");
        for (const ClueNumber& c : detail.conflicting)
            lines << clueLine(puzzle, c);
    } else if (proof.verdict == Verdict::Several) {
        lines << QStringLiteral("Two of them:");
        lines << sideBySide(solutionTable(puzzle.categories, proof.solutions[0]),
                            solutionTable(puzzle.categories, proof.solutions[1]));
    } else if (detail.redundant.empty()) {
        lines << QStringLiteral("Every clue is needed.");
    } else {
        lines << QStringLiteral("Redundant clues (each alone can go):");
        for (const ClueNumber& c : detail.redundant)
            lines << clueLine(puzzle, c);
    }
    // The way's result is not used here, but its future came from std::async, so leaving the
    // function still waits for the task to end. That also keeps `puzzle`, which the task holds by
    // reference, in use only during this call.
    if (proof.verdict != Verdict::One) {
        lines << QStringLiteral("Difficulty: ") + ratingName(Rating::None);
        return {lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), exitStatus(proof.verdict)};
    }
    const PersonsWay way = wayLater.get();
    lines << (way.solved
                  ? QStringLiteral("Solves without guessing in %1 steps.").arg(way.steps.size())
                  : QStringLiteral("The rules alone do not solve it."));
    QStringList used;
    // The technique's number is its index in `uses`, so the list follows the order of the enum,
    // and techniques with no use are left out.
    for (int t = 0; t < TechniqueCount; ++t)
        if (way.uses[t])
            used << QStringLiteral("%1 %2").arg(techniqueName(Technique(t))).arg(way.uses[t]);
    lines << QStringLiteral("Techniques: ") + used.join(QStringLiteral(", "));
    lines << QStringLiteral("Difficulty: ") + ratingName(rateWay(way, 1));
    return {lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), exitStatus(proof.verdict)};
}

namespace {

QString numbers(const std::vector<int>& clues) {
    QStringList n;
    for (int c : clues)
        n << QString::number(clueNumber(size_t(c)));
    return listWords(n, QStringLiteral("and"));
}

} // namespace

// `way` is read only when there is exactly one solution; the other verdicts are told from the
// proof alone.
QString verdictLine(const Puzzle& puzzle, const Proof& proof, const PersonsWay& way) {
    switch (proof.verdict) {
    case Verdict::None:
        return proof.conflict.size() == 1
                   ? QStringLiteral("no solution: clue %1 cannot hold").arg(clueNumber(size_t(proof.conflict[0])))
                   : QStringLiteral("no solution: clues %1 conflict").arg(numbers(proof.conflict));
    case Verdict::Several: {
        QStringList rows;
        if (proof.solutions.size() >= 2) {
            const Solution &a = proof.solutions[0], &b = proof.solutions[1];
            // Category 0 is skipped because its row is the category itself and cannot differ. The
            // break names an item once however many categories differ: if Bob has another pet and
            // another drink in the second solution, he is still listed once.
            for (size_t i = 0; i < a[0].size(); ++i)
                for (size_t k = 1; k < a.size(); ++k)
                    if (a[k][i] != b[k][i]) {
                        rows << puzzle.categories[0].items[i];
                        break;
                    }
        }
        QString line = QStringLiteral("more than one solution");
        if (!rows.isEmpty())
            line += QStringLiteral(": two of them differ for ") +
                    listWords(rows, QStringLiteral("and"));
        return line;
    }
    case Verdict::One:
        break;
    }
    QString line = QStringLiteral("exactly one solution");
    line += way.solved ? QStringLiteral("; it solves without guessing, difficulty: %1.")
                             .arg(ratingName(rateWay(way, 1)))
                       : QStringLiteral("; a person would need to guess.");
    // Redundant clues are each removable alone, not all together, hence "can each go" for several.
    if (proof.redundant.size() == 1)
        line += QStringLiteral(" Clue %1 can go.").arg(clueNumber(size_t(proof.redundant[0])));
    else if (!proof.redundant.empty())
        line += QStringLiteral(" Clues %1 can each go.").arg(numbers(proof.redundant));
    return line;
}

// Without exactly one solution the report is just the verdict and its exit status, with no table
// or steps.
Report solveReport(const Puzzle& puzzle, bool steps) {
    const Proof proof = prove(puzzle);
    if (proof.verdict != Verdict::One)
        return {verdict1(proof.verdict) + QLatin1Char('\n'), exitStatus(proof.verdict)};
    QStringList lines = solutionTable(puzzle.categories, proof.solutions[0]);
    if (steps) {
        // The proof is finished by now, so the solution is handed over directly. The steps' words
        // are needed here, as stepLine() prints them, so StepWords::Unsaid is not passed as it is
        // in checkReport().
        const PersonsWay way = solveByRules(puzzle, proof.solutions[0]);
        lines << QString();
        for (size_t i = 0; i < way.steps.size(); ++i)
            lines << QStringLiteral("%1. %2").arg(i + 1).arg(stepLine(way.steps[i]));
        // A way that stops early still has its steps listed, and this line tells the reader why
        // they end before the table above is reached.
        if (!way.solved) lines << QStringLiteral("The rules stop here; the rest needs guessing.");
    }
    return {lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), 0};
}
