#pragma once
// The grid as a screen reader reads it: a table of the body's cells, each
// cell its two items and its mark, the headings as the table's column and
// row headers with their categories. Without a grid the table is empty and
// says so.

class GridView;
class QAccessibleInterface;
class QObject;
class QString;

// The accessibility factory that gives a grid its table; installed once.
QAccessibleInterface* gridAccessibleFactory(const QString& className, QObject* object);

// The grid has a new session: the cells a reader holds are dropped.
void gridAccessibleReset(GridView* grid);
// The cells may read otherwise. A cursor that moved is the focus, while the
// grid has it; the cursor's cell with another mark says its new words.
void gridAccessibleUpdate(GridView* grid);
// The grid took the focus: the cursor's cell is the focus once the grid's
// own focus has been told.
void gridAccessibleFocusIn(GridView* grid);
