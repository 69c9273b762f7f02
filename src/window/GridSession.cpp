/*
 * Holds one grid's marks, cursor, frames and zoom, and tells the views by signals when these
 * change. Each mark edit becomes a step that push hands to the undo stack. The stack's redo and
 * undo come back through applyStep, which alters the board, drops the frames and ends in changed.
 * From there cellsChanged goes out at once and a timer leads to saveMarks. Zoom and window room
 * take another path, through sizeForZoom to gridChanged. A null board_ means no grid, and most
 * edits then do nothing.
 */
#include "GridSession.h"

#include "model/board/GridWords.h"
#include "model/board/MarksFile.h"

#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <cmath>

namespace {
// In quarters of the designed size: -2 gives 1 - 2/4 = 0.5 times, 12 gives 1 + 12/4 = 4 times.
constexpr int MinZoomStep = -2, MaxZoomStep = 12;

// One step of the marks: the first redo is the action itself.
class MarkStepCommand : public QUndoCommand {
public:
    MarkStepCommand(GridSession* session, MarkStep step, const QString& text)
        : QUndoCommand(text), session_(session), step_(std::move(step)) {}
    void undo() override { session_->applyStep(step_, true); }
    void redo() override { session_->applyStep(step_, false); }

private:
    // Not owned. The stack is a child of the session and is deleted in the QObject base
    // destructor, when the session's own members are already gone, so a destructor here must not
    // use it.
    GridSession* session_;
    MarkStep step_;
};
} // namespace

GridSession::GridSession(int zoomStep, QObject* parent)
    : QObject(parent), zoomStep_(zoomStep), undoStack_(new QUndoStack(this)),
      saveTimer_(new QTimer(this)) {}

// Delegates with zoom 0 for the timer and the stack, then fills in the grid. The order counts: the
// load needs cats_ and keyClues_, and sizeForZoom needs lines_, geometry_, room_ and the clamped
// zoom.
GridSession::GridSession(const QStringList& lines, const CaseGrid& built,
                         const GridGeometry& geometry, const GridRoom& room, int zoomStep,
                         const QStringList& clues, QObject* parent)
    : GridSession(0, parent) {
    lines_ = lines;
    keyClues_ = clues;
    cats_ = built.cats;
    geometry_ = geometry;
    room_ = room;
    // designed_ keeps these sizes for printing; sizes_ starts from them and keeps them if
    // sizeForZoom finds no fit.
    designed_ = sizes_ = built.sizes;
    const MarksLoad loaded = MarksStore(marksFolder()).load(cats_, keyClues_);
    board_ = std::make_unique<MarkBoard>(loaded.board);
    loadMessage_ = loaded.message;
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(300);
    connect(saveTimer_, &QTimer::timeout, this, &GridSession::saveMarks);
    zoomStep_ = std::clamp(zoomStep, MinZoomStep, MaxZoomStep);
    sizeForZoom();
}

// The window's controls may be gone already, so a failure has nowhere to
// show.
GridSession::~GridSession() {
    // A timer still running dies with the session, so a waiting change is written here directly.
    if (unsaved_ && board_) MarksStore(marksFolder()).save(*board_, keyClues_);
}

QString GridSession::marksFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/marks");
}

// Whole device pixels, as the window draws them.
GridPicture GridSession::picture() const {
    GridPicture picture;
    picture.cats = cats_;
    picture.geometry = geometry_;
    picture.sizes = designed_;
    picture.pixelsPerInch = room_.pixelsPerInch;
    return picture;
}

void GridSession::setZoomStep(int step) {
    step = std::clamp(step, MinZoomStep, MaxZoomStep);
    if (step == zoomStep_) return;
    zoomStep_ = step;
    if (!hasGrid()) return;
    sizeForZoom();
    emit gridChanged();
}

