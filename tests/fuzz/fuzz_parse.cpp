// Case lines into categories: exactly N entries of M items, each item a piece
// of its line, and the longest item's length.
#include "FuzzUtil.h"
#include "model/CaseText.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int N = 1 + data[0] % 64, M = 1 + data[1] % 64;
    const QStringList lines = TextOf(data + 2, size - 2).split(QLatin1Char('\n'));
    std::vector<Category> vars(static_cast<size_t>(N));
    int L = 0;
    for (int i = 0; i < N && i < lines.size(); ++i) {
        const QString& line = lines[i];
        const bool parsed = ParseCaseLine(line, M, vars[i], L);
        FUZZ_CHECK(parsed == line.contains(QLatin1Char(':')));
        if (!parsed) {
            FUZZ_CHECK(vars[i].Items.empty()); // untouched
            continue;
        }
        const Category& v = vars[i];
        FUZZ_CHECK(v.Items.size() == size_t(M));
        FUZZ_CHECK(line.startsWith(v.Name + QLatin1Char(':')));
        FUZZ_CHECK(!v.Name.contains(QLatin1Char(':')));
        // The items, joined by ";", begin the rest of the line.
        const QString rest = line.mid(v.Name.size() + 1) + QLatin1Char(';');
        QString joined;
        int taken = 0;
        for (const QString& item : v.Items) {
            FUZZ_CHECK(!item.contains(QLatin1Char(';')));
            FUZZ_CHECK(line.contains(item));
            FUZZ_CHECK(item.size() <= L);
            if (taken < rest.count(QLatin1Char(';')))
                joined += item + QLatin1Char(';'), ++taken;
            else
                FUZZ_CHECK(item.isEmpty());
        }
        FUZZ_CHECK(rest.startsWith(joined));
    }
    int longest = 0;
    for (const Category& v : vars)
        for (const QString& item : v.Items)
            longest = std::max(longest, int(item.size()));
    FUZZ_CHECK(longest == L);
    return 0;
}
