/*
 * Writes a board as compact JSON, reads it back with a check on each part, and keeps one file for
 * each case in a folder. The file name is a hash of the categories and clues, so loading and
 * saving must work from the same lists. Loading starts from a blank board and replaces it only
 * when the file parses and its categories match; a damaged file is renamed with a message. Saving
 * removes the file when there is nothing worth keeping. Only the user's marks, notes and level are
 * stored, since the board works out the rest.
 */
#include "MarksFile.h"

#include "model/case/TextFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {
// Parsing compares the file's format with this text, so changing it would turn away files already
// saved.
const QString Format = QStringLiteral("tarnwick-marks");
// The position is the AutoLevel value, in writing and in reading, so the order must follow the
// enum.
const char* const LevelNames[] = {"none", "in-blocks", "across-blocks"};
// The position is the Mark value: an 'o', at position 2, is read as Mark(2).
const char MarkChars[] = {'.', 'x', 'o'};

// This JSON is also what marksKey hashes, so a change to its shape would give every case a new
// file name.
QJsonArray categoriesJson(const Categories& cats) {
    QJsonArray list;
    for (const Category& c : cats) {
        QJsonArray items;
        for (const QString& item : c.items)
            items.append(item);
        list.append(QJsonObject{{"name", c.name}, {"items", items}});
    }
    return list;
}

// The categories, or an error; every category with the same number of items.
QString readCategories(const QJsonValue& value, Categories& cats) {
    if (!value.isArray()) return QStringLiteral("it has no list of categories");
    for (const QJsonValue& entry : value.toArray()) {
        // An entry that is not an object becomes an empty one here and fails the next test.
        const QJsonObject c = entry.toObject();
        if (!c.value("name").isString() || !c.value("items").isArray())
            return QStringLiteral("a category has no name or no items");
        Category cat{c.value("name").toString(), {}};
        for (const QJsonValue& item : c.value("items").toArray()) {
            if (!item.isString()) return QStringLiteral("an item is not text");
            cat.items.push_back(item.toString());
        }
        // Each category is measured against the first: sizes 4, 4 and 5 fail at the third.
        // MarkBoard would otherwise cut the longer lists to the shortest.
        if (!cats.empty() && cat.items.size() != cats.front().items.size())
            return QStringLiteral("its categories have different numbers of items");
        cats.push_back(std::move(cat));
    }
    // The size is tested first, so front() is not reached on an empty list.
    if (cats.size() < 2 || cats.front().items.empty())
        return QStringLiteral("it has fewer than two categories or no items");
    return QString();
}

// The marks of every block, or an error.
QString readMarks(const QJsonValue& value, const PairGrid& grid, std::vector<Mark>& marks) {
    const QJsonArray blocks = value.toArray();
    if (!value.isArray() || blocks.size() != grid.blockCount())
        return QStringLiteral("its marks do not fit its categories");
    // A block is a square of items by items, so with 4 items it takes exactly 16 letters.
    const int perBlock = grid.items() * grid.items();
    marks.reserve(static_cast<size_t>(grid.cellCount()));
    for (const QJsonValue& block : blocks) {
        const QString cells = block.toString();
        if (!block.isString() || cells.size() != perBlock)
            return QStringLiteral("its marks do not fit its categories");
        for (const QChar ch : cells) {
            const char* at = std::find(MarkChars, MarkChars + 3, ch.toLatin1());
            // The test on the code point keeps any character beyond ASCII from passing as a mark
            // after the narrowing to one byte.
            if (ch.unicode() > 127 || at == MarkChars + 3)
                return QStringLiteral("a mark is neither \".\", \"x\" nor \"o\"");
            marks.push_back(Mark(at - MarkChars));
        }
    }
    return QString();
}

// A hint's words and the cells it marked, one entry for each wording, in
// the order of their first cells.
QJsonArray notesJson(const MarkBoard& board) {
    // The list keeps the order and the hash finds the entry for a text. Notes A, B and A on cells
    // 2, 5 and 7 give A with cells 2 and 7, then B with cell 5.
    std::vector<std::pair<QString, QJsonArray>> entries;
    QHash<QString, size_t> entryOf;
    const std::vector<QString>& notes = board.notes();
    for (int cell = 0; cell < int(notes.size()); ++cell) {
        const QString& text = notes[cell];
        if (text.isEmpty()) continue;
        if (!entryOf.contains(text)) {
            // The size before the append is the position the new entry will get.
            entryOf.insert(text, entries.size());
            entries.emplace_back(text, QJsonArray());
        }
        entries[entryOf.value(text)].second.append(cell);
    }
    QJsonArray list;
    for (const auto& [text, cells] : entries)
        list.append(QJsonObject{{"text", text}, {"cells", cells}});
    return list;
}