// Compares the widths in effect, not the raw field: with a designed width of 600 and shown still
// 0, a request for 500 becomes 600, equals the present width and sends no signal.
void GridSession::setShownRoom(int width) {
    width = std::max(width, room_.width);
    if (width == std::max(room_.shown, room_.width)) return;
    room_.shown = width;
    if (!hasGrid()) return;
    sizeForZoom();
    emit gridChanged();
}

// The cells for the room times the zoom, sized by the same rules as at
// Setup Grid, so lines and text stay whole device pixels at any zoom; the
// text grows with the cells. However many cells there are, none is too
// small for its label to read, nor grows less than the zoom: a big grid
// scrolls. The room a larger window gives acts as a zoom of its own.
void GridSession::sizeForZoom() {
    const double grown = room_.width > 0
                             ? static_cast<double>(std::max(room_.shown, room_.width)) / room_.width
                             : 1.0;
    // For a designed width of 600 shown at 900, grown is 1.5; zoom step 2 makes 1.5 as well, so z
    // is 2.25 and the cells are sized for 1350 pixels.
    const double z = (1.0 + zoomStep_ / 4.0) * grown;
    const CaseGrid built = buildCaseGrid(
        lines_, geometry_.categories(), geometry_.items(),
        static_cast<int>(std::lround(room_.width * z)), gridFontMeasure(room_.pixelsPerInch),
        static_cast<int>(std::lround(MaxCellPixels * room_.pixelRatio * z)),
        static_cast<int>(std::lround(legibleCell(room_.pixelsPerInch) * std::max(1.0, z))), z);
    // When the sizing fails, the last sizes that worked stay in use.
    if (built.status == CaseGrid::Ok) sizes_ = built.sizes;
}

// The :: is needed: the member of the same name hides the free function.
QString GridSession::headingText(int col, int row) const {
    return hasGrid() ? ::headingText(cats_, geometry_, col, row) : QString();
}

// The bounds are tested before geometry_ is asked, so callers may pass any column and row.
bool GridSession::isMarkCell(int col, int row) const {
    if (!board_) return false;
    const int count = static_cast<int>(geometry_.last()) + 1;
    return col > 0 && row > 0 && col < count && row < count &&
           geometry_.kind(col, row) == CellKind::Staircase;
}

// Does no check of its own; the callers here ask isMarkCell first. isFramed compares the result
// with ==, so framed_ must hold pairs in the same normalised form.
PairCell GridSession::pairAt(int col, int row) const {
    const GridGeometry::Pair p = geometry_.at(col, row);
    return normalised({p.column.category, p.column.item, p.row.category, p.row.item});
}

std::optional<CellMark> GridSession::markAt(int col, int row) const {
    // A sheet with no marks of the user's is the blank sheet, even where
    // one-item categories leave nothing open.
    if (!isMarkCell(col, row) || board_->isEmpty()) return std::nullopt;
    const CellView v = board_->view(pairAt(col, row), false);
    return CellMark{v.mark, v.tone()};
}

// The function returned captures this and reads the board when called: it must not outlive the
// session, and it shows later changes too.
CellMarks GridSession::marks() const {
    if (!board_ || board_->isEmpty()) return {};
    return [this](int col, int row) { return markAt(col, row).value_or(CellMark{}); };
}

bool GridSession::isFramed(int col, int row) const {
    return !framed_.empty() && isMarkCell(col, row) &&
           std::find(framed_.begin(), framed_.end(), pairAt(col, row)) != framed_.end();
}

QString GridSession::words(int col, int row) const {
    return board_ ? gridCellWords(*board_, geometry_, col, row) : QString();
}

QString GridSession::hint(int col, int row) const {
    if (!isMarkCell(col, row) || board_->isEmpty()) return {};
    const CellView v = board_->view(pairAt(col, row), true);
    // A blank cell in conflict still gets its words.
    return v.mark == Mark::Blank && !v.conflict ? QString() : words(col, row);
}

void GridSession::markCell(int col, int row, Mark mark) {
    if (isMarkCell(col, row))
        push(setMarkStep(*board_, pairAt(col, row), mark), QStringLiteral("Mark"));
}

