// Windows-1252 both ways: every byte survives a load and a save, and what a
// load gives can always be saved.
#include "FuzzUtil.h"
#include "model/case/TextFile.h"

#include <QList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = decodeAnsi(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(encodeAnsi(text) == bytes);
    FUZZ_CHECK(unencodableChars(text).isEmpty());
    // Any other text: what cannot be held is named, the rest encodes.
    const QString other = QString::fromUtf8(bytes);
    const QStringList bad = unencodableChars(other);
    QString kept;
    for (const char32_t cp : QStringView(other).toUcs4()) {
        const QString one = QString::fromUcs4(&cp, 1);
        if (!bad.contains(one)) kept += one;
    }
    FUZZ_CHECK(unencodableChars(kept).isEmpty());
    FUZZ_CHECK(decodeAnsi(encodeAnsi(kept)) == kept);
    return 0;
}
