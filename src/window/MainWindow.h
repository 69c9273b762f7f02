#pragma once
// The main window: the menu bar, under it the designed panel of controls,
// the clue panel beside it and the footer link, over the controllers that
// do the work. A plain top-level widget that places each itself, so that
// the designed controls keep their pixels under the menu.

#include "Design.h"

#include <QList>
#include <QWidget>
#include <utility>
#include <vector>

class AboutBox;
class CaseController;
class CluePanel;
class KeysWindow;
class GridView;
class LinkLabel;
class MarksController;
class NewPuzzle;
class Printing;
class PuzzleController;
class QAction;
class QButtonGroup;
class QKeySequence;
class QLabel;
class QMenuBar;
class QPushButton;
class RecentFilesMenu;
class QScrollArea;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `startupCase` is loaded in place of the sample; `pixelsPerInch` 0
    // takes the screen's density, or what fits a small screen.
    explicit MainWindow(const QString& startupCase = QString(), int pixelsPerInch = 0,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    CaseController* caseController() const { return case_; }
    MarksController* marks() const { return marks_; }
    PuzzleController* puzzle() const { return puzzle_; }
    NewPuzzle* newPuzzle() const { return newPuzzle_; }
    Printing* printing() const { return printing_; }
    GridView* grid() const { return grid_; }
    // The density the designed controls are scaled to.
    int pixelsPerInch() const { return ppi_; }
    // The folder the program runs from, ending in "/": the sample and the
    // About page lie beside it.
    QString programFolder() const { return programFolder_; }
    QMenuBar* menuBar() const { return menuBar_; }
    // What the menu bar takes above the designed controls; none when the
    // desktop shows the menus itself.
    int menuHeight() const;
    // Help > Keys and Help > About, shown on their first call.
    KeysWindow* keysWindow();
    AboutBox* aboutBox();

    // The window grows to make room, within the screen's free area; the
    // designed controls stay where they are.
    void showClues(bool shown);
    // The clue panel lies under the designed controls, not beside them.
    bool cluesBelow() const { return cluesBelow_; }

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildPanel();
    void buildFooter();
    void createControllers();
    void createActions();
    void createKeyActions();
    void createHelpActions();
    QAction* addKeyAction(const char* name, const QList<QKeySequence>& keys);
    QAction* addCommand(QPushButton* button, const QString& tip, const QList<QKeySequence>& keys);
    void printGrid();
    // The file's folder and its place among the recent files, for the next
    // run too.
    void keepFileUsed(const QString& path);
    void showFile(const QString& path);
    void placeOnScreen();
    void keepGeometry() const;
    void openStartupCase(const QString& path);
    void openAbout();
    static int fittingPixelsPerInch();
    int scaled(int designPx) const;
    int cluePanelWidth() const;
    QRect freeArea() const;
    void keepOnScreen();
    void growGrid();

    int ppi_;
    QString programFolder_;
    QMenuBar* menuBar_ = nullptr;
    RecentFilesMenu* recent_ = nullptr;
    KeysWindow* keys_ = nullptr;
    AboutBox* about_ = nullptr;
    LinkLabel* footer_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    Panel ui_;
    GridView* grid_ = nullptr;
    CluePanel* clues_ = nullptr;
    CaseController* case_ = nullptr;
    MarksController* marks_ = nullptr;
    PuzzleController* puzzle_ = nullptr;
    NewPuzzle* newPuzzle_ = nullptr;
    Printing* printing_ = nullptr;
    QAction* cluesAction_ = nullptr;
    // What showing the clue panel added to the window, taken back on hiding.
    QSize grownBy_;
    bool cluesBelow_ = false;
    // The controls under the grid at their designed places: they move down
    // as far as the grid grows.
    std::vector<std::pair<QWidget*, QPoint>> underGrid_;
};
