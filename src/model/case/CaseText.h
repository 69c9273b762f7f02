#pragma once
// The case text: one category per line, "Name: item; item; ...".

#include "Case.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// Parses one case line into `entry`, taking exactly M items (missing ones
// empty). Returns false, leaving `entry` alone, when the line has no ":".
// L grows to the longest item met; names do not count.
bool parseCaseLine(const QString& line, int m, Category& entry, int& L);

// The case title of a file name: the name part without its last extension;
// a "." in the last place does not count.
QString caseTitle(const QString& FileName);

// A loaded text with its blank lines (nothing but characters 0 to 32)
// dropped, every other line as it was; N is how many lines are left and M
// the most ";"-separated items on one of them, a closing ";" optional.
struct CleanCase {
    QString text;
    int n = 0;
    int m = 0;
};
CleanCase cleanCaseText(const QString& text);

// A user's text as a message shows it: past 40 characters it is cut, with
// "…", so a pasted page never fills a message box or a line of output.
QString shownText(QStringView text);
// The same between double quotes.
QString quotedText(QStringView text);

// Case files hold a few lines; anything larger was chosen by mistake.
constexpr qint64 MaxCaseFileBytes = 1024 * 1024;

// Line breaks as the case text keeps them: CR LF and lone CR become LF.
QString withLineBreaks(QString text);
// The lines of a case text; a break at the very end does not start a line.
QStringList splitCaseLines(const QString& text);
