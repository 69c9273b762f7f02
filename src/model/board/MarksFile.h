#pragma once
// Keeping the user's marks per case: one small JSON file a case, named by
// a key made from its categories and items exactly as typed and, for a
// puzzle, its clues, so that two puzzles of the same categories never share
// marks.
//
// The file: {"format":"tarnwick-marks","version":1,
//            "categories":[{"name":"Boys","items":[" Bob"," Carl"]},...],
//            "level":"none"|"in-blocks"|"across-blocks",
//            "marks":["o.x.", ...],
//            "notes":[{"text":"Hint: ...","cells":[0, 5]}, ...]}
// with one string a block, in the board's block order, row by row, a
// character a cell: "." blank, "x", "o". The notes, left out when there are
// none, are the words of the hints whose marks these are, each with its
// cells by number in that same order; a hint's marks come back grey with
// their words. Written compact, keys in
// alphabetical order. A file whose version is not the number 1, or that
// has none, is refused: its letters may mean something else.

#include "Marks.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

constexpr qint64 MaxMarksFileBytes = 1024 * 1024;

// SHA-1 in hex of the categories as the file writes them: compact JSON in
// UTF-8, each object's keys in alphabetical order.
QString marksKey(const Categories& cats);
// A puzzle's key: the same of {"categories":[...],"clues":[...]}, the clue
// lines trimmed, blank lines and comments left out. Without clues, the
// categories' key.
QString marksKey(const Categories& cats, const QStringList& clues);

QByteArray serialiseMarks(const MarkBoard& board);

struct MarksParse {
    bool ok = false;
    QString error; // why not, in a few words, when not ok
    MarkBoard board;
};
// Any bytes; a file longer than MaxMarksFileBytes is damaged.
MarksParse parseMarks(const QByteArray& bytes);

struct MarksLoad {
    MarkBoard board;
    QString message; // one line for the user, when something was wrong
};
struct MarksSave {
    QString error; // one line for the user; empty when all went well
    bool ok() const { return error.isEmpty(); }
};

class MarksStore {
public:
    explicit MarksStore(const QString& folder) : folder_(folder) {}
    QString folder() const { return folder_; }
    QString pathFor(const Categories& cats, const QStringList& clues = {}) const;

    // The marks kept for this case or puzzle, or a blank board. A damaged
    // file is renamed to "<name>.damaged" and the board starts blank.
    // Marks kept by the categories alone, as for a case, go to the first
    // puzzle of those categories that has none of its own, and stay with
    // it: the file is moved to the puzzle's key.
    MarksLoad load(const Categories& cats, const QStringList& clues = {}) const;
    // Written whole or not at all; a blank board at the usual level removes
    // the file, so that a level chosen before any mark is kept too.
    MarksSave save(const MarkBoard& board, const QStringList& clues = {}) const;

private:
    QString folder_;
};
