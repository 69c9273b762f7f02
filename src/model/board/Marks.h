#pragma once
// The solver's marks on a case: the user's own, kept, and the automatic ones
// with their reasons and the conflicts, worked out again after each change.

#include "ClueMarks.h"
#include "model/case/Case.h"
#include "model/grid/Deduction.h"
#include "model/grid/MarkGrid.h"
#include "model/puzzle/Puzzle.h"

#include <QString>
#include <QStringList>
#include <vector>

struct CellView {
    Mark mark = Mark::Blank; // as shown
    bool automatic = false;
    bool conflict = false;
    QString reason;       // automatic marks: why, in words
    QString conflictText; // conflict cells: the first conflict it is part of

    // Whose the mark is, which gives its colour: a conflict before a mark
    // worked out, before the user's own.
    enum Tone { User, Automatic, Conflict };
    Tone tone() const { return conflict ? Conflict : automatic ? Automatic : User; }
};

class MarkBoard {
public:
    // Every category is taken with as many items as the shortest has.
    explicit MarkBoard(Categories cats = {});

    const Categories& categories() const { return cats_; }
    const PairGrid& grid() const { return grid_; }

    // Cells outside the grid read as blank and cannot be set.
    Mark userMark(const PairCell& c) const;
    void setUserMark(const PairCell& c, Mark mark);
    void clear();
    bool isEmpty() const { return userCount_ == 0; }
    // Every cell's user mark, by cell number.
    const std::vector<Mark>& userMarks() const { return user_; }
    void setUserMarks(const std::vector<Mark>& marks); // by cell number; the size must match
    // A hint's marks are kept like the user's, but shown as automatic ones
    // with the hint's words as their reason. The user's own mark on a cell
    // ends its note. By cell number, as the marks.
    const std::vector<QString>& notes() const { return notes_; }
    void setUserMarks(const std::vector<Mark>& marks, const std::vector<QString>& notes);

    // The clues whose plain words the shown marks are checked against: a
    // mark saying the opposite is a conflict, named by its clue. A puzzle
    // whose categories are not the board's (names trimmed) checks nothing;
    // an empty one ends the check. The clues are no part of the board's
    // state: equality and the marks file leave them out.
    void setClues(const Puzzle& puzzle);
    // The marks that go against a clue, first by cell.
    const MarksAgainstClues& againstClues() const { return against_; }

    // A new board's level.
    static constexpr AutoLevel UsualLevel = AutoLevel::InBlocks;
    AutoLevel level() const { return level_; }
    void setLevel(AutoLevel level);

    // Painting every cell wants no words; a tooltip does.
    CellView view(const PairCell& c, bool withWords = true) const;
    // The shown marks with their reasons, for reuse (a solver's hint).
    const Deduction& deduction() const { return shown_; }
    const std::vector<Conflict>& conflictList() const { return conflicts_; }
    QStringList conflicts() const;
    // Every line of every block has exactly one O, and nothing conflicts.
    bool solved() const;

private:
    void recompute();

    Categories cats_;
    PairGrid grid_;
    std::vector<Mark> user_;
    std::vector<QString> notes_;
    int userCount_ = 0;
    AutoLevel level_ = UsualLevel;
    Deduction shown_;
    std::vector<Conflict> conflicts_;
    std::vector<int> conflictOf_; // per cell: its first conflict, or -1
    Puzzle clues_;
    std::vector<StatedCell> stated_;
    MarksAgainstClues against_;
};

// Same case, same level, same user marks with the same hint words.
bool operator==(const MarkBoard& l, const MarkBoard& r);
inline bool operator!=(const MarkBoard& l, const MarkBoard& r) {
    return !(l == r);
}
