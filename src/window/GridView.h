#pragma once
// The puzzle grid: one fixed heading column and row, the cells of the grid
// session painted by the one grid painter into an image of the grid's own,
// and that image is what reaches the screen.
//
// Its sizes, cells and image are in the screen's device pixels, and it
// draws at the device density, so a dense screen shows sharp lines; only
// the widget's own geometry is in Qt's logical pixels.

#include "render/Graphics.h"
#include "render/GridPainter.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QRegion>
#include <functional>
#include <optional>
#include <vector>

// What lies on a body cell over its drawing: a mark, and the keyboard's
// cursor frame.
struct CellOverlay {
    std::optional<CellMark> mark;
    bool cursor = false;
    bool framed = false; // one of the cells a verdict points at
};
bool operator==(const CellOverlay& a, const CellOverlay& b);
inline bool operator!=(const CellOverlay& a, const CellOverlay& b) {
    return !(a == b);
}

class GridSession;

class GridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // `pixelsPerInch` is the logical density; the grid draws at that times
    // the screen's device pixel ratio.
    GridView(QWidget* parent, int pixelsPerInch);

    double pixelRatio() const { return ratio_; }
    int pixelsPerInch() const { return ppi_; }

    // The counts the cells are drawn for, which may differ from the cells
    // set up while a new grid is being asked for.
    void setCounts(int categories, int items);
    // The grid it draws: its headings, sizes, marks, cursor and frames.
    // Without one, or before the session's first grid, the cells are blank.
    void setSession(GridSession* session);
    GridSession* session() const { return session_; }
    // The session's cells may now show otherwise: those whose marks,
    // cursor or frame changed are painted again, and only they.
    void overlayChanged();
    // A cell in words for a screen reader.
    QString cellWords(int col, int row) const;
    // Where a cell shows in the viewport, in logical pixels; empty while
    // scrolled out of sight.
    QRect cellRect(int col, int row) const;

    // The drawing font, prepared once, before the first grid: later
    // activations must not undo the size a setup chose.
    void prepareFont();
    // The sizes and the font that fit a new grid's cells.
    void setCellSizes(const CellSizes& sizes);
    const std::optional<CanvasFont>& labelFont() const { return labelFont_; }

    // The cell under a point of the viewport, in device pixels, as drawn now.
    bool cellAt(const QPoint& pos, int* col, int* row) const;

    int colCount() const { return static_cast<int>(colWidths_.size()); }
    int rowCount() const { return static_cast<int>(rowHeights_.size()); }
    void setColCount(int n);
    void setRowCount(int n);

    void setDefaultColWidth(int w);
    void setDefaultRowHeight(int h);
    int colWidth(int col) const { return colWidths_.at(col); }
    int rowHeight(int row) const { return rowHeights_.at(row); }
    void setColWidth(int col, int w);
    void setRowHeight(int row, int h);

    // Scrollable columns (rows) fully visible in the viewport.
    int visibleColCount() const;
    int visibleRowCount() const;
    // How far the displayed cells reach, at most the viewport.
    int gridWidth() const;
    int gridHeight() const;

    // The widget's size in device pixels.
    int deviceWidth() const;
    int deviceHeight() const;
    void setDeviceWidth(int w);
    void setDeviceHeight(int h);
    // Sizes the control so that every cell shows without scrolling, its
    // border and scroll bars included. The top-left corner stays put.
    void fitToCells();

    Canvas& canvas() { return canvas_; }
    // The pixels the grid shows, as last painted.
    const QImage& image() const { return image_; }
    // What a copy of the control's pixels gives: the cells as they are
    // drawn, brought up to date first; a hidden grid shows only its
    // background.
    QImage shownImage();
    void invalidate();
    // Paints now if anything changed since the last paint.
    void repaintNow();
    // One cell at `rect` of the canvas, with its overlay.
    void drawCell(int col, int row, const EdgeRect& rect);

signals:
    void cellPressed(int col, int row, Qt::MouseButton button);
    // Ctrl and the wheel: `steps` notches larger, or smaller when negative.
    void zoomRequested(int steps);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Client {
        int width = 0, height = 0;
        bool hBar = false, vBar = false;
    };
    Client client() const;
    int visibleCount(const std::vector<int>& sizes, int first, int room) const;
    int lastFirst(const std::vector<int>& sizes, int room) const;
    int reach(const std::vector<int>& sizes, int first, int room) const;
    void updateScrollBars();
    void render();
    // Every cell that starts inside the viewport, or with `only` those
    // whose lines reach into it, drawn clipped to it; `shown` keeps each
    // cell's overlay as drawn.
    void drawCells(int clientW, int clientH, const QRegion* only = nullptr, bool shown = false);
    void drawCellsIn(
        const QRegion& region, const std::vector<std::pair<int, int>>& cols,
        const std::vector<std::pair<int, int>>& rows,
        const std::function<void(const std::pair<int, int>&, const std::pair<int, int>&)>& draw);
    void paintCell(int col, int row, const EdgeRect& rect, const CellOverlay& o);
    QRect logicalRect(const QRect& device) const;
    void resizeCells(int cols, int rows);
    void showSizes();
    CellOverlay overlay(int col, int row) const;

    // A logical length in whole device pixels, and a point of the viewport.
    int device(int logical) const;
    QPoint devicePoint(const QPoint& logical) const;

    double ratio_;
    int ppi_;
    Canvas canvas_;
    QImage image_;
    bool dirty_ = true;
    // Device pixels of the image to draw again before it shows, while not
    // the whole of it is.
    QRegion stale_;
    // Each cell's overlay as the image shows it, column-major.
    std::vector<CellOverlay> shown_;
    int categories_ = 0, items_ = 0;
    std::optional<CanvasFont> labelFont_;
    GridSession* session_ = nullptr;
    int defaultColWidth_ = 64, defaultRowHeight_ = 24;
    std::vector<int> colWidths_, rowHeights_;
    int leftCol_ = 1, topRow_ = 1;
};
