#pragma once
// An owner-drawn grid of text cells with one fixed column and one fixed row.
// It paints every cell into its own image through OnDrawCell, and that image
// is what reaches the screen; printing and export read the same image.
//
// Its sizes, cells and image are in the screen's device pixels, and it
// draws at the device density, so a high-density screen shows sharp lines;
// only the widget's own geometry is in Qt's logical pixels.

#include "render/Graphics.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <vector>

enum TGridDrawStateFlag : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

class TStringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // `pixelsPerInch` is the logical density; the grid draws at that times
    // the screen's device pixel ratio.
    explicit TStringGrid(QWidget* parent, int pixelsPerInch);

    double PixelRatio() const { return ratio_; }
    int PixelsPerInch() const { return ppi_; }

    using TDrawCellEvent =
        std::function<void(int ACol, int ARow, const TRect& Rect, TGridDrawState State)>;
    TDrawCellEvent OnDrawCell;
    // The text shown when the pointer rests on a cell; empty shows none.
    std::function<QString(int ACol, int ARow)> OnCellHint;

    // The cell under a point of the viewport, as drawn now.
    bool CellAt(const QPoint& pos, int* col, int* row) const;

    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    int RowCount() const { return static_cast<int>(rowHeights_.size()); }
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols() const { return 1; }
    int FixedRows() const { return 1; }

    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultColWidth(int w);
    void SetDefaultRowHeight(int h);
    int ColWidths(int col) const { return colWidths_.at(col); }
    int RowHeights(int row) const { return rowHeights_.at(row); }
    void SetColWidths(int col, int w);
    void SetRowHeights(int row, int h);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

    // Scrollable columns (rows) fully visible in the client area.
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // How far the displayed cells reach, at most the client area.
    int GridWidth() const;
    int GridHeight() const;

    int Width() const;
    int Height() const;
    void SetWidth(int w);
    void SetHeight(int h);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool v) { setVisible(v); }

    TCanvas& Canvas() { return canvas_; }
    // The pixels the grid shows, as last painted.
    const QImage& Image() const { return image_; }
    // What a copy of the control's pixels gives: the cells as they are
    // drawn, brought up to date first; a hidden grid shows only its
    // background.
    QImage ShownImage();
    void Invalidate();
    // Paints now if anything changed since the last paint.
    void Repaint();
    // Draws the cells as they show, GridWidth x GridHeight, through a
    // painter of another device (a vector file, a page), in grid pixels;
    // with `texts` given, the texts go there instead.
    void PaintTo(QPainter* painter, std::vector<TCanvasText>* texts = nullptr);

signals:
    void CellPressed(int col, int row, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct TLayout {
        int clientW = 0, clientH = 0;
        bool hBar = false, vBar = false;
    };
    TLayout Layout() const;
    int VisibleCount(const std::vector<int>& sizes, int first, int room) const;
    int LastFirst(const std::vector<int>& sizes, int room) const;
    int Reach(const std::vector<int>& sizes, int first, int room) const;
    void UpdateScrollBars();
    void Render();
    void DrawCells(int clientW, int clientH);
    void ResizeCells(int cols, int rows);

    // A logical length in whole device pixels, and a point of the viewport.
    int Device(int logical) const;
    QPoint DevicePoint(const QPoint& logical) const;

    double ratio_;
    int ppi_;
    TCanvas canvas_;
    QImage image_;
    bool dirty_ = true;
    int defaultColWidth_ = 64, defaultRowHeight_ = 24;
    std::vector<int> colWidths_, rowHeights_;
    std::vector<QString> cells_; // column-major: col * RowCount() + row
    int leftCol_ = 1, topRow_ = 1;
};
