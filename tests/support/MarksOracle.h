#pragma once
// Slow, plain versions of the mark rules for checking the real ones: every
// rule tried on every cell until nothing changes, and every solution of a
// small case listed.

#include "model/board/Marks.h"

#include <algorithm>
#include <numeric>
#include <vector>

// Marks of item i of a with item j of b, stored both ways round.
class NaiveMarks {
public:
    NaiveMarks(int n, int m) : n_(n), m_(m), cells_(static_cast<size_t>(n * m * n * m)) {}
    Mark at(int a, int i, int b, int j) const { return cells_[((a * m_ + i) * n_ + b) * m_ + j]; }
    // False when the cell holds the opposite mark.
    bool set(int a, int i, int b, int j, Mark v) {
        const Mark now = at(a, i, b, j);
        if (now == v || v == Mark::Blank) return true;
        if (now != Mark::Blank) return false;
        cells_[((a * m_ + i) * n_ + b) * m_ + j] = cells_[((b * m_ + j) * n_ + a) * m_ + i] = v;
        changed_ = true;
        return true;
    }
    // False when a rule meets the opposite mark or a line is all X.
    bool close(AutoLevel level) {
        if (level == AutoLevel::None) return true;
        bool ok = true;
        do {
            changed_ = false;
            for (int a = 0; a < n_; ++a)
                for (int b = 0; b < n_; ++b)
                    if (a != b)
                        for (int i = 0; i < m_; ++i)
                            ok = line(a, i, b) && ok;
            if (level == AutoLevel::AcrossBlocks)
                for (int a = 0; a < n_; ++a)
                    for (int b = 0; b < n_; ++b)
                        for (int c = 0; c < n_; ++c)
                            if (a != b && b != c && a != c)
                                for (int i = 0; i < m_; ++i)
                                    for (int j = 0; j < m_; ++j)
                                        for (int k = 0; k < m_; ++k)
                                            if (at(a, i, b, j) == Mark::O)
                                                ok = set(a, i, c, k, at(b, j, c, k)) && ok;
        } while (changed_);
        return ok;
    }

private:
    // Item i of a across b's items.
    bool line(int a, int i, int b) {
        int os = 0, xs = 0;
        for (int j = 0; j < m_; ++j) {
            os += at(a, i, b, j) == Mark::O;
            xs += at(a, i, b, j) == Mark::X;
        }
        bool ok = os < 2 && xs < m_;
        for (int j = 0; j < m_; ++j) {
            if (os == 1 && at(a, i, b, j) != Mark::O) ok = set(a, i, b, j, Mark::X) && ok;
            if (os == 0 && xs == m_ - 1 && at(a, i, b, j) == Mark::Blank)
                ok = set(a, i, b, j, Mark::O) && ok;
        }
        return ok;
    }

    int n_, m_;
    std::vector<Mark> cells_;
    bool changed_ = false;
};

// A solution: for every category, the item that goes with each item of the
// first category.
using Solution = std::vector<std::vector<int>>;

inline bool together(const Solution& s, const PairCell& c) {
    for (size_t r = 0; r < s[0].size(); ++r)
        if (s[c.catA][r] == c.itemA) return s[c.catB][r] == c.itemB;
    return false;
}

// Every solution of n categories of m items.
inline std::vector<Solution> allSolutions(int n, int m) {
    std::vector<int> ident(static_cast<size_t>(m));
    std::iota(ident.begin(), ident.end(), 0);
    std::vector<Solution> all{Solution{ident}};
    for (int cat = 1; cat < n; ++cat) {
        std::vector<Solution> grown;
        for (const Solution& s : all) {
            std::vector<int> p = ident;
            do {
                grown.push_back(s);
                grown.back().push_back(p);
            } while (std::next_permutation(p.begin(), p.end()));
        }
        all = std::move(grown);
    }
    return all;
}
