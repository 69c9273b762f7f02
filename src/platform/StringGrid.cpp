/*
 * Draws a scrolling table whose column 0 and row 0 stay fixed, leaving the look of each cell to
 * OnDrawCell. Changes to texts or sizes mark the picture dirty; the next paint renders it into an
 * off-screen image and copies that to the viewport. Layout, scrolling, drawing and hit testing all
 * work in device pixels from the same size lists and first shown indices, so they must agree on
 * how cells are laid out. Qt's logical lengths are converted on the way in and out.
 */
#include "StringGrid.h"

#include "Scaling.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <numeric>

// pixelsPerInch is the logical density; 96 at a ratio of 1.5 gives a ppi_ of 144.
TStringGrid::TStringGrid(QWidget* parent, int pixelsPerInch)
    : QAbstractScrollArea(parent), ratio_(ScreenPixelRatio()),
      ppi_(static_cast<int>(std::lround(pixelsPerInch * ratio_))), canvas_(ppi_) {
    // A single sunken border, two pixels wide.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole viewport itself.
    viewport()->setAutoFillBackground(false);
    canvas_.SetDevice(&image_);
    ResizeCells(5, 5);
    // The bars count from 0 but the first scrollable column is 1, hence the shift by one here and
    // in UpdateScrollBars.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        leftCol_ = v + 1;
        Invalidate();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        topRow_ = v + 1;
        Invalidate();
    });
    UpdateScrollBars();
}

// Cells are stored column by column, so a new row count moves them: (2, 3) sits at 13 with five
// rows and at 17 with seven. The overlap of the old and new shapes is therefore moved one by one,
// and texts outside it are lost. At least two columns and rows remain, one fixed and one to
// scroll.
void TStringGrid::ResizeCells(int cols, int rows) {
    cols = std::max(cols, 2);
    rows = std::max(rows, 2);
    std::vector<QString> cells(static_cast<size_t>(cols) * rows);
    const int keepC = std::min(cols, ColCount()), keepR = std::min(rows, RowCount());
    for (int c = 0; c < keepC; ++c)
        for (int r = 0; r < keepR; ++r)
            cells[static_cast<size_t>(c) * rows + r] =
                std::move(cells_[static_cast<size_t>(c) * RowCount() + r]);
    cells_ = std::move(cells);
    // Existing widths stay; only added columns get the default.
    colWidths_.resize(cols, defaultColWidth_);
    rowHeights_.resize(rows, defaultRowHeight_);
    UpdateScrollBars();
    Invalidate();
}

void TStringGrid::SetColCount(int n) {
    ResizeCells(n, RowCount());
}
void TStringGrid::SetRowCount(int n) {
    ResizeCells(ColCount(), n);
}

void TStringGrid::SetDefaultColWidth(int w) {
    // This also replaces widths set one by one.
    defaultColWidth_ = w;
    std::fill(colWidths_.begin(), colWidths_.end(), w);
    UpdateScrollBars();
    Invalidate();
}

void TStringGrid::SetDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    std::fill(rowHeights_.begin(), rowHeights_.end(), h);
    UpdateScrollBars();
    Invalidate();
}

void TStringGrid::SetColWidths(int col, int w) {
    // A bad index throws here, while Cells and SetCells quietly ignore one.
    colWidths_.at(col) = w;
    UpdateScrollBars();
    Invalidate();
}

void TStringGrid::SetRowHeights(int row, int h) {
    rowHeights_.at(row) = h;
    UpdateScrollBars();
    Invalidate();
}

QString TStringGrid::Cells(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return {};
    return cells_[static_cast<size_t>(col) * RowCount() + row];
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
    cells_[static_cast<size_t>(col) * RowCount() + row] = text;
    Invalidate();
}

int TStringGrid::Device(int logical) const {
    // The small term keeps a product just under a whole number from losing a pixel: 100 * 1.15
    // comes out slightly below 115 and must still give 115.
    return static_cast<int>(std::floor(logical * ratio_ + 1e-9));
}

QPoint TStringGrid::DevicePoint(const QPoint& logical) const {
    return {Device(logical.x()), Device(logical.y())};
}

int TStringGrid::Width() const {
    return static_cast<int>(std::lround(width() * ratio_));
}
int TStringGrid::Height() const {
    return static_cast<int>(std::lround(height() * ratio_));
}

// Decides which bars are needed and what room they leave. It starts from the widget's outer size,
// not the viewport's, so the answer does not depend on the bars now shown.
TStringGrid::TLayout TStringGrid::Layout() const {
    const int f = frameWidth();
    const int availW = Device(width() - 2 * f), availH = Device(height() - 2 * f);
    const long long totalW = std::accumulate(colWidths_.begin(), colWidths_.end(), 0LL);
    const long long totalH = std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0LL);
    const int bar = Device(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    TLayout l;
    // A bar for one direction takes room from the other, which may then
    // need its own bar too.
    l.hBar = totalW > availW;
    l.vBar = totalH > availH;
    // With 300 by 200 available, a bar of 20 and cells totalling 310 by 190, the width needs a
    // bar; that leaves 180 for the height, so the second bar is needed too.
    if (l.hBar && !l.vBar) l.vBar = totalH > availH - bar;
    if (l.vBar && !l.hBar) l.hBar = totalW > availW - bar;
    l.clientW = std::max(0, availW - (l.vBar ? bar : 0));
    l.clientH = std::max(0, availH - (l.hBar ? bar : 0));
    return l;
}

