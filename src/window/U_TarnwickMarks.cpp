// Solving on the grid: marks by mouse and keys, undo, the automatic marks'
// level, the status line, and each case's marks kept between sessions.

#include "U_Tarnwick.h"

#include "model/GridGeometry.h"
#include "model/MarksFile.h"
#include "platform/Scaling.h"

#include <QKeyEvent>
#include <QStandardPaths>

namespace {
// Turns mouse and key input on the grid into marks on Board, with each placed or cleared mark
// passing through History so it can be undone. SetUpMarks loads the board for the current
// categories and must run before marks can be set; until then Board is null and the controls are
// disabled. Changes end in MarksChanged, which saves the board and then calls ShowMarks to refresh
// buttons, status line and grid. Cursor is shared by mouse and keys, and IsMarkCell guards the
// lookups that turn a grid cell into a pair of items.
Mark Cycled(Mark m, bool forward) {
    // blank -> X -> O -> blank, or back.
    if (forward) return m == Mark::Blank ? Mark::X : m == Mark::X ? Mark::O : Mark::Blank;
    return m == Mark::Blank ? Mark::O : m == Mark::O ? Mark::X : Mark::Blank;
}

QString MarkWord(Mark m) {
    return m == Mark::X   ? QStringLiteral("X")
           : m == Mark::O ? QStringLiteral("O")
                          : QStringLiteral("blank");
}
} // namespace

// Loading and saving both use this path, so changing it would leave the marks already kept behind.
QString TForm1::MarksFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/marks");
}

// Called while the controls are being created. The closing ShowMarks() disables the buttons and
// the level box as long as there is no Board.
void TForm1::CreateMarksBar() {
    UndoButton->setToolTip(QStringLiteral("Undo the last mark (Ctrl+Z)"));
    RedoButton->setToolTip(QStringLiteral("Redo (Ctrl+Shift+Z)"));
    ClearMarksButton->setToolTip(QStringLiteral("Remove every mark, as one step"));
    CluesButton->setToolTip(QStringLiteral("Show the clue panel (Ctrl+L)"));
    HintButton->setToolTip(QStringLiteral("The next step, with its reason (Ctrl+H); the whole "
                                          "solution: Ctrl+Shift+H"));
    AnswerKeyButton->setToolTip(QStringLiteral("Print the solved grid with the solution table"));
    AutoMarksBox->setCurrentIndex(1);
    AutoMarksBox->setToolTip(QStringLiteral("Which marks follow from yours"));

    connect(UndoButton, &QPushButton::clicked, this, &TForm1::UndoMarks);
    connect(RedoButton, &QPushButton::clicked, this, &TForm1::RedoMarks);
    connect(ClearMarksButton, &QPushButton::clicked, this, &TForm1::ClearMarks);
    // activated is sent only for a choice by the user, so the setCurrentIndex() calls here and in
    // SetUpMarks do not come back as a level change and a save.
    connect(AutoMarksBox, qOverload<int>(&QComboBox::activated), this, &TForm1::SetAutoMarks);
    connect(StringGrid1, &TStringGrid::CellPressed, this, &TForm1::StringGrid1CellPressed);
    StringGrid1->OnCellHint = [this](int col, int row) { return CellHint(col, row); };
    StringGrid1->installEventFilter(this);
    ShowMarks();
}

// After Setup Grid: the marks kept for exactly these categories and items.
void TForm1::SetUpMarks() {
    const MarksLoad loaded = MarksStore(MarksFolder()).load(Vars);
    Board = std::make_unique<MarkBoard>(loaded.board);
    // The recorded steps belong to the board just replaced, so they must not be undone on the new
    // one.
    History.reset();
    // Row 0 and column 0 hold headings, so (1, 1) is the first cell that can take a mark.
    Cursor = {1, 1};
    // The box's index is the level's number, and SetAutoMarks casts it back, so the box's entries
    // must stay in the order of AutoLevel.
    AutoMarksBox->setCurrentIndex(static_cast<int>(Board->level()));
    ShowMarks(); // as kept: nothing to write
    if (!loaded.message.isEmpty()) ShowMessage(loaded.message);
}

