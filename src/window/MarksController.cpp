/*
 * Turns mouse presses and keys on the grid into marks, and shows the outcome in the controls
 * around it. No marks are kept here: the handlers ask the case controller for its current session
 * and pass the change on to it. The session's cellsChanged leads back to show(), which brings the
 * buttons, level box and status line in step with the board. A new session comes in through
 * sessionChanged(), which hooks up its undo stack and signals.
 */
#include "MarksController.h"

#include "ActionButton.h"
#include "CaseController.h"
#include "GridAccessible.h"
#include "GridSession.h"
#include "GridView.h"
#include "Messages.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUndoGroup>
#include <QUndoStack>

namespace {
Mark cycled(Mark m, bool forward) {
    // blank -> X -> O -> blank, or back.
    if (forward) return m == Mark::Blank ? Mark::X : m == Mark::X ? Mark::O : Mark::Blank;
    // Backwards runs blank, O, X, blank, so a right press takes back a left one: blank goes to X,
    // and X to blank again.
    return m == Mark::Blank ? Mark::O : m == Mark::O ? Mark::X : Mark::Blank;
}
} // namespace

MarksController::MarksController(const MarksControls& controls,
                                 const CaseController* caseController, QObject* parent)
    : QObject(parent), c_(controls), case_(caseController), undoGroup_(new QUndoGroup(this)) {
    setObjectName(QStringLiteral("MarksController"));
    createActions();
    c_.level->setCurrentIndex(1);
    c_.level->setToolTip(QStringLiteral("Which marks follow from yours"));
    // activated comes only from the user's own choice, not from setCurrentIndex(), so
    // sessionChanged() can set the box without writing a level back into the session.
    connect(c_.level, qOverload<int>(&QComboBox::activated), this, &MarksController::setLevel);
    connect(c_.grid, &GridView::cellPressed, this, &MarksController::cellPressed);
    c_.grid->installEventFilter(this);
    connect(case_, &CaseController::sessionChanged, this, &MarksController::sessionChanged);
    // The session that is already current sends no signal to the new connection, so it is taken up
    // by hand. This has to follow createActions(), since show() uses clearAction_, and the case
    // controller must hold a session by now.
    sessionChanged(session());
}

