#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdio>

QString decodeAnsi(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

namespace {
bool encodes(const QString& text, QByteArray* bytes = nullptr) {
    QStringEncoder encoder("windows-1252");
    QByteArray encoded = encoder.encode(text);
    if (bytes) *bytes = std::move(encoded);
    return !encoder.hasError();
}
} // namespace

QByteArray encodeAnsi(const QString& text) {
    QByteArray bytes;
    encodes(text, &bytes);
    return bytes;
}

QStringList unencodableChars(const QString& text) {
    QStringList bad;
    if (encodes(text)) return bad;
    QSet<char32_t> seen;
    for (const char32_t cp : QStringView(text).toUcs4()) {
        if (seen.contains(cp)) continue;
        seen.insert(cp);
        const QString one = QString::fromUcs4(&cp, 1);
        if (!encodes(one)) bad << one;
    }
    return bad;
}

ReadResult readFileBytes(const QString& path, qint64 maxBytes) {
    ReadResult r;
    QFile f;
    // "-" is standard input; pipes and terminals are read as streams.
    const bool opened = path == QLatin1String("-")
                            ? f.open(stdin, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
                            : (f.setFileName(path), f.open(QIODevice::ReadOnly));
    if (!opened) {
        r.status = ReadResult::CannotOpen;
        r.reason = f.errorString();
        return r;
    }
    // One byte more than allowed tells a long file from one exactly at the
    // limit, without reading the rest of it. A stream may come in pieces.
    while (r.bytes.size() <= maxBytes) {
        const QByteArray piece = f.read(maxBytes + 1 - r.bytes.size());
        if (piece.isEmpty()) break;
        r.bytes += piece;
    }
    if (r.bytes.size() > maxBytes) {
        r.status = ReadResult::TooLarge;
        r.bytes.clear();
    } else if (f.error() != QFileDevice::NoError) {
        r.status = ReadResult::CannotOpen;
        r.reason = f.errorString();
        r.bytes.clear();
    }
    return r;
}

WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes) {
    WriteResult r;
    // A device or a pipe is written through: a new file renamed onto it
    // would take its place, /dev/null among them.
    if (const QFileInfo info(path); info.exists() && !info.isFile() && !info.isDir()) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) {
            r.status = WriteResult::CannotCreate;
            r.reason = f.errorString();
        } else if (f.write(bytes) != bytes.size() || !f.flush()) {
            r.status = WriteResult::WriteError;
            r.reason = f.errorString();
        }
        return r;
    }
    QSaveFile f(path);
    // A file the user may write, in a folder they may not: written in place,
    // as there is nowhere to put the new copy.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly)) {
        r.status = WriteResult::CannotCreate;
        r.reason = f.errorString();
        return r;
    }
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        r.status = WriteResult::WriteError;
        r.reason = f.errorString();
        f.cancelWriting(); // the temporary file goes, the old one stays
    }
    return r;
}
