#pragma once
// The main window: the case text, the two counts, and the puzzle grid.

#include "model/Case.h"
#include "model/CaseGrid.h"
#include "model/CaseText.h"
#include "model/PrintLayout.h"
#include "model/Sizing.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/SpinEdit.h"
#include "platform/StringGrid.h"
#include "render/Graphics.h"

#include <QPoint>
#include <QPushButton>
#include <QWidget>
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

    // Window state; open for the tests to read.
    int NbrVars = 0;
    int NbrVals = 0;
    std::optional<TFont> LabelFont;
    std::vector<tVarrec> Vars;
    bool Modified = false;
    QPoint GridSize;
    QString ExeDir;
    bool Loading = false;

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
    int S(int designPx) const;

    int ppi_;
    class QScrollArea* panelScroller_ = nullptr;
    QString startupCase_;
};