// The hint notes, by cell number, or an error. Each on a marked cell, and
// none twice.
QString readNotes(const QJsonValue& value, const std::vector<Mark>& marks,
                  std::vector<QString>& notes) {
    // The list is sized before any return without an error, because setUserMarks ignores notes
    // whose number does not fit.
    notes.assign(marks.size(), QString());
    // Notes are written only when there are some, so a missing entry is normal and means none.
    if (value.isUndefined()) return QString();
    const QString damaged = QStringLiteral("its hint notes do not fit its marks");
    if (!value.isArray()) return damaged;
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonValue text = entry.toObject().value("text");
        const QJsonValue cells = entry.toObject().value("cells");
        if (!text.isString() || text.toString().isEmpty() || !cells.isArray()) return damaged;
        for (const QJsonValue& cell : cells.toArray()) {
            // The range is tested before the conversion to int, and comparing with the converted
            // value turns away fractions such as 2.5.
            const double at = cell.toDouble(-1);
            if (!cell.isDouble() || at < 0 || at >= double(marks.size()) || at != int(at))
                return damaged;
            const size_t k = static_cast<size_t>(at);
            // A note already in place means the cell was listed before, in this entry or an
            // earlier one.
            if (marks[k] == Mark::Blank || !notes[k].isEmpty()) return damaged;
            notes[k] = text.toString();
        }
    }
    return QString();
}

// The lines that are clues: a blank line or a comment changes nothing.
QJsonArray cluesJson(const QStringList& lines) {
    QJsonArray clues;
    for (const QString& line : lines) {
        // Spaces around a clue do not count, so they leave the key as it is.
        const QString clue = line.trimmed();
        if (!clue.isEmpty() && !clue.startsWith(QLatin1Char('#'))) clues.append(clue);
    }
    return clues;
}

QString sha1(const QJsonDocument& doc) {
    // QJsonObject keeps its keys sorted, so the same content gives the same bytes and the same
    // hash, whatever the order of insertion.
    return QString::fromLatin1(
        QCryptographicHash::hash(doc.toJson(QJsonDocument::Compact), QCryptographicHash::Sha1)
            .toHex());
}

MarksParse damaged(const QString& why) {
    MarksParse p;
    p.error = why;
    return p;
}
} // namespace

QString marksKey(const Categories& cats) {
    return sha1(QJsonDocument(categoriesJson(cats)));
}

QString marksKey(const Categories& cats, const QStringList& clues) {
    const QJsonArray list = cluesJson(clues);
    // A list with nothing but blank lines and comments gets the same key as no clues at all, so
    // both lead to the same file.
    if (list.isEmpty()) return marksKey(cats);
    return sha1(QJsonDocument(QJsonObject{{"categories", categoriesJson(cats)}, {"clues", list}}));
}

QByteArray serialiseMarks(const MarkBoard& board) {
    const PairGrid& g = board.grid();
    const int perBlock = g.items() * g.items();
    QJsonArray blocks;
    for (int b = 0; b < g.blockCount(); ++b) {
        QString cells(perBlock, QLatin1Char('.'));
        for (int k = 0; k < perBlock; ++k)
            cells[k] = QLatin1Char(MarkChars[int(board.userMarks()[b * perBlock + k])]);
        blocks.append(cells);
    }
    QJsonObject file{{"format", Format},
                     {"version", 1},
                     {"categories", categoriesJson(board.categories())},
                     {"level", LevelNames[int(board.level())]},
                     {"marks", blocks}};
    if (const QJsonArray notes = notesJson(board); !notes.isEmpty()) file.insert("notes", notes);
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

MarksParse parseMarks(const QByteArray& bytes) {
    // The size is tested before the JSON is parsed, so an oversized file costs no parsing.
    if (bytes.size() > MaxMarksFileBytes) return damaged(QStringLiteral("it is larger than 1 MiB"));
    QJsonParseError jsonError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &jsonError);
    if (jsonError.error != QJsonParseError::NoError)
        return damaged(QStringLiteral("it is not readable (%1 at byte %2)")
                           .arg(jsonError.errorString())
                           .arg(jsonError.offset));
    // A document that is not an object gives an empty object, which the format test then turns
    // away.
    const QJsonObject file = doc.object();
    if (file.value("format").toString() != Format)
        return damaged(QStringLiteral("it is not a marks file"));
    // Only version 1 is known; anything else, a missing one included, may
    // mean the letters stand for something else.
    const QJsonValue version = file.value("version");
    if (!version.isDouble()) return damaged(QStringLiteral("it has no version number"));
    if (version.toDouble() != 1)
        return damaged(
            QStringLiteral("it was written in a format this version does not know "
                           "(version %1)")
                .arg(QString::number(version.toDouble(), 'g', QLocale::FloatingPointShortest)));
    Categories cats;
    if (const QString why = readCategories(file.value("categories"), cats); !why.isEmpty())
        return damaged(why);
    const QString levelName = file.value("level").toString();
    const auto* level = std::find(std::begin(LevelNames), std::end(LevelNames), levelName);
    if (level == std::end(LevelNames)) return damaged(QStringLiteral("its level is unknown"));
    // The blocks are counted before a board is made for them, so a short
    // file cannot ask for a huge one.
    const qint64 n = static_cast<qint64>(cats.size());
    if (file.value("marks").toArray().size() != n * (n - 1) / 2)
        return damaged(QStringLiteral("its marks do not fit its categories"));
    MarksParse p;
    p.board = MarkBoard(cats);
    std::vector<Mark> marks;
    if (const QString why = readMarks(file.value("marks"), p.board.grid(), marks); !why.isEmpty())
        return damaged(why);
    std::vector<QString> notes;
    if (const QString why = readNotes(file.value("notes"), marks, notes); !why.isEmpty())
        return damaged(why);
    // Both calls recompute. Setting the level while the board is still blank means the marks are
    // worked through only once, at the right level.
    p.board.setLevel(AutoLevel(level - std::begin(LevelNames)));
    p.board.setUserMarks(marks, notes);
    p.ok = true;
    return p;
}

