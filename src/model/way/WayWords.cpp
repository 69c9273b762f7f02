#include "WayWords.h"

#include "WayRules.h"

#include <algorithm>

WayNames::WayNames(const Categories& cats) : cats_(cats) {
    for (size_t c = 0; c < cats.size(); ++c) {
        offset_.push_back(static_cast<int>(names_.size()));
        for (size_t j = 0; j < cats[c].items.size(); ++j)
            names_.push_back(qualifiedName(cats, {static_cast<int>(c), static_cast<int>(j)}));
    }
}

QString placesWords(const WayNames& names, ItemRef x, int k, const std::vector<bool>& can) {
    QStringList places;
    for (int a = 0; a < static_cast<int>(can.size()); ++a)
        if (can[a]) places << names({k, a});
    if (places.isEmpty()) return names(x) + QStringLiteral(" has no place left");
    if (places.size() == 1) return markWords(names(x), places[0], Mark::O);
    return names(x) + QStringLiteral(" can only be with ") +
           listWords(places, QStringLiteral("or"));
}

QString statementWords(const WayNames& names, const std::vector<Statement>& said, ItemRef lead) {
    // Groups of one subject and one mark, in the order first met; the
    // lead's first.
    std::vector<std::pair<const Statement*, QStringList>> groups;
    std::vector<const Statement*> ordered;
    for (const Statement& s : said)
        if (sameItem(s.subject, lead)) ordered.push_back(&s);
    for (const Statement& s : said)
        if (!sameItem(s.subject, lead)) ordered.push_back(&s);
    for (const Statement* s : ordered) {
        auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& e) {
            return sameItem(e.first->subject, s->subject) && e.first->mark == s->mark;
        });
        if (g == groups.end()) g = groups.insert(groups.end(), {s, {}});
        g->second << names(s->object);
    }
    QStringList parts;
    for (const auto& [s, objects] : groups) {
        const bool with = s->mark == Mark::O;
        const QString what =
            (with ? QStringLiteral("with ") : QStringLiteral("not with ")) +
            listWords(objects, with ? QStringLiteral("and") : QStringLiteral("or"));
        parts << (sameItem(s->subject, lead) ? what
                                             : names(s->subject) + QStringLiteral(" is ") + what);
    }
    return parts.join(QStringLiteral("; "));
}

QString saidWords(const WayNames& names, const Said& said) {
    const QString what = statementWords(names, said.statements);
    if (said.because.isEmpty()) return what;
    return listWords(said.because, QStringLiteral("and")) + QStringLiteral(", so ") + what;
}

namespace {
ItemRef endA(const PairCell& c) {
    return {c.catA, c.itemA};
}
ItemRef endB(const PairCell& c) {
    return {c.catB, c.itemB};
}
// The item two cells share (they share one), then the other of `c`.
std::pair<ItemRef, ItemRef> shared(const PairCell& c, const PairCell& other) {
    const bool a = (c.catA == other.catA && c.itemA == other.itemA) ||
                   (c.catA == other.catB && c.itemA == other.itemB);
    return a ? std::make_pair(endA(c), endB(c)) : std::make_pair(endB(c), endA(c));
}
} // namespace

// A step of the grid's rules comes from one mark: an O that crosses out
// its lines or lends its items each other's marks, an X that closes a line
// or parts what goes with its items. That mark leads; what it gives follows.
QString gridWords(const Deduction& d, const WayNames& names, const std::vector<int>& added) {
    const PairGrid& g = d.grid();
    const auto sentence = [&](int cell) {
        const PairCell c = g.cellAt(cell);
        return markWords(names(endA(c)), names(endB(c)), d.mark(cell));
    };
    const Derivation& first = d.derivation(added.front());
    int lead = -1; // the cell every added mark rests on, if one does
    for (int k = 0; k < 2 && lead < 0; ++k) {
        const int candidate = first.from[k];
        if (candidate < 0) continue;
        bool all = true;
        for (int cell : added)
            all = all && (d.derivation(cell).from[0] == candidate ||
                          d.derivation(cell).from[1] == candidate);
        if (all) lead = candidate;
    }
    std::vector<Statement> said;
    QStringList because;
    for (int cell : added) {
        const Derivation& why = d.derivation(cell);
        const PairCell c = g.cellAt(cell);
        if (why.rule == Rule::OnlyInRow || why.rule == Rule::OnlyInColumn) {
            const ItemRef owner = why.rule == Rule::OnlyInRow ? endA(c) : endB(c);
            const ItemRef other = why.rule == Rule::OnlyInRow ? endB(c) : endA(c);
            said.push_back({owner, other, d.mark(cell)});
            // Not "no other Names": right whatever the name's number.
            const QString left = QStringLiteral("nothing else in %1 is left for %2")
                                     .arg(names.categories()[other.cat].name, names(owner));
            if (!because.contains(left)) because << left;
            continue;
        }
        // The subject is the item shared with the O the mark rests on.
        const auto [subject, object] = shared(c, g.cellAt(why.from[0]));
        said.push_back({subject, object, d.mark(cell)});
        if (lead < 0) {
            const QString link = sentence(why.from[0]) + QStringLiteral(" and ") +
                                 sentence(why.from[why.rule == Rule::Chain ? 1 : 0]);
            if (!because.contains(link)) because << link;
        }
    }
    if (lead >= 0) {
        const PairCell l = g.cellAt(lead);
        return sentence(lead) + QStringLiteral(", so ") + statementWords(names, said, endA(l));
    }
    return listWords(because, QStringLiteral("and")) + QStringLiteral(", so ") +
           statementWords(names, said);
}
