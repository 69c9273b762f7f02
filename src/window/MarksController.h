#pragma once
// Solving on the grid: marks by mouse and keys on the current grid
// session, the undo and redo of its steps, the automatic marks' level and
// the status line.

#include "model/board/Marks.h"

#include <QObject>
#include <QPoint>
#include <utility>
#include <vector>

class CaseController;
class GridSession;
class GridView;
class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QUndoGroup;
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

    // Where each case's marks are kept.
    static QString folder();

    // The marks on the grid as set up; none without a grid.
    const MarkBoard* board() const;
    // The current session's steps; the undo and redo keys work anywhere in
    // the window but in a text editor, which keeps its own.
    QUndoStack* undoStack() const;
    // Whichever session is current.
    QUndoGroup* undoGroup() const { return undoGroup_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }
    QAction* clearAction() const { return clearAction_; }
    // The keyboard's cell, a staircase cell.
    QPoint cursor() const;
    const std::vector<PairCell>& shownCells() const;

    void markCell(int col, int row, Mark mark);
    void clearMarks();
    void setLevel(int level);
    // Shows the keyboard's cursor on a cell, with the focus on the grid.
    void pointAt(int col, int row);
    // Writes the marks now if a change is still waiting to be kept.
    void saveMarks();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    GridSession* session() const;
    void sessionChanged(GridSession* session);
    void createActions();
    void cellPressed(int col, int row, Qt::MouseButton button);
    bool keyPressed(QKeyEvent* e);
    bool markKey(int key);
    void show();

    MarksControls c_;
    const CaseController* case_;
    QUndoGroup* undoGroup_;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* clearAction_ = nullptr;
};
