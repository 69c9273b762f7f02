/*
 * Tells whether a key press means undo, redo or neither, and whether a line edit has a step of its
 * own for it.
 */
#include "UndoKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

UndoKey undoKeyOf(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Undo)) return UndoKey::Undo;
    // Ctrl+Y is tested separately because the platform's own redo keys need not include it.
    if (e->matches(QKeySequence::Redo) ||
        e->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y))
        return UndoKey::Redo;
    return UndoKey::None;
}

bool hasOwnStep(const QLineEdit* edit, UndoKey key) {
    return key == UndoKey::Undo   ? edit->isUndoAvailable()
           : key == UndoKey::Redo ? edit->isRedoAvailable()
                                  : false;
}
