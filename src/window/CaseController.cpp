#include "CaseController.h"

#include "CaseEdit.h"
#include "CluePanel.h"
#include "CountEdit.h"
#include "GridSession.h"
#include "GridView.h"
#include "Messages.h"
#include "model/case/CaseFile.h"
#include "model/case/CaseText.h"
#include "model/case/TextFile.h"
#include "model/layout/CaseGrid.h"
#include "model/layout/GridGeometry.h"
#include "model/puzzle/PuzzleFile.h"

#include <QFileInfo>
#include <QLabel>
#include <algorithm>
#include <cmath>

CaseController::CaseController(const CaseControls& controls, QWidget* window)
    : QObject(window), c_(controls), window_(window), session_(new GridSession(0, this)),
      gridRoom_(controls.grid->deviceWidth()) {
    setObjectName(QStringLiteral("CaseController"));
    c_.grid->setSession(session_);
    connect(c_.categories, &CountEdit::textChanged, this, &CaseController::countsEdited);
    connect(c_.items, &CountEdit::textChanged, this, &CaseController::countsEdited);
    // Any edit by the user counts as unsaved text, not only typed keys.
    connect(c_.text, &CaseEdit::edited, this, [this] { setModified(true); });
    // So does every key that makes a character, shortcuts included, though
    // it may change nothing.
    connect(c_.text, &CaseEdit::characterKeyPressed, this, [this] { setModified(true); });
}

