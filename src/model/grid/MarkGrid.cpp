/*
 * Numbers the cells and lines of a grid of category pairs and answers lookups from tables the
 * constructor fills. Block numbers are settled first, since the line and cell tables are both
 * built on them. Afterwards the tables are read-only, so copies of the grid can share them.
 */
#include "MarkGrid.h"

#include <algorithm>

bool operator==(const PairCell& l, const PairCell& r) {
    return l.catA == r.catA && l.itemA == r.itemA && l.catB == r.catB && l.itemB == r.itemB;
}

PairCell normalised(PairCell c) {
    if (c.catA > c.catB) {
        std::swap(c.catA, c.catB);
        std::swap(c.itemA, c.itemB);
    }
    return c;
}

PairGrid::PairGrid(int categories, int items)
    : n_(std::max(categories, 0)), m_(std::max(items, 0)) {
    auto t = std::make_shared<Tables>();
    t->blockOf.assign(static_cast<size_t>(n_ * n_), -1);
    for (int a = 0; a < n_; ++a)
        for (int b = a + 1; b < n_; ++b) {
            t->blockOf[a * n_ + b] = t->blockOf[b * n_ + a] = static_cast<int>(t->blockCats.size());
            t->blockCats.emplace_back(a, b);
        }
    t->lineOf.assign(static_cast<size_t>(n_ * m_ * n_), -1);
    for (int cat = 0; cat < n_; ++cat)
        for (int item = 0; item < m_; ++item)
            for (int across = 0; across < n_; ++across) {
                if (across == cat) continue;
                const int blk = t->blockOf[cat * n_ + across] * 2 * m_;
                t->lineOf[(cat * m_ + item) * n_ + across] =
                    cat < across ? blk + item : blk + m_ + item;
            }
    // This nesting must match indexOf(), because an entry's position is its cell number.
    for (size_t block = 0; block < t->blockCats.size(); ++block)
        for (int a = 0; a < m_; ++a)
            for (int b = 0; b < m_; ++b) {
                const auto [catA, catB] = t->blockCats[block];
                t->cells.push_back({catA, a, catB, b});
                const int first = static_cast<int>(block) * 2 * m_;
                t->lines.push_back(first + a);
                t->lines.push_back(first + m_ + b);
            }
    for (size_t block = 0; block < t->blockCats.size(); ++block)
        for (int k = 0; k < 2 * m_; ++k) {
            const int first = static_cast<int>(block) * m_ * m_;
            t->lineStarts.push_back(k < m_ ? first + k * m_ : first + k - m_);
            t->lineStarts.push_back(k < m_ ? 1 : m_);
        }
    t_ = std::move(t);
}

bool PairGrid::contains(const PairCell& c) const {
    return c.catA >= 0 && c.catA < n_ && c.catB >= 0 && c.catB < n_ && c.catA != c.catB &&
           c.itemA >= 0 && c.itemA < m_ && c.itemB >= 0 && c.itemB < m_;
}

std::vector<int> PairGrid::lineCells(int line) const {
    const int first = lineFirst(line), stride = lineStride(line);
    std::vector<int> cells(static_cast<size_t>(m_));
    for (int t = 0; t < m_; ++t)
        cells[t] = first + t * stride;
    return cells;
}

ItemRef PairGrid::lineItem(int line) const {
    const auto [a, b] = t_->blockCats[line / (2 * m_)];
    const int k = line % (2 * m_);
    return k < m_ ? ItemRef{a, k} : ItemRef{b, k - m_};
}

int PairGrid::lineAcross(int line) const {
    const auto [a, b] = t_->blockCats[line / (2 * m_)];
    return line % (2 * m_) < m_ ? b : a;
}
