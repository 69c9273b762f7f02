#pragma once
// Marks written as words, for tables of cases: "Bob=Betty" is an O,
// "Bob!Betty" an X, "Bob?Betty" blank; and a user's actions played through
// the undo history, as the window plays them.

#include "MarkHistory.h"
#include "People.h"
#include "model/board/Marks.h"

#include <QRegularExpression>
#include <QStringList>
#include <functional>

struct Written {
    PairCell cell;
    Mark mark;
};
inline std::vector<Written> parse(const Categories& cats, const QString& text) {
    std::vector<Written> out;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype at = word.indexOf(QRegularExpression("[=!?]"));
        const ItemRef x = find(cats, word.left(at)), y = find(cats, word.mid(at + 1));
        const Mark m = word[at] == '=' ? Mark::O : word[at] == '!' ? Mark::X : Mark::Blank;
        out.push_back({{x.cat, x.item, y.cat, y.item}, m});
    }
    return out;
}

// The cells holding a mark of the user's or of a hint, in cell order, as
// they show: "Bob=Betty" for the user's own, "Bob=Betty[why]" for a hint's,
// grey with its words.
inline QString keptText(const MarkBoard& board) {
    QStringList words;
    const Categories& cats = board.categories();
    for (int cell = 0; cell < board.grid().cellCount(); ++cell) {
        if (board.userMarks()[cell] == Mark::Blank) continue;
        const PairCell c = board.grid().cellAt(cell);
        const CellView v = board.view(c);
        QString w = cats[c.catA].items[c.itemA].trimmed() +
                    (v.mark == Mark::O   ? "="
                     : v.mark == Mark::X ? "!"
                                         : "?") +
                    cats[c.catB].items[c.itemB].trimmed();
        if (v.automatic) w += "[" + v.reason + "]";
        words << w;
    }
    return words.join(' ');
}

// Each action one of "mark Bob=Betty", "hint why: Bob=Betty Bob!Jane",
// "clear", "undo", "redo", "level none|in|across"; `after` runs after each.
inline void play(MarkBoard& board, MarkHistory& history, const QStringList& actions,
                 const std::function<void()>& after = {}) {
    for (const QString& action : actions) {
        const QString verb = action.section(' ', 0, 0), rest = action.section(' ', 1);
        if (verb == "mark") {
            for (const Written& w : parse(board.categories(), rest))
                history.setMark(board, w.cell, w.mark);
        } else if (verb == "hint") {
            std::vector<std::pair<PairCell, Mark>> marks;
            for (const Written& w : parse(board.categories(), rest.section(':', 1)))
                marks.emplace_back(w.cell, w.mark);
            history.hint(board, marks, rest.section(':', 0, 0));
        } else if (verb == "clear") {
            history.clearMarks(board);
        } else if (verb == "undo") {
            history.undo(board);
        } else if (verb == "redo") {
            history.redo(board);
        } else if (verb == "level") {
            board.setLevel(rest == "none" ? AutoLevel::None
                           : rest == "in" ? AutoLevel::InBlocks
                                          : AutoLevel::AcrossBlocks);
        } else {
            qFatal("unknown action %s", qPrintable(action));
        }
        if (after) after();
    }
}
