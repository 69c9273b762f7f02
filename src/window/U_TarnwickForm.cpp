// The window's controls with their designed positions, texts and fonts. All
// measures are pixels at 120 per inch, scaled to the screen by S().

#include "U_Tarnwick.h"

#include "CluePanel.h"
#include "Design.h"
#include "platform/Scaling.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

namespace {
// Builds the window's contents once and lays them out again on each resize. CreateControls makes
// the footer link, the scrolled panel and, through BuildControl, one widget for each designed
// control; it then finds those widgets by object name and stores them in the form's members. The
// marks bar and the puzzle controls are set up only after that, since they connect to these
// members. Tab order, signals, shortcuts and file dialogs follow, and the window gets its first
// size last. resizeEvent shares the width between the panel and the clue panel.
const QString Arial = QStringLiteral("Arial");
} // namespace

// One designed control, placed on the panel; its object name is its
// designed name.
QWidget* TForm1::BuildControl(const DesignedControl& d) {
    // Each kind must set w in the switch, because the common steps after it use w without a check.
    QWidget* w = nullptr;
    // A text without a line break still splits into one entry, so constFirst() below has something
    // to return.
    const QStringList lines = d.text.split(QLatin1Char('\n'));
    switch (d.kind) {
    case DesignedControl::Button: {
        auto* b = new QPushButton(d.text, Panel1);
        b->setCheckable(d.flags & DesignedControl::Checkable);
        w = b;
        break;
    }
    case DesignedControl::Label:
    case DesignedControl::Status: {
        auto* l = new QLabel(d.text, Panel1);
        if (d.kind == DesignedControl::Status) {
            // A longer message wraps and runs downward from the top left corner instead of being
            // cut at the right edge.
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        w = l;
        break;
    }
    case DesignedControl::CountEdit: {
        auto* e = new TSpinEdit(Panel1);
        e->SetValue(d.text.toInt());
        w = e;
        break;
    }
    case DesignedControl::CaseEdit:
    case DesignedControl::IntroText: {
        const bool intro = d.kind == DesignedControl::IntroText;
        auto* m = new TMemo(Panel1, intro);
        if (intro) {
            // Works on a copy of the memo's palette and replaces only the Base role, so text and
            // selection colours stay as they were.
            QPalette yellow = m->palette();
            yellow.setColor(QPalette::Base, ToQColor(14548991));
            m->setPalette(yellow);
        } else {
            m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->SetText(d.text);
        w = m;
        break;
    }
    case DesignedControl::Grid:
        w = new TStringGrid(Panel1, ppi_);
        break;
    case DesignedControl::LayoutGroup: {
        // The first line is the group's caption and the others are its choices: "A\nB\nC" gives
        // the caption A with the choices B and C.
        auto* g = new TRadioGroup(lines.constFirst(), lines.mid(1), Panel1);
        g->SetItemIndex(0);
        w = g;
        break;
    }
    case DesignedControl::Choice: {
        auto* c = new QComboBox(Panel1);
        c->addItems(lines);
        w = c;
        break;
    }
    }
    // CreateControls looks the widget up by this name, so a name changed in the design must change
    // in its find() call too.
    w->setObjectName(QLatin1String(d.name));
    // A font size of 0 means the control takes the panel's font, so Panel1 must have its font
    // before this runs.
    w->setFont(d.fontPx ? DesignFont(Arial, d.fontPx, d.style, ppi_) : Panel1->font());
    w->setGeometry(S(d.rect.x()), S(d.rect.y()), S(d.rect.width()), S(d.rect.height()));
    // The two size flags come after font and geometry, because the size hint depends on the font
    // and setGeometry would overwrite the result. GrowToText only ever widens the control;
    // SizeToText replaces both designed measures.
    if (d.flags & DesignedControl::GrowToText)
        w->resize(std::max(w->width(), w->sizeHint().width()), w->height());
    if (d.flags & DesignedControl::SizeToText) w->adjustSize();
    if (d.flags & DesignedControl::TabFocus) w->setFocusPolicy(Qt::TabFocus);
    if (!d.accessibleName.isEmpty()) w->setAccessibleName(d.accessibleName);
    return w;
}

// The order matters: Panel1 and its font come before BuildControl, the find() calls before
// anything that uses the members, and all designed controls before the tab order.
void TForm1::CreateControls() {
    setWindowTitle(QStringLiteral("Tarnwick"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(pal);
    setFont(DesignFont(Arial, 18, dfBold, ppi_));

    StaticText1 = new TStaticText(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setText(QStringLiteral("Tarnwick - blank solving grids for logic puzzles - "
                                        "About Tarnwick"));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(DesignFont(Arial, 17, dfBold | dfUnderline, ppi_));
    QPalette blue = StaticText1->palette();
    blue.setColor(QPalette::WindowText, ToQColor(clBlue));
    StaticText1->setPalette(blue);
    StaticText1->setCursor(Qt::PointingHandCursor);
    // Keeps the link out of the Tab chain; it is reached with the mouse.
    StaticText1->setFocusPolicy(Qt::NoFocus);
    connect(StaticText1, &TStaticText::OnClick, this, &TForm1::StaticText1Click);

    // The designed panel keeps its size and scrolls in a window smaller
    // than the design; a larger window gives it the room.
    panelScroller_ = new QScrollArea(this);
    panelScroller_->setFrameShape(QFrame::NoFrame);
    panelScroller_->setWidgetResizable(true);
    panelScroller_->setFocusPolicy(Qt::NoFocus);
    // Made without a parent because setWidget() below hands it to the scroll area, which then owns
    // it.
    Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // With a resizable scroll widget this minimum is what makes scroll bars appear; without it the
    // panel would shrink along with the window.
    Panel1->setMinimumSize(S(1493), S(855));
    panelScroller_->setWidget(Panel1);
    Panel1->setFont(DesignFont(Arial, 18, dfBold, ppi_));
    std::vector<std::pair<int, QWidget*>> order;
    for (const DesignedControl& d : DesignedControls()) {
        QWidget* w = BuildControl(d);
        // A negative tab number leaves the control out of the ordered chain.
        if (d.tab >= 0) order.emplace_back(d.tab, w);
    }
    // The class to search for is taken from the member's own type, so a control built as another
    // class is not found even if the name matches. Direct children are enough, since BuildControl
    // parents its widgets to Panel1.
    const auto find = [this](auto*& member, const char* name) {
        member = Panel1->findChild<std::remove_reference_t<decltype(*member)>*>(
            QLatin1String(name), Qt::FindDirectChildrenOnly);
        // Checked in debug builds only; elsewhere a misspelt name leaves a null member that fails
        // at its first use.
        Q_ASSERT(member);
    };
    find(SetupBtn1, "SetupBtn1");
    find(NbrvarsEdt, "NbrvarsEdt");
    find(Label1, "Label1");
    find(Label2, "Label2");
    find(NbrValsEdt, "NbrValsEdt");
    find(Memo1, "Memo1");
    find(Label3, "Label3");
    find(PrintBtn, "PrintBtn");
    find(SaveBtn, "SaveBtn");
    find(LoadBtn, "LoadBtn");
    find(StringGrid1, "StringGrid1");
    find(TitleLbl, "TitleLbl");
    find(LayoutGrp, "LayoutGrp");
    find(Memo2, "Memo2");
    find(UndoButton, "UndoButton");
    find(RedoButton, "RedoButton");
    find(ClearMarksButton, "ClearMarksButton");
    find(CluesButton, "CluesButton");
    find(HintButton, "HintButton");
    find(AnswerKeyButton, "AnswerKeyButton");
    find(AutoMarksBox, "AutoMarksBox");
    find(MarksStatus, "MarksStatus");
    // The grid's sizes are its device pixels.
    StringGrid1->SetDefaultColWidth(ScaleDesign(36, StringGrid1->PixelsPerInch()));
    StringGrid1->SetDefaultRowHeight(ScaleDesign(36, StringGrid1->PixelsPerInch()));
    StringGrid1->OnDrawCell = [this](int ACol, int ARow, const TRect& Rect, TGridDrawState State) {
        StringGrid1DrawCell(ACol, ARow, Rect, State);
    };

    // Both calls connect signals on members filled by find() above, so they cannot move before it.
    CreateMarksBar();
    CreatePuzzleControls();

    // Sorts by tab number first, then links neighbours: numbers 2, 0, 1 become 0, 1, 2 and take
    // two setTabOrder calls. Equal numbers would fall back to comparing pointers, which gives no
    // dependable order.
    std::sort(order.begin(), order.end());
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1].second, order[i].second);
    SetupBtn1->setFocus();

    connect(SetupBtn1, &QPushButton::clicked, this, &TForm1::SetupBtn1Click);
    connect(PrintBtn, &QPushButton::clicked, this, &TForm1::PrintBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TForm1::SaveBtnClick);
    connect(LoadBtn, &QPushButton::clicked, this, &TForm1::LoadBtnClick);
    connect(NbrvarsEdt, &TSpinEdit::OnChange, this, &TForm1::NbrEdtChange);
    connect(NbrValsEdt, &TSpinEdit::OnChange, this, &TForm1::NbrEdtChange);
    // Any edit by the user counts as unsaved text, not only typed keys.
    Memo1->installEventFilter(this);
    connect(Memo1, &TMemo::OnChange, this, [this] { Modified = true; });

    // Added keys; the buttons keep their texts.
    // Each button names its key in its tooltip.
    const auto shortcut = [this](QKeySequence keys, QPushButton* target) {
        // Going through click() means a shortcut does nothing while its button is disabled. The
        // tooltip drops the dots from the text, so "Print Grid..." with Ctrl+P reads "Print Grid
        // (Ctrl+P)".
        connect(new QShortcut(keys, this), &QShortcut::activated, target, &QPushButton::click);
        if (target->toolTip().isEmpty())
            target->setToolTip(target->text().remove(QStringLiteral("...")) + QStringLiteral(" (") +
                               keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    };
    shortcut(QKeySequence::Open, LoadBtn);
    shortcut(QKeySequence::Save, SaveBtn);
    shortcut(QKeySequence::Print, PrintBtn);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), SetupBtn1);
    // The keypad's Enter is a different key from Return. The tooltip is already filled by the line
    // above, so it goes on naming Return.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), SetupBtn1);

    StaticText1->setAccessibleName(QStringLiteral("About Tarnwick"));
    // A buddy ties the label to its field for screen readers, and a mnemonic in the label moves
    // the focus there.
    Label1->setBuddy(NbrvarsEdt);
    Label2->setBuddy(NbrValsEdt);
    Label3->setBuddy(Memo1);
    TitleLbl->setBuddy(Memo1);

    OpenDialog1.DefaultExt = QStringLiteral("tnw");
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
        size = size.boundedTo(screen->availableGeometry().size());
        resize(size);
        // Must follow resize(), as rect() is the new size. For a free area of 1920 by 1040 at the
        // origin and a window of 1493 by 878, the centres are (959, 519) and (746, 438), so the
        // window moves to (213, 81).
        move(screen->availableGeometry().center() - rect().center());
    } else {
        resize(size);
    }
}

// The footer takes the full width at the bottom; the rest is split. With S() at one to one, a
// window 1933 wide with the clue panel open leaves 1493 for the scroller and 440 for the clues.
void TForm1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int footer = S(23);
    StaticText1->setGeometry(0, height() - footer, width(), footer);
    // The clue panel, when shown, takes the room the window grew by.
    const int clues = Clues && !Clues->isHidden() ? panelWidth() : 0;
    panelScroller_->setGeometry(0, 0, width() - clues, height() - footer);
    if (clues) Clues->setGeometry(width() - clues, 0, clues, height() - footer);
}
