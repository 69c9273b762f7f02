#pragma once
// "New puzzle...": the difficulty asked for, a puzzle made from the case as
// typed away from the window, and its clues in the clue panel as one edit.

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class CaseController;
class CaseEdit;
class CluePanel;
class CountEdit;
class QProgressDialog;
class QTimer;
struct Generated;
template <class T> class QFutureWatcher;

struct NewPuzzleControls {
    CluePanel* clues;
    CaseEdit* text;
    CountEdit* categories;
    CountEdit* items;
    CaseController* caseController;
};

class NewPuzzle : public QObject {
    Q_OBJECT
public:
    NewPuzzle(const NewPuzzleControls& controls, QWidget* window);
    ~NewPuzzle() override;

    // Asks for the difficulty, then starts making the puzzle.
    void ask();
    // A puzzle is being made.
    bool running() const { return watcher_ != nullptr; }
    // How long the window waits before it shows the progress, in ms.
    static constexpr int ProgressDelay = 500;

private:
    void finished();
    void showProgress();

    NewPuzzleControls c_;
    QWidget* window_;
    QFutureWatcher<Generated>* watcher_ = nullptr;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QProgressDialog* progress_ = nullptr;
    QTimer* delay_;
    // The case as it was asked for; a puzzle for another is not put in.
    QString text_;
    int categories_ = 0, items_ = 0;
};
