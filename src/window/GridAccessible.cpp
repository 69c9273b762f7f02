/*
 * Presents the grid, a single widget that draws its own cells, to screen readers as a table. The
 * factory gives a GridView a GridTable, which makes GridCell objects when asked for them,
 * registers them with Qt and keeps their ids until the model is reset or the table goes. A cell
 * stores just its kind and place and asks the session and the view for its words, state and
 * rectangle at each call. The functions at the end drive this: one drops the cells, one announces
 * a moved cursor or changed words, one announces the cursor's cell after the grid gains focus.
 */
#include "GridAccessible.h"

#include "GridSession.h"
#include "GridView.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTimer>

namespace {
// The body's cells are the table's; the headings stand apart as its
// headers. Table row r, column c is the grid's row r + 1, column c + 1.
enum class Kind { Body, ColumnHeader, RowHeader };

// Null for no view, no session or a session without a grid, so callers have one check to make.
GridSession* gridOf(const GridView* grid) {
    return grid && grid->session() && grid->session()->hasGrid() ? grid->session() : nullptr;
}

// The body's rows (and columns) the session and the view both have.
int bodyCount(const GridView* grid) {
    // The view counts its heading row and column, hence the - 1. The smallest count wins, so an
    // index below it exists in both: with last() 4 and a view of 5 by 5 the body is 4 by 4, and
    // with a view still at 3 by 3 it is 2 by 2.
    const GridSession* s = gridOf(grid);
    if (!s) return 0;
    return std::min(
        {static_cast<int>(s->geometry().last()), grid->rowCount() - 1, grid->colCount() - 1});
}

class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(GridView* grid, Kind kind, int row, int col)
        : grid_(grid), kind_(kind), row_(row), col_(col) {}

