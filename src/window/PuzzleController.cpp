#include "PuzzleController.h"

#include "CaseController.h"
#include "CaseEdit.h"
#include "CluePanel.h"
#include "CountEdit.h"
#include "GridView.h"
#include "MarksController.h"
#include "Messages.h"
#include "Printing.h"
#include "model/case/CaseText.h"
#include "model/case/DialogMemory.h"
#include "model/layout/GridGeometry.h"
#include "model/proof/Proof.h"
#include "model/puzzle/PuzzleFile.h"
#include "model/report/Hints.h"
#include "model/report/PuzzleReport.h"
#include "model/way/PersonsWay.h"
#include "render/GridPainter.h"
#include "render/SheetPainter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFutureWatcher>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QUndoStack>
#include <QtConcurrent/QtConcurrentRun>

struct PuzzleController::Analysis {
    Puzzle puzzle;
    Proof proof;
    PersonsWay way;
};

namespace {
const QString PrintMarksKey = QStringLiteral("printing/marks");
} // namespace

PuzzleController::PuzzleController(const PuzzleControls& controls, QObject* parent)
    : QObject(parent), p_(controls), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("PuzzleController"));
    timer_->setSingleShot(true);
    timer_->setInterval(300); // a pause in typing
    connect(timer_, &QTimer::timeout, this, &PuzzleController::checkClues);
    connect(p_.clues, &CluePanel::edited, this, &PuzzleController::cluesEdited);
    connect(p_.text, &CaseEdit::edited, timer_, qOverload<>(&QTimer::start));
    // A hint's clues and the verdict's cells show until the next step.
    CluePanel* clues = p_.clues; // the panel may go before the marks
    connect(p_.marks->undoStack(), &QUndoStack::indexChanged, clues,
            [clues] { clues->highlight({}); });
    p_.printMarks->setChecked(
        QSettings(settingsPath(), SettingsFormat).value(PrintMarksKey, false).toBool());
    connect(p_.printMarks, &QCheckBox::toggled, this,
            [](bool on) { QSettings(settingsPath(), SettingsFormat).setValue(PrintMarksKey, on); });
}

PuzzleController::~PuzzleController() = default;

void PuzzleController::cluesEdited() {
    p_.caseController->setModified(true);
    timer_->start();
}

void PuzzleController::caseLoaded(bool puzzle) {
    if (puzzle && p_.clues->isHidden())
        emit panelWanted(); // which checks the clues
    else
        checkClues();
}

void PuzzleController::gridSetUp() {
    if (!p_.clues->clues().isEmpty()) checkClues();
}

// The proof runs away from the window, so typing never waits for it; only
// the newest check's answer is shown.
void PuzzleController::checkClues() {
    timer_->stop();
    analysis_.reset();
    ++*generation_; // whatever still runs answers clues that are gone
    checking_ = false;
    p_.clues->highlight({});
    p_.clues->markVerdict({}, {});
    p_.marks->showCells({});
    const QStringList clues = p_.clues->clues();
    QLabel* verdict = p_.clues->verdict();
    if (clues.isEmpty()) {
        p_.marks->setClues(Puzzle());
        p_.clues->showError(-1, QString());
        verdict->setText(QStringLiteral("No clues yet: type one below."));
        return;
    }
    const int n = p_.marks->board() ? p_.caseController->categoryCount() : p_.categories->value();
    // The case text's own faults first, then the clues', numbered as listed.
    const PuzzleResult cats = puzzleFromParts(p_.text->text(), n, {});
    if (!cats.ok()) {
        p_.marks->setClues(Puzzle());
        p_.clues->showError(-1, QString());
        verdict->setText(QStringLiteral("The case text: ") + cats.error);
        return;
    }
    const PuzzleResult parsed = puzzleFromParts(p_.text->text(), n, clues);
    if (!parsed.ok()) {
        p_.marks->setClues(Puzzle());
        static const QRegularExpression line(QStringLiteral("^line (\\d+): "));
        const QRegularExpressionMatch m = line.match(parsed.error);
        p_.clues->showError(m.hasMatch() ? m.captured(1).toInt() - 1 : -1, parsed.error);
        verdict->setText(parsed.error);
        return;
    }
    p_.clues->showError(-1, QString());
    p_.marks->setClues(parsed.puzzle);
    verdict->setText(QStringLiteral("Checking..."));
    const int generation = *generation_;
    checking_ = true;
    auto* watcher = new QFutureWatcher<std::shared_ptr<const Analysis>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != *generation_) return; // the clues changed since
        checking_ = false;
        analysis_ = watcher->result();
        showAnalysis();
    });
    const Puzzle puzzle = parsed.puzzle;
    watcher->setFuture(QtConcurrent::run([puzzle, latest = generation_, generation] {
        auto a = std::make_shared<Analysis>();
        a->puzzle = puzzle;
        a->proof = prove(puzzle);
        // The clues changed while it proved: no one will read the rest.
        if (*latest != generation) return std::shared_ptr<const Analysis>();
        const Proof& proof = a->proof;
        a->way = solveByRules(
            puzzle,
            [&proof] { return proof.verdict == Verdict::One ? &proof.solutions[0] : nullptr; },
            StepWords::Said);
        return std::shared_ptr<const Analysis>(a);
    }));
}

