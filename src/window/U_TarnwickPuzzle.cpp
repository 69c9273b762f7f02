// Puzzles in the window: the clue panel, the proof checked as the author
// types, hints that explain, the whole solution, and the answer key.

#include "U_Tarnwick.h"

#include "CluePanel.h"
#include "model/GridGeometry.h"
#include "model/Hints.h"
#include "model/PersonsWay.h"
#include "model/Proof.h"
#include "model/PuzzleFile.h"
#include "model/PuzzleReport.h"
#include "render/GridPainter.h"

#include <QFutureWatcher>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

// Checks the clues in the background and uses the result for the verdict, hints, the full solution
// and the answer key. Edits start a timer; CheckClues then parses the case text and clues and runs
// the proof and the rule solver on another thread, which hand back one read-only Analysis. It is
// kept in analysis_, which is null from the start of a check until its result arrives. Hint,
// ShowSolution and PrintAnswerKey need it to hold exactly one solution, for the categories now on
// the grid. Marks they place go through History and MarksChanged like the user's own.
struct TForm1::Analysis {
    Puzzle puzzle;
    Proof proof;
    PersonsWay way;
};

namespace {
// Clue numbers as a person reads them: "3, 7 and 9".
QString Numbers(const std::vector<int>& clues) {
    QStringList n;
    for (int c : clues)
        n << QString::number(c + 1);
    // No clues give an empty text and one gives its number alone. For the indexes 2, 6 and 8 the
    // last entry, "9", is taken off, "3" and "7" are joined by a comma, and "and 9" is added.
    if (n.size() < 2) return n.join(QString());
    const QString last = n.takeLast();
    return n.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}
} // namespace

// ToggleClues grows the window by this width and resizeEvent gives the same width to the panel, so
// the designed controls keep their room.
int TForm1::panelWidth() const {
    return S(440);
}

void TForm1::CreatePuzzleControls() {
    Clues = new CluePanel(this);
    Clues->hide();
    checkTimer_ = new QTimer(this);
    // Starting a running timer begins its wait again, so keys at 0, 100 and 250 ms lead to one
    // check at 550 ms.
    checkTimer_->setSingleShot(true);
    checkTimer_->setInterval(300); // a pause in typing
    connect(checkTimer_, &QTimer::timeout, this, &TForm1::CheckClues);
    connect(Clues, &CluePanel::Edited, this, &TForm1::CluesEdited);
    // The clues are read against the case text, so editing that text calls for a new check as
    // well.
    connect(Memo1, &TMemo::OnChange, checkTimer_, qOverload<>(&QTimer::start));
    connect(CluesButton, &QPushButton::toggled, this, &TForm1::ToggleClues);
    connect(HintButton, &QPushButton::clicked, this, &TForm1::Hint);
    connect(AnswerKeyButton, &QPushButton::clicked, this, &TForm1::PrintAnswerKey);
    // Works through the button, so its pressed state and the panel stay in step.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated,
            CluesButton, &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this), &QShortcut::activated, this,
            &TForm1::Hint);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), this),
            &QShortcut::activated, this, &TForm1::ShowSolution);
    CluesButton->setAccessibleName(QStringLiteral("Clue panel"));
    HintButton->setAccessibleName(QStringLiteral("Hint"));
    AnswerKeyButton->setAccessibleName(QStringLiteral("Print answer key"));
}

// The window grows to make room; the designed controls stay where they are.
void TForm1::ToggleClues(bool shown) {
    // When this changes the button, toggled calls the function again, and that inner call does the
    // whole job. The outer call then finds the panel already as wanted and returns at the next
    // line, so the window is not resized twice.
    CluesButton->setChecked(shown);
    if (shown == !Clues->isHidden()) return; // also before the window shows
    // Comes before resize(), because resizeEvent gives the panel its place only when it is no
    // longer hidden.
    Clues->setVisible(shown);
    resize(width() + (shown ? panelWidth() : -panelWidth()), height());
    if (shown) {
        CheckClues();
        Clues->NewClue->setFocus();
    }
}

void TForm1::CluesEdited() {
    Modified = true;
    checkTimer_->start();
}

bool TForm1::Checking() const {
    return checking_;
}

