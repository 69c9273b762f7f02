#pragma once
// Shared by the puzzle tests: the fixture folder and reading its files.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

inline QString puzzleDir() {
    return qEnvironmentVariable("TARNWICK_TEST_DATA") + QStringLiteral("/puzzles");
}

inline QString puzzleFile(const QString& name) {
    QFile f(puzzleDir() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The category lines of a puzzle file, as typed: those before "Clues:" that
// are neither blank nor comments.
inline QStringList categoryLines(const QString& name) {
    QStringList lines;
    for (const QString& line : puzzleFile(name).split(QLatin1Char('\n'))) {
        const QString bare = line.trimmed();
        if (bare.compare(QLatin1String("Clues:"), Qt::CaseInsensitive) == 0) break;
        if (!bare.isEmpty() && !bare.startsWith(QLatin1Char('#'))) lines << line;
    }
    return lines;
}
