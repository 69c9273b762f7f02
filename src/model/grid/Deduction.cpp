#include "Deduction.h"

#include <algorithm>
#include <array>
#include <set>

Deduction::Deduction(const PairGrid& grid) : grid_(grid) {
    reset();
}

void Deduction::reset() {
    const size_t cells = static_cast<size_t>(grid_.cellCount());
    const size_t lines = static_cast<size_t>(grid_.lineCount());
    marks_.assign(cells, Mark::Blank);
    why_.assign(cells, Derivation());
    os_.assign(lines, 0);
    xs_.assign(lines, 0);
    lastO_.assign(lines, -1);
    bits_ = grid_.items() <= 64 && grid_.categories() <= 64;
    oBits_.assign(bits_ ? lines : 0, 0);
    xBits_.assign(bits_ ? lines : 0, 0);
    oCategories_.assign(bits_ ? size_t(grid_.categories() * grid_.items()) : 0, 0);
    order_.clear();
    notes_.clear();
    inBlocksDone_ = acrossDone_ = 0;
    singleItemsDone_ = false;
}

Deduction Deduction::withoutReasons() const {
    Deduction d;
    d.grid_ = grid_;
    d.marks_ = marks_;
    d.order_ = order_;
    d.os_ = os_;
    d.xs_ = xs_;
    d.lastO_ = lastO_;
    d.bits_ = bits_;
    d.oBits_ = oBits_;
    d.xBits_ = xBits_;
    d.oCategories_ = oCategories_;
    d.inBlocksDone_ = inBlocksDone_;
    d.acrossDone_ = acrossDone_;
    d.singleItemsDone_ = singleItemsDone_;
    return d;
}

QString Deduction::noteText(int cell) const {
    const Derivation& why = why_[cell];
    return why.rule == Rule::Note ? notes_[why.note] : QString();
}

Deduction::Put Deduction::put(int cell, Mark mark, const Derivation& why) {
    const Mark now = marks_[cell];
    if (now == mark || mark == Mark::Blank) return Put::Known;
    if (now != Mark::Blank) return Put::Clash;
    marks_[cell] = mark;
    if (!why_.empty()) why_[cell] = why;
    order_.push_back(cell);
    count(cell, mark);
    return Put::Added;
}

void Deduction::count(int cell, Mark mark) {
    std::vector<int>& count = mark == Mark::O ? os_ : xs_;
    for (const int line : {grid_.rowOf(cell), grid_.columnOf(cell)}) {
        ++count[line];
        if (mark == Mark::O) lastO_[line] = cell;
    }
    if (!bits_) return;
    // A row runs along the second item, a column along the first.
    const PairCell c = grid_.cellAt(cell);
    std::vector<quint64>& bits = mark == Mark::O ? oBits_ : xBits_;
    bits[grid_.rowOf(cell)] |= quint64(1) << c.itemB;
    bits[grid_.columnOf(cell)] |= quint64(1) << c.itemA;
    if (mark != Mark::O) return;
    const int m = grid_.items();
    oCategories_[size_t(c.catA * m + c.itemA)] |= quint64(1) << c.catB;
    oCategories_[size_t(c.catB * m + c.itemB)] |= quint64(1) << c.catA;
}

bool Deduction::resume(size_t at, const std::vector<std::pair<int, Mark>>& known) {
    for (const auto& [cell, mark] : known)
        if (marks_[cell] != Mark::Blank && marks_[cell] != mark) return false;
    // Those put after `at` that `known` holds too move to the worked part.
    std::vector<bool> moved(marks_.size(), false);
    std::vector<int> later(order_.begin() + static_cast<std::ptrdiff_t>(at), order_.end());
    order_.resize(at);
    for (const auto& [cell, mark] : known) {
        order_.push_back(cell);
        if (marks_[cell] != Mark::Blank) {
            moved[cell] = true;
            continue;
        }
        marks_[cell] = mark;
        if (!why_.empty()) why_[cell] = Derivation();
        count(cell, mark);
    }
    inBlocksDone_ = acrossDone_ = order_.size();
    for (const int cell : later)
        if (!moved[cell]) order_.push_back(cell);
    return true;
}

Deduction::Put Deduction::putNote(int cell, Mark mark, const QString& text) {
    Derivation why;
    why.rule = Rule::Note;
    why.note = static_cast<int>(notes_.size());
    const Put result = put(cell, mark, why);
    if (result == Put::Added) notes_.push_back(text);
    return result;
}

