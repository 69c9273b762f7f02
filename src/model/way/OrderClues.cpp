// Order and distance clues in the person's way (before, after, next to,
// so many more, fewer or apart, all in one ordered category): each weighed
// against the places left for its two items, and two on one category that
// share an item weighed together. WayRules.cpp holds the other clues and
// the settling.

#include "WayRules.h"

#include "WayWords.h"

#include <algorithm>

// Two clues together read their items' places and the cells between them.
std::vector<int> WayRules::linesRead(const std::pair<int, int>& pair) const {
    const Clue& c1 = p_.clues[pair.first];
    const Clue& c2 = p_.clues[pair.second];
    std::vector<int> lines = linesRead(c1), more = linesRead(c2);
    lines.insert(lines.end(), more.begin(), more.end());
    const ItemRef all[4] = {c1.items[0], c1.items[1], c2.items[0], c2.items[1]};
    for (const ItemRef& x : all)
        for (const ItemRef& y : all)
            if (x.cat != y.cat) lines.push_back(grid_.lineOf(x, y.cat));
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

bool WayRules::isOrder(const Clue& c) {
    return c.kind >= ClueKind::Before && c.kind <= ClueKind::Apart;
}

bool WayRules::implied(WayState& s, int index, Said* said) const {
    const Clue& c = p_.clues[index];
    if (!apart_[index]) return false;
    const ItemRef a = c.items[0], b = c.items[1];
    if (!put(s, a, b, Mark::X, said)) return false;
    if (said) {
        const QString& k = p_.categories[c.order].name;
        said->because << (c.kind == ClueKind::NextTo
                              ? QStringLiteral("it puts them next to each other in %1").arg(k)
                          : c.kind == ClueKind::Before || c.kind == ClueKind::After
                              ? QStringLiteral("it puts one before the other in %1").arg(k)
                              : QStringLiteral("it puts them %1 apart in %2").arg(c.n).arg(k));
    }
    return true;
}

// Where x may still be in category k: the places not crossed out for it.
void WayRules::places(const WayState& s, ItemRef x, int k, std::vector<char>& can) const {
    can.resize(static_cast<size_t>(grid_.items()));
    for (int a = 0; a < grid_.items(); ++a)
        can[a] = at(s, x, {k, a}) != Mark::X;
}

// What one side leaves possible for the other: a place of A with no place
// of B that fits is out, and the other way round.
bool WayRules::order(WayState& s, int index, Said* said) const {
    const Clue& c = p_.clues[index];
    const int M = grid_.items();
    const std::vector<char>& holds = holds_[index];
    bool any = implied(s, index, said);
    std::vector<char>* can = scratch_;
    places(s, c.items[0], c.order, can[0]);
    places(s, c.items[1], c.order, can[1]);
    for (int side = 0; side < 2; ++side) {
        bool here = false;
        for (int a = 0; a < M; ++a) {
            if (!can[side][a]) continue;
            bool partner = false;
            for (int b = 0; b < M && !partner; ++b)
                partner = can[1 - side][b] && (side == 0 ? holds[a * M + b] : holds[b * M + a]);
            if (!partner) here = put(s, c.items[side], {c.order, a}, Mark::X, said) || here;
        }
        // The other's places are the reason only once they have narrowed.
        const bool narrowed =
            std::find(can[1 - side].begin(), can[1 - side].end(), 0) != can[1 - side].end();
        if (here && said && narrowed)
            said->because << placesWords(
                names_, c.items[1 - side], c.order,
                std::vector<bool>(can[1 - side].begin(), can[1 - side].end()));
        any = any || here;
    }
    return any;
}

bool WayRules::together(WayState& s, const std::pair<int, int>& pair, Said* said) const {
    const Clue& c1 = p_.clues[pair.first];
    const Clue& c2 = p_.clues[pair.second];
    const int M = grid_.items(), k = c1.order;
    ItemRef items[4];
    int n = 0, slot[4];
    const ItemRef all[4] = {c1.items[0], c1.items[1], c2.items[0], c2.items[1]};
    for (int i = 0; i < 4; ++i) {
        slot[i] = static_cast<int>(
            std::find_if(items, items + n, [&](ItemRef x) { return sameItem(x, all[i]); }) - items);
        if (slot[i] == n) items[n++] = all[i];
    }
    // By item and place, in the weighing's own scratch: whether the marks
    // leave it there, and whether a choice satisfying both clues put it there.
    std::vector<char>& can = scratchCan_;
    std::vector<char>& seen = scratchSeen_;
    can.assign(static_cast<size_t>(n * M), 0);
    seen.assign(static_cast<size_t>(n * M), 0);
    for (int i = 0; i < n; ++i)
        for (int a = 0; a < M; ++a)
            can[i * M + a] = at(s, items[i], {k, a}) != Mark::X;
    const std::vector<char>& h1 = holds_[pair.first];
    const std::vector<char>& h2 = holds_[pair.second];
    // Every choice of places, each item where it may be, two items on one
    // place only when they may go together.
    // What the marks say of each two of them, looked up once.
    Mark between[4][4];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            between[i][j] = at(s, items[i], items[j]);
    int place[4] = {0, 0, 0, 0};
    // Each clue is looked at as soon as its two items have places, so a
    // choice it rules out is not carried further.
    const int ready1 = std::max(slot[0], slot[1]), ready2 = std::max(slot[2], slot[3]);
    const auto choose = [&](const auto& self, int i) -> void {
        if (i > 0 && ready1 == i - 1 && !h1[place[slot[0]] * M + place[slot[1]]]) return;
        if (i > 0 && ready2 == i - 1 && !h2[place[slot[2]] * M + place[slot[3]]]) return;
        if (i >= n) {
            for (int j = 0; j < n; ++j)
                seen[j * M + place[j]] = 1;
            return;
        }
        for (int a = 0; a < M; ++a) {
            if (!can[i * M + a]) continue;
            bool fits = true;
            for (int j = 0; j < i && fits; ++j) {
                const Mark m = between[i][j];
                fits = m == Mark::O ? place[j] == a : m == Mark::X ? place[j] != a : true;
            }
            if (!fits) continue;
            place[i] = a;
            self(self, i + 1);
        }
    };
    choose(choose, 0);
    bool any = false;
    for (int i = 0; i < n; ++i)
        for (int a = 0; a < M; ++a)
            if (can[i * M + a] && !seen[i * M + a])
                any = put(s, items[i], {k, a}, Mark::X, said) || any;
    return any;
}
