// The title rule: a prefix of the name part, cut only at a "." that is not
// the last character, after the last one there is.
#include "FuzzUtil.h"
#include "model/case/CaseText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QString title = caseTitle(path);
    FUZZ_CHECK(name.startsWith(title));
    FUZZ_CHECK(!title.contains(QLatin1Char('/')));
    if (title.size() == name.size()) {
        FUZZ_CHECK(!name.left(name.size() - 1).contains(QLatin1Char('.')));
    } else {
        const QString dropped = name.mid(title.size());
        FUZZ_CHECK(dropped.startsWith(QLatin1Char('.')) && dropped.size() >= 2);
        FUZZ_CHECK(!dropped.mid(1, dropped.size() - 2).contains(QLatin1Char('.')));
    }
    return 0;
}
