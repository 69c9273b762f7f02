#pragma once
// The grid as a screen reader reads it: a table of the grid's cells, each
// cell its words (the two items and the mark), the headings as headers.

class QAccessibleInterface;
class QObject;
class QString;

// The accessibility factory that gives a grid its table; installed once.
QAccessibleInterface* gridAccessibleFactory(const QString& className, QObject* object);
