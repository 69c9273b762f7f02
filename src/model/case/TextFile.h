#pragma once
// Case files on disk: single-byte Windows-1252 text, read whole and written
// atomically.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Windows-1252 both ways; the five bytes it leaves undefined map to the C1
// controls, so every byte survives a round trip.
QString decodeAnsi(const QByteArray& bytes);
QByteArray encodeAnsi(const QString& text);
// The distinct characters of `text` that Windows-1252 cannot hold, in the
// order they first appear.
QStringList unencodableChars(const QString& text);

struct ReadResult {
    enum { Ok, CannotOpen, TooLarge } status = Ok;
    QByteArray bytes;
    QString reason; // the system's words, when it could not be opened
};
// Reads at most maxBytes; a longer file is TooLarge and nothing is kept.
ReadResult readFileBytes(const QString& path, qint64 maxBytes);

struct WriteResult {
    enum { Ok, CannotCreate, WriteError } status = Ok;
    QString reason;
};
// Either the whole new content is in place, or the old file is untouched
// and nothing is left behind. A device or a pipe at `path` is written
// through, never replaced.
WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes);
