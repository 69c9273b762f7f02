/*
 * Turns the bytes of case and puzzle files into text, and case text back into bytes, with a
 * message for the user when either fails. A read passes from notAFile() through readFileBytes() to
 * the decoder for its kind, and loadProblem() words the outcome. writeCase() tests its bytes with
 * decodeCaseBytes(), the same function that loads them, so a change to how cases are decoded also
 * changes which encoding a save picks.
 */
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
        // Stateless makes a sequence cut short at the end an error. Bytes C3 A9 pass and give "é";
        // a lone E9 fails and goes to decodeAnsi(), which also gives "é".
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError()) return text;
    }
    return decodeAnsi(bytes);
}

QString notAFile(const QString& path, const QString& what) {
    // Comes before the disk is asked, where "-" would be looked up as a file name and reported
    // missing.
    if (path == QLatin1String("-")) return {};
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("no such file");
    if (info.isDir()) return QStringLiteral("is a folder, not a %1 file").arg(what);
    return {};
}

bool decodePuzzleBytes(const QByteArray& bytes, QString* text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = withLineBreaks(utf8.decode(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes));
    // Asked only after the conversion to QString above, as that is when the decoding runs. On
    // false, *text is still filled, with replacement characters; readTextFile() clears it.
    return !utf8.hasError();
}

TextRead readTextFile(const QString& path, FileKind kind) {
    TextRead r;
    const bool puzzle = kind == FileKind::Puzzle;
    r.reason = notAFile(path, puzzle ? QStringLiteral("puzzle") : QStringLiteral("case"));
    if (!r.reason.isEmpty()) {
        r.status = TextRead::NotAFile;
        return r;
    }
    const ReadResult read = readFileBytes(path, MaxCaseFileBytes);
    if (read.status != ReadResult::Ok) {
        // A read that fails midway also counts as CannotOpen, with the system's reason.
        r.status = read.status == ReadResult::TooLarge ? TextRead::TooLarge : TextRead::CannotOpen;
        r.reason = read.reason;
        return r;
    }
    if (!puzzle)
        r.text = withLineBreaks(decodeCaseBytes(read.bytes));
    else if (!decodePuzzleBytes(read.bytes, &r.text)) {
        r.status = TextRead::NotUtf8;
        r.text.clear();
    }
    return r;
}

QString loadProblem(const QString& path, const TextRead& read) {
    switch (read.status) {
    case TextRead::Ok:
        return {};
    case TextRead::NotAFile:
        return read.reason;
    case TextRead::CannotOpen:
        // One arg() call for both, so that a "%2" within the path is not taken for the reason's
        // place.
        return QStringLiteral("Cannot open file \"%1\". %2").arg(path, read.reason);
    case TextRead::TooLarge:
        return tooLargeMessage(path);
    case TextRead::NotUtf8:
        return QStringLiteral("\"%1\" is not UTF-8 text, as a puzzle file must be.").arg(path);
    }
    return {};
}

CaseRead readCase(const QString& path) {
    CaseRead r;
    const TextRead read = readTextFile(path, FileKind::Case);
    r.message = loadProblem(path, read);
    // An empty message stands for success here, so every failing status must get words from
    // loadProblem().
    if (!r.message.isEmpty()) return r;
    r.clean = cleanCaseText(read.text);
    r.ok = true;
    return r;
}

CaseWrite writeCase(const QString& path, const QString& text) {
    CaseWrite w;
    QString crlf = text;
    // Expects breaks as "\n" alone: a "\r\n" already in the text would become "\r\r\n".
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // What Windows-1252 cannot hold, or would load as other characters (its
    // bytes can look like UTF-8), goes in UTF-8 marked as such; stand-in
    // characters would lose text without a word.
    const QStringList bad = unencodableChars(crlf);
    QByteArray bytes = encodeAnsi(crlf);
    QString note;
    // For example, "Ã©" fits Windows-1252 as C3 A9, but those bytes load as "é", so the comparison
    // fails and UTF-8 is used although `bad` is empty.
    if (!bad.isEmpty() || decodeCaseBytes(bytes) != crlf) {
        bytes = QByteArrayLiteral("\xEF\xBB\xBF") + crlf.toUtf8();
        note = bad.isEmpty() ? QStringLiteral("Saved as UTF-8, as Windows-1252 would load as "
                                              "other characters")
                             : QStringLiteral("Saved as UTF-8, as Windows-1252 cannot hold %1")
                                   .arg(bad.join(QLatin1Char(' ')));
    }
    // Only a broken surrogate pair fails to come back.
    if (decodeCaseBytes(bytes) != crlf) {
        // Returns before `path` is touched, so an earlier file there keeps its content.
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
    // Passed on only after the write succeeded, since its words say "Saved".
    w.note = note;
    return w;
}
