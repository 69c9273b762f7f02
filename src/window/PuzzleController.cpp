#include "PuzzleController.h"

#include "CaseController.h"
#include "CaseEdit.h"
#include "CluePanel.h"
#include "CountEdit.h"
#include "GridSession.h"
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
#include <QFutureWatcher>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QUndoGroup>
#include <QtConcurrent/QtConcurrentRun>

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
    // A hint's clues and words show until the next step, or until another
    // grid has the marks.
    CluePanel* clues = p_.clues; // the panel may go before the marks
    connect(p_.marks->undoGroup(), &QUndoGroup::indexChanged, clues, [clues] {
        clues->highlight({});
        clues->hintText()->clear();
    });
    p_.printMarks->setChecked(
        QSettings(settingsPath(), SettingsFormat).value(PrintMarksKey, false).toBool());
    connect(p_.printMarks, &QCheckBox::toggled, this,
            [](bool on) { QSettings(settingsPath(), SettingsFormat).setValue(PrintMarksKey, on); });
}

PuzzleController::~PuzzleController() = default;

GridSession* PuzzleController::session() const {
    return p_.caseController->session();
}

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

void PuzzleController::clearVerdict() {
    timer_->stop();
    session()->setAnalysis(nullptr);
    ++*generation_; // whatever still runs answers clues that are gone
    checking_ = false;
    p_.clues->highlight({});
    p_.clues->markVerdict({}, {});
    session()->frameCells({});
}

// The case text's own faults first, then the clues', numbered as listed.
void PuzzleController::checkClues() {
    clearVerdict();
    const QStringList clues = p_.clues->clues();
    QLabel* verdict = p_.clues->verdict();
    if (clues.isEmpty()) {
        session()->setClues(Puzzle());
        p_.clues->showError(-1, QString());
        verdict->setText(QStringLiteral("No clues yet: type one below."));
        return;
    }
    const int n =
        session()->hasGrid() ? p_.caseController->categoryCount() : p_.categories->value();
    const PuzzleResult cats = puzzleFromParts(p_.text->text(), n, {});
    if (!cats.ok()) {
        session()->setClues(Puzzle());
        p_.clues->showError(-1, QString());
        verdict->setText(QStringLiteral("The case text: ") + cats.error);
        return;
    }
    const PuzzleResult parsed = puzzleFromParts(p_.text->text(), n, clues);
    if (!parsed.ok()) {
        session()->setClues(Puzzle());
        static const QRegularExpression line(QStringLiteral("^line (\\d+): "));
        const QRegularExpressionMatch m = line.match(parsed.error);
        p_.clues->showError(m.hasMatch() ? m.captured(1).toInt() - 1 : -1, parsed.error);
        verdict->setText(parsed.error);
        return;
    }
    p_.clues->showError(-1, QString());
    session()->setClues(parsed.puzzle);
    verdict->setText(QStringLiteral("Checking..."));
    startCheck(parsed.puzzle);
}

// The proof runs away from the window, so typing never waits for it; only
// the newest check's answer is shown, on the grid current then.
void PuzzleController::startCheck(const Puzzle& puzzle) {
    const int generation = *generation_;
    checking_ = true;
    auto* watcher = new QFutureWatcher<std::shared_ptr<const PuzzleAnalysis>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != *generation_) return; // the clues changed since
        checking_ = false;
        session()->setAnalysis(watcher->result());
        showAnalysis();
    });
    watcher->setFuture(QtConcurrent::run([puzzle, latest = generation_, generation] {
        auto a = std::make_shared<PuzzleAnalysis>();
        a->puzzle = puzzle;
        a->proof = prove(puzzle);
        // The clues changed while it proved: no one will read the rest.
        if (*latest != generation) return std::shared_ptr<const PuzzleAnalysis>();
        const Proof& proof = a->proof;
        a->way = solveByRules(
            puzzle,
            [&proof] { return proof.verdict == Verdict::One ? &proof.solutions[0] : nullptr; },
            StepWords::Said);
        return std::shared_ptr<const PuzzleAnalysis>(a);
    }));
}

