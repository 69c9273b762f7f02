#pragma once
// The cells marks go on: for N categories of M items, one M x M block for
// each unordered pair of categories, numbered as one flat range of cells.

#include "model/case/Case.h"

#include <QtGlobal>
#include <memory>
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

// Cell numbers: the blocks (0,1), (0,2), ..., (0,N-1), (1,2), ... in turn,
// each row by row (row = item of the lower category). A line is a row or a
// column of one block; lines are numbered block by block, rows first.
class PairGrid {
public:
    PairGrid() = default;
    PairGrid(int categories, int items);

    int categories() const { return n_; }
    int items() const { return m_; }
    int blockCount() const { return t_ ? static_cast<int>(t_->blockCats.size()) : 0; }
    int cellCount() const { return blockCount() * m_ * m_; }
    int lineCount() const { return blockCount() * 2 * m_; }

    // Both categories different and in range, both items in range; either
    // order of the categories.
    bool contains(const PairCell& c) const;
    int block(int catA, int catB) const { return t_->blockOf[catA * n_ + catB]; } // catA < catB
    std::pair<int, int> blockCategories(int block) const { return t_->blockCats[block]; }
    int indexOf(const PairCell& c) const { // c normalised and contained
        return (block(c.catA, c.catB) * m_ + c.itemA) * m_ + c.itemB;
    }
    int indexOf(ItemRef x, ItemRef y) const {
        return indexOf(normalised({x.cat, x.item, y.cat, y.item}));
    }
    PairCell cellAt(int index) const { return t_->cells[index]; }

    // The line holding it across catB's items.
    int rowOf(int index) const { return t_->lines[2 * index]; }
    // The line holding it across catA's items.
    int columnOf(int index) const { return t_->lines[2 * index + 1]; }
    // The line's cells in item order: lineFirst + t * lineStride.
    std::vector<int> lineCells(int line) const;
    int lineFirst(int line) const { return t_->lineStarts[2 * line]; }
    int lineStride(int line) const { return t_->lineStarts[2 * line + 1]; }
    // The line of `item` across the items of category `across`.
    int lineOf(ItemRef item, int across) const { return linesOf(item)[across]; }
    // The lines of `item`, by the category they run across (-1 at its own).
    const int* linesOf(ItemRef item) const {
        return t_->lineOf.data() + (item.cat * m_ + item.item) * n_;
    }
    // The item the line belongs to and the category it runs across.
    ItemRef lineItem(int line) const;
    int lineAcross(int line) const;

private:
    // The numbering worked out once for a size, looked up often enough by
    // the rules to be worth tables; copies of the grid share them.
    struct Tables {
        std::vector<std::pair<int, int>> blockCats;
        std::vector<int> blockOf; // n_ * n_, -1 on the diagonal
        std::vector<int> lineOf;  // by item (category * items + item) and category
        std::vector<PairCell> cells;
        std::vector<int> lines;      // by cell: its row, then its column
        std::vector<int> lineStarts; // by line: its first cell, then its stride
    };
    int n_ = 0, m_ = 0;
    std::shared_ptr<const Tables> t_;
};
