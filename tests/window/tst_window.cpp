// The main window as it opens: controls, texts, initial state and focus.

#include "TestUtil.h"

#include <QCheckBox>

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <cstdlib>

class TstWindow : public QObject {
    Q_OBJECT
private slots:
    void initialState();
    void controlTexts_data();
    void controlTexts();
    void memoLines();
    void geometry_data();
    void geometry();
    void tabOrder();
    void shortcuts_data();
    void shortcuts();
    void accessibility();
};

void TstWindow::initialState() {
    auto form = shownForm();
    QCOMPARE(form->windowTitle(), QStringLiteral("Tarnwick"));
    QCOMPARE(categoriesEdit(*form)->value(), 3);
    QCOMPARE(itemsEdit(*form)->value(), 2);
    QCOMPARE(labelNamed(*form, "TitleLbl")->text(), QStringLiteral("Sample case"));
    QCOMPARE(form->caseController()->categoryCount(), 0);
    QCOMPARE(form->caseController()->itemCount(), 0);
    QVERIFY(form->caseController()->categories().empty());
    QVERIFY(!form->caseController()->isModified());
    QVERIFY(!form->caseController()->isLoading());
    QCOMPARE(layoutChoice(*form), 0);
    QCOMPARE(form->programFolder(), QCoreApplication::applicationDirPath() + "/");
    QCOMPARE(QPoint(form->caseController()->gridRoom(), gridView(*form)->deviceHeight()),
             QPoint(577, 577));
    QCOMPARE(QApplication::focusWidget(), buttonNamed(*form, "SetupBtn1"));
    // Prepared by the first activation.
    QVERIFY(form->grid()->labelFont().has_value());
    const CanvasFont& f = gridView(*form)->canvas().font();
    QCOMPARE(f.name, QStringLiteral("Arial"));
    QCOMPARE(f.size, 11);
    QVERIFY(f.bold && !f.italic && !f.underline && !f.strikeOut);
    QCOMPARE(gridView(*form)->canvas().brush().color, QPalette::Button);
    QVERIFY(*form->grid()->labelFont() == f);
    // The designed 5 x 5 cells of 29 px.
    QCOMPARE(gridView(*form)->colCount(), 5);
    QCOMPARE(gridView(*form)->colWidth(0), 29);
    // The window's free space, between the case text and the grid, shows
    // the face colour the grid's headings are drawn on.
    const QImage shown = form->grab().toImage();
    QCOMPARE(QColor(shown.pixel(scaleDesign(720, 96), scaleDesign(400, 96))),
             gridView(*form)->canvas().brush().color.toQColor());
}

void TstWindow::controlTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("SetupBtn1") << "SetupBtn1"
                               << "Setup Grid";
    QTest::newRow("PrintBtn") << "PrintBtn"
                              << "Print Grid...";
    QTest::newRow("SaveBtn") << "SaveBtn"
                             << "Save...";
    QTest::newRow("LoadBtn") << "LoadBtn"
                             << "Load...";
    QTest::newRow("Label1") << "Label1"
                            << "How many categories?";
    QTest::newRow("Label2") << "Label2"
                            << "How many items for each?";
    QTest::newRow("Label3") << "Label3"
                            << "Enter 3 lines below. Each line must contain  a category name "
                               "followed by a colon (:) followed by up to 2 items separated by "
                               "semicolon (;) characters.";
    QTest::newRow("LayoutGrp") << "LayoutGrp"
                               << "Print Layout";
    QTest::newRow("layout 0") << "0"
                              << "1 copy per page";
    QTest::newRow("layout 1") << "1"
                              << "2 copies per page";
    QTest::newRow("layout 2") << "2"
                              << "4 copies per page ";
}