// The verdict's line, and what it names marked where it is: the clues in
// the list, two solutions' differing cells on the grid.
void PuzzleController::showAnalysis() {
    const PuzzleAnalysis* analysis = session()->analysis();
    const Proof& p = analysis->proof;
    QString text = verdictLine(analysis->puzzle, p, analysis->way);
    const VerdictDetail detail = detailOf(analysis->puzzle, p);
    const auto indices = [](const std::vector<ClueNumber>& clues) {
        std::vector<int> i;
        for (const ClueNumber& c : clues)
            i.push_back(c.line - 1); // the list holds the clue lines
        return i;
    };
    p_.clues->markVerdict(indices(detail.conflicting), indices(detail.redundant));
    if (!detail.differing.empty() && session()->puzzleMatchesGrid()) {
        session()->frameCells(detail.differing);
        text += QStringLiteral("; the %1 cells they differ in are framed on the grid.")
                    .arg(detail.differing.size());
    }
    p_.clues->verdict()->setText(text);
}

// The keyboard's cursor on a cell of the board.
void PuzzleController::pointAt(const PairCell& c) {
    int col = 0, row = 0;
    session()->geometry().cellOf({c.catA, c.itemA}, {c.catB, c.itemB}, &col, &row);
    p_.marks->pointAt(col, row);
}

// The next step of the person's way that puts something new; or, when the
// user's own marks disagree with the solution, the first wrong one.
void PuzzleController::hint() {
    QLabel* say = p_.clues->hintText();
    if (p_.clues->isHidden()) emit panelWanted();
    if (p_.clues->clues().isEmpty()) return say->setText(QStringLiteral("Write the clues first."));
    GridSession* s = session();
    const PuzzleAnalysis* analysis = s->analysis();
    if (!analysis) return say->setText(QStringLiteral("Still checking the clues; try again."));
    if (analysis->proof.verdict != Verdict::One)
        return say->setText(QStringLiteral("A hint needs clues with exactly one solution."));
    if (!s->puzzleMatchesGrid())
        return say->setText(QStringLiteral("Press Setup Grid for these categories first."));
    const HintAnswer answer = nextHint(*s->board(), analysis->way, analysis->proof.solutions[0]);
    switch (answer.kind) {
    case HintAnswer::WrongMark:
        pointAt(answer.cell);
        return say->setText(answer.text);
    case HintAnswer::NextStep:
        s->putHint(answer.marks, answer.text);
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
    GridSession* s = session();
    if (!s->solvable()) {
        hint(); // says what is missing
        return;
    }
    s->putHint(solutionOnGrid(s->board()->grid(), s->analysis()->proof.solutions[0]),
               QStringLiteral("The solution."));
    p_.clues->hintText()->setText(QStringLiteral("The solution is on the grid."));
}

// A print's title: the puzzle's own, else the file's name.
QString PuzzleController::printTitle() const {
    const QString path = p_.caseController->filePath();
    const TextRead read = readTextFile(path, FileKind::Puzzle);
    const QString title = read.status == TextRead::Ok ? puzzleTitle(read.text) : QString();
    if (!title.isEmpty()) return title;
    return path.isEmpty() ? QStringLiteral("Untitled Case") : caseTitle(path);
}

void PuzzleController::printGrid() {
    const GridPicture picture = session()->picture();
    const CellMarks marks = p_.printMarks->isChecked() ? session()->marks() : CellMarks();
    const int layout = p_.layout->checkedId();
    const QStringList clues = p_.clues->clues();
    if (clues.isEmpty()) return p_.printing->printGrid(printTitle(), picture, marks, layout);
    p_.printing->printSheet(picture, marks, printTitle(), clues, layout);
}

// The same page as the command line's answer key: the grid as the window
// built it, the table in the grid's font, in the empty corner when it fits.
void PuzzleController::printAnswerKey() {
    const GridSession* s = session();
    if (!s->solvable()) {
        showMessage(QStringLiteral("An answer key needs a grid set up for clues with exactly one "
                                   "solution."));
        return;
    }
    const PuzzleAnalysis* analysis = s->analysis();
    p_.printing->printKey(
        printTitle(),
        makeAnswerKey(s->picture(), analysis->puzzle.categories, analysis->proof.solutions[0]),
        p_.layout->checkedId());
}
