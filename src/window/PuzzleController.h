#pragma once
// Puzzles in the window: the clues checked by the proof as the author types
// (a newer check cancels the answer of an older one), hints that explain,
// the whole solution, and the answer key.

#include "model/board/Marks.h"
#include "model/puzzle/Puzzle.h"

#include <QObject>
#include <atomic>
#include <memory>

class CaseController;
class CaseEdit;
class CluePanel;
class CountEdit;
class GridSession;
class GridView;
class MarksController;
class Printing;
class QButtonGroup;
class QCheckBox;
class QTimer;

// What a puzzle works with, all owned by the window.
struct PuzzleControls {
    CluePanel* clues;
    CaseEdit* text;
    CountEdit* categories;
    GridView* grid;
    QButtonGroup* layout;
    CaseController* caseController;
    MarksController* marks;
    Printing* printing;
    QCheckBox* printMarks; // kept between sessions
};

class PuzzleController : public QObject {
    Q_OBJECT
public:
    PuzzleController(const PuzzleControls& controls, QObject* parent);
    ~PuzzleController() override;

    // Now; edits ask for it after a short pause.
    void checkClues();
    // A check is still running.
    bool checking() const { return checking_; }
    // The next step, as automatic marks.
    void hint();
    // Every mark of the solution, as one step.
    void showSolution();
    void printAnswerKey();
    // Blank copies unless the marks are asked for; with clues, the puzzle
    // sheet.
    void printGrid();
    // After a file was read.
    void caseLoaded(bool puzzle);
    // After Setup Grid: checked against the categories as set up.
    void gridSetUp();

signals:
    // The clue panel should show.
    void panelWanted();

private:
    GridSession* session() const;
    QString printTitle() const;
    void cluesEdited();
    void clearVerdict();
    void startCheck(const Puzzle& puzzle);
    void showAnalysis();
    void pointAt(const PairCell& cell);

    PuzzleControls p_;
    // Which check is the newest, read by the checks that run away from the
    // window so that an older one stops before its longest part.
    std::shared_ptr<std::atomic<int>> generation_ = std::make_shared<std::atomic<int>>(0);
    bool checking_ = false;
    QTimer* timer_;
};
