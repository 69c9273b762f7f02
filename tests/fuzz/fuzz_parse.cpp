// Case lines into categories against a plain reference: the name is the
// text before the first ":", the items the ";"-separated pieces after it,
// the first M of them with blanks for missing ones, and L the larger of its
// old value and the longest item taken. A line without ":" changes nothing.
#include "FuzzUtil.h"
#include "model/case/CaseText.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int N = 1 + data[0] % 64, M = 1 + data[1] % 64;
    int L = data[1] / 64 * 3; // an earlier line's longest item
    const QStringList lines = textOf(data + 2, size - 2).split(QLatin1Char('\n'));
    for (int i = 0; i < N && i < lines.size(); ++i) {
        const QString& line = lines[i];
        const Category before{QStringLiteral("earlier"), {QStringLiteral("left"), QString()}};
        Category entry = before;
        const int oldL = L;
        const bool parsed = parseCaseLine(line, M, entry, L);
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        FUZZ_CHECK(parsed == (colon >= 0));
        if (!parsed) {
            FUZZ_CHECK(entry.name == before.name && entry.items == before.items && L == oldL);
            continue;
        }
        FUZZ_CHECK(entry.name == line.left(colon));
        const QString rest = line.mid(colon + 1);
        const QStringList pieces = rest.split(QLatin1Char(';'));
        FUZZ_CHECK(entry.items.size() == size_t(M));
        int longest = oldL;
        for (int j = 0; j < M; ++j) {
            const QString expected = j < pieces.size() ? pieces[j] : QString();
            FUZZ_CHECK(entry.items[size_t(j)] == expected);
            longest = std::max(longest, int(expected.size()));
        }
        FUZZ_CHECK(L == longest);
        // With room for every item, they join back into the line's rest.
        if (pieces.size() <= M) {
            const QStringList taken(entry.items.begin(), entry.items.begin() + pieces.size());
            FUZZ_CHECK(taken.join(QLatin1Char(';')) == rest);
        }
    }
    return 0;
}
