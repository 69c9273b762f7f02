/*
 * Makes a puzzle for the current case on a worker thread and puts its clues in the panel. ask()
 * checks the case, asks for the difficulty, notes the case's text and counts, and starts the
 * worker; finished() takes the result back on the window's thread and uses it only if the run was
 * not cancelled and the case is still the same. A non-null watcher_ marks a run in progress, so
 * there is one at a time. The window and the worker share only the atomic cancel flag.
 */
#include "NewPuzzle.h"

#include "CaseController.h"
#include "CaseEdit.h"
#include "CluePanel.h"
#include "CountEdit.h"
#include "Messages.h"
#include "model/generate/Generator.h"
#include "model/puzzle/PuzzleFile.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// The difficulty, or none when the user cancelled.
bool askDifficulty(QWidget* window, Rating* difficulty) {
    // The value passed in is the one first selected, and it is overwritten only on OK, so after a
    // cancel the caller still has its earlier choice.
    QDialog dialog(window);
    dialog.setObjectName(QStringLiteral("newPuzzleDialog"));
    dialog.setWindowTitle(QStringLiteral("New puzzle"));
    auto* box = new QComboBox(&dialog);
    box->setObjectName(QStringLiteral("difficultyBox"));
    for (Rating r : AimedRatings)
        box->addItem(ratingName(r), static_cast<int>(r));
    box->setCurrentIndex(box->findData(static_cast<int>(*difficulty)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("&Difficulty:"), box);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    *difficulty = static_cast<Rating>(box->currentData().toInt());
    return true;
}
} // namespace

NewPuzzle::NewPuzzle(const NewPuzzleControls& controls, QWidget* window)
    : QObject(window), c_(controls), window_(window), delay_(new QTimer(this)) {
    setObjectName(QStringLiteral("NewPuzzle"));
    delay_->setSingleShot(true);
    delay_->setInterval(ProgressDelay);
    connect(delay_, &QTimer::timeout, this, &NewPuzzle::showProgress);
}

// The worker is told to stop and waited for: it reads nothing of the window,
// but its answer would have nowhere to go.
NewPuzzle::~NewPuzzle() {
    if (!watcher_) return;
    // Set before waiting; otherwise closing the window could last as long as the whole generation.
    cancel_->store(true);
    watcher_->waitForFinished();
}

void NewPuzzle::ask() {
    // Asking again during a run brings up its progress instead of starting a second one.
    if (running()) return showProgress();
    const int n = c_.categories->value();
    // With no clues given, this reads just the categories, so faults in the case are told before
    // the difficulty is asked.
    const PuzzleResult cats = puzzleFromParts(c_.text->text(), n, {});
    if (!cats.ok()) return showError(QStringLiteral("No puzzle from this case: ") + cats.error);
    const QString problem = generateProblem(cats.puzzle.categories);
    if (!problem.isEmpty())
        return showError(QStringLiteral("No puzzle from this case: ") + problem);
    static Rating last = Rating::Easy; // asked again, the last answer first
    if (!askDifficulty(window_, &last)) return;

    text_ = c_.text->text();
    categories_ = n;
    items_ = c_.items->value();
    // A fresh flag for each run, so an earlier cancel cannot stop this one.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    GenerateRequest request;
    request.categories = cats.puzzle.categories;
    request.difficulty = last;
    request.seed = QRandomGenerator::global()->generate();
    request.cancel = cancel_.get();
    watcher_ = new QFutureWatcher<Generated>(this);
    // Connected before the future is set, so that even a very quick result is not missed.
    connect(watcher_, &QFutureWatcherBase::finished, this, &NewPuzzle::finished);
    // The flag lives as long as the worker that reads it.
    watcher_->setFuture(
        QtConcurrent::run([request, cancel = cancel_] { return generatePuzzle(request); }));
    // A puzzle ready in 200 ms stops this 500 ms timer in finished(), and no progress dialog
    // flashes up.
    delay_->start();
}

// Not modal: the window stays usable while the puzzle is made.
void NewPuzzle::showProgress() {
    if (!running()) return;
    if (!progress_) {
        // Made once and then reused. The range 0 to 0 shows a busy bar, as the worker reports no
        // amount done.
        progress_ = new QProgressDialog(QStringLiteral("Making a puzzle..."),
                                        QStringLiteral("Cancel"), 0, 0, window_);
        progress_->setObjectName(QStringLiteral("newPuzzleProgress"));
        progress_->setWindowTitle(QStringLiteral("New puzzle"));
        progress_->setMinimumDuration(0);
        progress_->setAutoReset(false);
        progress_->setAutoClose(false);
        connect(progress_, &QProgressDialog::canceled, this, [this] {
            // Reads the member when pressed, not when connected, so the reused dialog cancels the
            // current run. The run still ends through finished().
            if (cancel_) cancel_->store(true);
        });
    }
    progress_->show();
    progress_->raise();
}

void NewPuzzle::finished() {
    const Generated made = watcher_->result();
    // Deleted later because this runs from the watcher's own signal. Clearing the pointer makes
    // running() false before any message box below opens.
    watcher_->deleteLater();
    watcher_ = nullptr;
    delay_->stop();
    if (progress_) progress_->hide();
    // Tested before the error, so a cancelled run ends without a message, and a puzzle completed
    // just before the cancel is dropped too.
    if (cancel_->load()) return; // cancelled: nothing changes
    if (!made.ok()) return showError(QStringLiteral("No puzzle was made: ") + made.error);
    if (c_.text->text() != text_ || c_.categories->value() != categories_ ||
        c_.items->value() != items_)
        return showMessage(QStringLiteral("The case changed while the puzzle was made, so its "
                                          "clues were not put in. Try again."));
    QStringList clues;
    for (const Clue& clue : made.puzzle.clues)
        clues << clue.text;
    c_.clues->replaceClues(clues, QStringLiteral("New puzzle"));
    c_.caseController->setUpGrid();
}
