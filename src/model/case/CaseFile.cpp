#include "CaseFile.h"

#include "TextFile.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

QString tooLargeMessage(const QString& path) {
    return QStringLiteral("\"%1\" is too large to be a case file.").arg(path);
}

QString decodeCaseBytes(const QByteArray& bytes) {
    // Linux editors write UTF-8: a byte-order mark, or valid UTF-8 with at
    // least one character beyond ASCII, says so. Anything else is a case
    // file as it always was.
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError()) return text;
    }
    return decodeAnsi(bytes);
}

QString notAFile(const QString& path, const QString& what) {
    if (path == QLatin1String("-")) return {};
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("no such file");
    if (info.isDir()) return QStringLiteral("is a folder, not a %1 file").arg(what);
    return {};
}

CleanCase decodeCase(const QByteArray& bytes) {
    return cleanCaseText(withLineBreaks(decodeCaseBytes(bytes)));
}

CaseRead readCase(const QString& path) {
    CaseRead r;
    r.message = notAFile(path, QStringLiteral("case"));
    if (!r.message.isEmpty()) return r;
    const ReadResult read = readFileBytes(path, MaxCaseFileBytes);
    if (read.status == ReadResult::CannotOpen) {
        r.message = QStringLiteral("Cannot open file \"%1\". %2").arg(path, read.reason);
        return r;
    }
    if (read.status == ReadResult::TooLarge) {
        r.message = tooLargeMessage(path);
        return r;
    }
    r.clean = decodeCase(read.bytes);
    r.ok = true;
    return r;
}

CaseWrite writeCase(const QString& path, const QString& text) {
    CaseWrite w;
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // What Windows-1252 cannot hold, or would load as other characters (its
    // bytes can look like UTF-8), goes in UTF-8 marked as such; stand-in
    // characters would lose text without a word.
    const QStringList bad = unencodableChars(crlf);
    QByteArray bytes = encodeAnsi(crlf);
    QString note;
    if (!bad.isEmpty() || decodeCaseBytes(bytes) != crlf) {
        bytes = QByteArrayLiteral("\xEF\xBB\xBF") + crlf.toUtf8();
        note = bad.isEmpty() ? QStringLiteral("Saved as UTF-8, as Windows-1252 would load as "
                                              "other characters")
                             : QStringLiteral("Saved as UTF-8, as Windows-1252 cannot hold %1")
                                   .arg(bad.join(QLatin1Char(' ')));
    }
    // Only a broken surrogate pair fails to come back.
    if (decodeCaseBytes(bytes) != crlf) {
        w.message = QStringLiteral("The case was not saved: it holds characters no file can keep");
        return w;
    }
    const WriteResult written = writeFileAtomically(path, bytes);
    if (written.status == WriteResult::CannotCreate) {
        w.message = QStringLiteral("Cannot create file \"%1\". %2").arg(path, written.reason);
        return w;
    }
    if (written.status == WriteResult::WriteError) {
        w.message = QStringLiteral("Stream write error");
        return w;
    }
    w.ok = true;
    w.note = note;
    return w;
}
