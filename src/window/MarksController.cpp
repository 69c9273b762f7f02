#include "MarksController.h"

#include "ActionButton.h"
#include "CaseController.h"
#include "GridView.h"
#include "Messages.h"
#include "model/board/GridWords.h"
#include "model/board/MarksFile.h"
#include "model/layout/GridGeometry.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>

namespace {
Mark cycled(Mark m, bool forward) {
    // blank -> X -> O -> blank, or back.
    if (forward) return m == Mark::Blank ? Mark::X : m == Mark::X ? Mark::O : Mark::Blank;
    return m == Mark::Blank ? Mark::O : m == Mark::O ? Mark::X : Mark::Blank;
}

QString markWord(Mark m) {
    return m == Mark::X   ? QStringLiteral("X")
           : m == Mark::O ? QStringLiteral("O")
                          : QStringLiteral("blank");
}

// One step of the marks: the first redo is the action itself.
class MarkStepCommand : public QUndoCommand {
public:
    MarkStepCommand(MarksController* marks, MarkStep step, const QString& text)
        : QUndoCommand(text), marks_(marks), step_(std::move(step)) {}
    void undo() override { marks_->applyStep(step_, true); }
    void redo() override { marks_->applyStep(step_, false); }

private:
    MarksController* marks_;
    MarkStep step_;
};
} // namespace

MarksController::MarksController(const MarksControls& controls,
                                 const CaseController* caseController, QObject* parent)
    : QObject(parent), c_(controls), case_(caseController), undoStack_(new QUndoStack(this)),
      saveTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("MarksController"));
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(300);
    connect(saveTimer_, &QTimer::timeout, this, &MarksController::saveMarks);
    createActions();
    c_.level->setCurrentIndex(1);
    c_.level->setToolTip(QStringLiteral("Which marks follow from yours"));
    connect(c_.level, qOverload<int>(&QComboBox::activated), this, &MarksController::setLevel);
    connect(c_.grid, &GridView::cellPressed, this, &MarksController::cellPressed);
    c_.grid->setCellHint([this](int col, int row) { return cellHint(col, row); });
    c_.grid->setCellWords([this](int col, int row) {
        return board_ && !c_.grid->isHidden()
                   ? gridCellWords(*board_,
                                   GridGeometry(case_->categoryCount(), case_->itemCount()), col,
                                   row)
                   : QString();
    });
    c_.grid->setOverlay([this](int col, int row) {
        CellOverlay o;
        if (!isMarkCell(col, row)) return o;
        o.cursor = keyboardCursor_ && c_.grid->hasFocus() && cursor_ == QPoint(col, row);
        o.framed = !shownCells_.empty() && std::find(shownCells_.begin(), shownCells_.end(),
                                                     pairAt(col, row)) != shownCells_.end();
        // A sheet with no marks of the user's is the blank sheet, even where
        // one-item categories leave nothing open.
        if (board_->isEmpty()) return o;
        const CellView v = board_->view(pairAt(col, row), false);
        o.mark = CellMark{v.mark, v.conflict    ? CellMark::Conflict
                                  : v.automatic ? CellMark::Automatic
                                                : CellMark::User};
        return o;
    });
    c_.grid->setKeyHandler([this](QKeyEvent* e) { return keyPressed(e); });
    show();
}

// The last change kept; the window's controls may be gone already, so a
// failure has nowhere to show.
MarksController::~MarksController() {
    if (unsaved_ && board_) MarksStore(folder()).save(*board_);
}

