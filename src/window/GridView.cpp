#include "GridView.h"

#include "GridAccessible.h"
#include "GridSession.h"

#include <QAccessible>
#include <QGuiApplication>

#include "Scaling.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

// Alike when they draw alike: a blank mark draws nothing, whoever's it is.
bool operator==(const CellOverlay& a, const CellOverlay& b) {
    const auto shown = [](const CellOverlay& o) {
        return o.mark && o.mark->shown != Mark::Blank ? std::make_pair(o.mark->shown, o.mark->tone)
                                                      : std::make_pair(Mark::Blank, CellMark::User);
    };
    return shown(a) == shown(b) && a.cursor == b.cursor && a.framed == b.framed;
}

GridView::GridView(QWidget* parent, int pixelsPerInch)
    : QAbstractScrollArea(parent), ratio_(screenPixelRatio()),
      ppi_(static_cast<int>(std::lround(pixelsPerInch * ratio_))), canvas_(ppi_) {
    // A single sunken border, two pixels wide.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    static const bool accessible = (QAccessible::installFactory(gridAccessibleFactory), true);
    Q_UNUSED(accessible);
    canvas_.setDevice(&image_);
    resizeCells(5, 5);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        leftCol_ = v + 1;
        invalidate();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        topRow_ = v + 1;
        invalidate();
    });
    updateScrollBars();
}

void GridView::setCounts(int categories, int items) {
    categories_ = categories;
    items_ = items;
    invalidate();
}

void GridView::setSession(GridSession* session) {
    if (session_) disconnect(session_, nullptr, this, nullptr);
    session_ = session;
    if (session && session->hasGrid()) {
        // A new grid shows from its first cells.
        leftCol_ = topRow_ = 1;
        connect(session, &GridSession::gridChanged, this, &GridView::showSizes);
        connect(session, &GridSession::cellsChanged, this, &GridView::overlayChanged);
        showSizes();
    }
    invalidate();
}

// The session's cells, the control fitted to them, and at most the room
// the window gives it: the rest scrolls.
void GridView::showSizes() {
    setCellSizes(session_->sizes());
    const int count = static_cast<int>(session_->geometry().last()) + 1;
    setColCount(count);
    setRowCount(count);
    // Fitted from the whole room, whatever size the last fit left: the
    // scroll bars it finds depend on it.
    const GridRoom& given = session_->room();
    const int shown = std::max(given.width, given.shown);
    setDeviceWidth(shown);
    setDeviceHeight(shown);
    fitToCells();
    const int room = shown + (deviceWidth() - gridWidth());
    if (deviceWidth() > room) setDeviceWidth(room);
    if (deviceHeight() > room) setDeviceHeight(room);
    invalidate();
}

// The cursor shows only while the grid has the focus.
CellOverlay GridView::overlay(int col, int row) const {
    CellOverlay o;
    if (!session_ || !session_->isMarkCell(col, row)) return o;
    o.mark = session_->markAt(col, row);
    o.cursor = session_->keyboardCursor() && hasFocus() && session_->cursor() == QPoint(col, row);
    o.framed = session_->isFramed(col, row);
    return o;
}

void GridView::prepareFont() {
    if (labelFont_) return;
    labelFont_.emplace();
    CanvasFont f = canvas_.font();
    f.name = QStringLiteral("Arial");
    f.bold = true;
    f.size = GridFontPoints;
    canvas_.setFont(f);
    canvas_.setBrush({QPalette::Button});
    *labelFont_ = f;
}

void GridView::setCellSizes(const CellSizes& sizes) {
    // The designed font at the size that fits, whatever an earlier sizing
    // or a repaint left on the canvas.
    CanvasFont f = canvas_.font();
    f.name = QStringLiteral("Arial");
    f.bold = true;
    f.size = sizes.points;
    f.rotation = 0;
    canvas_.setFont(f);
    const int cellSide = static_cast<int>(sizes.cell);
    setDefaultColWidth(cellSide);
    setDefaultRowHeight(cellSide);
    setRowHeight(0, static_cast<int>(sizes.heading));
    setColWidth(0, rowHeight(0));
    if (!labelFont_) labelFont_.emplace();
    *labelFont_ = canvas_.font();
}

