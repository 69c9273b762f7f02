#pragma once
// Shared by the puzzle tests: the fixture folder and reading its files.

#include <QDir>
#include <QFile>
#include <QString>

inline QString PuzzleDir() {
    return qEnvironmentVariable("TARNWICK_TEST_DATA") + QStringLiteral("/puzzles");
}

inline QString PuzzleFile(const QString& name) {
    QFile f(PuzzleDir() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}