// The test for a cell that can hold a mark. Board and the bounds are checked first, so the
// geometry is asked only about cells inside a grid that is set up.
bool TForm1::IsMarkCell(int col, int row) const {
    return Board && StringGrid1->Visible() && col > 0 && row > 0 && col < StringGrid1->ColCount() &&
           row < StringGrid1->RowCount() &&
           GridGeometry(NbrVars, NbrVals).Kind(col, row) == CellKind::Staircase;
}

// Call only for cells that pass IsMarkCell; nothing is checked here. Setting and reading marks
// both go through this function, so they name a pair in the same normalised form.
PairCell TForm1::PairAt(int col, int row) const {
    const GridGeometry::Pair p = GridGeometry(NbrVars, NbrVals).At(col, row);
    return Normalised({p.Column.Category, p.Column.Item, p.Row.Category, p.Row.Item});
}

void TForm1::StringGrid1CellPressed(int ACol, int ARow, Qt::MouseButton Button) {
    if (!IsMarkCell(ACol, ARow) || (Button != Qt::LeftButton && Button != Qt::RightButton)) return;
    Cursor = {ACol, ARow};
    KeyboardCursor = false;
    // Cycling starts from userMark(), not from the mark on show. On a cell the user left blank, a
    // left click gives X and a right click gives O.
    MarkCell(ACol, ARow, Cycled(Board->userMark(PairAt(ACol, ARow)), Button == Qt::LeftButton));
}

void TForm1::MarkCell(int col, int row, Mark mark) {
    // Callers may pass any cell, such as a cursor that is not on the staircase; nothing is then
    // recorded or saved.
    if (!IsMarkCell(col, row)) return;
    History.setMark(*Board, PairAt(col, row), mark);
    MarksChanged();
}

void TForm1::UndoMarks() {
    // undo() returning false means nothing changed, so the file is not written again.
    if (Board && History.undo(*Board)) MarksChanged();
}

void TForm1::RedoMarks() {
    if (Board && History.redo(*Board)) MarksChanged();
}

void TForm1::ClearMarks() {
    if (!Board) return;
    History.clearMarks(*Board);
    MarksChanged();
}

void TForm1::SetAutoMarks(int level) {
    // The range check keeps the cast within the three levels. The level goes straight to Board, so
    // no step is recorded in History for it.
    if (!Board || level < 0 || level > 2) return;
    Board->setLevel(static_cast<AutoLevel>(level));
    MarksChanged();
}

// After every change: kept on disk, then shown.
void TForm1::MarksChanged() {
    // Needs a Board; the callers have made sure of one.
    const MarksSave saved = MarksStore(MarksFolder()).save(*Board);
    ShowMarks();
    // Comes after ShowMarks(), which sets the status text itself and would wipe out the error.
    if (!saved.ok()) MarksStatus->setText(saved.error);
}

// The controls' states, the status line in words, and the grid drawn.
void TForm1::ShowMarks() {
    const bool on = Board != nullptr;
    UndoButton->setEnabled(on && History.canUndo());
    RedoButton->setEnabled(on && History.canRedo());
    ClearMarksButton->setEnabled(on && !Board->isEmpty());
    AutoMarksBox->setEnabled(on);
    if (!on) {
        MarksStatus->clear();
        return;
    }
    QString status;
    const QStringList conflicts = Board->isEmpty() ? QStringList() : Board->conflicts();
    if (!conflicts.isEmpty()) {
        // Only the first conflict is spelled out; with three, the line ends in "(and 2 more)".
        // "Solved" is considered only when there is no conflict.
        status = QStringLiteral("Conflict: ") + conflicts.constFirst();
        if (conflicts.size() > 1)
            status += QStringLiteral(" (and %1 more)").arg(conflicts.size() - 1);
    } else if (!Board->isEmpty() && Board->solved()) {
        status = QStringLiteral("Solved");
    }
    MarksStatus->setText(status);
    // Screen readers get the text of the cursor's cell again, because a change elsewhere may have
    // altered its mark.
    if (IsMarkCell(Cursor.x(), Cursor.y()))
        StringGrid1->setAccessibleDescription(CellHint(Cursor.x(), Cursor.y()));
    StringGrid1->Invalidate();
}

