#include "ClueDraw.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws that may miss (a whole distance, a neighbour) try this often.
constexpr int Tries = 24;

// Two different numbers below n.
std::pair<int, int> twoOf(SeededRandom& rng, int n) {
    const int a = rng.below(n);
    const int b = (a + 1 + rng.below(n - 1)) % n;
    return {a, b};
}

// A category other than those in `not1` and `not2`, or -1.
int otherCategory(SeededRandom& rng, int N, int not1, int not2) {
    std::vector<int> rest;
    for (int k = 0; k < N; ++k)
        if (k != not1 && k != not2) rest.push_back(k);
    return rest.empty() ? -1 : rest[rng.below(static_cast<int>(rest.size()))];
}

class Drawer {
public:
    Drawer(const Answer& a, int ordered, SeededRandom& rng)
        : a_(a), k_(ordered), rng_(rng), N_(static_cast<int>(a.rows().solution().size())),
          m_(static_cast<int>(a.rows().solution()[0].size())) {}
    bool draw(Clue& c);

private:
    ItemRef at(int cat, int row) const { return a_.rows().at(cat, row); }
    // The item of the row in a category other than the ordered one.
    ItemRef unordered(int row) { return at(otherCategory(rng_, N_, k_, -1), row); }
    // B's place in K from A's: values when K's items are numbers, else places.
    double difference(int pa, int pb) const {
        const Category& k = a_.puzzle().categories[k_];
        return isNumeric(k) ? k.items[pa].toDouble() - k.items[pb].toDouble() : pa - pb;
    }
    bool plain(Clue& c);
    bool ordered(Clue& c);

    const Answer& a_;
    int k_;
    SeededRandom& rng_;
    int N_, m_;
};

bool Drawer::plain(Clue& c) {
    const auto [p, q] = twoOf(rng_, N_);
    const auto [r1, r2] = twoOf(rng_, m_);
    switch (c.kind) {
    case ClueKind::Same:
        c.items = {at(p, r1), at(q, r1)};
        return true;
    case ClueKind::Differ:
        c.items = {at(p, r1), at(q, r2)};
        return true;
    case ClueKind::Either: // one of the two is true, both of one category
        c.items = {at(p, r1), at(q, r1), at(q, r2)};
        if (rng_.below(2)) std::swap(c.items[1], c.items[2]);
        return true;
    case ClueKind::AllDifferent: {
        const int most = std::min({N_, m_, 4});
        if (most < 3) return false; // two items would be a plain "!="
        std::vector<int> cats(static_cast<size_t>(N_)), rows(static_cast<size_t>(m_));
        for (int k = 0; k < N_; ++k)
            cats[k] = k;
        for (int i = 0; i < m_; ++i)
            rows[i] = i;
        rng_.shuffle(cats);
        rng_.shuffle(rows);
        c.items.clear();
        for (int i = 0, n = 3 + rng_.below(most - 2); i < n; ++i)
            c.items.push_back(at(cats[i], rows[i]));
        return true;
    }
    case ClueKind::Pairs: { // A and B of the rows, C and D from other categories
        const int b = rng_.below(2) ? p : q;
        const int s = otherCategory(rng_, N_, p, b), t = otherCategory(rng_, N_, p, b);
        if (s < 0) return false;
        c.items = {at(p, r1), at(b, r2), at(s, r1), at(t, r2)};
        if (rng_.below(2)) std::swap(c.items[2], c.items[3]);
        return true;
    }
    case ClueKind::IfThen: { // "A = B" false here; "C = D" either way
        c.items = {at(p, r1), at(q, r2)};
        const auto [s, t] = twoOf(rng_, N_);
        const int r3 = rng_.below(m_), r4 = rng_.below(2) ? r3 : rng_.below(m_);
        c.items.push_back(at(s, r3));
        c.items.push_back(at(t, r4));
        // Four items, each named once: "if A = B then A = D" reads as a slip.
        for (size_t x = 0; x < 4; ++x)
            for (size_t y = x + 1; y < 4; ++y)
                if (sameItem(c.items[x], c.items[y])) return false;
        return true;
    }
    default:
        return false;
    }
}

bool Drawer::ordered(Clue& c) {
    c.order = k_;
    for (int t = 0; t < Tries; ++t) {
        // Places in K, and the rows that hold them.
        const auto [pa, pb0] = twoOf(rng_, m_);
        int pb = pb0;
        if (c.kind == ClueKind::NextTo) {
            pb = pa + (rng_.below(2) ? 1 : -1);
            if (pb < 0 || pb >= m_) continue;
        }
        const int ra = a_.rows().row({k_, pa}), rb = a_.rows().row({k_, pb});
        c.items = {unordered(ra), unordered(rb)};
        c.n = 0;
        if (c.kind == ClueKind::Plus || c.kind == ClueKind::Minus || c.kind == ClueKind::Apart) {
            // The difference of values when K is numeric, else of places.
            const double d = std::fabs(difference(pa, pb));
            if (d < 0.5 || std::fabs(d - std::round(d)) > 1e-9 || d > 999999) continue;
            c.n = static_cast<int>(std::round(d));
        }
        if (a_.holds(c)) return true;
        std::swap(c.items[0], c.items[1]);
        if (a_.holds(c)) return true;
    }
    return false;
}

bool Drawer::draw(Clue& c) {
    c.order = -1;
    c.n = 0;
    switch (c.kind) {
    case ClueKind::Same:
    case ClueKind::Differ:
    case ClueKind::Either:
    case ClueKind::AllDifferent:
    case ClueKind::Pairs:
    case ClueKind::IfThen:
        return plain(c) && a_.holds(c);
    default:
        return ordered(c);
    }
}

} // namespace

Solution randomSolution(int categories, int items, SeededRandom& rng) {
    Solution s(static_cast<size_t>(categories), std::vector<int>(static_cast<size_t>(items)));
    for (size_t k = 0; k < s.size(); ++k) {
        for (int i = 0; i < items; ++i)
            s[k][i] = i;
        if (k > 0) rng.shuffle(s[k]);
    }
    return s;
}

int orderedCategory(const Categories& categories) {
    for (size_t k = 0; k < categories.size(); ++k)
        if (isNumeric(categories[k])) return static_cast<int>(k);
    return static_cast<int>(categories.size()) - 1;
}

bool drawClue(ClueKind kind, const Answer& answer, int ordered, SeededRandom& rng, Clue* clue) {
    clue->kind = kind;
    return Drawer(answer, ordered, rng).draw(*clue);
}