// The verdict's line, and what it names marked where it is: the clues in
// the list, two solutions' differing cells on the grid.
void PuzzleController::showAnalysis() {
    const Proof& p = analysis_->proof;
    QString text = verdictLine(analysis_->puzzle, p, analysis_->way);
    const VerdictDetail detail = detailOf(analysis_->puzzle, p);
    const auto indices = [](const std::vector<ClueNumber>& clues) {
        std::vector<int> i;
        for (const ClueNumber& c : clues)
            i.push_back(c.line - 1); // the list holds the clue lines
        return i;
    };
    p_.clues->markVerdict(indices(detail.conflicting), indices(detail.redundant));
    if (!detail.differing.empty() && puzzleMatchesGrid()) {
        p_.marks->showCells(detail.differing);
        text += QStringLiteral("; the %1 cells they differ in are framed on the grid.")
                    .arg(detail.differing.size());
    }
    p_.clues->verdict()->setText(text);
}

bool PuzzleController::puzzleMatchesGrid() const {
    if (!p_.marks->board() || !analysis_ || p_.grid->isHidden()) return false;
    const Categories& cats = analysis_->puzzle.categories;
    const Categories& shown = p_.caseController->categories();
    if (cats.size() != shown.size()) return false;
    for (size_t k = 0; k < cats.size(); ++k) {
        if (cats[k].items.size() != shown[k].items.size()) return false;
        for (size_t i = 0; i < cats[k].items.size(); ++i)
            if (cats[k].items[i] != shown[k].items[i].trimmed()) return false;
    }
    return true;
}

bool PuzzleController::solvable() const {
    return analysis_ && analysis_->proof.verdict == Verdict::One && puzzleMatchesGrid();
}

// The keyboard's cursor on a cell of the board.
void PuzzleController::pointAt(const PairCell& c) {
    int col = 0, row = 0;
    GridGeometry(p_.caseController->categoryCount(), p_.caseController->itemCount())
        .cellOf({c.catA, c.itemA}, {c.catB, c.itemB}, &col, &row);
    p_.marks->pointAt(col, row);
}

