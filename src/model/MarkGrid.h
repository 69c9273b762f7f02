#pragma once
// The cells marks go on: for N categories of M items, one M x M block for
// each unordered pair of categories, numbered as one flat range of cells.

#include <QtGlobal>
#include <utility>
#include <vector>

enum class Mark : quint8 { Blank, X, O };

// How much the program works out by itself. Each level includes the ones
// before it.
enum class AutoLevel { None, InBlocks, AcrossBlocks };

// Item itemA of category catA with item itemB of category catB.
struct PairCell {
    int catA = 0, itemA = 0, catB = 0, itemB = 0;
};
bool operator==(const PairCell& l, const PairCell& r);
inline bool operator!=(const PairCell& l, const PairCell& r) {
    return !(l == r);
}
// The same cell with its lower category first, as the board keeps it.
PairCell normalised(PairCell c);

// One item of one category.
struct ItemRef {
    int cat = 0, item = 0;
};

// Cell numbers: the blocks (0,1), (0,2), ..., (0,N-1), (1,2), ... in turn,
// each row by row (row = item of the lower category). A line is a row or a
// column of one block; lines are numbered block by block, rows first.
class PairGrid {
public:
    PairGrid() = default;
    PairGrid(int categories, int items);

    int categories() const { return m_n; }
    int items() const { return m_m; }
    int blockCount() const { return static_cast<int>(m_blockCats.size()); }
    int cellCount() const { return blockCount() * m_m * m_m; }
    int lineCount() const { return blockCount() * 2 * m_m; }

    // Both categories different and in range, both items in range; either
    // order of the categories.
    bool contains(const PairCell& c) const;
    int block(int catA, int catB) const { return m_blockOf[catA * m_n + catB]; } // catA < catB
    std::pair<int, int> blockCategories(int block) const { return m_blockCats[block]; }
    int indexOf(const PairCell& c) const { // c normalised and contained
        return (block(c.catA, c.catB) * m_m + c.itemA) * m_m + c.itemB;
    }
    int indexOf(ItemRef x, ItemRef y) const {
        return indexOf(normalised({x.cat, x.item, y.cat, y.item}));
    }
    PairCell cellAt(int index) const {
        const int perBlock = m_m * m_m, inBlock = index % perBlock;
        const std::pair<int, int>& cats = m_blockCats[index / perBlock];
        return {cats.first, inBlock / m_m, cats.second, inBlock % m_m};
    }

    // The line holding it across catB's items.
    int rowOf(int index) const {
        const int perBlock = m_m * m_m;
        return index / perBlock * 2 * m_m + index % perBlock / m_m;
    }
    // The line holding it across catA's items.
    int columnOf(int index) const {
        const int perBlock = m_m * m_m;
        return index / perBlock * 2 * m_m + m_m + index % m_m;
    }
    // The line's cells in item order: lineFirst + t * lineStride.
    std::vector<int> lineCells(int line) const;
    int lineFirst(int line) const {
        const int blk = line / (2 * m_m), k = line % (2 * m_m);
        return blk * m_m * m_m + (k < m_m ? k * m_m : k - m_m);
    }
    int lineStride(int line) const { return line % (2 * m_m) < m_m ? 1 : m_m; }
    // The line of `item` across the items of category `across`.
    int lineOf(ItemRef item, int across) const {
        const int blk = m_blockOf[item.cat * m_n + across] * 2 * m_m;
        return item.cat < across ? blk + item.item : blk + m_m + item.item;
    }
    // The item the line belongs to and the category it runs across.
    ItemRef lineItem(int line) const;
    int lineAcross(int line) const;

private:
    int m_n = 0, m_m = 0;
    std::vector<std::pair<int, int>> m_blockCats;
    std::vector<int> m_blockOf; // m_n * m_n, -1 on the diagonal
};
