// The check goals: whole `tarnwick --check` processes against clingo on the
// same puzzle (bench/puzzle.lp and its facts, `clingo 2`: a second solution
// or none), interleaved run by run, as medians and their ratios. Puzzles:
// every fixture that reads, and random minimal ones from 4 x 4 to 8 x 10.
// Usage: check_goals [--runs N] [--quick] [--keep]; --quick is the small
// puzzles alone, for the test run; --keep leaves the puzzles and their facts
// in the folder it names, for a closer look. Without clingo, Tarnwick's
// times alone.

#include "ProcessTime.h"
#include "PuzzleMaker.h"
#include "model/proof/Proof.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {
struct Entry {
    QString name;
    QString puzzle, facts; // paths
    int clues = 0;
    double goal = 1; // clingo's time over ours, at least
};

bool write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The verdict clingo printed, as --check's exit status: 0 one, 3 none, 4 more.
int clingoVerdict(const QString& out) {
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Models")) {
            const QByteArray n = line.mid(line.indexOf(':') + 1).trimmed();
            return n == "0" ? 3 : n == "1" ? 0 : 4;
        }
    return -1;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int runs = 11;
    const int at = int(args.indexOf(QStringLiteral("--runs")));
    if (at >= 0 && at + 1 < args.size()) runs = std::max(1, args[at + 1].toInt());
    const bool quick = args.contains(QStringLiteral("--quick"));
    const QString clingo = QStandardPaths::findExecutable(QStringLiteral("clingo"));
    QTemporaryDir dir;
    if (args.contains(QStringLiteral("--keep"))) {
        dir.setAutoRemove(false);
        std::printf("puzzles in %s\n", qPrintable(dir.path()));
    }
    std::vector<Entry> entries;
    const auto add = [&](const QString& name, const Puzzle& p, double goal) {
        Entry e{name, dir.filePath(name + ".tnwp"), dir.filePath(name + ".lp"), int(p.clues.size()),
                goal};
        if (write(e.puzzle, puzzleText(p).toUtf8()) && write(e.facts, aspFacts(p)))
            entries.push_back(e);
    };
    const QDir fixtures(QStringLiteral(PUZZLE_DIR));
    for (const QString& file : fixtures.entryList({"*.tnwp"}, QDir::Files, QDir::Name)) {
        QFile f(fixtures.filePath(file));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const PuzzleResult r = parsePuzzle(QString::fromUtf8(f.readAll()));
        if (r.ok()) add(file.chopped(5), r.puzzle, file.contains("8x10") ? 2 : 1);
    }
    QRandomGenerator rng(20261223);
    struct Size {
        int n, m, count;
    };
    const std::vector<Size> sizes =
        quick ? std::vector<Size>{{4, 4, 1}, {5, 5, 1}}
              : std::vector<Size>{{4, 4, 3}, {5, 5, 3}, {6, 8, 3}, {8, 10, 4}};
    for (const Size& s : sizes)
        for (int i = 0; i < s.count; ++i)
            add(QStringLiteral("random-%1x%2-%3").arg(s.n).arg(s.m).arg(i + 1),
                minimalPuzzle(s.n, s.m, rng), s.n == 8 && s.m == 10 ? 2 : 1);

    const QString lp = QStringLiteral(BENCH_DIR "/puzzle.lp");
    const QString out = dir.filePath(QStringLiteral("clingo.out"));
    if (clingo.isEmpty()) std::printf("clingo is not installed (Debian gringo): Tarnwick alone\n");
    std::printf("%-22s %5s %12s %10s %7s  %s\n", "puzzle (median of runs)", "clues", "tarnwick ms",
                "clingo ms", "ratio", "goal");
    bool ok = true;
    for (const Entry& e : entries) {
        std::vector<double> ours, theirs;
        int status = -1, verdict = -1;
        for (int r = 0; r < runs; ++r) {
            const ProcessTime t = timeProcess({QStringLiteral(TARNWICK_BIN), "--check", e.puzzle});
            status = t.status;
            ours.push_back(t.ms);
            if (clingo.isEmpty()) continue;
            const ProcessTime c =
                timeProcess({clingo, "2", "--quiet=2", "--warn=none", lp, e.facts}, out);
            theirs.push_back(c.ms);
            verdict = clingoVerdict(out);
        }
        // Both say the same, or the comparison means nothing.
        const bool agree =
            (status == 0 || status == 3 || status == 4) && (clingo.isEmpty() || verdict == status);
        ok &= agree;
        const double mine = median(ours), other = median(theirs);
        if (clingo.isEmpty())
            std::printf("%-22s %5d %12.1f\n", qPrintable(e.name), e.clues, mine);
        else
            std::printf("%-22s %5d %12.1f %10.1f %7.2f  >= %g%s\n", qPrintable(e.name), e.clues,
                        mine, other, other / mine, e.goal, agree ? "" : "  (VERDICTS DIFFER)");
    }
    return ok ? 0 : 1;
}