// The rules, each applied to one mark against everything known so far.
// Every mark passes through each rule once, after it was put; a rule with
// two inputs fires when the later of them passes, so nothing is missed.
struct Propagation {
    Deduction& d;
    Progress& progress;

    void put(int cell, Mark mark, const Derivation& why) {
        switch (d.put(cell, mark, why)) {
        case Deduction::Put::Added:
            progress.added.push_back(cell);
            break;
        case Deduction::Put::Clash:
            progress.clashes.push_back({cell, mark, why});
            break;
        case Deduction::Put::Known:
            break;
        }
    }

    void inBlocks(int cell) {
        const PairGrid& g = d.grid_;
        const int lines[2] = {g.rowOf(cell), g.columnOf(cell)};
        for (int k = 0; k < 2; ++k) {
            const int line = lines[k], first = g.lineFirst(line), stride = g.lineStride(line);
            if (d.marks_[cell] == Mark::O) {
                for (int t = 0, c = first; t < g.items(); ++t, c += stride)
                    if (c != cell && d.marks_[c] != Mark::X)
                        put(c, Mark::X, {Rule::CrossedOut, {cell, -1}});
                continue;
            }
            const Rule only = k == 0 ? Rule::OnlyInRow : Rule::OnlyInColumn;
            const int m = g.items();
            if (d.xs_[line] == m) {
                put(cell, Mark::O, {only}); // every cell of the line is out
            } else if (d.xs_[line] == m - 1 && d.os_[line] == 0) {
                for (int t = 0, c = first; t < m; ++t, c += stride)
                    if (d.marks_[c] == Mark::Blank) put(c, Mark::O, {only});
            }
        }
    }

    // With one item a category, every line is its own last open cell.
    void singleItems() {
        if (d.grid_.items() != 1 || d.singleItemsDone_) return;
        d.singleItemsDone_ = true;
        for (int c = 0; c < d.grid_.cellCount(); ++c)
            put(c, Mark::O, {Rule::OnlyInRow});
    }

    // A mark already there is passed over: putting it again does nothing.
    void across(int cell) {
        const PairGrid& g = d.grid_;
        const PairCell pc = g.cellAt(cell);
        const ItemRef x{pc.catA, pc.itemA}, y{pc.catB, pc.itemB};
        const bool isO = d.marks_[cell] == Mark::O;
        const Mark* marks = d.marks_.data();
        const int *xLines = g.linesOf(x), *yLines = g.linesOf(y);
        for (int z = 0; z < g.categories(); ++z) {
            if (z == x.cat || z == y.cat) continue;
            int xFirst, xStride, yFirst, yStride;
            const int xLine = xLines[z], yLine = yLines[z];
            if (isO) {
                xFirst = g.lineFirst(xLine), xStride = g.lineStride(xLine);
                yFirst = g.lineFirst(yLine), yStride = g.lineStride(yLine);
                // Two full lines with their O on the same item agree already.
                const int m = g.items();
                if (d.os_[xLine] == 1 && d.xs_[xLine] == m - 1 && d.os_[yLine] == 1 &&
                    d.xs_[yLine] == m - 1 &&
                    (d.lastO_[xLine] - xFirst) / xStride == (d.lastO_[yLine] - yFirst) / yStride)
                    continue;
                // This O links x and y: what one knows of z's items, the other
                // shares. Where both lines hold the same, nothing is to share.
                const quint64 differ =
                    (d.oBits(xLine) ^ d.oBits(yLine)) | (d.xBits(xLine) ^ d.xBits(yLine));
                d.forEachPlace(differ, [&](int k) {
                    const int xz = xFirst + k * xStride, yz = yFirst + k * yStride;
                    if (marks[xz] != Mark::Blank && marks[yz] != marks[xz])
                        put(yz, marks[xz], {Rule::Chain, {cell, xz}});
                    if (marks[yz] != Mark::Blank && marks[xz] != marks[yz])
                        put(xz, marks[yz], {Rule::Chain, {cell, yz}});
                });
                continue;
            }
            // x is not with y: the z item one of them is with cannot be with the other.
            if (d.os_[xLine] == 0 && d.os_[yLine] == 0) continue;
            xFirst = g.lineFirst(xLine), xStride = g.lineStride(xLine);
            yFirst = g.lineFirst(yLine), yStride = g.lineStride(yLine);
            d.forEachO(xLine, [&](int xz) {
                const int yz = yFirst + (xz - xFirst) / xStride * yStride;
                if (marks[yz] != Mark::X) put(yz, Mark::X, {Rule::Chain, {xz, cell}});
            });
            d.forEachO(yLine, [&](int yz) {
                const int xz = xFirst + (yz - yFirst) / yStride * xStride;
                if (marks[xz] != Mark::X) put(xz, Mark::X, {Rule::Chain, {yz, cell}});
            });
        }
    }

