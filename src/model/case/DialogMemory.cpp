#include "DialogMemory.h"

#include <QStandardPaths>

namespace {
// One value for both dialogs: what was saved is what is opened next.
const QString Key = QStringLiteral("fileDialogs/lastPatterns");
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
    return t.mid(open + 1, t.size() - open - 2).simplified();
}

QString startingNameFilter(const QStringList& nameFilters, const QSettings& settings) {
    const QString last = settings.value(Key).toString();
    if (!last.isEmpty())
        for (const QString& f : nameFilters)
            if (filterPatterns(f) == last) return f;
    return nameFilters.value(0);
}

void keepNameFilter(QSettings& settings, const QString& chosen) {
    const QString patterns = filterPatterns(chosen);
    if (!patterns.isEmpty()) settings.setValue(Key, patterns);
}