void TstWindow::controlTexts() {
    QFETCH(QString, name);
    MainWindow form;
    const std::map<QString, QString> texts = {
        {"SetupBtn1", buttonNamed(form, "SetupBtn1")->text()},
        {"PrintBtn", buttonNamed(form, "PrintBtn")->text()},
        {"SaveBtn", buttonNamed(form, "SaveBtn")->text()},
        {"LoadBtn", buttonNamed(form, "LoadBtn")->text()},
        {"Label1", labelNamed(form, "Label1")->text()},
        {"Label2", labelNamed(form, "Label2")->text()},
        {"Label3", labelNamed(form, "Label3")->text()},
        {"LayoutGrp", qobject_cast<QGroupBox*>(layoutGroup(form))->title()},
        {"0", layoutButton(form, 0)->text()},
        {"1", layoutButton(form, 1)->text()},
        {"2", layoutButton(form, 2)->text()}};
    QTEST(texts.at(name), "text");
}

void TstWindow::memoLines() {
    MainWindow form;
    QCOMPARE(caseText(form)->lineCount(), 4);
    QCOMPARE(caseText(form)->line(0), QStringLiteral("Boys: Bob; John"));
    QCOMPARE(caseText(form)->line(2), QStringLiteral("Hair: Blonde; Brunette"));
    QCOMPARE(caseText(form)->line(3), QString());
    // A paragraph a line, between blank ones; the box wraps them.
    QCOMPARE(intro(form)->lineCount(), 7);
    QCOMPARE(intro(form)->line(2),
             QStringLiteral("A click cycles a cell blank, X (not together), O (together); a "
                            "right click goes back; or use the arrow keys and X, O, Space, "
                            "Delete. Grey automatic marks follow from yours. Ctrl+Z undoes; "
                            "Ctrl++ and Ctrl+- zoom."));
    QCOMPARE(intro(form)->line(4),
             QStringLiteral("\"Clues\" (Ctrl+L) checks a puzzle's clues; \"Hint\" (Ctrl+H) "
                            "puts the next step on the grid and says why; Ctrl+Shift+H shows "
                            "the whole solution."));
    QCOMPARE(intro(form)->line(5), QString());
    QCOMPARE(intro(form)->palette().color(QPalette::Base), QColor(255, 255, 221));
}

// Design positions at 120 dpi, scaled to 96 dpi and rounded; under the menu
// bar, the footer link fills the bottom 18 px of the 1194 x 702 room and the
// panel the rest.
void TstWindow::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("SetupBtn1") << "SetupBtn1" << QRect(51, 550, 142, 26);
    QTest::newRow("NbrvarsEdt") << "NbrvarsEdt" << QRect(198, 250, 46, 27);
    QTest::newRow("Label1") << "Label1" << QRect(32, 256, 161, 18);
    QTest::newRow("Label2") << "Label2" << QRect(301, 256, 187, 18);
    QTest::newRow("NbrValsEdt") << "NbrValsEdt" << QRect(499, 250, 46, 27);
    QTest::newRow("Memo1") << "Memo1" << QRect(32, 365, 526, 161);
    QTest::newRow("Label3") << "Label3" << QRect(32, 294, 526, 46);
    QTest::newRow("PrintBtn") << "PrintBtn" << QRect(275, 640, 135, 26);
    QTest::newRow("SaveBtn") << "SaveBtn" << QRect(51, 595, 135, 26);
    QTest::newRow("LoadBtn") << "LoadBtn" << QRect(51, 640, 135, 26);
    QTest::newRow("StringGrid1") << "StringGrid1" << QRect(595, 26, 577, 577);
    // Sized to its text: only where it starts is designed.
    QTest::newRow("TitleLbl") << "TitleLbl" << QRect(32, 346, 0, 0);
    QTest::newRow("LayoutGrp") << "LayoutGrp" << QRect(275, 550, 174, 84);
    QTest::newRow("Memo2") << "Memo2" << QRect(32, 19, 519, 225);
    QTest::newRow("StaticText1") << "StaticText1" << QRect(0, 684, 1194, 18);
    QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 1194, 684);
}

