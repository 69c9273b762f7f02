/*
 * Keeps the dialogs' last filter, last folder and recent files in the QSettings the caller passes,
 * holding no state of its own. What is read back is checked against the present: a filter must
 * still be offered, a folder must still exist, and the recent list is cut to its limit.
 */
#include "DialogMemory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// One value for both dialogs: what was saved is what is opened next.
const QString Key = QStringLiteral("fileDialogs/lastPatterns");
const QString FolderKey = QStringLiteral("fileDialogs/lastFolder");
const QString RecentKey = QStringLiteral("recentFiles");
} // namespace

QString settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/tarnwick.ini");
}

QString filterPatterns(const QString& nameFilter) {
    // A description may hold brackets of its own; the patterns come last.
    const QString t = nameFilter.trimmed();
    if (!t.endsWith(QLatin1Char(')'))) return {};
    const qsizetype open = t.lastIndexOf(QLatin1Char('('));
    if (open < 0) return {};
    // In "Cases (*.txt)", 13 characters with the bracket at 6, this takes 13 - 6 - 2 = 5
    // characters from 7: "*.txt". Evening out the spaces lets patterns match however they were
    // spaced.
    return t.mid(open + 1, t.size() - open - 2).simplified();
}

QString startingNameFilter(const QStringList& nameFilters, const QSettings& settings) {
    const QString last = settings.value(Key).toString();
    // Without this test, a filter that has no patterns would match a setting never stored.
    if (!last.isEmpty())
        for (const QString& f : nameFilters)
            if (filterPatterns(f) == last) return f;
    return nameFilters.value(0);
}

void keepNameFilter(QSettings& settings, const QString& chosen) {
    const QString patterns = filterPatterns(chosen);
    if (!patterns.isEmpty()) settings.setValue(Key, patterns);
}

QString startingFolder(const QSettings& settings) {
    const QString last = settings.value(FolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QStringList recentFiles(const QSettings& settings) {
    return settings.value(RecentKey).toStringList().mid(0, MaxRecentFiles);
}

void keepFileUsed(QSettings& settings, const QString& path) {
    const QFileInfo info(path);
    const QString file = info.absoluteFilePath();
    settings.setValue(FolderKey, info.absolutePath());
    QStringList recent = recentFiles(settings);
    // Removed before it is prepended, so a file used again moves to the front instead of appearing
    // twice. With eight others kept, a new file pushes out the oldest.
    recent.removeAll(file);
    recent.prepend(file);
    settings.setValue(RecentKey, recent.mid(0, MaxRecentFiles));
}

void forgetRecentFile(QSettings& settings, const QString& path) {
    QStringList recent = recentFiles(settings);
    // The path is compared as given, so it must be the absolute form keepFileUsed() stored.
    if (recent.removeAll(path) > 0) settings.setValue(RecentKey, recent);
}

void clearRecentFiles(QSettings& settings) {
    settings.remove(RecentKey);
}
