#include "CaseText.h"

#include <QStringList>

bool parseCaseLine(const QString& line, int m, Category& entry, int& L) {
    // The closing ";" lets the last item end like the others.
    const QString S = line + QLatin1Char(';');
    const qsizetype P = S.indexOf(QLatin1Char(':'));
    if (P < 0) return false;
    entry.name = S.left(P);
    entry.items.assign(static_cast<size_t>(m), QString());
    qsizetype from = P + 1;
    for (int j = 0; j < m; ++j) {
        const qsizetype Q = S.indexOf(QLatin1Char(';'), from);
        if (Q < 0) break; // the rest stay empty
        entry.items[j] = S.mid(from, Q - from);
        from = Q + 1;
        if (entry.items[j].size() > L) L = static_cast<int>(entry.items[j].size());
    }
    return true;
}

QString shownText(QStringView text) {
    constexpr qsizetype Shown = 40;
    if (text.size() <= Shown) return text.toString();
    qsizetype cut = Shown - 1;                  // and the "…"
    if (text[cut - 1].isHighSurrogate()) --cut; // never half a character
    return text.left(cut).toString() + QChar(0x2026);
}

QString quotedText(QStringView text) {
    return QLatin1Char('"') + shownText(text) + QLatin1Char('"');
}

QString caseTitle(const QString& FileName) {
    // The name part follows the last folder separator.
    const QString name = FileName.mid(FileName.lastIndexOf(QLatin1Char('/')) + 1);
    // Look from the next-to-last character back; the last is never looked at.
    for (qsizetype p = name.size() - 2; p >= 0; --p)
        if (name[p] == QLatin1Char('.')) return name.left(p);
    return name;
}

CleanCase cleanCaseText(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    const bool endsWithBreak = text.endsWith(QLatin1Char('\n'));
    if (text.isEmpty() || endsWithBreak) lines.removeLast(); // not a line
    const int count = static_cast<int>(lines.size());
    std::vector<bool> keep(static_cast<size_t>(count), false);
    CleanCase clean;
    // One pass from the last line to the first, as deleting lines from a
    // text box would go.
    for (int i = count - 1; i >= 0; --i) {
        const QString& line = lines[i];
        qsizetype b = 0, e = line.size();
        while (b < e && line[b].unicode() <= 32)
            ++b;
        while (e > b && line[e - 1].unicode() <= 32)
            --e;
        if (b == e) continue; // blank: dropped
        keep[i] = true;
        const QStringView T = QStringView(line).mid(b, e - b);
        const int items = static_cast<int>(T.count(QLatin1Char(';'))) + (T.endsWith(u';') ? 0 : 1);
        if (items > clean.m) clean.m = items;
    }
    // A deleted line takes its own break with it; a last line without one
    // loses only its characters, so the break before it stays.
    for (int i = 0; i < count; ++i) {
        if (!keep[i]) continue;
        clean.text += lines[i];
        if (i < count - 1 || endsWithBreak) clean.text += QLatin1Char('\n');
        ++clean.n;
    }
    return clean;
}

QString withLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QStringList splitCaseLines(const QString& text) {
    if (text.isEmpty()) return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.constLast().isEmpty()) lines.removeLast();
    return lines;
}
