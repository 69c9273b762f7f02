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
    : m_n(std::max(categories, 0)), m_m(std::max(items, 0)),
      m_blockOf(static_cast<size_t>(m_n * m_n), -1) {
    for (int a = 0; a < m_n; ++a)
        for (int b = a + 1; b < m_n; ++b) {
            m_blockOf[a * m_n + b] = m_blockOf[b * m_n + a] = blockCount();
            m_blockCats.emplace_back(a, b);
        }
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
    const auto [a, b] = m_blockCats[line / (2 * m_m)];
    const int k = line % (2 * m_m);
    return k < m_m ? ItemRef{a, k} : ItemRef{b, k - m_m};
}

int PairGrid::lineAcross(int line) const {
    const auto [a, b] = m_blockCats[line / (2 * m_m)];
    return line % (2 * m_m) < m_m ? b : a;
}