    // A heading has -1 for the index it lacks, so only the other is tested. The count is asked
    // afresh: a cell past the end of a smaller grid turns invalid, and so do all cells once the
    // view is gone and the count is 0.
    bool isValid() const override {
        const int n = bodyCount(grid_);
        return (kind_ == Kind::ColumnHeader || row_ < n) && (kind_ == Kind::RowHeader || col_ < n);
    }
    // No QObject stands behind a cell, so Qt knows it only by the id it gets when GridTable
    // registers it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // The view and the session take the column first; the table interface takes the row first.
        const QRect r = grid_->cellRect(gridCol(), gridRow());
        return r.isEmpty() ? QRect() : QRect(grid_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return kind_ == Kind::ColumnHeader ? QAccessible::ColumnHeader
               : kind_ == Kind::RowHeader  ? QAccessible::RowHeader
                                           : QAccessible::Cell;
    }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the cell interface is a second base, so its address differs from that
        // of the object, and a void pointer would lose the difference.
        return t == QAccessible::TableCellInterface && kind_ == Kind::Body
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return isCursor(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    Kind kind() const { return kind_; }

private:
    // Table row 0, column 2 is the grid's column 3, row 1; the header of that column is at (3, 0)
    // and that of the row at (0, 1).
    int gridCol() const { return kind_ == Kind::RowHeader ? 0 : col_ + 1; }
    int gridRow() const { return kind_ == Kind::ColumnHeader ? 0 : row_ + 1; }
    bool isMarkCell() const {
        const GridSession* s = gridOf(grid_);
        return kind_ == Kind::Body && s && s->isMarkCell(gridCol(), gridRow());
    }
    bool isCursor() const {
        return isMarkCell() && grid_->session()->cursor() == QPoint(gridCol(), gridRow());
    }

    // Turns null when the view is destroyed, which a reader still holding the cell then sees as an
    // invalid cell.
    QPointer<GridView> grid_;
    Kind kind_;
    int row_, col_;
};

QString GridCell::text(QAccessible::Text t) const {
    const GridSession* s = gridOf(grid_);
    if (t != QAccessible::Name || !s || !isValid()) return {};
    if (kind_ == Kind::Body)
        // The rim and the blocks no pair of categories needs are no cells
        // to mark; they stay in the table, as it has no holes.
        return isMarkCell() ? grid_->cellWords(gridCol(), gridRow())
                            : QStringLiteral("Not part of the grid");
    // A heading is its item, and the category it belongs to.
    const GridCellRef ref = kind_ == Kind::ColumnHeader ? s->geometry().columnItem(gridCol())
                                                        : s->geometry().rowItem(gridRow());
    const QString item = s->headingText(gridCol(), gridRow()).trimmed();
    // Without a known category the item stands alone; otherwise an item Bob under Boys reads "Bob
    // (Boys)".
    if (ref.category < 0 || ref.category >= static_cast<int>(s->categories().size())) return item;
    const QString category = s->categories()[static_cast<size_t>(ref.category)].name.trimmed();
    return category.isEmpty() ? item : item + QStringLiteral(" (") + category + QLatin1Char(')');
}

QAccessible::State GridCell::state() const {
    QAccessible::State s;
    s.invalid = !isValid();
    // An invalid cell has an empty rectangle too, so it is reported as both invalid and offscreen.
    s.offscreen = rect().isEmpty();
    if (isMarkCell()) {
        s.focusable = s.selectable = true;
        s.selected = isCursor();
        // The cursor stays on its cell while the focus is elsewhere: the cell is then selected but
        // not focused.
        s.focused = s.selected && grid_->hasFocus();
    } else if (kind_ == Kind::Body) {
        s.disabled = true;
    }
    return s;
}

class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(GridView* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The cells are registered with Qt apart from this object, so they would outlive it if they
    // were not deleted here.
    ~GridTable() override { dropCells(); }
    GridView* grid() const { return static_cast<GridView*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        // The missing grid takes precedence over the widget's own name, as it tells the user what
        // to do next.
        if (t == QAccessible::Name && !gridOf(grid()))
            return QStringLiteral("No grid: press Setup Grid");
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Description && own.isEmpty())
            return QStringLiteral("Arrow keys move through the cells; X, O and Space mark one, "
                                  "Delete makes it blank");
        return own;
    }
    // The body's cells row by row, then the column headers, then the row
    // headers: a cell's index is its row times the columns plus its column.
    int childCount() const override {
        const int n = bodyCount(grid());
        return n * n + 2 * n;
    }
    QAccessibleInterface* child(int i) const override {
        const int n = bodyCount(grid());
        if (i < 0 || i >= childCount()) return nullptr;
        // With n = 4 there are 24 children: 0 to 15 are the body, 16 to 19 the column headers, 20
        // to 23 the row headers. Child 9 is row 2, column 1; child 17 is column header 1; child 22
        // is row header 2.
        if (i < n * n) return cell(Kind::Body, i / n, i % n);
        i -= n * n;
        return i < n ? cell(Kind::ColumnHeader, -1, i) : cell(Kind::RowHeader, i - n, -1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int n = bodyCount(grid());
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        // Finding the id among this table's cells shows that the child is a GridCell, which the
        // cast below needs; a foreign interface gets -1. The sums are the inverse of child(): for
        // n = 4, row header 2 gives 16 + 4 + 2 = 22.
        for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it) {
            if (it.value() != id) continue;
            const auto* c = static_cast<const GridCell*>(child);
            return c->kind() == Kind::Body           ? c->rowIndex() * n + c->columnIndex()
                   : c->kind() == Kind::ColumnHeader ? n * n + c->columnIndex()
                                                     : n * n + n + c->rowIndex();
        }
        return -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int col) const override {
        auto* h = columnHeader(col);
        return h ? h->text(QAccessible::Name) : QString();
    }
    QString rowDescription(int row) const override {
        auto* h = rowHeader(row);
        return h ? h->text(QAccessible::Name) : QString();
    }
    int columnCount() const override { return bodyCount(grid()); }
    int rowCount() const override { return bodyCount(grid()); }
    // The cursor's cell is the one selected.
    int selectedCellCount() const override { return cursorCell() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (auto* c = cursorCell()) return {c};
        return {};
    }
    // Selection follows the cursor alone, so rows and columns report none, and the calls to select
    // them return false as nothing was done.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Qt calls this while it delivers the model event of gridAccessibleReset, so the old grid's
    // cells go at that moment.
    void modelChange(QAccessibleTableModelChangeEvent*) override { dropCells(); }

    QAccessibleInterface* cellAt(int row, int col) const override {
        const int n = bodyCount(grid());
        return row >= 0 && col >= 0 && row < n && col < n ? cell(Kind::Body, row, col) : nullptr;
    }
    QAccessibleInterface* columnHeader(int col) const {
        return col >= 0 && col < bodyCount(grid()) ? cell(Kind::ColumnHeader, -1, col) : nullptr;
    }
    QAccessibleInterface* rowHeader(int row) const {
        return row >= 0 && row < bodyCount(grid()) ? cell(Kind::RowHeader, row, -1) : nullptr;
    }
    QAccessibleInterface* cursorCell() const {
        const GridSession* s = gridOf(grid());
        // The cursor may stand where no mark can go; then nothing is selected and update() has no
        // cell to announce.
        if (!s || !s->isMarkCell(s->cursor().x(), s->cursor().y())) return nullptr;
        return cellAt(s->cursor().y() - 1, s->cursor().x() - 1);
    }

