// The export goals: whole `tarnwick --export` processes against the bare Qt
// program of bare_pdf.cpp, as median wall times, their ratios, and peak
// memory. Usage: export_goals [--runs N] [--before TARNWICK]; the program
// measured is the one built beside this, and --before adds an older build
// to the same table.

#include "ProcessTime.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {
struct Measure {
    std::vector<double> times;
    long peakKiB = 0; // largest resident set of any run
    bool ok = true;
    // One failed run marks the whole measure as failed for good, though its time still enters the
    // median.
    void add(const ProcessTime& t) {
        ok &= t.status == 0;
        peakKiB = std::max(peakKiB, t.peakKiB);
        times.push_back(t.ms);
    }
};

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 15;
    QString before;
    // Stops one short of the end so that a value always follows; an option standing last is
    // ignored. A count that is zero or not a number becomes 1, and a repeated option takes its
    // last value.
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs")) runs = std::max(1, args[i + 1].toInt());
        if (args[i] == QLatin1String("--before")) before = args[i + 1];
    }
    QTemporaryDir dir;
    const QByteArray sample = "Boys: Bob; John\r\nGirls: Betty; Jane\r\nHair: Blonde; Brunette\r\n";
    write(dir.filePath("sample.tnw"), sample);
    QByteArray ten;
    for (int i = 0; i < 10; ++i) {
        ten += "Cat" + QByteArray::number(i) + ":";
        for (int j = 0; j < 10; ++j)
            ten += (j ? "; Item" : " Item") + QByteArray::number(j);
        ten += "\r\n";
    }
    write(dir.filePath("ten.tnw"), ten);
    QStringList hundred;
    for (int i = 0; i < 100; ++i) {
        hundred << dir.filePath(QStringLiteral("case%1.tnw").arg(i));
        write(hundred.last(), sample);
    }
    // All commands share this path. They run one after another, so each simply replaces the last
    // one's file.
    const QString out = dir.filePath("out.pdf");
    struct Goal {
        const char* name;
        QStringList args;
        double ratio;
        long peakMiB; // 0: none
    };
    // The ratios are multiples of the bare program's median: at 50 ms for the bare run, 1.2 allows
    // 60 ms.
    const Goal goals[] = {
        {"sample to PDF", {"--export", out, dir.filePath("sample.tnw")}, 1.2, 0},
        {"10 x 10, 4 copies to PDF",
         {"--export", out, "--copies", "4", dir.filePath("ten.tnw")},
         2,
         33},
        {"100 sample cases into one PDF", QStringList{"--export", out} + hundred, 3, 0},
    };
    QStringList builds{QStringLiteral(TARNWICK_BIN)};
    if (!before.isEmpty()) builds.prepend(before);
    // Interleaved run by run, so that a busy spell weighs on all alike.
    std::vector<QStringList> commands{{QStringLiteral(BARE_PDF_BIN), out}};
    // The bare program holds place 0, then come the builds of the first goal, of the second and so
    // on: 4 commands in all, or 7 with --before. The table below relies on this order.
    for (const Goal& g : goals)
        for (const QString& bin : builds)
            commands.push_back(QStringList{bin} + g.args);
    std::vector<Measure> measures(commands.size());
    for (int r = 0; r < runs; ++r)
        for (size_t c = 0; c < commands.size(); ++c)
            measures[c].add(timeProcess(commands[c]));
    const Measure& bare = measures[0];
    // With the usual 15 runs this is the eighth fastest; an even count takes the upper of the two
    // middle times.
    const double bareMs = median(bare.times);
    std::printf("bare program: %.1f ms, peak %.1f MiB (median of %d interleaved runs)\n", bareMs,
                bare.peakKiB / 1024.0, runs);
    std::printf("%-31s %-6s %9s %7s %9s  %s\n", "run", "build", "ms", "ratio", "peak MiB", "goal");
    bool ok = bare.ok;
    // Walks the measures in the order the commands were added, starting after the bare program.
    // Both loops must nest the same way, or rows would show another command's times.
    size_t c = 1;
    for (const Goal& g : goals)
        for (const QString& bin : builds) {
            const Measure& m = measures[c++];
            ok &= m.ok;
            const QString goal =
                g.peakMiB ? QStringLiteral("<= %1 x, <= %2 MiB").arg(g.ratio).arg(g.peakMiB)
                          : QStringLiteral("<= %1 x").arg(g.ratio);
            // The "before" label goes to the build named by --before; without that option `before`
            // is empty and every row reads "after".
            const double ms = median(m.times);
            std::printf("%-31s %-6s %9.1f %7.2f %9.1f  %s%s\n", g.name,
                        bin == before ? "before" : "after", ms, ms / bareMs, m.peakKiB / 1024.0,
                        qPrintable(goal), m.ok ? "" : "  (FAILED)");
        }
    // The exit status tells only whether every run ended with status 0. The ratios and peaks are
    // printed beside their goals for the reader to compare and don't change it.
    return ok ? 0 : 1;
}
