#pragma once
// The undo keys, and who takes them: the widget with the focus while it has
// something of its own to take back or do again, else the next one out, at
// last the window's marks. A key override left unaccepted passes the key on
// to the window's shortcuts.

class QKeyEvent;
class QLineEdit;

enum class UndoKey { None, Undo, Redo };

// Ctrl+Z is Undo; Ctrl+Shift+Z and Ctrl+Y are Redo.
UndoKey undoKeyOf(const QKeyEvent* e);
// The line edit has typing to take back, or to do again, for this key.
bool hasOwnStep(const QLineEdit* edit, UndoKey key);
