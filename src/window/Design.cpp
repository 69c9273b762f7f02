/*
 * Builds the window's controls from one table, whose rows give each control's kind, rectangle,
 * font, text, tab number and the function that stores it in its Panel field. buildDesignedPanel
 * walks the rows, has buildControl make and dress each widget, then chains the tab order from the
 * collected numbers and sets the buddies. Row order decides which widget lies on top; the tab
 * numbers, independent of it, decide the keyboard's path. A new control needs a row, a Panel field
 * and, for a new kind, a case in newControl.
 */
#include "Design.h"

#include "CaseEdit.h"
#include "CountEdit.h"
#include "GridView.h"
#include "Scaling.h"
#include "render/Graphics.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <type_traits>

const QString SampleCaseTitle = QStringLiteral("Sample case");

namespace {
// Three categories of two items, in step with the counts 3 and 2 in the table and with the numbers
// Instructions names; a change to one needs the others.
const QString CaseLines = QStringLiteral("Boys: Bob; John\n"
                                         "Girls: Betty; Jane\n"
                                         "Hair: Blonde; Brunette\n"
                                         "\n");

// One paragraph a line, wrapped by the box; all of it fits the designed
// box without scrolling.
const QString IntroLines =
    QStringLiteral("Tarnwick sets out a logic-grid puzzle's categories as a grid in which "
                   "each item meets every item of the other categories. Type one category "
                   "per line below and press \"Setup Grid\" (Ctrl+Return); \"Print Grid\" "
                   "(Ctrl+P) prints it.\n"
                   "\n"
                   "A click cycles a cell blank, X (not together), O (together); a right click "
                   "goes back; or use the arrow keys and X, O, Space, Delete. Grey automatic "
                   "marks follow from yours. Ctrl+Z undoes; Ctrl++ and Ctrl+- zoom.\n"
                   "\n"
                   "\"Clues\" (Ctrl+L) checks a puzzle's clues; \"Hint\" (Ctrl+H) puts the next "
                   "step on the grid and says why; Ctrl+Shift+H shows the whole solution.\n"
                   "\n"
                   "The sample: Bob dates the blonde, Jane is a brunette; who dates whom?");

// The designed instructions, for the sample's counts.
const char* const Instructions =
    "Enter 3 lines below. Each line must contain  a category name followed by a colon (:) "
    "followed by up to 2 items separated by semicolon (;) characters.";

using C = DesignedControl;

// A table row's place in the Panel, typed as the field is.
template <auto Field> void put(Panel& panel, QWidget* control) {
    using Pointer = std::remove_reference_t<decltype(panel.*Field)>;
    // The cast gives null when the widget is not of the field's type, so a row's kind and its
    // field must agree: a CountEdit row needs a CountEdit pointer.
    panel.*Field = qobject_cast<Pointer>(control);
}

// The title, then the choices, which share the box evenly; the first is
// chosen. Their button group is the layout's index.
QWidget* layoutGroup(const QStringList& lines, QWidget* panel, QButtonGroup** group) {
    auto* box = new QGroupBox(lines.constFirst(), panel);
    // The box owns the group, so the pointer handed out through group is good only as long as the
    // box lives.
    auto* buttons = new QButtonGroup(box);
    *group = buttons;
    buttons->setObjectName(QStringLiteral("layoutButtons"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(0);
    for (int i = 1; i < lines.size(); ++i) {
        auto* b = new QRadioButton(lines[i], box);
        layout->addWidget(b);
        buttons->addButton(b, i - 1);
    }
    // Needs at least one choice after the title; with the title alone button(0) would be null.
    buttons->button(0)->setChecked(true);
    return box;
}
} // namespace

const std::vector<DesignedControl>& designedControls() {
    // Built at the first call and kept until the program ends, so the reference stays good. The
    // first row reads: a button 177 by 33 at (64, 688), in the panel's font (0) with no style, the
    // text "Setup Grid", fifth in the tab order (4, counted from 0), no flags, its name for a
    // reader, and its Panel field.
    static const std::vector<DesignedControl> table = {
        // clang-format off
        {C::Button, "SetupBtn1", {64, 688, 177, 33}, 0, 0, "Setup Grid", 4, 0, "Setup Grid", &put<&Panel::setupGrid>},
        {C::CountEdit, "NbrvarsEdt", {248, 312, 57, 34}, 20, 0, "3", 1, 0, "How many categories?", &put<&Panel::categories>},
        {C::Label, "Label1", {40, 320, 201, 23}, 20, 0, "How many categories?", -1, C::GrowToText, {}, &put<&Panel::categoriesLabel>},
        {C::Label, "Label2", {376, 320, 234, 23}, 20, 0, "How many items for each?", -1, C::GrowToText, {}, &put<&Panel::itemsLabel>},
        {C::CountEdit, "NbrValsEdt", {624, 312, 57, 34}, 20, 0, "2", 2, 0, "How many items for each?", &put<&Panel::items>},
        {C::CaseEdit, "Memo1", {40, 456, 657, 201}, 0, 0, CaseLines, 3, 0, "Case text: one category a line", &put<&Panel::caseText>},
        {C::Status, "Label3", {40, 368, 657, 57}, 0, 0, Instructions, -1, 0, "What the case text needs", &put<&Panel::instructions>},
        {C::Button, "PrintBtn", {344, 800, 169, 33}, 0, 0, "Print Grid...", 8, 0, "Print Grid", &put<&Panel::print>},
        {C::Button, "SaveBtn", {64, 744, 169, 33}, 0, 0, "Save...", 6, 0, "Save", &put<&Panel::save>},
        {C::Button, "LoadBtn", {64, 800, 169, 33}, 0, 0, "Load...", 7, 0, "Load", &put<&Panel::load>},
        {C::Grid, "StringGrid1", {744, 32, 721, 721}, 20, DesignBold, {}, 10, 0, "Puzzle grid", &put<&Panel::grid>},
        {C::Label, "TitleLbl", {40, 432, 118, 24}, 20, DesignBold | DesignItalic, SampleCaseTitle, -1, C::SizeToText, "Case title", &put<&Panel::title>},
        {C::LayoutGroup, "LayoutGrp", {344, 688, 217, 105}, 0, 0, "Print Layout\n1 copy per page\n2 copies per page\n4 copies per page ", 5, 0, "Print Layout", &put<&Panel::layoutBox>},
        {C::IntroText, "Memo2", {40, 24, 649, 281}, 18, 0, IntroLines, 0, 0, "Introduction", &put<&Panel::intro>},
        // Two rows in the free space under the grid: marks, then puzzles.
        {C::Button, "UndoButton", {744, 760, 102, 30}, 0, 0, "Undo", 11, C::TabFocus, "Undo mark", &put<&Panel::undo>},
        {C::Button, "RedoButton", {852, 760, 102, 30}, 0, 0, "Redo", 12, C::TabFocus, "Redo mark", &put<&Panel::redo>},
        {C::Button, "ClearMarksButton", {960, 760, 140, 30}, 0, 0, "Clear marks", 13, C::TabFocus, {}, &put<&Panel::clearMarks>},
        {C::Button, "CluesButton", {744, 796, 102, 30}, 0, 0, "Clues", 15, C::TabFocus | C::Checkable, "Clue panel", &put<&Panel::clues>},
        {C::Button, "HintButton", {852, 796, 102, 30}, 0, 0, "Hint", 16, C::TabFocus, "Hint", &put<&Panel::hint>},
        {C::Button, "AnswerKeyButton", {960, 796, 140, 30}, 0, 0, "Answer key...", 17, C::TabFocus, "Print answer key", &put<&Panel::answerKey>},
        // Beside Print Grid, in the room the layout group leaves.
        {C::Check, "PrintMarksBox", {524, 804, 173, 26}, 0, 0, "Print marks", 9, C::TabFocus, "Print marks", &put<&Panel::printMarks>},
        {C::Choice, "AutoMarksBox", {1106, 760, 359, 30}, 0, 0, "No automatic marks\nAutomatic in blocks\nAutomatic across blocks", 14, 0, "Automatic marks", &put<&Panel::autoMarks>},
        {C::Status, "MarksStatus", {1106, 792, 359, 60}, 0, 0, {}, -1, 0, "The marks: a conflict, or solved", &put<&Panel::marksStatus>},
        // clang-format on
    };
    return table;
}

namespace {
// The widget of a designed kind, with its text.
QWidget* newControl(const DesignedControl& d, QWidget* panel, int ppi, Panel* built) {
    // Each Kind needs a case below: buildControl uses the result without a null check.
    QWidget* w = nullptr;
    // Only the layout group and the drop-down list read the text as lines; the other kinds take
    // d.text whole, line breaks included.
    const QStringList lines = d.text.split(QLatin1Char('\n'));
    switch (d.kind) {
    case DesignedControl::Button: {
        auto* b = new QPushButton(d.text, panel);
        b->setCheckable(d.flags & DesignedControl::Checkable);
        w = b;
        break;
    }
    case DesignedControl::Label:
    case DesignedControl::Status: {
        auto* l = new QLabel(d.text, panel);
        if (d.kind == DesignedControl::Status) {
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        w = l;
        break;
    }
    case DesignedControl::CountEdit: {
        auto* e = new CountEdit(panel);
        e->setValue(d.text.toInt());
        w = e;
        break;
    }
    case DesignedControl::CaseEdit:
    case DesignedControl::IntroText: {
        // Both kinds are a CaseEdit. The introduction differs by the constructor's flag, its
        // yellow ground and having no horizontal scroll bar forced on.
        const bool intro = d.kind == DesignedControl::IntroText;
        auto* m = new CaseEdit(panel, intro);
        if (intro) {
            // Starts from the box's own palette so that only the background of the text changes
            // and the other colours stay.
            QPalette yellow = m->palette();
            yellow.setColor(QPalette::Base, QColor(0xff, 0xff, 0xdd));
            m->setPalette(yellow);
        } else {
            m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setText(d.text);
        w = m;
        break;
    }
    case DesignedControl::Grid:
        w = new GridView(panel, ppi);
        break;
    case DesignedControl::LayoutGroup: {
        // The group box goes to its Panel field through the row's place function, which stores one
        // widget; the button group is no widget, so it is written to the Panel here.
        w = layoutGroup(lines, panel, &built->layout);
        break;
    }
    case DesignedControl::Choice: {
        auto* c = new QComboBox(panel);
        c->addItems(lines);
        w = c;
        break;
    }
    case DesignedControl::Check:
        w = new QCheckBox(d.text, panel);
        break;
    }
    return w;
}
// One designed control, placed on the panel; its object name is its
// designed name.
QWidget* buildControl(const DesignedControl& d, QWidget* panel, int ppi, Panel* built) {
    QWidget* w = newControl(d, panel, ppi, built);
    w->setObjectName(QLatin1String(d.name));
    // The font comes before the sizing below, since sizeHint() and adjustSize() measure the text
    // in it.
    w->setFont(d.fontPx ? designFont(QStringLiteral("Arial"), d.fontPx, d.style, ppi)
                        : panel->font());
    w->setGeometry(scaleDesign(d.rect.x(), ppi), scaleDesign(d.rect.y(), ppi),
                   scaleDesign(d.rect.width(), ppi), scaleDesign(d.rect.height(), ppi));
    // Only ever widens, and leaves the height alone: a label 201 wide whose text needs 230 becomes
    // 230, and one whose text needs 180 stays at 201.
    if (d.flags & DesignedControl::GrowToText)
        w->resize(std::max(w->width(), w->sizeHint().width()), w->height());
    // Replaces the designed width and height, smaller or larger; only the position is kept from
    // the rectangle.
    if (d.flags & DesignedControl::SizeToText) w->adjustSize();
    // Replaces the widget's default policy, so that a click on Undo or Hint does not take the
    // keyboard from the grid while Tab still reaches the button.
    if (d.flags & DesignedControl::TabFocus) w->setFocusPolicy(Qt::TabFocus);
    // A label's own text is what a reader reads: the table's words say what
    // the label is.
    const bool label = d.kind == DesignedControl::Label || d.kind == DesignedControl::Status;
    if (label)
        w->setAccessibleDescription(d.accessibleName);
    else if (!d.accessibleName.isEmpty())
        w->setAccessibleName(d.accessibleName);
    return w;
}
} // namespace

Panel buildDesignedPanel(QWidget* frame, int ppi) {
    Panel panel;
    std::vector<std::pair<int, QWidget*>> order;
    for (const DesignedControl& d : designedControls()) {
        QWidget* w = buildControl(d, frame, ppi, &panel);
        // Called unchecked, so each row must name a place function although the struct's default
        // is null.
        d.place(panel, w);
        // Labels and status lines carry -1 and stay out of the order.
        if (d.tab >= 0) order.emplace_back(d.tab, w);
    }
    // Pairs compare by tab number first. The table's numbers, 0 to 17, are all different; two
    // equal ones would fall back on comparing the pointers, which gives no fixed order.
    std::sort(order.begin(), order.end());
    // A control that takes no focus itself, the layout group, stands in
    // the order by its choices.
    QWidget* before = nullptr;
    // Each stop is linked to the one before it, across controls too: Setup Grid (4), then the
    // three layout choices in place of their box (5), then Save (6).
    for (const auto& [tab, w] : order) {
        QList<QWidget*> stops{w};
        // The box's layout and button group are its children as well, but asking for QWidget
        // leaves them out, and the radio buttons come in the order they were created.
        if (w->focusPolicy() == Qt::NoFocus)
            stops = w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* stop : stops) {
            if (before) QWidget::setTabOrder(before, stop);
            before = stop;
        }
    }
    // Set after the loop because a buddy must exist first: the row of Label2 comes before that of
    // NbrValsEdt.
    panel.categoriesLabel->setBuddy(panel.categories);
    panel.itemsLabel->setBuddy(panel.items);
    // The instructions and the title describe the case text rather than
    // name it: as its labels they would be read as its name.
    return panel;
}
