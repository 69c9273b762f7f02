#pragma once
// The case: its text and two counts, "Setup Grid", the case and puzzle
// files, the title, and the question that protects unsaved text. It puts
// each new grid session in place of the last.

#include "model/case/Case.h"

#include <QObject>

class CaseEdit;
class CluePanel;
class CountEdit;
class GridSession;
class GridView;
class QLabel;
class QWidget;

// The controls the case works on, all owned by the window.
struct CaseControls {
    CountEdit* categories;
    CountEdit* items;
    CaseEdit* text;
    QLabel* title;
    QLabel* instructions;
    GridView* grid;
    CluePanel* clues;
};

class CaseController : public QObject {
    Q_OBJECT
public:
    CaseController(const CaseControls& controls, QWidget* window);

    // The counts as they stand: set by Setup Grid and by a count change.
    int categoryCount() const { return categoryCount_; }
    int itemCount() const { return itemCount_; }
    // The grid as last set up, or none since a new case; never null.
    GridSession* session() const { return session_; }
    // The categories of the grid as last set up.
    const Categories& categories() const;
    // The text holds edits that no file has.
    bool isModified() const { return modified_; }
    void setModified(bool modified);
    // The file the case was last read from or written to; empty for a new
    // case.
    QString filePath() const { return filePath_; }
    // A load is putting the counts in place.
    bool isLoading() const { return loading_; }
    // The grid's designed width in device pixels, the room sizing fits in.
    int gridRoom() const { return gridRoom_; }

    void setUpGrid();
    // The grid's zoom, in steps of a quarter from the designed size, 0; the
    // cells are sized anew for the room times the zoom, and the control
    // keeps at most that room, scrolling the rest.
    int zoomStep() const;
    void setZoomStep(int step);
    // The room a larger window gives the grid, in device pixels; the
    // designed room when it gives none.
    void setShownRoom(int width);
    // A count edit starts a new, empty case, after the unsaved question.
    void countsEdited();
    // What the user is about to do when the unsaved question comes.
    enum class Leaving { Closing, Opening, NewCase };
    // The unsaved question when there is something to lose; false when the
    // user cancelled or the save failed.
    bool maybeSave(Leaving leaving = Leaving::Closing);
    // Writes the case's file in place; a new case asks for one.
    bool save();
    // Asks for the file to write, starting in the case's folder.
    bool saveAs();
    void askAndLoad();
    void loadCase(const QString& path);

signals:
    // Another session is current; the last is gone.
    void sessionChanged(GridSession* session);
    // A grid for the categories now stands.
    void gridSetUp();
    // A file was read; `puzzle` when it was a puzzle with its clues, whose
    // grid stands already when its case text makes one.
    void caseLoaded(bool puzzle);
    // The text gained or lost edits that no file has.
    void modifiedChanged(bool modified);
    // The case now belongs to another file, or to none.
    void filePathChanged(const QString& path);
    // A file was read or written whole: one for the recent files.
    void fileUsed(const QString& path);

private:
    // The grid for the case as typed, or a message why not (none when
    // quiet); true when it stands.
    bool buildGrid(bool quiet);
    void setCounts(int categories, int items);
    void setTitle(const QString& title);
    void setFilePath(const QString& path);
    bool saveTo(const QString& path);
    bool write(const QString& path, QString* note);
    void endGrid();
    void replaceSession(GridSession* next);

    CaseControls c_;
    QWidget* window_;
    int categoryCount_ = 0, itemCount_ = 0;
    GridSession* session_;
    bool modified_ = false;
    QString filePath_;
    bool loading_ = false;
    int gridRoom_ = 0;
    int shownRoom_ = 0;
};
