#pragma once
// The window as designed: every control's object name, its rectangle in
// pixels at 120 per inch, its font, its text and its place in the tab order.
// The window is built from this table alone, and tests find the controls by
// these names.

#include <QRect>
#include <QString>
#include <vector>

class CaseEdit;
class CountEdit;
class GridView;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The designed controls, each by what it does.
struct Panel {
    QPushButton* setupGrid = nullptr;
    CountEdit* categories = nullptr;
    QLabel* categoriesLabel = nullptr;
    QLabel* itemsLabel = nullptr;
    CountEdit* items = nullptr;
    CaseEdit* caseText = nullptr;
    QLabel* instructions = nullptr;
    QPushButton* print = nullptr;
    QPushButton* save = nullptr;
    QPushButton* load = nullptr;
    GridView* grid = nullptr;
    QLabel* title = nullptr;
    QGroupBox* layoutBox = nullptr;
    QButtonGroup* layout = nullptr; // the print layout's index
    CaseEdit* intro = nullptr;
    QPushButton* undo = nullptr;
    QPushButton* redo = nullptr;
    QPushButton* clearMarks = nullptr;
    QPushButton* clues = nullptr;
    QPushButton* hint = nullptr;
    QPushButton* answerKey = nullptr;
    QCheckBox* printMarks = nullptr;
    QComboBox* autoMarks = nullptr;
    QLabel* marksStatus = nullptr;
};

struct DesignedControl {
    enum Kind {
        Button,
        Label,
        CountEdit,   // a free-text count with spin buttons
        CaseEdit,    // the case text
        IntroText,   // the read-only introduction on yellow
        Grid,        // the puzzle grid, which the program draws
        LayoutGroup, // the print layout's radio buttons
        Choice,      // a drop-down list
        Check,       // a check box, off
        Status       // a wrapped line of text that the program writes
    };
    enum Flag : unsigned {
        GrowToText = 1, // a wider font must not cut the text
        SizeToText = 2, // as large as its text, whatever that is
        TabFocus = 4,   // the mouse leaves the focus where it is
        Checkable = 8,
    };
    Kind kind;
    const char* name;
    QRect rect;         // left, top, width, height at 120 pixels per inch
    int fontPx = 0;     // Arial's character height at 120 pixels per inch; 0: the panel's
    unsigned style = 0; // DesignFontStyle flags
    QString text;       // a label's or button's text; a text box's lines, "\n"-joined
    int tab = -1;       // place in the tab order; -1 takes no part
    unsigned flags = 0;
    // A control's name for a screen reader; a label's text is its own
    // name, and this describes it.
    QString accessibleName;
    // Where the control goes in the Panel.
    void (*place)(Panel& panel, QWidget* control) = nullptr;
};

// The designed title, which also names the sample case beside the program.
extern const QString SampleCaseTitle;

// The panel's designed controls, in the order they are created (later ones
// lie on top).
const std::vector<DesignedControl>& designedControls();

// Every designed control on `frame`, scaled from 120 to `ppi` pixels per
// inch, in the designed tab order, the labels' buddies set; each object name
// is the designed name.
Panel buildDesignedPanel(QWidget* frame, int ppi);

// The panel's designed size and the footer's height, at 120 pixels per inch.
constexpr int DesignedPanelWidth = 1493;
constexpr int DesignedPanelHeight = 855;
constexpr int DesignedFooterHeight = 23;