// The two items, the mark, and why it is there or what it clashes with.
QString TForm1::CellHint(int col, int row) const {
    if (!IsMarkCell(col, row) || Board->isEmpty()) return {};
    const CellView v = Board->view(PairAt(col, row), true);
    // A blank cell still gets a hint when it is part of a conflict.
    if (v.mark == Mark::Blank && !v.conflict) return {};
    // Row 0 gives the column's heading and column 0 the row's, so a cell may read "Anna and Red:
    // X, automatic." followed by the reason.
    QString hint = HeadingText(Vars, GridGeometry(NbrVars, NbrVals), col, 0).trimmed() +
                   QStringLiteral(" and ") +
                   HeadingText(Vars, GridGeometry(NbrVars, NbrVals), 0, row).trimmed() +
                   QStringLiteral(": ") + MarkWord(v.mark);
    if (v.automatic) hint += QStringLiteral(", automatic. ") + v.reason;
    if (v.conflict) hint += QStringLiteral(". Conflict: ") + v.conflictText;
    return hint;
}

// Returns true when the key was used here and false when it should go on to others.
bool TForm1::StringGrid1KeyDown(QKeyEvent* e) {
    if (!Board || !StringGrid1->Visible()) return false;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    if (ctrl && e->key() == Qt::Key_Z) {
        shift ? RedoMarks() : UndoMarks();
        return true;
    }
    if (ctrl && e->key() == Qt::Key_Y) {
        RedoMarks();
        return true;
    }
    // Other Ctrl combinations are left to the window's shortcuts. Without this line Ctrl+X would
    // fall through to the X case and place a mark.
    if (ctrl) return false;
    KeyboardCursor = true;
    // Past the switch exactly one of these is 1 or -1, since the other cases return; the loop
    // below therefore moves on at each step and ends at the grid's edge.
    int dc = 0, dr = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        dc = -1;
        break;
    case Qt::Key_Right:
        dc = 1;
        break;
    case Qt::Key_Up:
        dr = -1;
        break;
    case Qt::Key_Down:
        dr = 1;
        break;
    case Qt::Key_X:
        MarkCell(Cursor.x(), Cursor.y(), Mark::X);
        return true;
    case Qt::Key_O:
        MarkCell(Cursor.x(), Cursor.y(), Mark::O);
        return true;
    case Qt::Key_Space:
        // Checked here as well as in MarkCell, because PairAt() is evaluated before MarkCell is
        // entered.
        if (IsMarkCell(Cursor.x(), Cursor.y()))
            MarkCell(Cursor.x(), Cursor.y(),
                     Cycled(Board->userMark(PairAt(Cursor.x(), Cursor.y())), true));
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        MarkCell(Cursor.x(), Cursor.y(), Mark::Blank);
        return true;
    default:
        return false;
    }
    // The next staircase cell that way; the cursor stays at the edge.
    for (QPoint p = Cursor + QPoint(dc, dr);
         p.x() > 0 && p.y() > 0 && p.x() < StringGrid1->ColCount() &&
         p.y() < StringGrid1->RowCount();
         p += QPoint(dc, dr))
        if (IsMarkCell(p.x(), p.y())) {
            Cursor = p;
            StringGrid1->setAccessibleDescription(CellHint(p.x(), p.y()));
            StringGrid1->Invalidate();
            break;
        }
    // The arrow counts as used even when no further cell was found.
    return true;
}
