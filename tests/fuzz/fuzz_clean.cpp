// The cleaning of a loaded text against a plain reference: the kept lines are
// exactly the input's non-blank lines (blank: nothing but codes 0 to 32), in
// order and unchanged; the last of them keeps the break that followed it; N
// counts them and M is the most items on one, a closing ";" optional.
#include "FuzzUtil.h"
#include "model/case/CaseText.h"

#include <algorithm>

namespace {
bool isBlank(const QString& line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() <= 32; });
}

// A break at the very end does not start a line.
QStringList lines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.isEmpty() || text.endsWith(QLatin1Char('\n'))) lines.removeLast();
    return lines;
}

// The pieces between ";"s of the line without its blank ends; an empty
// last piece only closes the one before it.
int items(const QString& line) {
    qsizetype b = 0, e = line.size();
    while (b < e && line[b].unicode() <= 32)
        ++b;
    while (e > b && line[e - 1].unicode() <= 32)
        --e;
    QStringList pieces = line.mid(b, e - b).split(QLatin1Char(';'));
    if (pieces.size() > 1 && pieces.constLast().isEmpty()) pieces.removeLast();
    return int(pieces.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = textOf(data, size);
    const QStringList input = lines(text);
    QStringList kept;
    int most = 0;
    qsizetype lastKept = -1;
    for (qsizetype i = 0; i < input.size(); ++i)
        if (!isBlank(input[i])) {
            kept << input[i];
            most = std::max(most, items(input[i]));
            lastKept = i;
        }
    const bool breakAfterLast =
        lastKept >= 0 && (lastKept + 1 < input.size() || text.endsWith(QLatin1Char('\n')));

    const CleanCase clean = cleanCaseText(text);
    FUZZ_CHECK(clean.text.isEmpty() == kept.isEmpty());
    FUZZ_CHECK(lines(clean.text) == kept);
    FUZZ_CHECK(clean.text.endsWith(QLatin1Char('\n')) == breakAfterLast);
    FUZZ_CHECK(clean.n == kept.size());
    FUZZ_CHECK(clean.m == most);
    const CleanCase again = cleanCaseText(clean.text);
    FUZZ_CHECK(again.text == clean.text && again.n == clean.n && again.m == clean.m);
    return 0;
}