void GridView::drawCell(int col, int row, const EdgeRect& rect) {
    paintCell(col, row, rect, overlay(col, row));
}

void GridView::paintCell(int col, int row, const EdgeRect& rect, const CellOverlay& o) {
    drawGridCell(canvas_, GridGeometry(categories_, items_), labelFont_ ? &*labelFont_ : nullptr,
                 col, row, rect, session_ ? session_->headingText(col, row) : QString());
    if (o.mark) drawCellMark(canvas_, rect, *o.mark);
    if (o.framed) {
        canvas_.drawQueued();
        if (QPainter* p = canvas_.painter()) {
            p->save();
            p->setRenderHint(QPainter::Antialiasing, false);
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(QColor(230, 120, 0), 2));
            p->drawRect(rect.left + 2, rect.top + 2, rect.right - rect.left - 5,
                        rect.bottom - rect.top - 5);
            p->restore();
        }
    }
    if (o.cursor) drawCellCursor(canvas_, rect);
}

// Start from the cells alone and grow a pixel at a time: the first size at
// which every cell shows includes whatever the border and any scroll bar
// take.
void GridView::fitToCells() {
    setDeviceWidth(std::accumulate(colWidths_.begin(), colWidths_.end(), 0));
    do {
        setDeviceWidth(deviceWidth() + 1);
    } while (visibleColCount() + 1 != colCount());
    setDeviceHeight(std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0));
    do {
        setDeviceHeight(deviceHeight() + 1);
    } while (visibleRowCount() + 1 != rowCount());
    invalidate();
}

void GridView::resizeCells(int cols, int rows) {
    cols = std::max(cols, 2);
    rows = std::max(rows, 2);
    shown_.assign(static_cast<size_t>(cols) * rows, CellOverlay());
    colWidths_.resize(cols, defaultColWidth_);
    rowHeights_.resize(rows, defaultRowHeight_);
    updateScrollBars();
    invalidate();
}

void GridView::setColCount(int n) {
    resizeCells(n, rowCount());
}
void GridView::setRowCount(int n) {
    resizeCells(colCount(), n);
}

void GridView::setDefaultColWidth(int w) {
    defaultColWidth_ = w;
    std::fill(colWidths_.begin(), colWidths_.end(), w);
    updateScrollBars();
    invalidate();
}

void GridView::setDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    std::fill(rowHeights_.begin(), rowHeights_.end(), h);
    updateScrollBars();
    invalidate();
}

void GridView::setColWidth(int col, int w) {
    colWidths_.at(col) = w;
    updateScrollBars();
    invalidate();
}

void GridView::setRowHeight(int row, int h) {
    rowHeights_.at(row) = h;
    updateScrollBars();
    invalidate();
}

int GridView::device(int logical) const {
    return static_cast<int>(std::floor(logical * ratio_ + 1e-9));
}

QPoint GridView::devicePoint(const QPoint& logical) const {
    return {device(logical.x()), device(logical.y())};
}

int GridView::deviceWidth() const {
    return static_cast<int>(std::lround(width() * ratio_));
}
int GridView::deviceHeight() const {
    return static_cast<int>(std::lround(height() * ratio_));
}

GridView::Client GridView::client() const {
    const int f = frameWidth();
    const int availW = device(width() - 2 * f), availH = device(height() - 2 * f);
    const long long totalW = std::accumulate(colWidths_.begin(), colWidths_.end(), 0LL);
    const long long totalH = std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0LL);
    const int bar = device(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    Client l;
    // A bar for one direction takes room from the other, which may then
    // need its own bar too.
    l.hBar = totalW > availW;
    l.vBar = totalH > availH;
    if (l.hBar && !l.vBar) l.vBar = totalH > availH - bar;
    if (l.vBar && !l.hBar) l.hBar = totalW > availW - bar;
    l.width = std::max(0, availW - (l.vBar ? bar : 0));
    l.height = std::max(0, availH - (l.hBar ? bar : 0));
    return l;
}

int GridView::visibleCount(const std::vector<int>& sizes, int first, int room) const {
    room -= sizes[0];
    int n = 0;
    for (size_t i = first; i < sizes.size() && room >= sizes[i]; ++i, ++n)
        room -= sizes[i];
    return n;
}