// Counts the scrollable cells that fit completely. Sizes 50, 20, 20, 20 from first = 1 in a room
// of 95 give 2: after the fixed 50, 45 is left, then 25, then 5.
int TStringGrid::VisibleCount(const std::vector<int>& sizes, int first, int room) const {
    room -= sizes[0];
    int n = 0;
    for (size_t i = first; i < sizes.size() && room >= sizes[i]; ++i, ++n)
        room -= sizes[i];
    return n;
}

// The greatest first scrollable index that still shows the last one.
int TStringGrid::LastFirst(const std::vector<int>& sizes, int room) const {
    // Walks back from the last cell while the one before it still fits. With sizes 50, 20, 20, 20
    // and a room of 95, cells 3 and 2 fit in the 45 left and cell 1 does not, so the result is 2.
    // A last cell too big for the room is still returned.
    room -= sizes[0];
    int first = static_cast<int>(sizes.size()) - 1;
    while (first > 1 && room - sizes[first] >= sizes[first - 1])
        room -= sizes[first--];
    return std::max(1, first);
}

// The far edge of what is drawn, a partly shown last cell included, cut off at the room.
int TStringGrid::Reach(const std::vector<int>& sizes, int first, int room) const {
    long long x = sizes[0];
    for (size_t i = first; i < sizes.size() && x < room; ++i)
        x += sizes[i];
    return static_cast<int>(std::min<long long>(x, room));
}

int TStringGrid::VisibleColCount() const {
    return VisibleCount(colWidths_, leftCol_, Layout().clientW);
}
int TStringGrid::VisibleRowCount() const {
    return VisibleCount(rowHeights_, topRow_, Layout().clientH);
}
int TStringGrid::GridWidth() const {
    return Reach(colWidths_, leftCol_, Layout().clientW);
}
int TStringGrid::GridHeight() const {
    return Reach(rowHeights_, topRow_, Layout().clientH);
}

// A hidden widget gets its resize event only when shown, so the bars are
// brought up to date here as well.
void TStringGrid::SetWidth(int w) {
    // Rounding up makes the widget no narrower than asked: 100 device pixels at a ratio of 1.5
    // need 67 logical ones.
    resize(static_cast<int>(std::ceil(w / ratio_ - 1e-9)), height());
    UpdateScrollBars();
}
void TStringGrid::SetHeight(int h) {
    resize(width(), static_cast<int>(std::ceil(h / ratio_ - 1e-9)));
    UpdateScrollBars();
}