// Undo and redo of marks take their keys wherever the focus is in the
// window; a text editor claims the same keys first for its own undo.
void MarksController::createActions() {
    undoAction_ = undoGroup_->createUndoAction(this);
    undoAction_->setObjectName(QStringLiteral("undoMarksAction"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoAction_->setToolTip(QStringLiteral("Undo the last mark (Ctrl+Z)"));
    redoAction_ = undoGroup_->createRedoAction(this);
    redoAction_->setObjectName(QStringLiteral("redoMarksAction"));
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction_->setToolTip(QStringLiteral("Redo (Ctrl+Shift+Z)"));
    for (QAction* a : {undoAction_, redoAction_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        // The window is looked up once, here, so the grid must already sit in it for the shortcuts
        // to work there.
        c_.grid->window()->addAction(a);
    }
    clearAction_ = new QAction(c_.clear->text(), this);
    clearAction_->setObjectName(QStringLiteral("clearMarksAction"));
    clearAction_->setToolTip(QStringLiteral("Remove every mark, as one step"));
    connect(clearAction_, &QAction::triggered, this, &MarksController::clearMarks);
    bindButton(c_.undo, undoAction_);
    bindButton(c_.redo, redoAction_);
    bindButton(c_.clear, clearAction_);
}

QString MarksController::folder() {
    return GridSession::marksFolder();
}

GridSession* MarksController::session() const {
    return case_->session();
}

const MarkBoard* MarksController::board() const {
    return session()->board();
}

QUndoStack* MarksController::undoStack() const {
    return session()->undoStack();
}

QPoint MarksController::cursor() const {
    return session()->cursor();
}

const std::vector<PairCell>& MarksController::shownCells() const {
    return session()->framedCells();
}

// The new session's steps, level and words; its kept marks may have been
// unreadable.
void MarksController::sessionChanged(GridSession* s) {
    gridAccessibleReset(c_.grid);
    // The group ignores a request to activate a stack it does not hold, so adding comes first. The
    // undo and redo actions then follow this session's stack.
    undoGroup_->addStack(s->undoStack());
    undoGroup_->setActiveStack(s->undoStack());
    connect(s, &GridSession::cellsChanged, this, &MarksController::show);
    connect(s, &GridSession::saveFailed, c_.status, &QLabel::setText);
    // The level's number serves as the box's index, so the entries must stand in the order of
    // AutoLevel.
    if (s->board()) c_.level->setCurrentIndex(static_cast<int>(s->board()->level()));
    show();
    if (!s->loadMessage().isEmpty()) showMessage(s->loadMessage());
}

void MarksController::cellPressed(int col, int row, Qt::MouseButton button) {
    GridSession* s = session();
    // The board is read below without a further test, so this check must stay ahead of it. Buttons
    // other than left and right do nothing.
    if (!s->isMarkCell(col, row) || (button != Qt::LeftButton && button != Qt::RightButton)) return;
    s->setCursor({col, row}, false);
    s->markCell(col, row,
                cycled(s->board()->userMark(s->pairAt(col, row)), button == Qt::LeftButton));
}

void MarksController::markCell(int col, int row, Mark mark) {
    session()->markCell(col, row, mark);
}

void MarksController::clearMarks() {
    session()->clearMarks();
}

void MarksController::setLevel(int level) {
    // Only 0 to 2 are cast to AutoLevel; another index, such as the -1 of a box without a choice,
    // is dropped.
    if (level >= 0 && level <= 2) session()->setLevel(static_cast<AutoLevel>(level));
}

void MarksController::pointAt(int col, int row) {
    c_.grid->setFocus();
    session()->setCursor({col, row}, true);
}

void MarksController::saveMarks() {
    session()->saveMarks();
}

// The controls' states, the status line in words, and the cursor's cell
// for a screen reader.
void MarksController::show() {
    const MarkBoard* board = session()->board();
    clearAction_->setEnabled(board && !board->isEmpty());
    c_.level->setEnabled(board != nullptr);
    if (!board) {
        c_.status->clear();
        return;
    }
    QString status;
    // An empty board is asked for neither conflicts nor a solution and leaves the status blank. A
    // conflict goes before "Solved".
    const QStringList conflicts = board->isEmpty() ? QStringList() : board->conflicts();
    if (!conflicts.isEmpty()) {
        status = QStringLiteral("Conflict: ") + conflicts.constFirst();
        // Three conflicts give the text of the first, then "(and 2 more)".
        if (conflicts.size() > 1)
            status += QStringLiteral(" (and %1 more)").arg(conflicts.size() - 1);
    } else if (!board->isEmpty() && board->solved()) {
        status = QStringLiteral("Solved");
    }
    // Set even when empty, which also wipes a save failure that the session wrote to the same
    // label.
    c_.status->setText(status);
    gridAccessibleUpdate(c_.grid);
}

// Runs before the grid's own handlers: a key that keyPressed() uses stops here, while other keys
// and the focus event go on to the grid.
bool MarksController::eventFilter(QObject* watched, QEvent* e) {
    if (watched == c_.grid && e->type() == QEvent::FocusIn) gridAccessibleFocusIn(c_.grid);
    if (watched == c_.grid && e->type() == QEvent::KeyPress &&
        keyPressed(static_cast<QKeyEvent*>(e)))
        return true;
    return QObject::eventFilter(watched, e);
}

bool MarksController::keyPressed(QKeyEvent* e) {
    GridSession* s = session();
    if (!s->hasGrid() || c_.grid->isHidden()) return false;
    // Keys with Ctrl pass on before the cursor is shown. Shift is not tested, so Shift+X marks
    // just as X does.
    if (e->modifiers() & Qt::ControlModifier) return false;
    // The cursor shows from the first key on, whether or not it marks.
    if (!s->keyboardCursor()) s->setCursor(s->cursor(), true);
    switch (e->key()) {
    case Qt::Key_Left:
        s->moveCursor(-1, 0);
        return true;
    case Qt::Key_Right:
        s->moveCursor(1, 0);
        return true;
    case Qt::Key_Up:
        s->moveCursor(0, -1);
        return true;
    case Qt::Key_Down:
        s->moveCursor(0, 1);
        return true;
    default:
        return markKey(e->key());
    }
}

// X, O, Space (the next mark) and Delete or Backspace (blank) on the cursor.
bool MarksController::markKey(int key) {
    GridSession* s = session();
    const int col = s->cursor().x(), row = s->cursor().y();
    switch (key) {
    case Qt::Key_X:
        s->markCell(col, row, Mark::X);
        return true;
    case Qt::Key_O:
        s->markCell(col, row, Mark::O);
        return true;
    case Qt::Key_Space:
        if (s->isMarkCell(col, row))
            s->markCell(col, row, cycled(s->board()->userMark(s->pairAt(col, row)), true));
        // Space is used up even where the cell takes no mark, so the grid does not get it.
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        s->markCell(col, row, Mark::Blank);
        return true;
    default:
        return false;
    }
}
