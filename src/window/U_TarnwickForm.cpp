// The window's controls with their designed positions, texts and fonts. All
// measures are pixels at 120 per inch, scaled to the screen by S().

#include "U_Tarnwick.h"

#include "CluePanel.h"
#include "platform/Scaling.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

namespace {
const QString Arial = QStringLiteral("Arial");

// The sample has three lines of two items, and two other places repeat those counts by hand: the
// spin edits start at 3 and 2, and Label3's first text names the same numbers. Change them
// together.
const QStringList CaseLines = {
    QStringLiteral("Boys: Bob; John"),
    QStringLiteral("Girls: Betty; Jane"),
    QStringLiteral("Hair: Blonde; Brunette"),
    QString(),
};

const QStringList IntroLines = {
    QStringLiteral("This program allows you to enter the categories and specific items of"),
    QStringLiteral("typical logic puzzles to a grid with sub-grids which assist in solving."),
    QStringLiteral("Rows and columns list the items for each category with a True/False value"),
    QStringLiteral("associating each item with each item of the other categories.  Typically, one"),
    QStringLiteral(
        "cell of each row or column of the subgrid will be T (True) and all other entries "),
    QStringLiteral("in that row or column will be F (False)."),
    QString(),
    QStringLiteral("As a simple example: Bob and John are dating Betty and Jane, not"),
    QStringLiteral(
        "necessarily in that order.  We are given that Bob is dating the girl with blonde "),
    QStringLiteral("hair and Jane is a brunette.  Which boy is dating which girl? The data is "),
    QStringLiteral(
        "pre-entered in the list below.  Click the \"Setup Grid\" button to see the grid "),
    QStringLiteral("and the \"Print Grid\" button to print it."),
    QString(),
    QString(),
};
} // namespace