    // Passes the next waiting mark through one rule; false when none waits.
    bool next(AutoLevel level) {
        if (level == AutoLevel::None) return false;
        singleItems();
        if (d.inBlocksDone_ < d.order_.size()) {
            inBlocks(d.order_[d.inBlocksDone_++]);
            return true;
        }
        if (level == AutoLevel::AcrossBlocks && d.acrossDone_ < d.order_.size()) {
            across(d.order_[d.acrossDone_++]);
            return true;
        }
        return false;
    }
};

Progress propagate(Deduction& d, AutoLevel level, Until until) {
    Progress progress;
    Propagation rules{d, progress};
    while (rules.next(level)) {
        if (until == Until::FirstClash && !progress.clashes.empty()) break;
        if (until == Until::OneStep && (!progress.added.empty() || !progress.clashes.empty()))
            break;
    }
    return progress;
}

std::vector<Conflict> findConflicts(const Deduction& d) {
    const PairGrid& g = d.grid();
    std::vector<Conflict> found;
    // With one item a category, a row and its column are the same cell.
    const int perBlock = g.items() == 1 ? 1 : 2 * g.items();
    for (int line = 0; line < g.lineCount(); ++line) {
        if (line % (2 * g.items()) >= perBlock) continue;
        if (d.os(line) >= 2) {
            Conflict c{Conflict::TwoInLine, {}, line};
            for (int cell : g.lineCells(line))
                if (d.mark(cell) == Mark::O) c.cells.push_back(cell);
            found.push_back(std::move(c));
        }
        if (d.xs(line) == g.items()) found.push_back({Conflict::LineAllX, g.lineCells(line), line});
    }
    // Two O sharing an item link their other items; the marks between
    // those must not say otherwise. An X there, or (before the rules cross
    // it out) an O elsewhere in its line.
    std::set<std::array<int, 3>> triangles;
    const auto triangle = [&](int o1, int o2, int third) {
        std::array<int, 3> key{o1, o2, third};
        std::sort(key.begin(), key.end());
        if (triangles.insert(key).second)
            found.push_back({Conflict::Triangle, {o1, o2, third}, -1});
    };
    for (int cell = 0; cell < g.cellCount(); ++cell) {
        if (d.mark(cell) != Mark::O) continue;
        const PairCell pc = g.cellAt(cell);
        const ItemRef ends[2] = {{pc.catA, pc.itemA}, {pc.catB, pc.itemB}};
        for (int z = 0; z < g.categories(); ++z) {
            if (z == pc.catA || z == pc.catB) continue;
            for (int e = 0; e < 2; ++e) {
                // An O from this end to z's item k; the other end's mark there.
                const int here = g.lineOf(ends[e], z), there = g.lineOf(ends[1 - e], z);
                d.forEachO(here, [&](int o) {
                    const int k = (o - g.lineFirst(here)) / g.lineStride(here);
                    const int facing = g.lineFirst(there) + k * g.lineStride(there);
                    if (d.mark(facing) == Mark::X) triangle(cell, o, facing);
                    if (d.mark(facing) != Mark::Blank) return;
                    d.forEachO(there, [&](int other) { triangle(cell, o, other); });
                });
            }
        }
    }
    // The ones found first in the working-out come first: nearest the cause.
    std::vector<int> when(static_cast<size_t>(g.cellCount()), 0);
    for (size_t k = 0; k < d.order().size(); ++k)
        when[d.order()[k]] = static_cast<int>(k);
    const auto latest = [&](const Conflict& c) {
        int t = 0;
        for (int cell : c.cells)
            t = std::max(t, when[cell]);
        return t;
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const Conflict& l, const Conflict& r) { return latest(l) < latest(r); });
    return found;
}