// The proof runs away from the window, so typing never waits for it; only
// the newest check's answer is shown.
void TForm1::CheckClues() {
    // A direct call, as from ToggleClues, makes a pending timed check needless.
    checkTimer_->stop();
    // Dropped before anything else can return, so hints and the answer key never work from clues
    // that have since changed.
    analysis_.reset();
    ++checkGeneration_; // whatever still runs answers clues that are gone
    checking_ = false;
    Clues->Highlight({});
    const QStringList clues = Clues->Clues();
    if (clues.isEmpty()) {
        Clues->ShowError(-1, QString());
        Clues->Verdict->setText(QStringLiteral("No clues yet: type one below."));
        return;
    }
    // Once a grid is set up its own category count applies, even if the number in the edit has
    // been changed since.
    const int N = Board ? NbrVars : NbrvarsEdt->Value();
    // The case text's own faults first, then the clues', numbered as listed.
    const PuzzleResult cats = PuzzleFromParts(Memo1->Text(), N, {});
    if (!cats.ok()) {
        Clues->ShowError(-1, QString());
        Clues->Verdict->setText(QStringLiteral("The case text: ") + cats.error);
        return;
    }
    const PuzzleResult parsed = PuzzleFromParts(Memo1->Text(), N, clues);
    if (!parsed.ok()) {
        static const QRegularExpression line(QStringLiteral("^line (\\d+): "));
        const QRegularExpressionMatch m = line.match(parsed.error);
        Clues->ShowError(m.hasMatch() ? m.captured(1).toInt() - 1 : -1, parsed.error);
        Clues->Verdict->setText(parsed.error);
        return;
    }
    Clues->ShowError(-1, QString());
    Clues->Verdict->setText(QStringLiteral("Checking..."));
    const int generation = checkGeneration_;
    checking_ = true;
    // Owned by the window, and connected before setFuture() so that a quick finish is not missed.
    auto* watcher = new QFutureWatcher<std::shared_ptr<const Analysis>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        // Deleted later, not at once, because this code runs inside the watcher's own signal.
        watcher->deleteLater();
        // If check 5 is running when an edit starts check 6, the answer to 5 is dropped here.
        // checking_ is left alone, as it then speaks for check 6.
        if (generation != checkGeneration_) return; // the clues changed since
        checking_ = false;
        analysis_ = watcher->result();
        ShowAnalysis();
    });
    // The worker gets its own copy of the puzzle and touches no member of the window.
    const Puzzle puzzle = parsed.puzzle;
    watcher->setFuture(QtConcurrent::run([puzzle] {
        auto a = std::make_shared<Analysis>();
        a->puzzle = puzzle;
        a->proof = Prove(puzzle);
        a->way = SolveByRules(puzzle);
        return std::shared_ptr<const Analysis>(a);
    }));
}

// Needs analysis_ to be set. The rule solver's outcome is mentioned only for a single solution,
// where it tells whether guessing is needed.
void TForm1::ShowAnalysis() {
    const Proof& p = analysis_->proof;
    QString text;
    if (p.verdict == Verdict::One) {
        text = QStringLiteral("exactly one solution");
        text += analysis_->way.solved
                    ? QStringLiteral("; it solves without guessing, difficulty: %1.")
                          .arg(analysis_->way.difficulty)
                    : QStringLiteral("; a person would need to guess.");
    } else if (p.verdict == Verdict::None) {
        text = QStringLiteral("no solution: clues %1 conflict").arg(Numbers(p.conflict));
        // A single clue gets its own wording: index 4 reads "clue 5 cannot hold".
        if (p.conflict.size() == 1)
            text = QStringLiteral("no solution: clue %1 cannot hold").arg(p.conflict[0] + 1);
    } else {
        text = QStringLiteral("more than one solution");
    }
    Clues->Verdict->setText(text);
}

// Compares names position by position, so the same items in another order do not match. A true
// result also means that Board and analysis_ exist, which the callers rely on.
bool TForm1::PuzzleMatchesGrid() const {
    if (!Board || !analysis_ || !StringGrid1->Visible()) return false;
    const Categories& cats = analysis_->puzzle.categories;
    // The sizes are compared first, here and for the items, so that the indexing below stays in
    // range.
    if (cats.size() != Vars.size()) return false;
    for (size_t k = 0; k < cats.size(); ++k) {
        if (cats[k].Items.size() != Vars[k].Items.size()) return false;
        for (size_t i = 0; i < cats[k].Items.size(); ++i)
            if (cats[k].Items[i] != Vars[k].Items[i].trimmed()) return false;
    }
    return true;
}