void TStringGrid::UpdateScrollBars() {
    const TLayout l = Layout();
    setHorizontalScrollBarPolicy(l.hBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(l.vBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int maxLeft = l.hBar ? LastFirst(colWidths_, l.clientW) : 1;
    const int maxTop = l.vBar ? LastFirst(rowHeights_, l.clientH) : 1;
    // The clamp pulls the view back when columns vanish or more of them fit. LastFirst is at least
    // 1, so the range is valid.
    leftCol_ = std::clamp(leftCol_, 1, maxLeft);
    topRow_ = std::clamp(topRow_, 1, maxTop);
    // Blocked signals keep the handlers from the constructor out of this; the first shown indices
    // are already right.
    const QSignalBlocker bh(horizontalScrollBar()), bv(verticalScrollBar());
    horizontalScrollBar()->setRange(0, maxLeft - 1);
    horizontalScrollBar()->setValue(leftCol_ - 1);
    verticalScrollBar()->setRange(0, maxTop - 1);
    verticalScrollBar()->setValue(topRow_ - 1);
}

void TStringGrid::Invalidate() {
    // Filling a grid sets thousands of cells; one paint request is enough.
    if (dirty_) return;
    dirty_ = true;
    viewport()->update();
}

// Renders at once instead of waiting for the paint event.
void TStringGrid::Repaint() {
    if (dirty_) Render();
    viewport()->update();
}

QImage TStringGrid::ShownImage() {
    if (dirty_) Render();
    if (Visible()) return image_;
    // The blank has the same size and ratio as the real picture.
    QImage blank(image_.size(), QImage::Format_RGB32);
    blank.fill(ToQColor(clWindow));
    blank.setDevicePixelRatio(ratio_);
    return blank;
}

void TStringGrid::Render() {
    // Cleared before drawing, so an Invalidate from within OnDrawCell is not lost.
    dirty_ = false;
    const TLayout l = Layout();
    // The canvas draws on image_, so it is flushed before that image may be replaced.
    canvas_.Flush();
    if (image_.width() != l.clientW || image_.height() != l.clientH)
        image_ = QImage(l.clientW, l.clientH, QImage::Format_RGB32);
    // Drawn in device pixels; only the screen is told the ratio.
    image_.setDevicePixelRatio(1);
    image_.fill(ToQColor(clWindow));
    // An empty client area gives a null image, which cannot be drawn on.
    if (image_.isNull()) return;
    DrawCells(l.clientW, l.clientH);
    canvas_.Flush();
    image_.setDevicePixelRatio(ratio_);
}

// Sends the cells now in view through the same DrawCells to another painter, in device pixels and
// clipped to the cells. The canvas is only borrowed: afterwards it drops the caller's text sink
// and returns to image_, or the next Render would draw in the wrong place.
void TStringGrid::PaintTo(QPainter* painter, std::vector<TCanvasText>* texts) {
    const TLayout l = Layout();
    painter->save();
    painter->setClipRect(0, 0, GridWidth(), GridHeight());
    painter->fillRect(0, 0, GridWidth(), GridHeight(), ToQColor(clWindow));
    canvas_.SetPainter(painter);
    canvas_.SetTextSink(texts);
    DrawCells(l.clientW, l.clientH);
    canvas_.SetTextSink(nullptr);
    canvas_.SetDevice(&image_);
    painter->restore();
}

void TStringGrid::DrawCells(int clientW, int clientH) {
    if (!OnDrawCell) return;
    // Cells that start inside the client area, fixed ones first.
    std::vector<std::pair<int, int>> cols{{0, 0}}, rows{{0, 0}};
    // Each entry pairs an index with its left edge, and x grows by the width of the column just
    // added. Widths 50, 20, 20, 20 with leftCol_ = 2 give (0, 0), (2, 50), (3, 70). A column that
    // only starts inside the area is included.
    for (int c = leftCol_, x = colWidths_[0]; c < ColCount() && x < clientW; x += colWidths_[c++])
        cols.emplace_back(c, x);
    for (int r = topRow_, y = rowHeights_[0]; r < RowCount() && y < clientH; y += rowHeights_[r++])
        rows.emplace_back(r, y);
    const auto draw = [this](const std::pair<int, int>& c, const std::pair<int, int>& r) {
        const TRect rect{c.second, r.second, c.second + colWidths_[c.first],
                         r.second + rowHeights_[r.first]};
        OnDrawCell(c.first, r.first, rect, (c.first == 0 || r.first == 0) ? gdFixed : 0u);
    };
    // Order matters: later lines cover earlier ones.
    for (const auto& c : cols)
        draw(c, rows[0]);
    for (size_t i = 1; i < rows.size(); ++i)
        draw(cols[0], rows[i]);
    for (size_t i = 1; i < rows.size(); ++i)
        for (size_t j = 1; j < cols.size(); ++j)
            draw(cols[j], rows[i]);
}

void TStringGrid::paintEvent(QPaintEvent*) {
    if (dirty_) Render();
    QPainter p(viewport());
    // The image may not cover the viewport to its last pixel, so the background is filled first.
    p.fillRect(viewport()->rect(), ToQColor(clWindow));
    p.drawImage(0, 0, image_);
}

void TStringGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    UpdateScrollBars();
    Invalidate();
}

// Takes a point in device pixels. The outputs count only when the result is true.
bool TStringGrid::CellAt(const QPoint& pos, int* col, int* row) const {
    // Fixed cells first, then the scrolled ones from the first shown.
    const auto find = [](const std::vector<int>& sizes, int first, int at, int* index) {
        if (at < 0) return false;
        if (at < sizes[0]) return *index = 0, true;
        int edge = sizes[0];
        // The edges add up as in DrawCells: with sizes 50, 20, 20, 20 and first = 2, position 75
        // lies past 70 but before 90, so the index is 3.
        for (size_t i = static_cast<size_t>(first); i < sizes.size(); ++i) {
            edge += sizes[i];
            if (at < edge) return *index = static_cast<int>(i), true;
        }
        return false;
    };
    return pos.x() < GridWidth() && pos.y() < GridHeight() &&
           find(colWidths_, leftCol_, pos.x(), col) && find(rowHeights_, topRow_, pos.y(), row);
}

void TStringGrid::mousePressEvent(QMouseEvent* e) {
    int col = 0, row = 0;
    // Mouse events come in logical pixels. A press outside the cells emits nothing but still
    // reaches the base class.
    if (CellAt(DevicePoint(e->position().toPoint()), &col, &row))
        emit CellPressed(col, row, e->button());
    QAbstractScrollArea::mousePressEvent(e);
}

bool TStringGrid::viewportEvent(QEvent* e) {
    // Without a hint callback, tooltips take Qt's usual course.
    if (e->type() == QEvent::ToolTip && OnCellHint) {
        const auto* help = static_cast<QHelpEvent*>(e);
        int col = 0, row = 0;
        const QString hint =
            CellAt(DevicePoint(help->pos()), &col, &row) ? OnCellHint(col, row) : QString();
        // An empty hint, or a point outside the cells, also removes a tip left from another cell.
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

// The cell cursor shows only while the grid has the focus.
void TStringGrid::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    Invalidate();
}

void TStringGrid::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    Invalidate();
}
