/*
 * Numbers the blocks, cells and lines of the category pairs and tabulates how they relate. The
 * constructor numbers the blocks first, because the cell and line tables are built from those
 * numbers. The line queries get the block and the place in it back by dividing a line number by 2
 * * m_m, the lines in one block.
 */
#include "MarkGrid.h"

#include <algorithm>

// Order counts: the same cell with its categories swapped compares unequal until both are
// normalised.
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
    : m_n(std::max(categories, 0)), m_m(std::max(items, 0)) {
    auto t = std::make_shared<Tables>();
    t->blockOf.assign(static_cast<size_t>(m_n * m_n), -1);
    for (int a = 0; a < m_n; ++a)
        for (int b = a + 1; b < m_n; ++b) {
            // The size before the append is the new block's number, stored for both orders of the
            // pair.
            t->blockOf[a * m_n + b] = t->blockOf[b * m_n + a] =
                static_cast<int>(t->blockCats.size());
            t->blockCats.emplace_back(a, b);
        }
    t->lineOf.assign(static_cast<size_t>(m_n * m_m * m_n), -1);
    for (int cat = 0; cat < m_n; ++cat)
        for (int item = 0; item < m_m; ++item)
            for (int across = 0; across < m_n; ++across) {
                if (across == cat) continue;
                const int blk = t->blockOf[cat * m_n + across] * 2 * m_m;
                t->lineOf[(cat * m_m + item) * m_n + across] =
                    cat < across ? blk + item : blk + m_m + item;
            }
    for (size_t block = 0; block < t->blockCats.size(); ++block)
        for (int a = 0; a < m_m; ++a)
            for (int b = 0; b < m_m; ++b) {
                const auto [catA, catB] = t->blockCats[block];
                // Appended in cell order, so a cell's number is its index here, and its row and
                // column lie at twice that index in `lines`.
                t->cells.push_back({catA, a, catB, b});
                const int first = static_cast<int>(block) * 2 * m_m;
                t->lines.push_back(first + a);
                t->lines.push_back(first + m_m + b);
            }
    for (size_t block = 0; block < t->blockCats.size(); ++block)
        for (int k = 0; k < 2 * m_m; ++k) {
            const int first = static_cast<int>(block) * m_m * m_m;
            t->lineStarts.push_back(k < m_m ? first + k * m_m : first + k - m_m);
            t->lineStarts.push_back(k < m_m ? 1 : m_m);
        }
    m_t = std::move(t);
}

bool PairGrid::contains(const PairCell& c) const {
    return c.catA >= 0 && c.catA < m_n && c.catB >= 0 && c.catB < m_n && c.catA != c.catB &&
           c.itemA >= 0 && c.itemA < m_m && c.itemB >= 0 && c.itemB < m_m;
}

std::vector<int> PairGrid::lineCells(int line) const {
    const int first = lineFirst(line), stride = lineStride(line);
    std::vector<int> cells(static_cast<size_t>(m_m));
    for (int t = 0; t < m_m; ++t)
        cells[t] = first + t * stride;
    return cells;
}

ItemRef PairGrid::lineItem(int line) const {
    const auto [a, b] = m_t->blockCats[line / (2 * m_m)];
    const int k = line % (2 * m_m);
    return k < m_m ? ItemRef{a, k} : ItemRef{b, k - m_m};
}

int PairGrid::lineAcross(int line) const {
    const auto [a, b] = m_t->blockCats[line / (2 * m_m)];
    return line % (2 * m_m) < m_m ? b : a;
}