void TstWindow::geometry() {
    if (screenPixelsPerInch() != 96) QSKIP("these figures are for a 96 dpi screen");
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    auto form = shownForm();
    const std::map<QString, QWidget*> w = {{"SetupBtn1", buttonNamed(*form, "SetupBtn1")},
                                           {"NbrvarsEdt", categoriesEdit(*form)},
                                           {"Label1", labelNamed(*form, "Label1")},
                                           {"Label2", labelNamed(*form, "Label2")},
                                           {"NbrValsEdt", itemsEdit(*form)},
                                           {"Memo1", caseText(*form)},
                                           {"Label3", labelNamed(*form, "Label3")},
                                           {"PrintBtn", buttonNamed(*form, "PrintBtn")},
                                           {"SaveBtn", buttonNamed(*form, "SaveBtn")},
                                           {"LoadBtn", buttonNamed(*form, "LoadBtn")},
                                           {"StringGrid1", gridView(*form)},
                                           {"TitleLbl", labelNamed(*form, "TitleLbl")},
                                           {"LayoutGrp", layoutGroup(*form)},
                                           {"Memo2", intro(*form)},
                                           {"StaticText1", footer(*form)},
                                           {"Panel1", panel(*form)}};
    QRect got = w.at(name)->geometry();
    // The menu bar's height comes above the designed room.
    if (name == "StaticText1") got.translate(0, -form->menuHeight());
    if (name == "Panel1")
        QCOMPARE(w.at(name)->mapTo(form.get(), QPoint()), QPoint(0, form->menuHeight()));
    if (name == "Label1" || name == "Label2") {
        // Never narrower than its text, which the fallback font may widen.
        QCOMPARE(got.topLeft(), rect.topLeft());
        QCOMPARE(got.height(), rect.height());
        QVERIFY(got.width() >= rect.width());
    } else if (rect.isEmpty())
        QCOMPARE(got.topLeft(), rect.topLeft());
    else
        QCOMPARE(got, rect);
}

namespace {
// Where a control stands as the window reads: the case's column, the
// grid's, then the clue panel; in each, rows top to bottom, left to right.
struct Place {
    int column;
    QRect rect;
};
Place placeOf(const MainWindow& form, const QWidget* w) {
    const QRect r(w->mapTo(&form, QPoint()), w->size());
    const int gridLeft = gridView(form)->mapTo(&form, QPoint()).x();
    // The footer's link spans the window under all of them.
    const int column = w == footer(form)                ? 3
                       : cluesOf(form)->isAncestorOf(w) ? 2
                       : r.right() < gridLeft           ? 0
                                                        : 1;
    return {column, r};
}
// `b` comes after `a` in reading: a later column, a lower row, or the
// same row further right. A row is where the tops lie within half the
// lower control's height.
bool readsAfter(const Place& a, const Place& b) {
    if (a.column != b.column) return a.column < b.column;
    const int half = std::min(a.rect.height(), b.rect.height()) / 2;
    if (std::abs(a.rect.top() - b.rect.top()) <= half) return b.rect.left() > a.rect.left();
    return b.rect.top() > a.rect.top();
}
} // namespace

