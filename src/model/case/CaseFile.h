#pragma once
// Case files on disk: the one reader of case and puzzle files, what a save
// writes, and the messages the user sees when either goes wrong.

#include "CaseText.h"

#include <QByteArray>
#include <QString>

QString tooLargeMessage(const QString& path);
// Why `path` cannot be read as a `what` file ("case", "puzzle"): missing, or
// a folder; empty when it may be, and always for "-", standard input.
QString notAFile(const QString& path, const QString& what);

// A case file's bytes as text: UTF-8 when they start with its byte-order
// mark, or are valid UTF-8 holding a character beyond ASCII; Windows-1252
// otherwise.
QString decodeCaseBytes(const QByteArray& bytes);
// A puzzle file's text, breaks as "\n"; false when the bytes are not UTF-8,
// as names read wrongly would only come back as unknown items in clues.
bool decodePuzzleBytes(const QByteArray& bytes, QString* text);

// What a file is read as: a case (decodeCaseBytes()) or a puzzle (UTF-8).
enum class FileKind { Case, Puzzle };
struct TextRead {
    enum Status { Ok, NotAFile, CannotOpen, TooLarge, NotUtf8 } status = Ok;
    QString reason; // notAFile()'s words, or the system's when it could not be opened
    QString text;   // breaks as "\n"
};
// The one way the program reads a case or a puzzle file: a file, or "-", a
// pipe or a terminal read as a stream, all with a case file's size limit.
TextRead readTextFile(const QString& path, FileKind kind);
// Why a load could not read the file, as the window and readCase() say it:
// "Cannot open file \"x\". why", "\"x\" is too large to be a case file.".
QString loadProblem(const QString& path, const TextRead& read);

struct CaseRead {
    bool ok = false;
    QString message;
    CleanCase clean;
};
// The case in `path`: a file, or "-", a pipe or a terminal read as a stream,
// all with the same size limit.
CaseRead readCase(const QString& path);

struct CaseWrite {
    bool ok = false;
    QString message;
    QString note; // one line for a case saved otherwise than the user may expect
};
// The case text (line breaks "\n") written as the file holds it, whole or
// not at all: in Windows-1252, or in UTF-8 with its byte-order mark and a
// note when Windows-1252 cannot hold a character.
CaseWrite writeCase(const QString& path, const QString& text);
