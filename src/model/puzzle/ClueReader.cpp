// A clue as written out has spaces round each sign, and names never hold a
// sign between spaces. Typed without spaces, a sign may also stand inside a
// name ("A-1", "x=y"), and a word such as "in" may stand inside one ("Lost
// in Time"): every place it stands is tried, and the names decide; two
// meanings are refused, never guessed between. A name between quotes is
// one name whatever it holds, so no place inside it reads as a sign.
#include "ClueReader.h"

#include "PuzzleNames.h"
#include "model/case/CaseText.h"
#include "model/grid/MarkWords.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Past this length a part of a clue is read at its spaced signs alone: the
// places to try grow with it, and no one types names that long unspaced.
constexpr qsizetype SearchedLength = 300;

// A sign with nothing on one side; the whole clue shows where.
QString missing() {
    return QStringLiteral("an item is missing");
}

// One way to read a clue, or a part of one.
struct Reading {
    bool form = true; // false: the part is not in this form at all
    ClueKind kind = ClueKind::Same;
    std::vector<ItemRef> items;
    int order = -1;
    qint64 n = 0;
    int named = 0;         // names that name something
    QString error;         // the first thing wrong; empty when nothing is
    QString unknown;       // when that is a name naming nothing
    bool category = false; // ... meant as a category
    bool spaced = true;    // every sign between spaces
    bool ok() const { return form && error.isEmpty(); }
    void fail(const QString& why) {
        if (error.isEmpty()) error = why;
    }
};

// The two parts one after the other.
Reading operator+(Reading a, const Reading& b) {
    a.form = a.form && b.form;
    a.items.insert(a.items.end(), b.items.begin(), b.items.end());
    if (b.order >= 0) a.order = b.order;
    a.named += b.named;
    if (a.error.isEmpty()) {
        a.error = b.error;
        a.unknown = b.unknown;
        a.category = b.category;
    }
    a.spaced = a.spaced && b.spaced;
    return a;
}

bool sameMeaning(const Reading& a, const Reading& b) {
    return a.kind == b.kind && a.order == b.order && a.n == b.n &&
           std::equal(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(), sameItem);
}

struct Sign {
    const char* text;
    ClueKind kind;
};

class Reader {
public:
    explicit Reader(const Categories& cats) : cats_(cats) {}
    Reading read(QStringView t) const;
    Reading item(QStringView text) const;

private:
    Reading order(QStringView text) const;
    Reading pair(QStringView text, std::initializer_list<Sign> signs) const;
    Reading apart(QStringView head) const;
    Reading ordered(QStringView head) const;
    Reading withoutCategory(QStringView t) const;
    static Reading choose(const std::vector<Reading>& ways, QStringView text);
    const Categories& cats_;
};

Reading Reader::item(QStringView raw) const {
    Reading r;
    const QStringView text = raw.trimmed();
    if (text.isEmpty()) {
        r.fail(missing());
        r.items.push_back({});
        return r;
    }
    const std::vector<ItemRef> found = itemsNamed(cats_, text);
    if (found.empty()) {
        r.fail(QStringLiteral("unknown item ") + quotedText(text));
        r.unknown = text.toString();
        r.items.push_back({});
        return r;
    }
    ++r.named;
    if (found.size() > 1) {
        const Category& c = cats_[found[0].cat];
        r.fail(QStringLiteral("%1 is in %2 and %3; write \"%4 (%2)\"")
                   .arg(quotedText(text), shownText(c.name), shownText(cats_[found[1].cat].name),
                        shownText(c.items[found[0].item])));
    }
    r.items.push_back(found[0]);
    return r;
}

Reading Reader::order(QStringView raw) const {
    Reading r;
    const QStringView text = raw.trimmed();
    r.order = findCategory(cats_, unquoted(text));
    if (r.order >= 0) {
        ++r.named;
    } else {
        r.fail(QStringLiteral("unknown category ") + quotedText(text));
        r.unknown = text.toString();
        r.category = true;
        r.order = 0; // a place holder; the reading is refused
    }
    return r;
}

