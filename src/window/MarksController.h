#pragma once
// Solving on the grid: marks by mouse and keys, their undo history, the
// automatic marks' level, the status line, and each case's marks kept
// between sessions.

#include "model/board/MarkHistory.h"
#include "model/board/Marks.h"

#include <QObject>
#include <QPoint>
#include <memory>
#include <utility>
#include <vector>

class CaseController;
class GridView;
class QComboBox;
class QKeyEvent;
class QLabel;
class QAction;
class QPushButton;
class QTimer;
class QUndoStack;

// The controls the marks work on, all owned by the window.
struct MarksControls {
    GridView* grid;
    QLabel* status;
    QComboBox* level;
    QPushButton* undo;
    QPushButton* redo;
    QPushButton* clear;
};

class MarksController : public QObject {
    Q_OBJECT
public:
    MarksController(const MarksControls& controls, const CaseController* caseController,
                    QObject* parent);
    ~MarksController() override;

    // Where each case's marks are kept.
    static QString folder();

    // The marks on the grid as set up; none before the first Setup Grid.
    const MarkBoard* board() const { return board_.get(); }
    // The marks' steps; its undo and redo keys work anywhere in the window
    // but in a text editor, which keeps its own.
    QUndoStack* undoStack() const { return undoStack_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }
    QAction* clearAction() const { return clearAction_; }
    // The keyboard's cell, a staircase cell.
    QPoint cursor() const { return cursor_; }
    bool isMarkCell(int col, int row) const;
    PairCell pairAt(int col, int row) const;

    // After Setup Grid: the marks kept for exactly these categories.
    void setUp();
    void markCell(int col, int row, Mark mark);
    void clearMarks();
    void setLevel(int level);
    // A hint's marks with its words, as one step.
    void putHint(const std::vector<std::pair<PairCell, Mark>>& marks, const QString& words);
    // Shows the keyboard's cursor on a cell, with the focus on the grid.
    void pointAt(int col, int row);
    // The clues the marks are checked against; an empty puzzle checks none.
    void setClues(const Puzzle& puzzle);
    // Cells framed on the grid until the next change of the marks.
    void showCells(const std::vector<PairCell>& cells);
    const std::vector<PairCell>& shownCells() const { return shownCells_; }

    // Does or takes back a step of the undo stack's.
    void applyStep(const MarkStep& step, bool undo);
    // Writes the marks now if a change is still waiting to be kept.
    void saveMarks();

private:
    void createActions();
    void push(MarkStep step, const QString& text);
    void cellPressed(int col, int row, Qt::MouseButton button);
    bool keyPressed(QKeyEvent* e);
    bool markKey(int key);
    void moveCursor(int dc, int dr);
    void changed();
    void show();
    QString cellHint(int col, int row) const;

    MarksControls c_;
    const CaseController* case_;
    std::unique_ptr<MarkBoard> board_;
    QUndoStack* undoStack_;
    // Marks reach the disk shortly after a change, not on each click: a
    // write waits for the disk longer than a click may take.
    QTimer* saveTimer_;
    bool unsaved_ = false;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* clearAction_ = nullptr;
    QPoint cursor_{1, 1};
    std::vector<PairCell> shownCells_;
    // The cursor's frame shows once the keys move or mark, until a click.
    bool keyboardCursor_ = false;
};