void GridSession::clearMarks() {
    if (board_) push(clearStep(*board_), QStringLiteral("Clear Marks"));
}

// Not an undo step, but saved like a change of marks.
void GridSession::setLevel(AutoLevel level) {
    if (!board_) return;
    board_->setLevel(level);
    changed();
}

void GridSession::putHint(const std::vector<std::pair<PairCell, Mark>>& marks,
                          const QString& words) {
    if (board_) push(hintStep(*board_, marks, words), QStringLiteral("Hint"));
}

// A step that changes nothing is not kept.
void GridSession::push(MarkStep step, const QString& text) {
    // The stack takes ownership and calls redo within push, so the board has changed by the time
    // this returns.
    if (!step.empty()) undoStack_->push(new MarkStepCommand(this, std::move(step), text));
}

void GridSession::applyStep(const MarkStep& step, bool undo) {
    if (!board_) return;
    // Cleared before changed, so that the repaint it sets off no longer finds the frames.
    framed_.clear();
    ::applyStep(*board_, step, undo);
    changed();
}

// After every change: shown now, kept on disk soon.
void GridSession::changed() {
    unsaved_ = true;
    // A running timer is not restarted, so steady clicking can't put off the write: changes at 0,
    // 100 and 200 ms go out together at 300.
    if (!saveTimer_->isActive()) saveTimer_->start();
    emit cellsChanged();
}

void GridSession::saveMarks() {
    // For a direct call, which may come before the timer fires.
    saveTimer_->stop();
    if (!unsaved_ || !board_) return;
    unsaved_ = false;
    const MarksSave saved = MarksStore(marksFolder()).save(*board_, keyClues_);
    if (!saved.ok()) emit saveFailed(saved.error);
}

void GridSession::setCursor(const QPoint& cell, bool keyboard) {
    cursor_ = cell;
    keyboardCursor_ = keyboard;
    emit cellsChanged();
}

// Steps over cells that take no marks; if the edge comes first, the cursor stays and no signal is
// sent. At least one of dc and dr must be non-zero, or the loop would not advance.
void GridSession::moveCursor(int dc, int dr) {
    if (!board_) return;
    const int count = static_cast<int>(geometry_.last()) + 1;
    for (QPoint p = cursor_ + QPoint(dc, dr);
         p.x() > 0 && p.y() > 0 && p.x() < count && p.y() < count; p += QPoint(dc, dr))
        if (isMarkCell(p.x(), p.y())) return setCursor(p, true);
}

void GridSession::frameCells(const std::vector<PairCell>& cells) {
    framed_ = cells;
    emit cellsChanged();
}

// Repaints without marking the board unsaved; keyClues_, by which the marks are stored, stays as
// it was.
void GridSession::setClues(const Puzzle& puzzle) {
    if (!board_) return;
    board_->setClues(puzzle);
    emit cellsChanged();
}

void GridSession::setAnalysis(std::shared_ptr<const PuzzleAnalysis> analysis) {
    analysis_ = std::move(analysis);
    emit verdictChanged();
}

// Compares counts and items, both in order. Only the grid's items are trimmed, as they are kept as
// typed: "Red " in the grid matches "Red" in the puzzle.
bool GridSession::puzzleMatchesGrid() const {
    if (!board_ || !analysis_) return false;
    const Categories& cats = analysis_->puzzle.categories;
    if (cats.size() != cats_.size()) return false;
    for (size_t k = 0; k < cats.size(); ++k) {
        if (cats[k].items.size() != cats_[k].items.size()) return false;
        for (size_t i = 0; i < cats[k].items.size(); ++i)
            if (cats[k].items[i] != cats_[k].items[i].trimmed()) return false;
    }
    return true;
}

bool GridSession::solvable() const {
    return analysis_ && analysis_->proof.verdict == Verdict::One && puzzleMatchesGrid();
}
