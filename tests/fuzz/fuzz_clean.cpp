// The cleaning of a loaded text: no blank line left, kept lines unchanged and
// in order, N and M as counted, and a second cleaning changes nothing.
#include "FuzzUtil.h"
#include "model/CaseText.h"

namespace {
bool Blank(const QString& line) {
    for (QChar c : line)
        if (c.unicode() > 32) return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = TextOf(data, size);
    const TCleanCase clean = CleanCaseText(text);
    QStringList lines = clean.Text.split(QLatin1Char('\n'));
    if (clean.Text.isEmpty() || clean.Text.endsWith(QLatin1Char('\n'))) lines.removeLast();
    FUZZ_CHECK(lines.size() == clean.N);
    // A subsequence of the input's lines, none blank.
    const QStringList input = text.split(QLatin1Char('\n'));
    qsizetype at = 0;
    int most = 0;
    for (const QString& line : lines) {
        FUZZ_CHECK(!Blank(line));
        while (at < input.size() && input[at] != line)
            ++at;
        FUZZ_CHECK(at < input.size());
        ++at;
        QString t = line;
        while (!t.isEmpty() && t.front().unicode() <= 32)
            t.remove(0, 1);
        while (!t.isEmpty() && t.back().unicode() <= 32)
            t.chop(1);
        const int items = int(t.count(QLatin1Char(';'))) + (t.endsWith(QLatin1Char(';')) ? 0 : 1);
        most = std::max(most, items);
    }
    FUZZ_CHECK(clean.M == most);
    const TCleanCase again = CleanCaseText(clean.Text);
    FUZZ_CHECK(again.Text == clean.Text && again.N == clean.N && again.M == clean.M);
    return 0;
}