void CaseController::setModified(bool modified) {
    if (modified == modified_) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void CaseController::setFilePath(const QString& path) {
    if (path == filePath_) return;
    filePath_ = path;
    emit filePathChanged(path);
}

void CaseController::setCounts(int categories, int items) {
    categoryCount_ = categories;
    itemCount_ = items;
    c_.grid->setCounts(categories, items);
}

void CaseController::setTitle(const QString& title) {
    c_.title->setText(title);
    c_.title->adjustSize();
}

const Categories& CaseController::categories() const {
    return session_->categories();
}

void CaseController::setUpGrid() {
    if (buildGrid(false)) emit gridSetUp();
}

// Quiet, for a puzzle just opened: a case text that makes no grid is the
// clue check's to name.
bool CaseController::buildGrid(bool quiet) {
    const int n = c_.categories->value(), m = c_.items->value();
    QStringList lines;
    for (int i = 0; i < c_.text->lineCount(); ++i)
        lines << c_.text->line(i);
    // Sized in the grid's device pixels.
    GridView* grid = c_.grid;
    const GridRoom room{gridRoom_, grid->pixelsPerInch(), grid->pixelRatio(), shownRoom_};
    const CaseGrid built =
        buildCaseGrid(lines, n, m, room.width, gridFontMeasure(room.pixelsPerInch),
                      static_cast<int>(std::lround(MaxCellPixels * room.pixelRatio)));
    if (built.status == CaseGrid::BadCounts || built.status == CaseGrid::TooLarge) {
        if (!quiet) showMessage(built.message); // a refused grid changes nothing
        return false;
    }
    setCounts(n, m);
    if (built.status != CaseGrid::Ok) {
        // No grid from items the text no longer names.
        if (built.status == CaseGrid::NoColon) endGrid();
        if (!quiet) showMessage(built.message);
        return false;
    }
    session_->saveMarks();   // the case set up before keeps its last marks
    grid->setVisible(false); // the focus leaves it, as for any new grid
    replaceSession(new GridSession(lines, built, GridGeometry(n, m), room, session_->zoomStep(),
                                   c_.clues->clues(), this));
    grid->setVisible(true);
    return true;
}

// A new case has no grid until Setup Grid; the zoom stays for the next.
void CaseController::endGrid() {
    c_.grid->setVisible(false);
    replaceSession(new GridSession(session_->zoomStep(), this));
}

void CaseController::replaceSession(GridSession* next) {
    GridSession* last = session_;
    session_ = next;
    c_.grid->setSession(next);
    emit sessionChanged(next);
    delete last;
}

int CaseController::zoomStep() const {
    return session_->zoomStep();
}

void CaseController::setZoomStep(int step) {
    session_->setZoomStep(step);
}

void CaseController::setShownRoom(int width) {
    shownRoom_ = width;
    session_->setShownRoom(width);
}

void CaseController::countsEdited() {
    const int n = c_.categories->value(), m = c_.items->value();
    if (n == categoryCount_ && m == itemCount_) return;
    if (!maybeSave(Leaving::NewCase)) return;
    if (!loading_) {
        // A new case starts empty, but Ctrl+Z in the text brings it back.
        c_.text->clearUndoably();
        setTitle(QStringLiteral("Untitled Case"));
        setFilePath(QString());
    }
    endGrid();
    setCounts(n, m);
    c_.instructions->setText(
        QStringLiteral("Enter %1 lines below. Each line must contain a category name "
                       "followed by a colon (:) followed by up to %2 items separated "
                       "by semicolon (;) characters")
            .arg(n)
            .arg(m));
}

bool CaseController::maybeSave(Leaving leaving) {
    if (!modified_) return true;
    // The file by its name; a case never saved by its title.
    const QString name = filePath_.isEmpty() ? c_.title->text() : QFileInfo(filePath_).fileName();
    const QString before = leaving == Leaving::Opening   ? QStringLiteral("opening a file")
                           : leaving == Leaving::NewCase ? QStringLiteral("starting a new case")
                                                         : QStringLiteral("closing");
    const QMessageBox::StandardButton answer = confirmYesNoCancel(
        QStringLiteral("Save the changes to %1 before %2?").arg(shownText(name), before));
    // Saving must not ask again.
    modified_ = false;
    bool result = false;
    if (answer == QMessageBox::Yes)
        result = save(); // a cancelled or failed save stops the caller
    else if (answer == QMessageBox::No)
        result = true;
    modified_ = !result;
    if (result) emit modifiedChanged(false);
    return result;
}

bool CaseController::save() {
    return filePath_.isEmpty() ? saveAs() : saveTo(filePath_);
}

bool CaseController::saveAs() {
    const bool hasClues = !c_.clues->clues().isEmpty();
    FileQuestion question;
    question.kind = FileQuestion::Save;
    question.title = QStringLiteral("Save current case");
    question.filters = QStringList{QStringLiteral("Tarnwick Files (*,tnw) (*.tnw)"),
                                   QStringLiteral("Tarnwick puzzles (*.tnwp) (*.tnwp)"),
                                   QStringLiteral("All files (*.*) (*)")};
    question.defaultSuffix = QStringLiteral("tnw");
    question.proposed =
        c_.title->text() + (hasClues ? QStringLiteral(".tnwp") : QStringLiteral(".tnw"));
    if (!filePath_.isEmpty()) question.folder = QFileInfo(filePath_).absolutePath();
    const QString path = askFileName(window_, question);
    return !path.isEmpty() && saveTo(path);
}

bool CaseController::saveTo(const QString& path) {
    // A case file has no place for clues: say so before they are left out.
    const bool puzzle = isPuzzlePath(path);
    if (!puzzle && !c_.clues->clues().isEmpty() &&
        !confirmOkCancel(QStringLiteral("A case file keeps only the categories: the %1 clues "
                                        "will not be in \"%2\". Save it anyway?")
                             .arg(c_.clues->clues().size())
                             .arg(path)))
        return false;
    QString note;
    if (!write(path, &note)) return false;
    // Only a file on disk gives the case its new name.
    setTitle(caseTitle(path));
    setFilePath(path);
    setModified(false);
    emit fileUsed(path);
    if (!note.isEmpty()) showMessage(note);
    return true;
}

// A case file may come with a note on how it was written.
bool CaseController::write(const QString& path, QString* note) {
    if (!isPuzzlePath(path)) {
        const CaseWrite written = writeCase(path, c_.text->text());
        if (!written.ok) showError(written.message);
        *note = written.note;
        return written.ok;
    }
    const QByteArray bytes = joinPuzzleText(c_.text->text(), c_.clues->clues()).toUtf8();
    const WriteResult written = writeFileAtomically(path, bytes);
    if (written.status == WriteResult::Ok) return true;
    showError(written.status == WriteResult::CannotCreate
                  ? QStringLiteral("Cannot create file \"%1\". %2").arg(path, written.reason)
                  : QStringLiteral("Stream write error"));
    return false;
}

void CaseController::askAndLoad() {
    FileQuestion question;
    question.filters = QStringList{QStringLiteral("Tarnwick File (*,tnw) (*.tnw)"),
                                   QStringLiteral("Tarnwick puzzles (*.tnwp) (*.tnwp)"),
                                   QStringLiteral("All files (*,*) (*)")};
    question.defaultSuffix = QStringLiteral("tnw");
    const QString path = askFileName(window_, question);
    if (!path.isEmpty()) loadCase(path);
}

void CaseController::loadCase(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return;
    const QString tooLarge = tooLargeMessage(path);
    if (info.size() > MaxCaseFileBytes) {
        showMessage(tooLarge);
        return;
    }
    // Read before anything changes: a file that cannot be read leaves the
    // window as it was. A puzzle's clues go to the clue panel; a case file
    // has none.
    const bool puzzle = isPuzzlePath(path);
    const TextRead read = readTextFile(path, puzzle ? FileKind::Puzzle : FileKind::Case);
    if (read.status == TextRead::TooLarge) // it grew since we looked
        return showMessage(tooLarge);
    if (read.status != TextRead::Ok) return showError(loadProblem(path, read));
    if (!maybeSave(Leaving::Opening)) return;
    setTitle(caseTitle(path));
    setFilePath(path);
    setModified(false);
    emit fileUsed(path);
    // The file's text, cleaned before it goes in: the text box is filled
    // once, with what deleting the blank lines from it would leave.
    const PuzzleParts parts = splitPuzzleText(puzzle ? read.text : QString());
    const CleanCase clean = cleanCaseText(puzzle ? parts.caseText : read.text);
    endGrid();
    c_.clues->setClues(parts.clueLines);
    c_.text->setText(clean.text);
    loading_ = true;
    c_.categories->setValue(c_.text->lineCount());
    c_.items->setValue(clean.m);
    loading_ = false;
    // A puzzle is there to be solved: its grid stands at once, checked by
    // the load's own check of the clues. A case waits for Setup Grid.
    if (puzzle) buildGrid(true);
    emit caseLoaded(puzzle);
}
