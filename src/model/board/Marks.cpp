/*
 * Keeps the user's marks and hint notes, and derives from them the shown marks, the conflicts and
 * the clashes with clues. Changes to marks, level or clues end in recompute, which rebuilds the
 * derived state from the beginning. The views, the conflict texts and the solved test then only
 * read that state. Cells are normalised before they are turned into a number, so either order of a
 * pair reaches the same mark.
 */
#include "Marks.h"

#include "model/grid/MarkWords.h"

#include <algorithm>

namespace {
int shortestItems(const Categories& cats) {
    // Returning early matters because front() must not be called on an empty list.
    if (cats.empty()) return 0;
    size_t m = cats.front().items.size();
    for (const Category& c : cats)
        m = std::min(m, c.items.size());
    return static_cast<int>(m);
}
} // namespace

// Members are initialised in the order the class declares them, so cats_ and grid_ must stay ahead
// of the members sized from them. The grid takes the shortest item count, and the body then cuts
// the lists to it: categories of 5 and 4 items both end with 4.
MarkBoard::MarkBoard(Categories cats)
    : cats_(std::move(cats)), grid_(static_cast<int>(cats_.size()), shortestItems(cats_)),
      user_(static_cast<size_t>(grid_.cellCount()), Mark::Blank),
      notes_(static_cast<size_t>(grid_.cellCount())), shown_(grid_) {
    for (Category& c : cats_)
        c.items.resize(static_cast<size_t>(grid_.items()));
    recompute();
}

Mark MarkBoard::userMark(const PairCell& c) const {
    return grid_.contains(c) ? user_[grid_.indexOf(normalised(c))] : Mark::Blank;
}

void MarkBoard::setUserMark(const PairCell& c, Mark mark) {
    if (!grid_.contains(c)) return;
    Mark& now = user_[grid_.indexOf(normalised(c))];
    QString& note = notes_[grid_.indexOf(normalised(c))];
    // The same mark on a cell with a note is still a change, since the note has to go.
    if (now == mark && note.isEmpty()) return;
    note.clear();
    // Each comparison counts as 0 or 1: blank to x adds 1, x to o adds 0, and x to blank takes 1
    // away.
    userCount_ += (mark != Mark::Blank) - (now != Mark::Blank);
    now = mark;
    recompute();
}

void MarkBoard::setUserMarks(const std::vector<Mark>& marks, const std::vector<QString>& notes) {
    if (notes.size() != notes_.size()) return;
    notes_ = notes;
    setUserMarks(marks);
}

void MarkBoard::setUserMarks(const std::vector<Mark>& marks) {
    if (marks.size() != user_.size()) return;
    user_ = marks;
    userCount_ = static_cast<int>(
        std::count_if(user_.begin(), user_.end(), [](Mark m) { return m != Mark::Blank; }));
    recompute();
}

void MarkBoard::clear() {
    std::fill(user_.begin(), user_.end(), Mark::Blank);
    std::fill(notes_.begin(), notes_.end(), QString());
    userCount_ = 0;
    recompute();
}

void MarkBoard::setClues(const Puzzle& puzzle) {
    // The old clues go first, so a puzzle that does not match leaves the check switched off.
    clues_ = Puzzle();
    stated_.clear();
    // Order counts as well as names, since cells are numbered by position. Lists of different
    // lengths compare as unequal.
    const bool same =
        std::equal(cats_.begin(), cats_.end(), puzzle.categories.begin(), puzzle.categories.end(),
                   [](const Category& a, const Category& b) {
                       return a.name.trimmed() == b.name.trimmed() &&
                              std::equal(a.items.begin(), a.items.end(), b.items.begin(),
                                         b.items.end(), [](const QString& x, const QString& y) {
                                             return x.trimmed() == y.trimmed();
                                         });
                   });
    if (same && !puzzle.clues.empty()) {
        clues_ = puzzle;
        stated_ = statedCells(clues_, grid_);
    }
    recompute();
}

void MarkBoard::setLevel(AutoLevel level) {
    if (level == level_) return;
    level_ = level;
    recompute();
}

void MarkBoard::recompute() {
    // Automatic marks are never carried over: the user's marks go into an empty grid and the rest
    // is worked out from them, so a mark whose grounds are gone disappears.
    shown_.reset();
    for (int cell = 0; cell < grid_.cellCount(); ++cell)
        if (user_[cell] != Mark::Blank) shown_.put(cell, user_[cell]);
    propagate(shown_, level_);
    conflicts_ = findConflicts(shown_);
    conflictOf_.assign(user_.size(), -1);
    // Running backwards lets the lowest number be written last: a cell in conflicts 0 and 2 gets 2
    // first and ends with 0.
    for (int k = static_cast<int>(conflicts_.size()) - 1; k >= 0; --k)
        for (int cell : conflicts_[k].cells)
            conflictOf_[cell] = k;
    // Most boards have no clues; they pay nothing for the check.
    if (stated_.empty()) {
        against_ = MarksAgainstClues();
        return;
    }
    std::vector<Mark> shown(user_.size());
    // The clue check sees automatic marks as well as the user's own.
    for (int cell = 0; cell < grid_.cellCount(); ++cell)
        shown[cell] = shown_.mark(cell);
    against_ = checkMarks(stated_, shown);
}

CellView MarkBoard::view(const PairCell& c, bool withWords) const {
    CellView v;
    if (!grid_.contains(c)) return v;
    const int cell = grid_.indexOf(normalised(c));
    v.mark = shown_.mark(cell);
    // A hint's mark is stored among the user's marks, so only its note tells that it is to be
    // shown as automatic.
    v.automatic = (v.mark != Mark::Blank && user_[cell] == Mark::Blank) || !notes_[cell].isEmpty();
    const int against = against_.firstOf.empty() ? -1 : against_.firstOf[cell];
    v.conflict = conflictOf_[cell] >= 0 || against >= 0;
    if (!withWords) return v;
    if (v.automatic)
        v.reason = notes_[cell].isEmpty() ? describeReason(shown_, cats_, cell) : notes_[cell];
    // The grid's own conflict first: mending it may mend the other too.
    if (conflictOf_[cell] >= 0)
        v.conflictText = describeConflict(shown_, cats_, conflicts_[conflictOf_[cell]]);
    else if (against >= 0)
        v.conflictText = markAgainstClueText(clues_, grid_, against_.list[against]);
    return v;
}

QStringList MarkBoard::conflicts() const {
    QStringList words;
    for (const Conflict& c : conflicts_)
        words << describeConflict(shown_, cats_, c);
    for (const MarkAgainstClue& a : against_.list)
        words << markAgainstClueText(clues_, grid_, a);
    return words;
}

bool MarkBoard::solved() const {
    // Without the line count test a grid with no lines would pass the loop below and count as
    // solved.
    if (!conflicts_.empty() || !against_.empty() || grid_.lineCount() == 0) return false;
    for (int line = 0; line < grid_.lineCount(); ++line)
        if (shown_.os(line) != 1) return false;
    return true;
}

bool operator==(const MarkBoard& l, const MarkBoard& r) {
    // The derived marks and conflicts need no comparing, as they follow from the values compared
    // here.
    return l.level() == r.level() && sameCategories(l.categories(), r.categories()) &&
           l.userMarks() == r.userMarks() && l.notes() == r.notes();
}