// Needs ppi_ set, since S() and DesignFont() work from it. The order counts: Panel1 comes before
// the controls parented to it, CreateMarksBar before the tab order that names its buttons, and the
// signals of the spin edits and Memo1 are connected after their first values are in, so filling
// the window runs none of those handlers.
void TForm1::CreateControls() {
    setWindowTitle(QStringLiteral("Tarnwick"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(pal);
    setFont(DesignFont(Arial, 18, dfBold, ppi_));

    StaticText1 = new TStaticText(this);
    StaticText1->setText(QStringLiteral("Tarnwick - blank solving grids for logic puzzles - "
                                        "About Tarnwick"));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(DesignFont(Arial, 17, dfBold | dfUnderline, ppi_));
    QPalette blue = StaticText1->palette();
    blue.setColor(QPalette::WindowText, ToQColor(clBlue));
    StaticText1->setPalette(blue);
    StaticText1->setCursor(Qt::PointingHandCursor);
    // Clicking it leaves the focus where it was. Its parent is the window, not Panel1, so it does
    // not scroll with the panel; resizeEvent gives it its place.
    StaticText1->setFocusPolicy(Qt::NoFocus);
    connect(StaticText1, &TStaticText::OnClick, this, &TForm1::StaticText1Click);

    // The designed panel keeps its size and scrolls in a window smaller
    // than the design; a larger window gives it the room.
    panelScroller_ = new QScrollArea(this);
    panelScroller_->setFrameShape(QFrame::NoFrame);
    // Works together with Panel1's minimum size: the scroll area stretches the panel to the
    // viewport, but not below that minimum. At 120 per inch a viewport 1000 wide leaves the panel
    // at 1493 and scrolls; one 1700 wide makes it 1700.
    panelScroller_->setWidgetResizable(true);
    panelScroller_->setFocusPolicy(Qt::NoFocus);
    // Made without a parent; setWidget below hands it to the scroll area, which then owns it.
    Panel1 = new QFrame;
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setMinimumSize(S(1493), S(855));
    panelScroller_->setWidget(Panel1);
    Panel1->setFont(DesignFont(Arial, 18, dfBold, ppi_));
    const QFont panelFont = Panel1->font();
    const QFont regular20 = DesignFont(Arial, 20, 0, ppi_);

    const auto place = [this](QWidget* w, int l, int t, int wd, int ht) {
        w->setGeometry(S(l), S(t), S(wd), S(ht));
    };
    const auto button = [&](const QString& text, int l, int t, int wd, int ht) {
        auto* b = new QPushButton(text, Panel1);
        place(b, l, t, wd, ht);
        return b;
    };
    const auto label = [&](const QString& text, const QFont& f, int l, int t, int wd, int ht) {
        auto* lb = new QLabel(text, Panel1);
        lb->setFont(f);
        place(lb, l, t, wd, ht);
        return lb;
    };
    // The value goes in before OnChange is connected. Connected earlier, NbrEdtChange could take
    // it for a change by the user and clear Memo1, which is created further down.
    const auto spin = [&](int value, int l, int t) {
        auto* e = new TSpinEdit(Panel1);
        e->setFont(regular20);
        e->SetValue(value);
        place(e, l, t, 57, 34);
        return e;
    };

    SetupBtn1 = button(QStringLiteral("Setup Grid"), 64, 688, 177, 33);
    NbrvarsEdt = spin(3, 248, 312);
    Label1 = label(QStringLiteral("How many categories?"), regular20, 40, 320, 201, 23);
    Label2 = label(QStringLiteral("How many items for each?"), regular20, 376, 320, 234, 23);
    // A font wider than the designed one must not cut a label's text.
    for (QLabel* lb : {Label1, Label2})
        lb->resize(std::max(lb->width(), lb->sizeHint().width()), lb->height());
    NbrValsEdt = spin(2, 624, 312);

    Memo1 = new TMemo(Panel1, false);
    Memo1->setFont(panelFont);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->SetLines(CaseLines);
    place(Memo1, 40, 456, 657, 201);

    // Worded for the starting counts 3 and 2; NbrEdtChange writes the text again when either count
    // changes.
    Label3 = label(QStringLiteral("Enter 3 lines below. Each line must contain  a category name "
                                  "followed by a colon (:) followed by up to 2 items separated by "
                                  "semicolon (;) characters."),
                   panelFont, 40, 368, 657, 57);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PrintBtn = button(QStringLiteral("Print Grid..."), 344, 800, 169, 33);
    SaveBtn = button(QStringLiteral("Save..."), 64, 744, 169, 33);
    LoadBtn = button(QStringLiteral("Load..."), 64, 800, 169, 33);

    StringGrid1 = new TStringGrid(Panel1, ppi_);
    StringGrid1->setFont(DesignFont(Arial, 20, dfBold, ppi_));
    // The grid's sizes are its device pixels.
    StringGrid1->SetDefaultColWidth(ScaleDesign(36, StringGrid1->PixelsPerInch()));
    StringGrid1->SetDefaultRowHeight(ScaleDesign(36, StringGrid1->PixelsPerInch()));
    place(StringGrid1, 744, 32, 721, 721);
    // StringGrid1DrawCell reads NbrVars, NbrVals, Board and Cursor while painting, so a change to
    // them shows once the grid is drawn again; ShowMarks asks for that with Invalidate.
    StringGrid1->OnDrawCell = [this](int ACol, int ARow, const TRect& Rect, TGridDrawState State) {
        StringGrid1DrawCell(ACol, ARow, Rect, State);
    };

    // SaveCase builds its suggested file name from this text: "Sample case.tnw" without clues,
    // "Sample case.tnwp" with them.
    TitleLbl = label(QStringLiteral("Sample case"), DesignFont(Arial, 20, dfBold | dfItalic, ppi_),
                     40, 432, 118, 24);
    TitleLbl->adjustSize(); // sized to its text

    LayoutGrp =
        new TRadioGroup(QStringLiteral("Print Layout"),
                        {QStringLiteral("1 copy per page"), QStringLiteral("2 copies per page"),
                         QStringLiteral("4 copies per page ")},
                        Panel1);
    LayoutGrp->SetItemIndex(0);
    place(LayoutGrp, 344, 688, 217, 105);

    Memo2 = new TMemo(Panel1, true);
    Memo2->setFont(DesignFont(Arial, 18, 0, ppi_));
    QPalette yellow = Memo2->palette();
    yellow.setColor(QPalette::Base, ToQColor(14548991));
    Memo2->setPalette(yellow);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->SetLines(IntroLines);
    place(Memo2, 40, 24, 649, 281);

    CreateMarksBar();
    CreatePuzzleControls();

    QWidget* order[] = {SetupBtn1,        NbrvarsEdt,   NbrValsEdt,  Memo1,      PrintBtn,
                        SaveBtn,          LoadBtn,      StringGrid1, UndoButton, RedoButton,
                        ClearMarksButton, AutoMarksBox, LayoutGrp,   Memo2};
    // Qt links widgets in pairs, so each call starts from the widget the last one ended on: 14
    // entries give 13 calls, the first from SetupBtn1 to NbrvarsEdt.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    SetupBtn1->setFocus();

    connect(SetupBtn1, &QPushButton::clicked, this, &TForm1::SetupBtn1Click);
    connect(PrintBtn, &QPushButton::clicked, this, &TForm1::PrintBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TForm1::SaveBtnClick);
    connect(LoadBtn, &QPushButton::clicked, this, &TForm1::LoadBtnClick);
    // Both counts share one handler, which returns when neither value differs from NbrVars and
    // NbrVals. A real change, say from 3 to 4 categories, first asks about unsaved text and then
    // clears the case, unless Loading is set, as LoadCase does while it sets both.
    connect(NbrvarsEdt, &TSpinEdit::OnChange, this, &TForm1::NbrEdtChange);
    connect(NbrValsEdt, &TSpinEdit::OnChange, this, &TForm1::NbrEdtChange);
    // Any edit by the user counts as unsaved text, not only typed keys.
    Memo1->installEventFilter(this);
    // Catches changes that come without a key press, such as a paste with the mouse. Being
    // connected after SetLines, it does not mark the sample as unsaved.
    connect(Memo1, &TMemo::OnChange, this, [this] { Modified = true; });

    // Added keys; the buttons keep their texts.
    // Each button names its key in its tooltip.
    const auto shortcut = [this](QKeySequence keys, QPushButton* target) {
        // Goes through the button's click(), so key and mouse share one path and a disabled button
        // ignores its key.
        connect(new QShortcut(keys, this), &QShortcut::activated, target, &QPushButton::click);
        // text() returns a copy, so the caption keeps its dots: "Load..." gives the tooltip "Load
        // (Ctrl+O)" where that is the native key. The first key given to a button names the
        // tooltip; the second one for SetupBtn1 finds it filled and leaves it.
        if (target->toolTip().isEmpty())
            target->setToolTip(target->text().remove(QStringLiteral("...")) + QStringLiteral(" (") +
                               keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    };
    shortcut(QKeySequence::Open, LoadBtn);
    shortcut(QKeySequence::Save, SaveBtn);
    shortcut(QKeySequence::Print, PrintBtn);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), SetupBtn1);
    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), SetupBtn1);

    // Names for screen readers, and labels tied to what they describe.
    const std::pair<QWidget*, const char*> names[] = {{StaticText1, "About Tarnwick"},
                                                      {SetupBtn1, "Setup Grid"},
                                                      {NbrvarsEdt, "How many categories?"},
                                                      {NbrValsEdt, "How many items for each?"},
                                                      {Memo1, "Case text"},
                                                      {Label3, "Instructions"},
                                                      {PrintBtn, "Print Grid"},
                                                      {SaveBtn, "Save"},
                                                      {LoadBtn, "Load"},
                                                      {StringGrid1, "Puzzle grid"},
                                                      {TitleLbl, "Case title"},
                                                      {LayoutGrp, "Print Layout"},
                                                      {Memo2, "Introduction"}};
    for (const auto& [w, name] : names)
        w->setAccessibleName(QString::fromLatin1(name));
    Label1->setBuddy(NbrvarsEdt);
    Label2->setBuddy(NbrValsEdt);
    Label3->setBuddy(Memo1);
    TitleLbl->setBuddy(Memo1);

    OpenDialog1.DefaultExt = QStringLiteral("tnw");
    // LoadCase goes by the ending of the chosen name, not by the filter picked here: .tnwp is read
    // as a puzzle, any other ending as a case file.
    OpenDialog1.Filter = QStringLiteral("Tarnwick File (*,tnw)|*.tnw|Tarnwick puzzles "
                                        "(*.tnwp)|*.tnwp|All files (*,*)|*.*");
    SaveDialog1.DefaultExt = QStringLiteral("tnw");
    SaveDialog1.Filter = QStringLiteral("Tarnwick Files (*,tnw)|*.tnw|Tarnwick puzzles "
                                        "(*.tnwp)|*.tnwp|All files (*.*)|*.*");
    SaveDialog1.Title = QStringLiteral("Save current case");

    // The client area the designed controls fill; the frame is the window
    // manager's.
    // The first show never reaches past the screen's free area.
    QSize size(S(1493), S(855) + S(23));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Width and height are limited separately. At 120 per inch the design is 1493 by 878; a
        // free area of 1280 by 1000 gives 1280 by 878, and the panel scrolls sideways.
        size = size.boundedTo(screen->availableGeometry().size());
        resize(size);
        // Has to follow resize: rect() must already have the new size for the window to land in
        // the middle.
        move(screen->availableGeometry().center() - rect().center());
    } else {
        resize(size);
    }
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Rounded on its own, as in the S(855) + S(23) of CreateControls, so at the designed height
    // exactly S(855) is left for the panel.
    const int footer = S(23);
    StaticText1->setGeometry(0, height() - footer, width(), footer);
    // The clue panel, when shown, takes the room the window grew by.
    const int clues = Clues && !Clues->isHidden() ? panelWidth() : 0;
    // The width kept for the clue panel rests on isHidden, not isVisible, which is also false for
    // a child until the window itself is shown. With a window 1900 wide and a clue panel of 400,
    // the scroll area gets 1500.
    panelScroller_->setGeometry(0, 0, width() - clues, height() - footer);
    if (clues) Clues->setGeometry(width() - clues, 0, clues, height() - footer);
}