// Undo and redo of marks take their keys wherever the focus is in the
// window; a text editor claims the same keys first for its own undo.
void MarksController::createActions() {
    undoAction_ = undoStack_->createUndoAction(this);
    undoAction_->setObjectName(QStringLiteral("undoMarksAction"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoAction_->setToolTip(QStringLiteral("Undo the last mark (Ctrl+Z)"));
    redoAction_ = undoStack_->createRedoAction(this);
    redoAction_->setObjectName(QStringLiteral("redoMarksAction"));
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction_->setToolTip(QStringLiteral("Redo (Ctrl+Shift+Z)"));
    for (QAction* a : {undoAction_, redoAction_}) {
        a->setShortcutContext(Qt::WindowShortcut);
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
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/marks");
}

void MarksController::setUp() {
    saveMarks(); // the case set up before keeps its last marks
    const MarksLoad loaded = MarksStore(folder()).load(case_->categories());
    board_ = std::make_unique<MarkBoard>(loaded.board);
    shownCells_.clear();
    undoStack_->clear();
    cursor_ = {1, 1};
    c_.level->setCurrentIndex(static_cast<int>(board_->level()));
    show(); // as kept: nothing to write
    if (!loaded.message.isEmpty()) showMessage(loaded.message);
}

bool MarksController::isMarkCell(int col, int row) const {
    const GridView* g = c_.grid;
    return board_ && !g->isHidden() && col > 0 && row > 0 && col < g->colCount() &&
           row < g->rowCount() &&
           GridGeometry(case_->categoryCount(), case_->itemCount()).kind(col, row) ==
               CellKind::Staircase;
}

PairCell MarksController::pairAt(int col, int row) const {
    const GridGeometry::Pair p =
        GridGeometry(case_->categoryCount(), case_->itemCount()).at(col, row);
    return normalised({p.column.category, p.column.item, p.row.category, p.row.item});
}

void MarksController::cellPressed(int col, int row, Qt::MouseButton button) {
    if (!isMarkCell(col, row) || (button != Qt::LeftButton && button != Qt::RightButton)) return;
    cursor_ = {col, row};
    keyboardCursor_ = false;
    markCell(col, row, cycled(board_->userMark(pairAt(col, row)), button == Qt::LeftButton));
}

void MarksController::markCell(int col, int row, Mark mark) {
    if (!isMarkCell(col, row)) return;
    push(setMarkStep(*board_, pairAt(col, row), mark), QStringLiteral("Mark"));
}

void MarksController::clearMarks() {
    if (board_) push(clearStep(*board_), QStringLiteral("Clear Marks"));
}

// A step that changes nothing is not kept.
void MarksController::push(MarkStep step, const QString& text) {
    if (!step.empty()) undoStack_->push(new MarkStepCommand(this, std::move(step), text));
}

void MarksController::applyStep(const MarkStep& step, bool undo) {
    if (!board_) return;
    shownCells_.clear();
    ::applyStep(*board_, step, undo);
    changed();
}

void MarksController::setLevel(int level) {
    if (!board_ || level < 0 || level > 2) return;
    board_->setLevel(static_cast<AutoLevel>(level));
    changed();
}

void MarksController::putHint(const std::vector<std::pair<PairCell, Mark>>& marks,
                              const QString& words) {
    if (board_) push(hintStep(*board_, marks, words), QStringLiteral("Hint"));
}

void MarksController::setClues(const Puzzle& puzzle) {
    if (!board_) return;
    board_->setClues(puzzle);
    show();
}

void MarksController::showCells(const std::vector<PairCell>& cells) {
    shownCells_ = cells;
    c_.grid->overlayChanged();
}

void MarksController::pointAt(int col, int row) {
    cursor_ = {col, row};
    keyboardCursor_ = true;
    c_.grid->setFocus();
    c_.grid->overlayChanged();
}

// After every change: shown now, kept on disk soon.
void MarksController::changed() {
    unsaved_ = true;
    if (!saveTimer_->isActive()) saveTimer_->start();
    show();
}

void MarksController::saveMarks() {
    saveTimer_->stop();
    if (!unsaved_ || !board_) return;
    unsaved_ = false;
    const MarksSave saved = MarksStore(folder()).save(*board_);
    if (!saved.ok()) c_.status->setText(saved.error);
}

// The controls' states, the status line in words, and the grid drawn.
void MarksController::show() {
    const bool on = board_ != nullptr;
    clearAction_->setEnabled(on && !board_->isEmpty());
    c_.level->setEnabled(on);
    if (!on) {
        c_.status->clear();
        return;
    }
    QString status;
    const QStringList conflicts = board_->isEmpty() ? QStringList() : board_->conflicts();
    if (!conflicts.isEmpty()) {
        status = QStringLiteral("Conflict: ") + conflicts.constFirst();
        if (conflicts.size() > 1)
            status += QStringLiteral(" (and %1 more)").arg(conflicts.size() - 1);
    } else if (!board_->isEmpty() && board_->solved()) {
        status = QStringLiteral("Solved");
    }
    c_.status->setText(status);
    if (isMarkCell(cursor_.x(), cursor_.y()))
        c_.grid->setAccessibleDescription(cellHint(cursor_.x(), cursor_.y()));
    c_.grid->overlayChanged();
}

// The two items, the mark, and why it is there or what it clashes with.
QString MarksController::cellHint(int col, int row) const {
    if (!isMarkCell(col, row) || board_->isEmpty()) return {};
    const CellView v = board_->view(pairAt(col, row), true);
    if (v.mark == Mark::Blank && !v.conflict) return {};
    const GridGeometry g(case_->categoryCount(), case_->itemCount());
    QString hint = headingText(case_->categories(), g, col, 0).trimmed() + QStringLiteral(" and ") +
                   headingText(case_->categories(), g, 0, row).trimmed() + QStringLiteral(": ") +
                   markWord(v.mark);
    if (v.automatic) hint += QStringLiteral(", automatic. ") + v.reason;
    if (v.conflict) hint += QStringLiteral(". Conflict: ") + v.conflictText;
    return hint;
}

bool MarksController::keyPressed(QKeyEvent* e) {
    if (!board_ || c_.grid->isHidden()) return false;
    if (e->modifiers() & Qt::ControlModifier) return false;
    if (!keyboardCursor_) {
        // The cursor shows from the first key on, whether or not it marks.
        keyboardCursor_ = true;
        c_.grid->overlayChanged();
    }
    switch (e->key()) {
    case Qt::Key_Left:
        moveCursor(-1, 0);
        return true;
    case Qt::Key_Right:
        moveCursor(1, 0);
        return true;
    case Qt::Key_Up:
        moveCursor(0, -1);
        return true;
    case Qt::Key_Down:
        moveCursor(0, 1);
        return true;
    default:
        return markKey(e->key());
    }
}

// X, O, Space (the next mark) and Delete or Backspace (blank) on the cursor.
bool MarksController::markKey(int key) {
    const int col = cursor_.x(), row = cursor_.y();
    switch (key) {
    case Qt::Key_X:
        markCell(col, row, Mark::X);
        return true;
    case Qt::Key_O:
        markCell(col, row, Mark::O);
        return true;
    case Qt::Key_Space:
        if (isMarkCell(col, row))
            markCell(col, row, cycled(board_->userMark(pairAt(col, row)), true));
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        markCell(col, row, Mark::Blank);
        return true;
    default:
        return false;
    }
}

// The next staircase cell that way; the cursor stays at the edge.
void MarksController::moveCursor(int dc, int dr) {
    const GridView* g = c_.grid;
    for (QPoint p = cursor_ + QPoint(dc, dr);
         p.x() > 0 && p.y() > 0 && p.x() < g->colCount() && p.y() < g->rowCount();
         p += QPoint(dc, dr))
        if (isMarkCell(p.x(), p.y())) {
            cursor_ = p;
            c_.grid->setAccessibleDescription(cellHint(p.x(), p.y()));
            c_.grid->overlayChanged();
            break;
        }
}