    void update();
    void focusCursor() {
        // (0, 0) serves as "nowhere": it is the corner of the headings, for which cursorCell()
        // gives null. With the focus in the grid, update() therefore sends a Focus event even if
        // the cursor has not moved.
        lastCursor_ = {};
        update();
    }
    void reset() {
        lastCursor_ = {};
        lastWords_.clear();
    }

private:
    QAccessibleInterface* cell(Kind kind, int row, int col) const {
        // Two bits of kind, 31 of row, 31 of column; the + 1 turns a heading's -1 into 0, so the
        // fields cannot run into each other. Body row 0, column 2 packs 0, 1 and 3; column header
        // 2 packs 1, 0 and 3.
        const quint64 key = (quint64(kind) << 62) | (quint64(row + 1) << 31) | quint64(col + 1);
        auto found = cells_.constFind(key);
        if (found != cells_.constEnd()) return QAccessible::accessibleInterface(*found);
        auto* c = new GridCell(grid(), kind, row, col);
        // Registering hands the cell to Qt's cache, so it is deleted through its id and not
        // directly. Asking again for the same place returns the same object, on which
        // indexOfChild() relies.
        cells_.insert(key, QAccessible::registerAccessibleInterface(c));
        return c;
    }
    void dropCells() {
        const auto ids = cells_.values();
        // Emptied before the deletions, so that a lookup during them cannot find the id of a cell
        // already deleted.
        cells_.clear();
        for (QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Mutable because the const lookups of Qt's interface create cells as they are asked for.
    mutable QHash<quint64, QAccessible::Id> cells_;
    QPoint lastCursor_;
    QString lastWords_;
};

// A reader follows the focus, and reads the focus's name again when it
// changes; a description's change Qt sends in a form readers fail on.
void GridTable::update() {
    QAccessibleInterface* c = cursorCell();
    if (!c) return reset();
    const QPoint at = grid()->session()->cursor();
    const QString words = c->text(QAccessible::Name);
    // A move sends Focus, even if the words differ too, since the reader then reads the new cell's
    // name; a new mark under a resting cursor sends NameChanged.
    if (grid()->hasFocus() && (at != lastCursor_ || words != lastWords_)) {
        QAccessibleEvent e(c, at != lastCursor_ ? QAccessible::Focus : QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
    // Kept up to date without the focus as well, so a change made meanwhile is not announced late.
    lastCursor_ = at;
    lastWords_ = words;
}

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const {
    auto* t = static_cast<GridTable*>(parent());
    auto* h = t ? t->columnHeader(col_) : nullptr;
    return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> GridCell::rowHeaderCells() const {
    auto* t = static_cast<GridTable*>(parent());
    auto* h = t ? t->rowHeader(row_) : nullptr;
    return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>{};
}

GridTable* tableOf(GridView* grid) {
    // Holds only if gridAccessibleFactory is installed before the grid's interface is first asked
    // for, because Qt keeps the interface it made first.
    return static_cast<GridTable*>(QAccessible::queryAccessibleInterface(grid));
}
} // namespace

// Qt asks by class name, going up through the base classes; null passes the question on to the
// other factories. The new table belongs to Qt.
QAccessibleInterface* gridAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("GridView") && object && object->isWidgetType())
        return new GridTable(static_cast<GridView*>(object));
    return nullptr;
}

void gridAccessibleReset(GridView* grid) {
    // With no reader about, the table and its cells need not be made at all.
    if (!QAccessible::isActive()) return;
    GridTable* t = tableOf(grid);
    t->reset();
    QAccessibleTableModelChangeEvent e(grid, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&e);
    // The table's own name changes between "No grid: press Setup Grid" and the widget's when a
    // grid comes or goes.
    QAccessibleEvent named(grid, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void gridAccessibleUpdate(GridView* grid) {
    if (QAccessible::isActive()) tableOf(grid)->update();
}

void gridAccessibleFocusIn(GridView* grid) {
    // Qt tells of the grid's own focus after its focus event: the cell's
    // focus comes after that.
    QTimer::singleShot(0, grid, [grid] {
        // Checked again because the focus may have moved on before the timer fires; with the grid
        // as its context, the call is dropped if the grid is destroyed first.
        if (QAccessible::isActive() && grid->hasFocus()) tableOf(grid)->focusCursor();
    });
}
