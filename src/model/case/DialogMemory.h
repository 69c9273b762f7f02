#pragma once
// What the file dialogs keep between runs: the kind of file last chosen in
// either of them, so that the puzzle just saved is listed when the next
// dialog opens; the folder the user was last in; the files last opened or
// saved.

#include <QSettings>
#include <QString>
#include <QStringList>

// Where the program keeps its settings, in the format to open them with:
// tarnwick.ini in its folder of the user's configuration (on Linux
// $XDG_CONFIG_HOME/Tarnwick), so that a test can point it elsewhere.
QString settingsPath();
constexpr QSettings::Format SettingsFormat = QSettings::IniFormat;

// The patterns of a name filter as the file dialog lists it, in its last
// brackets: "*.tnwp" of "Tarnwick puzzles (*.tnwp) (*.tnwp)"; empty when it
// has none.
QString filterPatterns(const QString& nameFilter);

// The name filter a dialog starts on: the one whose patterns were chosen
// last, else the first.
QString startingNameFilter(const QStringList& nameFilters, const QSettings& settings);

// Keeps the patterns of the name filter chosen; one without any keeps
// nothing, and the last one stays.
void keepNameFilter(QSettings& settings, const QString& chosen);

// The folder a file dialog starts in: that of the file last opened or
// saved, while it exists; else the user's documents folder, else home.
QString startingFolder(const QSettings& settings);

// The files last opened or saved, the latest first, at most this many.
constexpr int MaxRecentFiles = 8;
QStringList recentFiles(const QSettings& settings);
// Keeps a file just opened or saved: its folder for the next dialog, and
// the file first among the recent ones.
void keepFileUsed(QSettings& settings, const QString& path);
void forgetRecentFile(QSettings& settings, const QString& path);
void clearRecentFiles(QSettings& settings);