// "A sign B", at every place one of the signs stands. A sign starting with
// a space is a word and always has spaces round it.
Reading Reader::pair(QStringView text, std::initializer_list<Sign> signs) const {
    std::vector<Reading> ways;
    const bool searched = text.size() <= SearchedLength;
    for (const Sign& s : signs) {
        const QLatin1String sign(s.text);
        for (qsizetype p = text.indexOf(sign, 0, Qt::CaseInsensitive); p >= 0;
             p = text.indexOf(sign, p + 1, Qt::CaseInsensitive)) {
            const QStringView left = text.left(p), right = text.mid(p + sign.size());
            const bool spaced = sign.startsWith(QLatin1Char(' ')) ||
                                (left.endsWith(u' ') && right.startsWith(u' '));
            if (!searched && !spaced) continue;
            Reading r = item(left) + item(right);
            r.kind = s.kind;
            r.spaced = spaced;
            ways.push_back(r);
        }
    }
    // Long and spaced: names hold no spaced sign, so only one place can be
    // right, and the last reads as before.
    if (!searched && ways.size() > 1) ways.erase(ways.begin(), ways.end() - 1);
    return choose(ways, text);
}

// "A = B + n", "A = B - n", "A = B ± n" (or "+-").
Reading Reader::apart(QStringView head) const {
    static const QRegularExpression spacedTail(QStringLiteral("^(.*) (\\+-|±|\\+|-) (\\S*)$"));
    static const QRegularExpression tail(QStringLiteral("^(.*?)\\s*(\\+-|±|\\+|-)\\s*([0-9]+)$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    std::vector<Reading> ways;
    const bool searched = head.size() <= SearchedLength;
    for (qsizetype p = head.indexOf(u'='); p >= 0; p = head.indexOf(u'=', p + 1)) {
        const QStringView left = head.left(p), right = head.mid(p + 1).trimmed();
        const bool spacedEq = left.endsWith(u' ') && head.mid(p + 1).startsWith(u' ');
        if (!searched && !spacedEq) continue;
        QRegularExpressionMatch m = spacedTail.match(right);
        bool spaced = spacedEq && m.hasMatch();
        if (!spaced && searched) m = tail.match(right);
        if (!m.hasMatch()) continue;
        Reading r;
        const QStringView number = m.capturedView(3);
        if (!digits.match(number).hasMatch())
            r.fail(quotedText(number) + QStringLiteral(" is not a whole number"));
        bool fits = false;
        // Below 2^63, as are the differences of the values compared.
        r.n = number.toLongLong(&fits);
        if (!fits) r.fail(quotedText(number) + QStringLiteral(" is too large"));
        r = r + item(left) + item(m.capturedView(1));
        const QStringView sign = m.capturedView(2);
        r.kind = sign == u"+" ? ClueKind::Plus : sign == u"-" ? ClueKind::Minus : ClueKind::Apart;
        r.spaced = spaced;
        ways.push_back(r);
    }
    if (!searched && ways.size() > 1) ways.erase(ways.begin(), ways.end() - 1);
    return choose(ways, head);
}

// The reading meant: one with spaces round its signs, as clues are written
// out; else the one meaning the names allow; else the nearest miss.
Reading Reader::choose(const std::vector<Reading>& ways, QStringView text) {
    // Spaced readings differ only when a name holds a word clues use.
    const Reading* spaced = nullptr;
    for (const Reading& w : ways) {
        if (!w.ok() || !w.spaced) continue;
        if (spaced && !sameMeaning(*spaced, w)) {
            Reading two = w;
            two.error =
                quotedText(text) + QStringLiteral(" reads two ways; put the name in quotes");
            return two;
        }
        if (!spaced) spaced = &w;
    }
    if (spaced) return *spaced;
    const Reading* valid = nullptr;
    const Reading* best = nullptr;
    for (const Reading& w : ways) {
        if (!w.form) continue;
        if (w.ok()) {
            if (valid && !sameMeaning(*valid, w)) {
                Reading two = w;
                two.error = quotedText(text) +
                            QStringLiteral(" reads two ways; write spaces round the sign meant");
                return two;
            }
            if (!valid) valid = &w;
        }
        if (!best || w.named > best->named || (w.named == best->named && w.spaced && !best->spaced))
            best = &w;
    }
    if (valid) return *valid;
    if (best) return *best;
    Reading none;
    none.form = false;
    return none;
}

Reading Reader::read(QStringView t) const {
    std::vector<Reading> ways;
    // Every place a word stands, since a name may hold it; the last alone
    // in a long text, as for the signs.
    auto places = [&](const char* word) {
        const QLatin1String w(word);
        std::vector<qsizetype> at;
        for (qsizetype p = t.lastIndexOf(w, -1, Qt::CaseInsensitive); p >= 0;
             p = p > 0 ? t.lastIndexOf(w, p - 1, Qt::CaseInsensitive) : -1) {
            at.push_back(p);
            if (t.size() > SearchedLength) break;
        }
        return at;
    };
    if (t.startsWith(QLatin1String("if "), Qt::CaseInsensitive))
        for (const qsizetype then : places(" then ")) {
            if (then <= 2) continue;
            Reading r = pair(t.mid(3, then - 3), {{"=", ClueKind::Same}}) +
                        pair(t.mid(then + 6), {{"=", ClueKind::Same}});
            r.kind = ClueKind::IfThen;
            ways.push_back(r);
        }
    const std::vector<qsizetype> ins = places(" in ");
    for (const qsizetype in : ins) {
        const QStringView head = t.left(in);
        const Reading k = order(t.mid(in + 4));
        ways.push_back(ordered(head) + k);
        ways.push_back(apart(head) + k);
    }
    for (const qsizetype orAt : places(" or ")) {
        Reading r = pair(t.left(orAt), {{"=", ClueKind::Same}}) + item(t.mid(orAt + 4));
        r.kind = ClueKind::Either;
        ways.push_back(r);
    }
    ways.push_back(pair(t, {{"!=", ClueKind::Differ}, {"=", ClueKind::Same}}));
    const Reading chosen = choose(ways, t);
    if (!ins.empty() || chosen.ok()) return chosen;
    // An order or distance clue that left out its category: said so when
    // its names are right, else what is wrong with them.
    const Reading order = choose({ordered(t), apart(t)}, t);
    if (order.ok()) return withoutCategory(t);
    if (order.form && !chosen.form) return order;
    return chosen;
}

Reading Reader::ordered(QStringView head) const {
    return pair(head,
                {{"<", ClueKind::Before}, {">", ClueKind::After}, {" next to ", ClueKind::NextTo}});
}

// The clue with " in K" added, K the first of the ordered categories:
// those of numbers, or all when none is.
Reading Reader::withoutCategory(QStringView t) const {
    QStringList names;
    for (const Category& c : cats_)
        if (isNumeric(c)) names << shownText(c.name);
    if (names.isEmpty())
        for (const Category& c : cats_)
            names << shownText(c.name);
    Reading r;
    r.fail(QStringLiteral("an order clue needs \"in\" and a category%1: \"%2 in %3\"")
               .arg(names.size() > 1 ? QStringLiteral(", ") + listWords(names, QStringLiteral("or"))
                                     : QString(),
                    shownText(t), names.constFirst()));
    return r;
}

} // namespace

bool readClue(const Categories& cats, const QString& text, Clue& clue, QString& error) {
    static const QRegularExpression allDifferent(QStringLiteral("^all different:(.*)$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pairs(QStringLiteral("^\\{([^;{}]*);([^;{}]*)\\}\\s*=\\s*"
                                                         "\\{([^;{}]*);([^;{}]*)\\}$"));
    const QString t = text.trimmed();
    const Reader reader(cats);
    Reading r;
    QRegularExpressionMatch m;
    if ((m = allDifferent.match(t)).hasMatch()) {
        const QList<QStringView> names = m.capturedView(1).split(u';');
        if (names.size() < 2) {
            error = QStringLiteral("\"all different\" needs two items");
            return false;
        }
        Reading all;
        for (const QStringView name : names)
            all = all + reader.item(name);
        all.kind = ClueKind::AllDifferent;
        r = all;
    } else if (t.startsWith(QLatin1Char('{'))) {
        r.form = false;
        if ((m = pairs.match(t)).hasMatch()) {
            r = reader.item(m.capturedView(1)) + reader.item(m.capturedView(2)) +
                reader.item(m.capturedView(3)) + reader.item(m.capturedView(4));
            r.kind = ClueKind::Pairs;
        }
    } else {
        r = reader.read(t);
    }
    if (!r.form) {
        error = QStringLiteral("not a clue: ") + quotedText(t);
        return false;
    }
    if (!r.error.isEmpty()) {
        error = r.error;
        if (error == missing()) error += QStringLiteral(": ") + quotedText(t);
        if (!r.unknown.isEmpty())
            error +=
                r.category ? nearestCategories(cats, r.unknown) : nearestItems(cats, r.unknown);
        return false;
    }
    clue = Clue();
    clue.kind = r.kind;
    clue.items = r.items;
    if (r.kind == ClueKind::Before || r.kind == ClueKind::After || r.kind == ClueKind::NextTo ||
        r.kind == ClueKind::Plus || r.kind == ClueKind::Minus || r.kind == ClueKind::Apart)
        clue.order = r.order;
    clue.n = r.n;
    clue.text = t;
    return true;
}
