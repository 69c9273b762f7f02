#include "MarkGrid.h"

#include <algorithm>

bool operator==(const PairCell& l, const PairCell& r) {
    return l.catA == r.catA && l.itemA == r.itemA && l.catB == r.catB && l.itemB == r.itemB;
}

PairCell Normalised(PairCell c) {
    // Each item moves along with its category. operator== compares end by end, so swapped cells
    // match only after this.
    if (c.catA > c.catB) {
        std::swap(c.catA, c.catB);
        std::swap(c.itemA, c.itemB);
    }
    return c;
}

PairGrid::PairGrid(int categories, int items)
    : m_n(std::max(categories, 0)), m_m(std::max(items, 0)),
      m_blockOf(static_cast<size_t>(m_n * m_n), -1) {
    for (int a = 0; a < m_n; ++a)
        for (int b = a + 1; b < m_n; ++b) {
            // blockCount() is read before the pair is added, so it is the index the pair is about
            // to get. Both orders are filled in because lineOf() asks with either category first.
            m_blockOf[a * m_n + b] = m_blockOf[b * m_n + a] = blockCount();
            m_blockCats.emplace_back(a, b);
        }
}

bool PairGrid::contains(const PairCell& c) const {
    return c.catA >= 0 && c.catA < m_n && c.catB >= 0 && c.catB < m_n && c.catA != c.catB &&
           c.itemA >= 0 && c.itemA < m_m && c.itemB >= 0 && c.itemB < m_m;
}

int PairGrid::block(int catA, int catB) const {
    return m_blockOf[catA * m_n + catB];
}

int PairGrid::indexOf(const PairCell& c) const {
    // With 4 categories of 5 items, item 2 of category 1 and item 4 of category 3 are in block 4:
    // (4 * 5 + 2) * 5 + 4 = 114.
    return (block(c.catA, c.catB) * m_m + c.itemA) * m_m + c.itemB;
}

PairCell PairGrid::cellAt(int index) const {
    const int perBlock = m_m * m_m;
    const auto [a, b] = m_blockCats[index / perBlock];
    const int inBlock = index % perBlock;
    return {a, inBlock / m_m, b, inBlock % m_m};
}

int PairGrid::rowOf(int index) const {
    const int perBlock = m_m * m_m;
    return index / perBlock * 2 * m_m + index % perBlock / m_m;
}

int PairGrid::columnOf(int index) const {
    const int perBlock = m_m * m_m;
    return index / perBlock * 2 * m_m + m_m + index % m_m;
}

int PairGrid::lineFirst(int line) const {
    const int blk = line / (2 * m_m), k = line % (2 * m_m);
    return blk * m_m * m_m + (k < m_m ? k * m_m : k - m_m);
}

std::vector<int> PairGrid::lineCells(int line) const {
    const int first = lineFirst(line), stride = lineStride(line);
    std::vector<int> cells(static_cast<size_t>(m_m));
    for (int t = 0; t < m_m; ++t)
        cells[t] = first + t * stride;
    return cells;
}

int PairGrid::lineOf(ItemRef item, int across) const {
    const int blk = block(item.cat, across) * 2 * m_m;
    return item.cat < across ? blk + item.item : blk + m_m + item.item;
}

ItemRef PairGrid::lineItem(int line) const {
    const auto [a, b] = m_blockCats[line / (2 * m_m)];
    const int k = line % (2 * m_m);
    return k < m_m ? ItemRef{a, k} : ItemRef{b, k - m_m};
}

int PairGrid::lineAcross(int line) const {
    const auto [a, b] = m_blockCats[line / (2 * m_m)];
    return line % (2 * m_m) < m_m ? b : a;
}
