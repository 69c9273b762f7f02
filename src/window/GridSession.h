#pragma once
// One set-up grid and all that belongs to it alone: the picture at its
// designed size and at the zoom, the marks with their undo steps, the
// keyboard's cursor and the framed cells, and the clues as last checked.
// Setup Grid, Load and New puzzle put a new session in place of the last, so
// nothing of one case reaches the next.

#include "model/board/MarkSteps.h"
#include "model/board/Marks.h"
#include "model/layout/CaseGrid.h"
#include "model/layout/GridGeometry.h"
#include "model/proof/Proof.h"
#include "model/way/PersonsWay.h"
#include "render/GridPainter.h"

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QTimer;
class QUndoStack;

// The room a grid is sized for: the designed width and the density, in the
// grid's device pixels, and the room a larger window gives it now.
struct GridRoom {
    int width = 0;
    int pixelsPerInch = 96;
    double pixelRatio = 1;
    int shown = 0; // at least `width`
};

// The clues as the proof and the person's way answered them.
struct PuzzleAnalysis {
    Puzzle puzzle;
    Proof proof;
    PersonsWay way;
};

class GridSession : public QObject {
    Q_OBJECT
public:
    // No grid: before the first Setup Grid and after a new case. The zoom
    // is kept for the next grid.
    GridSession(int zoomStep, QObject* parent);
    // The grid Setup Grid built from `lines`, `built` being its sizing, and
    // the marks kept for exactly its categories and `clues`. The marks stay
    // with these clues while the list is edited: they were made against
    // them, and a file opened again finds them by the clues it was saved
    // with.
    GridSession(const QStringList& lines, const CaseGrid& built, const GridGeometry& geometry,
                const GridRoom& room, int zoomStep, const QStringList& clues, QObject* parent);
    // The last change of the marks is kept.
    ~GridSession() override;

    // Where each case's marks are kept.
    static QString marksFolder();

    bool hasGrid() const { return board_ != nullptr; }
    const Categories& categories() const { return cats_; }
    // The clues the marks are kept by, as they stood at Setup Grid.
    const QStringList& keyClues() const { return keyClues_; }
    const GridGeometry& geometry() const { return geometry_; }
    const GridRoom& room() const { return room_; }
    // The cells at the zoom, as the window shows them.
    const CellSizes& sizes() const { return sizes_; }
    // The grid at its designed size, whatever the zoom: what prints.
    GridPicture picture() const;
    // In steps of a quarter from the designed size, 0.
    int zoomStep() const { return zoomStep_; }
    void setZoomStep(int step);
    // The room the window gives the grid now, in device pixels: the cells
    // are sized for it times the zoom, never for less than the design.
    void setShownRoom(int width);

    // A heading's or a row label's text, items as typed.
    QString headingText(int col, int row) const;
    // A staircase cell of the grid, which takes marks.
    bool isMarkCell(int col, int row) const;
    PairCell pairAt(int col, int row) const;
    // The mark a cell shows, in its tone; none on the blank sheet.
    std::optional<CellMark> markAt(int col, int row) const;
    // Every mark the grid shows, for a print; none on the blank sheet.
    CellMarks marks() const;
    // One of the cells a verdict points at.
    bool isFramed(int col, int row) const;
    // A cell in words for a screen reader.
    QString words(int col, int row) const;
    // The words of a cell that shows a mark or a conflict, for the pointer
    // resting on it; empty for the others.
    QString hint(int col, int row) const;

    // None without a grid.
    const MarkBoard* board() const { return board_.get(); }
    // The marks' steps, one for each action.
    QUndoStack* undoStack() const { return undoStack_; }
    // Why the kept marks could not be read; empty when they could.
    const QString& loadMessage() const { return loadMessage_; }
    void markCell(int col, int row, Mark mark);
    void clearMarks();
    void setLevel(AutoLevel level);
    // A hint's marks with its words, as one step.
    void putHint(const std::vector<std::pair<PairCell, Mark>>& marks, const QString& words);
    // Does or takes back a step of the undo stack's.
    void applyStep(const MarkStep& step, bool undo);
    // Writes the marks now if a change is still waiting to be kept.
    void saveMarks();

    // The keyboard's cell, a staircase cell; its frame shows once the keys
    // move or mark, until a click.
    QPoint cursor() const { return cursor_; }
    bool keyboardCursor() const { return keyboardCursor_; }
    void setCursor(const QPoint& cell, bool keyboard);
    // To the next staircase cell that way; it stays at the edge.
    void moveCursor(int dc, int dr);
    // Cells framed until the next change of the marks.
    void frameCells(const std::vector<PairCell>& cells);
    const std::vector<PairCell>& framedCells() const { return framed_; }

    // The clues the marks are checked against; an empty puzzle checks none.
    void setClues(const Puzzle& puzzle);
    // The clues as last checked; none while a check runs.
    const PuzzleAnalysis* analysis() const { return analysis_.get(); }
    void setAnalysis(std::shared_ptr<const PuzzleAnalysis> analysis);
    // The checked puzzle names this grid's categories and items.
    bool puzzleMatchesGrid() const;
    // It has one solution, on this grid.
    bool solvable() const;

signals:
    // The cells' sizes changed.
    void gridChanged();
    // Marks, the cursor or the frames may show otherwise.
    void cellsChanged();
    // The analysis came or went.
    void verdictChanged();
    // The marks could not be written.
    void saveFailed(const QString& error);

private:
    void sizeForZoom();
    void push(MarkStep step, const QString& text);
    void changed();

    QStringList lines_;
    QStringList keyClues_; // the clues the marks are kept by
    Categories cats_;
    GridGeometry geometry_{0, 0};
    GridRoom room_;
    CellSizes designed_, sizes_;
    int zoomStep_ = 0;
    std::unique_ptr<MarkBoard> board_;
    QString loadMessage_;
    QUndoStack* undoStack_;
    // Marks reach the disk shortly after a change, not on each click: a
    // write waits for the disk longer than a click may take.
    QTimer* saveTimer_;
    bool unsaved_ = false;
    QPoint cursor_{1, 1};
    bool keyboardCursor_ = false;
    std::vector<PairCell> framed_;
    std::shared_ptr<const PuzzleAnalysis> analysis_;
};