// The next step of the person's way that puts something new; or, when the
// user's own marks disagree with the solution, the first wrong one.
void TForm1::Hint() {
    QLabel* say = Clues->HintText;
    // Opening the panel starts a new check, which clears analysis_. A press with the panel closed
    // therefore gets no further than one of the next two messages.
    if (Clues->isHidden()) ToggleClues(true);
    if (Clues->Clues().isEmpty()) return say->setText(QStringLiteral("Write the clues first."));
    if (!analysis_) return say->setText(QStringLiteral("Still checking the clues; try again."));
    // The order of these tests matters: analysis_ must exist before its verdict is read, and
    // solutions[0] and *Board are used only after the verdict and the grid match are settled.
    if (analysis_->proof.verdict != Verdict::One)
        return say->setText(QStringLiteral("A hint needs clues with exactly one solution."));
    if (!PuzzleMatchesGrid())
        return say->setText(QStringLiteral("Press Setup Grid for these categories first."));
    const HintAnswer hint = NextHint(*Board, analysis_->way, analysis_->proof.solutions[0]);
    // A wrong mark is only pointed out: the cursor and the focus go to its cell, and the mark
    // stays for the user to change.
    if (hint.kind == HintAnswer::WrongMark) {
        int col = 0, row = 0;
        GridGeometry(NbrVars, NbrVals)
            .CellOf({hint.cell.catA, hint.cell.itemA}, {hint.cell.catB, hint.cell.itemB}, &col,
                    &row);
        Cursor = {col, row};
        KeyboardCursor = true;
        StringGrid1->setFocus();
        StringGrid1->Invalidate();
        return say->setText(hint.text);
    }
    if (hint.kind == HintAnswer::NextStep) {
        // Recorded in History, so the user can take a hint's marks back.
        History.hint(*Board, hint.marks, hint.text);
        Clues->Highlight(hint.clues);
        say->setText(hint.text);
        MarksChanged();
        return;
    }
    say->setText(hint.kind == HintAnswer::Solved
                     ? QStringLiteral("Solved.")
                     : QStringLiteral("No step is left without guessing; "
                                      "Ctrl+Shift+H shows the solution."));
}

void TForm1::ShowSolution() {
    if (!analysis_ || analysis_->proof.verdict != Verdict::One || !PuzzleMatchesGrid()) {
        Hint(); // says what is missing
        return;
    }
    // Uses the same History call as a hint, so the filled-in solution can be undone.
    History.hint(*Board, SolutionOnGrid(Board->grid(), analysis_->proof.solutions[0]),
                 QStringLiteral("The solution."));
    Clues->HintText->setText(QStringLiteral("The solution is on the grid."));
    MarksChanged();
}

// The solved grid, drawn as the window draws it, in the chosen layout, and
// the solution table below the copies or on a page of its own.
void TForm1::PrintAnswerKey() {
    if (!analysis_ || analysis_->proof.verdict != Verdict::One || !PuzzleMatchesGrid()) {
        ShowMessage(QStringLiteral("An answer key needs a grid set up for clues with exactly one "
                                   "solution."));
        return;
    }
    // The picture and the table are both built from this before PrintKey opens its dialog.
    const Solution& sol = analysis_->proof.solutions[0];
    GridPicture picture;
    picture.Cats = Vars;
    picture.Geometry = GridGeometry(NbrVars, NbrVals);
    // The column widths come from the window's grid, column 0 for the headings and column 1 for
    // the cells, so the print keeps the proportions on screen.
    picture.Sizes = {StringGrid1->ColWidths(0), StringGrid1->ColWidths(1), LabelFont->Size};
    picture.PixelsPerInch = ppi_;
    const CellMarks solved = SolutionPicture(picture.Geometry, sol);
    PrintKey(picture, solved, SolutionTable(analysis_->puzzle.categories, sol));
}