// The greatest first scrollable index that still shows the last one.
int GridView::lastFirst(const std::vector<int>& sizes, int room) const {
    room -= sizes[0];
    int first = static_cast<int>(sizes.size()) - 1;
    while (first > 1 && room - sizes[first] >= sizes[first - 1])
        room -= sizes[first--];
    return std::max(1, first);
}

int GridView::reach(const std::vector<int>& sizes, int first, int room) const {
    long long x = sizes[0];
    for (size_t i = first; i < sizes.size() && x < room; ++i)
        x += sizes[i];
    return static_cast<int>(std::min<long long>(x, room));
}

int GridView::visibleColCount() const {
    return visibleCount(colWidths_, leftCol_, client().width);
}
int GridView::visibleRowCount() const {
    return visibleCount(rowHeights_, topRow_, client().height);
}
int GridView::gridWidth() const {
    return reach(colWidths_, leftCol_, client().width);
}
int GridView::gridHeight() const {
    return reach(rowHeights_, topRow_, client().height);
}

// A hidden widget gets its resize event only when shown, so the bars are
// brought up to date here as well.
void GridView::setDeviceWidth(int w) {
    resize(static_cast<int>(std::ceil(w / ratio_ - 1e-9)), height());
    updateScrollBars();
}
void GridView::setDeviceHeight(int h) {
    resize(width(), static_cast<int>(std::ceil(h / ratio_ - 1e-9)));
    updateScrollBars();
}

