#pragma once
// The main window: the case text, the two counts, and the puzzle grid.

#include "model/Case.h"
#include "model/CaseGrid.h"
#include "model/CaseText.h"
#include "model/MarkHistory.h"
#include "model/Marks.h"
#include "model/PrintLayout.h"
#include "model/Sizing.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/SpinEdit.h"
#include "platform/StringGrid.h"
#include "render/Graphics.h"
#include "render/GridPainter.h"

#include <QComboBox>
#include <QPoint>
#include <QPushButton>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The window's name for a parsed category.
using tVarrec = Category;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `startupCase` is loaded in place of the sample; `pixelsPerInch` 0
    // takes the screen's density.
    explicit TForm1(const QString& startupCase = QString(), int pixelsPerInch = 0,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    TStaticText* StaticText1;
    QFrame* Panel1;
    QPushButton* SetupBtn1;
    TSpinEdit* NbrvarsEdt;
    QLabel* Label1;
    QLabel* Label2;
    TSpinEdit* NbrValsEdt;
    TMemo* Memo1;
    QLabel* Label3;
    QPushButton* PrintBtn;
    QPushButton* SaveBtn;
    QPushButton* LoadBtn;
    TStringGrid* StringGrid1;
    TPrintDialog PrintDialog1{this};
    QLabel* TitleLbl;
    TOpenDialog OpenDialog1;
    TSaveDialog SaveDialog1;
    TRadioGroup* LayoutGrp;
    TMemo* Memo2;

    // Solving on the grid: the row of controls under it.
    QPushButton* UndoButton;
    QPushButton* RedoButton;
    QPushButton* ClearMarksButton;
    QComboBox* AutoMarksBox; // none, in blocks, across blocks
    QLabel* MarksStatus;
    // Puzzles: the clue panel and what the proof and the person's way say.
    QPushButton* CluesButton; // shows and hides the clue panel
    QPushButton* HintButton;
    QPushButton* AnswerKeyButton;
    class CluePanel* Clues;
    void ToggleClues(bool shown);
    void CheckClues();     // now; edits ask for it after a short pause
    bool Checking() const; // a check is still running
    void Hint();           // the next step, as automatic marks
    void ShowSolution();   // every mark of the solution, as one step
    void PrintAnswerKey();
    void PrintKey(const GridPicture& key, const CellMarks& marks, const QStringList& table);
    // The marks on the grid as set up; none before the first Setup Grid.
    std::unique_ptr<MarkBoard> Board;
    MarkHistory History;
    QPoint Cursor{1, 1}; // the keyboard's cell, a staircase cell
    // The cursor's frame shows once the keys move or mark, until a click.
    bool KeyboardCursor = false;

    // Window state; open for the tests to read.
    int NbrVars = 0;
    int NbrVals = 0;
    std::optional<TFont> LabelFont;
    std::vector<tVarrec> Vars;
    bool Modified = false;
    QPoint GridSize;
    QString ExeDir;
    bool Loading = false;
    // Opens the About page; the desktop's opener, or a stand-in.
    std::function<bool(const QUrl&)> OpenUrl;

    void FormCreate();
    void FormActivate();
    void StaticText1Click();
    void SetupBtn1Click();
    void PrintBtnClick();
    void NbrEdtChange();
    void Memo1KeyPress();
    void SaveBtnClick();
    void LoadBtnClick();
    void LoadCase(const QString& FileName);
    void FormCloseQuery(bool& CanClose);
    void StringGrid1DrawCell(int ACol, int ARow, const TRect& Rect, TGridDrawState State);
    void StringGrid1CellPressed(int ACol, int ARow, Qt::MouseButton Button);
    // Marking, as the mouse, the keys and the row of controls do it.
    void MarkCell(int col, int row, Mark mark);
    void UndoMarks();
    void RedoMarks();
    void ClearMarks();
    void SetAutoMarks(int level);
    // Where each case's marks are kept.
    static QString MarksFolder();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void MakeVars(const CaseGrid& built);
    bool CheckModified();
    bool SaveCase();
    void SetTitle(const QString& title);
    void CreateControls();
    QWidget* BuildControl(const struct DesignedControl& d);
    void CreateMarksBar();
    void CreatePuzzleControls();
    void CluesEdited();
    void ShowAnalysis();
    bool PuzzleMatchesGrid() const;
    void SetUpMarks();
    void MarksChanged();
    void ShowMarks();
    bool StringGrid1KeyDown(QKeyEvent* e);
    bool IsMarkCell(int col, int row) const;
    PairCell PairAt(int col, int row) const;
    QString CellHint(int col, int row) const;
    int S(int designPx) const;

    int ppi_;
    class QScrollArea* panelScroller_ = nullptr;
    struct Analysis;
    std::shared_ptr<const Analysis> analysis_; // of the clues as they stand
    int checkGeneration_ = 0;
    bool checking_ = false;
    class QTimer* checkTimer_ = nullptr;
    int panelWidth() const;
    QString startupCase_;
};