QString MarksStore::pathFor(const Categories& cats, const QStringList& clues) const {
    return QDir(folder_).filePath(marksKey(cats, clues) + QStringLiteral(".json"));
}

// A file kept by the categories alone may have been made on any puzzle of
// them, or on the case before it had clues; the first puzzle to ask has the
// best claim, and once it is moved no other puzzle finds it.
MarksLoad MarksStore::load(const Categories& cats, const QStringList& clues) const {
    // The board cuts the categories to equal length, and its own lists are used for the key below,
    // as save does; the caller's uncut lists could lead to another file.
    MarksLoad result{MarkBoard(cats), QString()};
    QString path = pathFor(result.board.categories(), clues);
    const QString byCategories = pathFor(result.board.categories());
    // The file kept by categories is taken over only if the puzzle has none of its own and the two
    // names differ. The rename is the last condition, so it is tried only after the others hold.
    if (!QFile::exists(path) && path != byCategories && QFile::exists(byCategories) &&
        !QFile::rename(byCategories, path))
        path = byCategories; // read where it is; the next save is the puzzle's own
    // No file is the normal case for a new puzzle: a blank board and no message.
    if (!QFile::exists(path)) return result;
    const ReadResult read = readFileBytes(path, MaxMarksFileBytes);
    // Failing to open says nothing about the content, so the file stays where it is and is not set
    // aside as damaged.
    if (read.status == ReadResult::CannotOpen) {
        result.message =
            QStringLiteral("The saved marks for this case could not be read: %1.").arg(read.reason);
        return result;
    }
    MarksParse parsed = read.status == ReadResult::TooLarge
                            ? damaged(QStringLiteral("it is larger than 1 MiB"))
                            : parseMarks(read.bytes);
    // The name alone does not prove what is inside, as a file can be copied or renamed, so the
    // categories are compared too.
    if (parsed.ok && !sameCategories(parsed.board.categories(), result.board.categories()))
        parsed = damaged(QStringLiteral("it was written for another case"));
    if (parsed.ok) {
        result.board = std::move(parsed.board);
        return result;
    }
    // Kept for a look, out of the way of the next save.
    const QString aside = path + QStringLiteral(".damaged");
    // QFile::rename does not overwrite, so an earlier damaged file has to go first; only the
    // latest is kept.
    QFile::remove(aside);
    result.message =
        QFile::rename(path, aside)
            ? QStringLiteral("The saved marks for this case were damaged and have been set "
                             "aside: %1.")
                  .arg(parsed.error)
            : QStringLiteral("The saved marks for this case are damaged: %1.").arg(parsed.error);
    return result;
}

MarksSave MarksStore::save(const MarkBoard& board, const QStringList& clues) const {
    const QString path = pathFor(board.categories(), clues);
    // This is the board load gives when there is no file, so the file is removed instead of
    // written. If it stayed, the old marks would come back at the next load.
    if (board.isEmpty() && board.level() == MarkBoard::UsualLevel) {
        if (QFile::exists(path) && !QFile::remove(path))
            return {QStringLiteral("The old marks of this case could not be removed from %1.")
                        .arg(QDir::toNativeSeparators(folder_))};
        return {};
    }
    // mkpath also succeeds when the folder is already there, so this can run before each write.
    if (!QDir().mkpath(folder_))
        return {QStringLiteral("The folder for saved marks, %1, could not be made.")
                    .arg(QDir::toNativeSeparators(folder_))};
    const WriteResult written = writeFileAtomically(path, serialiseMarks(board));
    if (written.status != WriteResult::Ok)
        return {QStringLiteral("The marks could not be saved: %1.").arg(written.reason)};
    // An empty result means success, as it does after a removal above.
    return {};
}