// The next step of the person's way that puts something new; or, when the
// user's own marks disagree with the solution, the first wrong one.
void PuzzleController::hint() {
    QLabel* say = p_.clues->hintText();
    if (p_.clues->isHidden()) emit panelWanted();
    if (p_.clues->clues().isEmpty()) return say->setText(QStringLiteral("Write the clues first."));
    if (!analysis_) return say->setText(QStringLiteral("Still checking the clues; try again."));
    if (analysis_->proof.verdict != Verdict::One)
        return say->setText(QStringLiteral("A hint needs clues with exactly one solution."));
    if (!puzzleMatchesGrid())
        return say->setText(QStringLiteral("Press Setup Grid for these categories first."));
    const HintAnswer answer =
        nextHint(*p_.marks->board(), analysis_->way, analysis_->proof.solutions[0]);
    switch (answer.kind) {
    case HintAnswer::WrongMark:
        pointAt(answer.cell);
        return say->setText(answer.text);
    case HintAnswer::NextStep:
        p_.marks->putHint(answer.marks, answer.text);
        p_.clues->highlight(answer.clues);
        return say->setText(answer.text);
    case HintAnswer::Solved:
        return say->setText(QStringLiteral("Solved."));
    case HintAnswer::Stuck:
        return say->setText(QStringLiteral("No step is left without guessing; "
                                           "Ctrl+Shift+H shows the solution."));
    }
}

void PuzzleController::showSolution() {
    if (!solvable()) {
        hint(); // says what is missing
        return;
    }
    p_.marks->putHint(solutionOnGrid(p_.marks->board()->grid(), analysis_->proof.solutions[0]),
                      QStringLiteral("The solution."));
    p_.clues->hintText()->setText(QStringLiteral("The solution is on the grid."));
}

namespace {
// The grid as the window built it, items as typed, at the density it
// draws at.
GridPicture pictureOf(const PuzzleControls& p) {
    GridPicture picture;
    picture.cats = p.caseController->categories();
    picture.geometry =
        GridGeometry(p.caseController->categoryCount(), p.caseController->itemCount());
    picture.sizes = {p.grid->colWidth(0), p.grid->colWidth(1), p.grid->labelFont()->size};
    picture.pixelsPerInch = p.grid->pixelsPerInch();
    return picture;
}

// Every mark the grid shows, in its tone; the keyboard's cursor stays on
// the screen.
CellMarks shownMarks(const MarksController* marks) {
    const MarkBoard* board = marks->board();
    if (!board || board->isEmpty()) return {};
    return [marks, board](int col, int row) {
        if (!marks->isMarkCell(col, row)) return CellMark{};
        const CellView v = board->view(marks->pairAt(col, row), false);
        return CellMark{v.mark, v.conflict    ? CellMark::Conflict
                                : v.automatic ? CellMark::Automatic
                                              : CellMark::User};
    };
}
} // namespace

void PuzzleController::printGrid() {
    const CellMarks marks = p_.printMarks->isChecked() ? shownMarks(p_.marks) : CellMarks();
    const int layout = p_.layout->checkedId();
    const QStringList clues = p_.clues->clues();
    if (clues.isEmpty()) return p_.printing->printGrid(pictureOf(p_), marks, layout);
    QString title;
    QFile file(p_.caseController->filePath());
    QString text;
    if (file.open(QIODevice::ReadOnly) && decodePuzzleBytes(file.readAll(), &text))
        title = puzzleTitle(text);
    if (title.isEmpty())
        title = p_.caseController->filePath().isEmpty() ? QStringLiteral("Untitled Case")
                                                        : caseTitle(p_.caseController->filePath());
    p_.printing->printSheet(pictureOf(p_), marks, title, clues, layout);
}

// The same page as the command line's answer key: the grid as the window
// built it, the table in the grid's font, in the empty corner when it fits.
void PuzzleController::printAnswerKey() {
    if (!solvable()) {
        showMessage(QStringLiteral("An answer key needs a grid set up for clues with exactly one "
                                   "solution."));
        return;
    }
    // Drawn at the grid's designed size, whatever the zoom.
    const int zoom = p_.caseController->zoomStep();
    p_.caseController->setZoomStep(0);
    const GridPicture picture = pictureOf(p_);
    p_.caseController->setZoomStep(zoom);
    p_.printing->printKey(
        makeAnswerKey(picture, analysis_->puzzle.categories, analysis_->proof.solutions[0]),
        p_.layout->checkedId());
}