// With a grid, marks to undo and redo, and the clue panel, Tab goes from the first control
// through every one that takes focus as the window reads, and comes back
// to the first; labels are passed over.
void TstWindow::tabOrder() {
    auto form = shownForm();
    setUp(*form, {"Boys: Bob; John", "Girls: Betty; Jane", "Hair: Blonde; Brunette"}, 3, 2);
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(gridView(*form)->viewport(), Qt::LeftButton, {},
                          cellCentre(gridView(*form), 1, 1));
    buttonNamed(*form, "UndoButton")->click(); // one to undo, one to redo
    form->showClues(true);
    QTest::keyClicks(cluesOf(*form)->newClue(), "Bob = Blonde");
    QTest::keyClick(cluesOf(*form)->newClue(), Qt::Key_Return);
    QList<QWidget*> controls;
    for (const DesignedControl& d : designedControls())
        if (d.tab >= 0) controls << panel(*form)->findChild<QWidget*>(QLatin1String(d.name));
    CluePanel* clues = cluesOf(*form);
    controls << clues->clearClues() << clues->newPuzzle() << clues->newClue() << clues->list()
             << footer(*form);
    for (QWidget* w : controls)
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    intro(*form)->setFocus();
    QList<QWidget*> seen;
    for (qsizetype i = 0; i <= controls.size(); ++i) {
        QWidget* w = QApplication::focusWidget();
        QVERIFY(w);
        // A spin editor's line edit and a group's radio button stand for
        // their control.
        QWidget* control = w;
        while (control && !controls.contains(control))
            control = control->parentWidget();
        QVERIFY2(control, qPrintable(w->objectName()));
        seen << control;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    QCOMPARE(seen.first(), intro(*form));
    QCOMPARE(seen.last(), seen.first());
    seen.removeLast();
    QCOMPARE(QSet<QWidget*>(seen.begin(), seen.end()).size(), controls.size());
    for (qsizetype i = 1; i < seen.size(); ++i)
        QVERIFY2(readsAfter(placeOf(*form, seen[i - 1]), placeOf(*form, seen[i])),
                 qPrintable(seen[i - 1]->objectName() + " before " + seen[i]->objectName()));
    // The print layout is chosen before Print Grid prints it.
    QVERIFY(seen.indexOf(layoutGroup(*form)) < seen.indexOf(buttonNamed(*form, "PrintBtn")));
    for (QWidget* w : {static_cast<QWidget*>(labelNamed(*form, "Label1")),
                       static_cast<QWidget*>(labelNamed(*form, "Label2")),
                       static_cast<QWidget*>(labelNamed(*form, "Label3")),
                       static_cast<QWidget*>(labelNamed(*form, "TitleLbl"))})
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    // The link is a control: Tab reaches it, a click leaves the focus.
    QCOMPARE(footer(*form)->focusPolicy(), Qt::TabFocus);
}

void TstWindow::shortcuts_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("opens"); // the dialog's class, or "" for Setup Grid
    QTest::newRow("Ctrl+O loads") << QKeySequence("Ctrl+O") << "QFileDialog";
    QTest::newRow("Ctrl+S saves") << QKeySequence("Ctrl+S") << "QFileDialog";
    QTest::newRow("Ctrl+P prints") << QKeySequence("Ctrl+P") << "QPrintDialog";
    QTest::newRow("Ctrl+Return sets up") << QKeySequence("Ctrl+Return") << "";
}

// From the case text, where the keys would otherwise be typing.
void TstWindow::shortcuts() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, opens);
    auto form = shownForm();
    const bool print = opens == "QPrintDialog";
    if (print)
        QTest::mouseClick(buttonNamed(*form, "SetupBtn1"), Qt::LeftButton); // a grid to print
    caseText(*form)->setFocus();
    const QString text = caseText(*form)->text();
    QString seen;
    DialogAnswerer answer([&](QWidget* w) {
        seen = QString::fromLatin1(w->metaObject()->className());
        qobject_cast<QDialog*>(w)->reject();
    });
    QTest::keySequence(caseText(*form), keys);
    QTRY_COMPARE(seen, opens);
    QCOMPARE(form->caseController()->categoryCount(), opens.isEmpty() || print ? 3 : 0);
    QCOMPARE(caseText(*form)->text(), text);
}

void TstWindow::accessibility() {
    MainWindow form;
    for (QWidget* w :
         {static_cast<QWidget*>(buttonNamed(form, "SetupBtn1")),
          static_cast<QWidget*>(categoriesEdit(form)), static_cast<QWidget*>(itemsEdit(form)),
          static_cast<QWidget*>(caseText(form)),
          static_cast<QWidget*>(buttonNamed(form, "PrintBtn")),
          static_cast<QWidget*>(buttonNamed(form, "SaveBtn")),
          static_cast<QWidget*>(buttonNamed(form, "LoadBtn")),
          static_cast<QWidget*>(gridView(form)), static_cast<QWidget*>(layoutGroup(form)),
          static_cast<QWidget*>(intro(form))})
        QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
    QCOMPARE(labelNamed(form, "Label1")->buddy(), categoriesEdit(form));
    QCOMPARE(labelNamed(form, "Label2")->buddy(), itemsEdit(form));
    // The instructions describe the case text: as its label they would be
    // read as its name.
    QCOMPARE(labelNamed(form, "Label3")->buddy(), nullptr);
    QCOMPARE(buttonNamed(form, "SetupBtn1")->text(),
             QStringLiteral("Setup Grid")); // no mnemonic added
}

QTEST_MAIN(TstWindow)
#include "tst_window.moc"
