/*
 * Keeps the user's marks on a grid of cells and works out from them what the board shows. A change
 * to the marks, the level or the clues ends in one full recompute, which refills the shown marks,
 * spreads them as the level allows, then looks for conflicts and for marks against the clues. The
 * reading methods answer from those stored results, so new code that alters an input has to
 * recompute too.
 */
#include "Marks.h"

#include "MarkWords.h"

#include <algorithm>

namespace {
// The grid has one item count for all categories, so the shortest decides: 5, 4 and 5 items give
// 4. No categories give 0.
int shortestItems(const Categories& cats) {
    if (cats.empty()) return 0;
    size_t m = cats.front().items.size();
    for (const Category& c : cats)
        m = std::min(m, c.items.size());
    return static_cast<int>(m);
}
} // namespace

// Members are initialised in the order of their declaration, so m_cats must be declared before
// m_grid, and m_grid before the members sized from it.
MarkBoard::MarkBoard(Categories cats)
    : m_cats(std::move(cats)), m_grid(static_cast<int>(m_cats.size()), shortestItems(m_cats)),
      m_user(static_cast<size_t>(m_grid.cellCount()), Mark::Blank),
      m_notes(static_cast<size_t>(m_grid.cellCount())), m_shown(m_grid) {
    for (Category& c : m_cats)
        c.items.resize(static_cast<size_t>(m_grid.items()));
    recompute();
}

Mark MarkBoard::userMark(const PairCell& c) const {
    return m_grid.contains(c) ? m_user[m_grid.indexOf(normalised(c))] : Mark::Blank;
}

void MarkBoard::setUserMark(const PairCell& c, Mark mark) {
    if (!m_grid.contains(c)) return;
    Mark& now = m_user[m_grid.indexOf(normalised(c))];
    QString& note = m_notes[m_grid.indexOf(normalised(c))];
    // The same mark still goes on when it carries a note: clearing the note turns a hint's mark
    // into the user's own.
    if (now == mark && note.isEmpty()) return;
    note.clear();
    // Blank to X adds 1, X to O adds 0, O to Blank takes 1 off.
    m_userCount += (mark != Mark::Blank) - (now != Mark::Blank);
    now = mark;
    recompute();
}

void MarkBoard::setUserMarks(const std::vector<Mark>& marks, const std::vector<QString>& notes) {
    if (notes.size() != m_notes.size()) return;
    m_notes = notes;
    setUserMarks(marks);
}

void MarkBoard::setUserMarks(const std::vector<Mark>& marks) {
    if (marks.size() != m_user.size()) return;
    m_user = marks;
    m_userCount = static_cast<int>(
        std::count_if(m_user.begin(), m_user.end(), [](Mark m) { return m != Mark::Blank; }));
    recompute();
}

void MarkBoard::clear() {
    std::fill(m_user.begin(), m_user.end(), Mark::Blank);
    std::fill(m_notes.begin(), m_notes.end(), QString());
    m_userCount = 0;
    recompute();
}

void MarkBoard::setClues(const Puzzle& puzzle) {
    m_clues = Puzzle();
    m_stated.clear();
    // Clues refer to categories and items by index, so names must agree in order and number,
    // spaces at the ends aside. Otherwise the board is left without clues.
    const bool same =
        std::equal(m_cats.begin(), m_cats.end(), puzzle.categories.begin(), puzzle.categories.end(),
                   [](const Category& a, const Category& b) {
                       return a.name.trimmed() == b.name.trimmed() &&
                              std::equal(a.items.begin(), a.items.end(), b.items.begin(),
                                         b.items.end(), [](const QString& x, const QString& y) {
                                             return x.trimmed() == y.trimmed();
                                         });
                   });
    if (same && !puzzle.clues.empty()) {
        m_clues = puzzle;
        m_stated = statedCells(m_clues, m_grid);
    }
    recompute();
}

void MarkBoard::setLevel(AutoLevel level) {
    if (level == m_level) return;
    m_level = level;
    recompute();
}

void MarkBoard::recompute() {
    m_shown.reset();
    for (int cell = 0; cell < m_grid.cellCount(); ++cell)
        if (m_user[cell] != Mark::Blank) m_shown.put(cell, m_user[cell]);
    // Must come before the search for conflicts, which looks at the automatic marks as well as the
    // user's.
    propagate(m_shown, m_level);
    m_conflicts = findConflicts(m_shown);
    m_conflictOf.assign(m_user.size(), -1);
    // Runs backwards so that the lowest index is written last and wins: a cell in conflicts 0 and
    // 2 ends up with 0.
    for (int k = static_cast<int>(m_conflicts.size()) - 1; k >= 0; --k)
        for (int cell : m_conflicts[k].cells)
            m_conflictOf[cell] = k;
    // Most boards have no clues; they pay nothing for the check.
    if (m_stated.empty()) {
        m_against = MarksAgainstClues();
        return;
    }
    std::vector<Mark> shown(m_user.size());
    for (int cell = 0; cell < m_grid.cellCount(); ++cell)
        shown[cell] = m_shown.mark(cell);
    m_against = checkMarks(m_stated, shown);
}

CellView MarkBoard::view(const PairCell& c, bool withWords) const {
    CellView v;
    if (!m_grid.contains(c)) return v;
    const int cell = m_grid.indexOf(normalised(c));
    v.mark = m_shown.mark(cell);
    // A hint's mark sits in m_user like any other; its note is what makes it count as automatic.
    v.automatic =
        (v.mark != Mark::Blank && m_user[cell] == Mark::Blank) || !m_notes[cell].isEmpty();
    const int against = m_against.firstOf.empty() ? -1 : m_against.firstOf[cell];
    v.conflict = m_conflictOf[cell] >= 0 || against >= 0;
    if (!withWords) return v;
    if (v.automatic)
        v.reason = m_notes[cell].isEmpty() ? describeReason(m_shown, m_cats, cell) : m_notes[cell];
    // The grid's own conflict first: mending it may mend the other too.
    if (m_conflictOf[cell] >= 0)
        v.conflictText = describeConflict(m_shown, m_cats, m_conflicts[m_conflictOf[cell]]);
    else if (against >= 0)
        v.conflictText = markAgainstClueText(m_clues, m_grid, m_against.list[against]);
    return v;
}

QStringList MarkBoard::conflicts() const {
    QStringList words;
    for (const Conflict& c : m_conflicts)
        words << describeConflict(m_shown, m_cats, c);
    for (const MarkAgainstClue& a : m_against.list)
        words << markAgainstClueText(m_clues, m_grid, a);
    return words;
}

bool MarkBoard::solved() const {
    if (!m_conflicts.empty() || !m_against.empty() || m_grid.lineCount() == 0) return false;
    // Each line needs exactly one O, whether the user or the rules put it there. X's need not be
    // filled in.
    for (int line = 0; line < m_grid.lineCount(); ++line)
        if (m_shown.os(line) != 1) return false;
    return true;
}

// Clues are left out of the comparison, as are the shown marks and conflicts worked out from the
// rest.
bool operator==(const MarkBoard& l, const MarkBoard& r) {
    return l.level() == r.level() && sameCategories(l.categories(), r.categories()) &&
           l.userMarks() == r.userMarks() && l.notes() == r.notes();
}
