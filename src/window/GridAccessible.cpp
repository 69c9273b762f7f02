#include "GridAccessible.h"

#include "GridView.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {
class GridTable;

class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(GridView* grid, int row, int col) : grid_(grid), row_(row), col_(col) {}

    bool isValid() const override {
        return grid_ && row_ < grid_->rowCount() && col_ < grid_->colCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? grid_->cellWords(col_, row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = grid_->cellRect(col_, row_);
        return QRect(grid_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return row_ == 0   ? QAccessible::ColumnHeader
               : col_ == 0 ? QAccessible::RowHeader
                           : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !isValid() || grid_->cellRect(col_, row_).isEmpty();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<GridView> grid_;
    int row_, col_;
};

class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(GridView* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridTable() override {
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }
    GridView* grid() const { return static_cast<GridView*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount()) return nullptr;
        return cellAt(i / columnCount(), i % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int col) const override { return grid()->cellWords(col, 0); }
    QString rowDescription(int row) const override { return grid()->cellWords(0, row); }
    int columnCount() const override { return grid()->isHidden() ? 0 : grid()->colCount(); }
    int rowCount() const override { return grid()->isHidden() ? 0 : grid()->rowCount(); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessibleInterface* cellAt(int row, int col) const override {
        if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
        const quint64 key = (quint64(row) << 32) | quint64(col);
        auto found = cells_.constFind(key);
        if (found != cells_.constEnd()) return QAccessible::accessibleInterface(*found);
        auto* cell = new GridCell(grid(), row, col);
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

private:
    mutable QHash<quint64, QAccessible::Id> cells_;
};

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const {
    auto* t = parent() ? parent()->tableInterface() : nullptr;
    if (!t || row_ == 0) return {};
    return {t->cellAt(0, col_)};
}

QList<QAccessibleInterface*> GridCell::rowHeaderCells() const {
    auto* t = parent() ? parent()->tableInterface() : nullptr;
    if (!t || col_ == 0) return {};
    return {t->cellAt(row_, 0)};
}
} // namespace

QAccessibleInterface* gridAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("GridView") && object && object->isWidgetType())
        return new GridTable(static_cast<GridView*>(object));
    return nullptr;
}