void GridView::updateScrollBars() {
    const Client l = client();
    setHorizontalScrollBarPolicy(l.hBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(l.vBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int maxLeft = l.hBar ? lastFirst(colWidths_, l.width) : 1;
    const int maxTop = l.vBar ? lastFirst(rowHeights_, l.height) : 1;
    leftCol_ = std::clamp(leftCol_, 1, maxLeft);
    topRow_ = std::clamp(topRow_, 1, maxTop);
    const QSignalBlocker bh(horizontalScrollBar()), bv(verticalScrollBar());
    horizontalScrollBar()->setRange(0, maxLeft - 1);
    horizontalScrollBar()->setValue(leftCol_ - 1);
    verticalScrollBar()->setRange(0, maxTop - 1);
    verticalScrollBar()->setValue(topRow_ - 1);
}

void GridView::invalidate() {
    // Filling a grid sets thousands of cells; one paint request is enough.
    if (dirty_) return;
    dirty_ = true;
    viewport()->update();
}

// Only cells whose overlay differs from the one they were drawn with, as far
// as they show: scrolling, resizing and new cells paint everything anyway.
void GridView::overlayChanged() {
    if (dirty_ || !session_) return;
    const Client l = client();
    std::vector<QRect> changed;
    for (int c = leftCol_, x = colWidths_[0]; c < colCount() && x < l.width; x += colWidths_[c++])
        for (int r = topRow_, y = rowHeights_[0]; r < rowCount() && y < l.height;
             y += rowHeights_[r++]) {
            const size_t at = static_cast<size_t>(c) * rowCount() + r;
            if (overlay(c, r) != shown_[at])
                changed.emplace_back(x, y, colWidths_[c], rowHeights_[r]);
        }
    if (changed.empty()) return;
    // Past a few hundred cells (a clear, a new level) one paint of them all
    // costs less than the region.
    if (changed.size() > 256) {
        invalidate();
        return;
    }
    QRegion device, logical;
    for (const QRect& r : changed) {
        device += r;
        logical += logicalRect(r);
    }
    stale_ += device;
    viewport()->update(logical);
}

// The logical pixels that cover a rectangle of device pixels.
QRect GridView::logicalRect(const QRect& device) const {
    const auto down = [this](int v) { return static_cast<int>(std::floor(v / ratio_ + 1e-9)); };
    const auto up = [this](int v) { return static_cast<int>(std::ceil(v / ratio_ - 1e-9)); };
    return QRect(QPoint(down(device.left()), down(device.top())),
                 QPoint(up(device.right() + 1) - 1, up(device.bottom() + 1) - 1));
}

void GridView::repaintNow() {
    if (dirty_ || !stale_.isEmpty()) render();
    viewport()->update();
}

QImage GridView::shownImage() {
    if (dirty_ || !stale_.isEmpty()) render();
    if (!isHidden()) return image_;
    QImage blank(image_.size(), QImage::Format_RGB32);
    blank.fill(QGuiApplication::palette().color(QPalette::Base));
    blank.setDevicePixelRatio(ratio_);
    return blank;
}

void GridView::render() {
    const Client l = client();
    canvas_.flush();
    if (!dirty_ && image_.width() == l.width && image_.height() == l.height) {
        // Only what changed, over what the image already shows.
        const QRegion stale = stale_ & QRect(0, 0, l.width, l.height);
        stale_ = QRegion();
        if (stale.isEmpty()) return;
        image_.setDevicePixelRatio(1);
        if (QPainter* p = canvas_.painter()) {
            p->setClipRegion(stale);
            for (const QRect& r : stale)
                p->fillRect(r, QGuiApplication::palette().color(QPalette::Base));
        }
        drawCells(l.width, l.height, &stale, true);
        canvas_.flush();
        image_.setDevicePixelRatio(ratio_);
        return;
    }
    dirty_ = false;
    stale_ = QRegion();
    if (image_.width() != l.width || image_.height() != l.height)
        image_ = QImage(l.width, l.height, QImage::Format_RGB32);
    // Drawn in device pixels; only the screen is told the ratio.
    image_.setDevicePixelRatio(1);
    image_.fill(QGuiApplication::palette().color(QPalette::Base));
    if (image_.isNull()) return;
    drawCells(l.width, l.height, nullptr, true);
    canvas_.flush();
    image_.setDevicePixelRatio(ratio_);
}

void GridView::drawCells(int width, int height, const QRegion* only, bool shown) {
    // cell that start inside the viewport, fixed ones first.
    std::vector<std::pair<int, int>> cols{{0, 0}}, rows{{0, 0}};
    for (int c = leftCol_, x = colWidths_[0]; c < colCount() && x < width; x += colWidths_[c++])
        cols.emplace_back(c, x);
    for (int r = topRow_, y = rowHeights_[0]; r < rowCount() && y < height; y += rowHeights_[r++])
        rows.emplace_back(r, y);
    const auto draw = [&](const std::pair<int, int>& c, const std::pair<int, int>& r) {
        const EdgeRect rect{c.second, r.second, c.second + colWidths_[c.first],
                            r.second + rowHeights_[r.first]};
        const CellOverlay o = overlay(c.first, r.first);
        if (shown) shown_[static_cast<size_t>(c.first) * rowCount() + r.first] = o;
        paintCell(c.first, r.first, rect, o);
    };
    if (only) {
        drawCellsIn(*only, cols, rows, draw);
        return;
    }
    // Order matters: later lines cover earlier ones.
    for (const auto& c : cols)
        draw(c, rows[0]);
    for (size_t i = 1; i < rows.size(); ++i)
        draw(cols[0], rows[i]);
    for (size_t i = 1; i < rows.size(); ++i)
        for (size_t j = 1; j < cols.size(); ++j)
            draw(cols[j], rows[i]);
}

// The cells whose drawing reaches into `region`, in the order of a full
// paint, so that the lines overlap there as they do everywhere.
void GridView::drawCellsIn(
    const QRegion& region, const std::vector<std::pair<int, int>>& cols,
    const std::vector<std::pair<int, int>>& rows,
    const std::function<void(const std::pair<int, int>&, const std::pair<int, int>&)>& draw) {
    // A cell's side lines reach a pixel past its edges, three pixels wide.
    constexpr int Reach = 2;
    // The first of `at` (cells by where they start) that ends after `from`,
    // and one past the last that starts before `to`.
    const auto span = [](const std::vector<std::pair<int, int>>& at, const std::vector<int>& sizes,
                         int from, int to) {
        size_t first = 0;
        while (first < at.size() && at[first].second + sizes[at[first].first] <= from)
            ++first;
        // Past the fixed cell the starts grow: search them.
        size_t last = static_cast<size_t>(
            std::lower_bound(at.begin() + 1, at.end(), to,
                             [](const std::pair<int, int>& p, int v) { return p.second < v; }) -
            at.begin());
        return std::make_pair(first, std::max(first, last));
    };
    // Heading row first, then the heading column, then the body row by row.
    std::vector<std::tuple<int, size_t, size_t>> cells;
    for (const QRect& r : region) {
        const auto [j0, j1] = span(cols, colWidths_, r.left() - Reach, r.right() + 1 + Reach);
        const auto [i0, i1] = span(rows, rowHeights_, r.top() - Reach, r.bottom() + 1 + Reach);
        for (size_t i = i0; i < i1; ++i)
            for (size_t j = j0; j < j1; ++j)
                cells.emplace_back(i == 0 ? 0 : j == 0 ? 1 : 2, i, j);
    }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    for (const auto& [order, i, j] : cells)
        draw(cols[j], rows[i]);
}

// Only the region asked for: after a click, a few cells.
void GridView::paintEvent(QPaintEvent* e) {
    if (dirty_ || !stale_.isEmpty()) render();
    QPainter p(viewport());
    p.setClipRegion(e->region());
    p.fillRect(e->rect(), QGuiApplication::palette().color(QPalette::Base));
    p.drawImage(0, 0, image_);
}

void GridView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
    invalidate();
}

void GridView::wheelEvent(QWheelEvent* e) {
    if (!(e->modifiers() & Qt::ControlModifier)) return QAbstractScrollArea::wheelEvent(e);
    if (const int notches = e->angleDelta().y() / 120) emit zoomRequested(notches);
    e->accept();
}

QString GridView::cellWords(int col, int row) const {
    return session_ && !isHidden() ? session_->words(col, row) : QString();
}

QRect GridView::cellRect(int col, int row) const {
    // The fixed heading first, then the scrolled cells from the first shown.
    const auto span = [](const std::vector<int>& sizes, int first, int i, int* start) {
        if (i == 0) return *start = 0, sizes[0];
        if (i < first) return 0;
        *start = sizes[0];
        for (int k = first; k < i; ++k)
            *start += sizes[static_cast<size_t>(k)];
        return sizes[static_cast<size_t>(i)];
    };
    if (col < 0 || row < 0 || col >= colCount() || row >= rowCount()) return {};
    int x = 0, y = 0;
    const int w = span(colWidths_, leftCol_, col, &x), h = span(rowHeights_, topRow_, row, &y);
    if (w == 0 || h == 0 || x >= gridWidth() || y >= gridHeight()) return {};
    return QRect(QPointF(x / ratio_, y / ratio_).toPoint(),
                 QPointF((x + w) / ratio_, (y + h) / ratio_).toPoint() - QPoint(1, 1));
}

bool GridView::cellAt(const QPoint& pos, int* col, int* row) const {
    // Fixed cells first, then the scrolled ones from the first shown.
    const auto find = [](const std::vector<int>& sizes, int first, int at, int* index) {
        if (at < 0) return false;
        if (at < sizes[0]) return *index = 0, true;
        int edge = sizes[0];
        for (size_t i = static_cast<size_t>(first); i < sizes.size(); ++i) {
            edge += sizes[i];
            if (at < edge) return *index = static_cast<int>(i), true;
        }
        return false;
    };
    return pos.x() < gridWidth() && pos.y() < gridHeight() &&
           find(colWidths_, leftCol_, pos.x(), col) && find(rowHeights_, topRow_, pos.y(), row);
}

void GridView::mousePressEvent(QMouseEvent* e) {
    int col = 0, row = 0;
    if (cellAt(devicePoint(e->position().toPoint()), &col, &row))
        emit cellPressed(col, row, e->button());
    QAbstractScrollArea::mousePressEvent(e);
}

// The second press of a double-click comes as this alone: it is a click
// like the first.
void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
}

bool GridView::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip && session_) {
        const auto* help = static_cast<QHelpEvent*>(e);
        int col = 0, row = 0;
        const QString hint =
            cellAt(devicePoint(help->pos()), &col, &row) ? session_->hint(col, row) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

// The cell cursor shows only while the grid has the focus.
void GridView::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    overlayChanged();
}

void GridView::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    overlayChanged();
}
