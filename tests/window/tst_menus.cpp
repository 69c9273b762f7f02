// The menu bar: every command of the window in a menu with its keys, each
// key doing its command, the recent files, and help (the keys, About); and
// the window's place and size, kept for the next run.

#include "Design.h"
#include "FileAnswer.h"
#include "HelpWindows.h"
#include "Menus.h"
#include "TestUtil.h"

#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Every action the menus hold, submenus included.
QList<QAction*> menuActions(const QMenu* menu) {
    QList<QAction*> all;
    for (QAction* a : menu->actions()) {
        all << a;
        if (a->menu()) all += menuActions(a->menu());
    }
    return all;
}
QList<QAction*> menuActions(const MainWindow& form) {
    QList<QAction*> all;
    for (QAction* a : form.menuBar()->actions())
        if (a->menu()) all += menuActions(a->menu());
    return all;
}

QAction* actionNamed(const MainWindow& form, const char* name) {
    return find<QAction>(form, QLatin1String(name));
}

RecentFilesMenu* recentMenu(const MainWindow& form) {
    return find<RecentFilesMenu>(form, QStringLiteral("recentFilesMenu"));
}

// The files the recent menu lists, in its order.
QStringList recentListed(const MainWindow& form) {
    QStringList files;
    for (const QAction* a : recentMenu(form)->actions())
        if (!a->data().toString().isEmpty()) files << a->data().toString();
    return files;
}

QAction* recentEntry(const MainWindow& form, const QString& path) {
    for (QAction* a : recentMenu(form)->actions())
        if (a->data().toString() == path) return a;
    return nullptr;
}
} // namespace

class TstMenus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyActionInAMenu();
    void menusAndTheirCommands_data();
    void menusAndTheirCommands();
    void everyKeyDoesItsCommand_data();
    void everyKeyDoesItsCommand();
    void marksKeys();
    void keysWindow();
    void aboutShowsTheVersion();
    void recentFiles();
    void recentFileGone();
    void menuAddsItsHeight();
    void placeKept_data();
    void placeKept();
};

void TstMenus::init() {
    QFile::remove(settingsPath());
}

// Every command of the window, those of its controllers and panels too,
// is in some menu; one that has keys shows the first of them there.
void TstMenus::everyActionInAMenu() {
    auto form = shownForm();
    const QList<QAction*> inMenus = menuActions(*form);
    QStringList missing;
    int withKeys = 0;
    for (QAction* a : form->findChildren<QAction*>()) {
        if (a->menu() || a->isSeparator() || a->objectName().isEmpty()) continue;
        if (!inMenus.contains(a)) missing << a->objectName();
        if (!a->shortcut().isEmpty()) ++withKeys;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    // The window's own list, with the keys, is all in the menus too.
    for (QAction* a : form->actions())
        QVERIFY2(inMenus.contains(a), qPrintable(a->objectName()));
    QVERIFY(withKeys >= 14);
}

// Where each command is, its words, and the key the menu shows for it.
void TstMenus::menusAndTheirCommands_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("key");
    const auto row = [](const char* menu, const char* action, const char* text,
                        const QKeySequence& key) {
        QTest::addRow("%s %s", menu, action) << menu << action << text << key;
    };
    const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };
    const auto ctrlShift = [](int key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | key); };
    row("&File", "LoadBtnAction", "&Open...", QKeySequence::Open);
    row("&File", "SaveBtnAction", "&Save", QKeySequence::Save);
    row("&File", "saveAsAction", "Save &As...", ctrlShift(Qt::Key_S));
    row("&File", "PrintBtnAction", "&Print Grid...", QKeySequence::Print);
    row("&File", "AnswerKeyButtonAction", "Print Answer &Key...", {});
    row("&File", "quitAction", "&Quit", ctrl(Qt::Key_Q));
    row("&Edit", "undoMarksAction", "", ctrl(Qt::Key_Z));
    row("&Edit", "redoMarksAction", "", ctrlShift(Qt::Key_Z));
    row("&Edit", "clearMarksAction", "Clear &Marks", {});
    row("&Edit", "clearCluesAction", "Clear &Clues", {});
    row("&View", "CluesButtonAction", "&Clue Panel", ctrl(Qt::Key_L));
    row("&View", "zoomInAction", "Zoom &In", ctrl(Qt::Key_Plus));
    row("&View", "zoomOutAction", "Zoom &Out", ctrl(Qt::Key_Minus));
    row("&View", "zoomResetAction", "&Actual Size", ctrl(Qt::Key_0));
    row("&Puzzle", "SetupBtn1Action", "&Setup Grid", ctrl(Qt::Key_Return));
    row("&Puzzle", "HintButtonAction", "&Hint", ctrl(Qt::Key_H));
    row("&Puzzle", "solutionAction", "Show &Solution", ctrlShift(Qt::Key_H));
    row("&Puzzle", "newPuzzleAction", "&New Puzzle...", {});
    row("&Puzzle", "AnswerKeyButtonAction", "Print Answer &Key...", {});
    row("&Help", "keysAction", "&Keys and Mouse", QKeySequence(Qt::Key_F1));
    row("&Help", "aboutAction", "&About Tarnwick", {});
}

void TstMenus::menusAndTheirCommands() {
    QFETCH(QString, menu);
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QKeySequence, key);
    auto form = shownForm();
    QMenu* found = nullptr;
    for (QAction* m : form->menuBar()->actions())
        if (m->text() == menu) found = m->menu();
    QVERIFY2(found, qPrintable(menu));
    QAction* a = actionNamed(*form, qPrintable(action));
    QVERIFY(found->actions().contains(a));
    if (!text.isEmpty()) QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut(), key);
}

// Each key reaches its command from the window: a key that two commands
// took would do nothing at all.
void TstMenus::everyKeyDoesItsCommand_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const auto row = [](const char* action, int key, int modifiers) {
        QTest::addRow(
            "%s %s", action,
            qPrintable(QKeySequence(QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key)))
                           .toString()))
            << action << key << modifiers;
    };
    row("SetupBtn1Action", Qt::Key_Return, ctrl);
    row("SetupBtn1Action", Qt::Key_Enter, ctrl | Qt::KeypadModifier);
    row("SaveBtnAction", Qt::Key_S, ctrl);
    row("saveAsAction", Qt::Key_S, ctrlShift);
    row("LoadBtnAction", Qt::Key_O, ctrl);
    row("PrintBtnAction", Qt::Key_P, ctrl);
    row("HintButtonAction", Qt::Key_H, ctrl);
    row("solutionAction", Qt::Key_H, ctrlShift);
    row("CluesButtonAction", Qt::Key_L, ctrl);
    row("quitAction", Qt::Key_Q, ctrl);
    row("zoomInAction", Qt::Key_Plus, ctrl);
    row("zoomInAction", Qt::Key_Equal, ctrl);
    row("zoomOutAction", Qt::Key_Minus, ctrl);
    row("zoomResetAction", Qt::Key_0, ctrl);
    row("keysAction", Qt::Key_F1, Qt::NoModifier);
}

void TstMenus::everyKeyDoesItsCommand() {
    QFETCH(QString, action);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto form = shownForm();
    QAction* a = actionNamed(*form, qPrintable(action));
    // The key, not what the command does, is under test: no dialog opens.
    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(a, &QAction::triggered);
    QTest::keyClick(form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(triggered.count(), 1);
}

// The marks' undo and redo, enabled once there is something to take back.
void TstMenus::marksKeys() {
    auto form = shownForm();
    setUp(*form, caseLines(3, 2), 3, 2);
    const QPoint cell(2, 2);
    QVERIFY(session(*form)->isMarkCell(cell.x(), cell.y()));
    QTest::mouseClick(gridView(*form)->viewport(), Qt::LeftButton, {},
                      cellCentre(gridView(*form), cell));
    const Mark made = session(*form)->board()->userMark(session(*form)->pairAt(cell.x(), cell.y()));
    QVERIFY(made != Mark::Blank);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(session(*form)->board()->userMark(session(*form)->pairAt(cell.x(), cell.y())),
             Mark::Blank);
    for (const QKeyCombination redo :
         {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
          QKeyCombination(Qt::ControlModifier, Qt::Key_Y)}) {
        QTest::keyClick(form.get(), redo.key(), redo.keyboardModifiers());
        QCOMPARE(session(*form)->board()->userMark(session(*form)->pairAt(cell.x(), cell.y())),
                 made);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    }
}

// F1 lists every key of the window's commands, and the grid's and the
// mouse's.
void TstMenus::keysWindow() {
    auto form = shownForm();
    QVERIFY(!form->findChild<KeysWindow*>());
    QTest::keyClick(form.get(), Qt::Key_F1);
    KeysWindow* keys = form->findChild<KeysWindow*>();
    QVERIFY(keys);
    QVERIFY(keys->isVisible());
    QStringList listed;
    for (const auto& [key, does] : keys->rows())
        listed << key;
    const QString all = listed.join(", ");
    for (const QAction* a : form->findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts())
            QVERIFY2(all.contains(k.toString(QKeySequence::NativeText)),
                     qPrintable(k.toString() + " in " + all));
    for (const char* k : {"Arrow keys", "Space", "Click", "Right-click", "Ctrl+Wheel", "X, O"})
        QVERIFY2(listed.contains(k), k);
}

// Help > About and the footer's link show the program's own box, with the
// version.
void TstMenus::aboutShowsTheVersion() {
    auto form = shownForm();
    actionNamed(*form, "aboutAction")->trigger();
    AboutBox* box = form->aboutBox();
    QVERIFY(box->isVisible());
    const QString heading = box->findChild<QLabel*>("aboutVersion")->text();
    QVERIFY2(heading.contains("Tarnwick " TARNWICK_VERSION), qPrintable(heading));
    box->close();
    QTest::mouseClick(footer(*form), Qt::LeftButton);
    QVERIFY(box->isVisible());
}

// The files last opened or saved, the latest first, at most eight, for the
// next run as well; a choice opens it; the list can be cleared.
void TstMenus::recentFiles() {
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 9; ++i) {
        paths << dir.filePath(QStringLiteral("case%1.tnw").arg(i));
        writeAll(paths.last(), "A: x; y\r\nB: x; y");
    }
    {
        auto form = shownForm();
        QCOMPARE(recentListed(*form), QStringList());
        for (const QString& p : paths)
            form->caseController()->loadCase(p);
        QCOMPARE(recentListed(*form).size(), 8);
        QCOMPARE(recentListed(*form).first(), paths[8]);
        QVERIFY(!recentListed(*form).contains(paths[0]));
    }
    auto form = shownForm();
    QStringList expected;
    for (int i = 8; i > 0; --i)
        expected << paths[i];
    QCOMPARE(recentListed(*form), expected);
    recentEntry(*form, paths[3])->trigger();
    QCOMPARE(form->caseController()->filePath(), paths[3]);
    QCOMPARE(recentListed(*form).first(), paths[3]);
    // A file saved joins the list too.
    const QString saved = dir.filePath("saved.tnw");
    {
        FileAnswer dialog(saved);
        form->caseController()->saveAs();
    }
    QCOMPARE(recentListed(*form).first(), saved);
    find<QAction>(*recentMenu(*form), QStringLiteral("clearRecentAction"))->trigger();
    QCOMPARE(recentListed(*form), QStringList());
    auto next = shownForm();
    QCOMPARE(recentListed(*next), QStringList());
}

// A recent file gone since says so, and leaves the list.
void TstMenus::recentFileGone() {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.tnw"), gone = dir.filePath("gone.tnw");
    writeAll(kept, "A: x; y\r\nB: x; y");
    writeAll(gone, "C: x; y\r\nD: x; y");
    auto form = shownForm();
    form->caseController()->loadCase(gone);
    form->caseController()->loadCase(kept);
    QVERIFY(QFile::remove(gone));
    {
        ModalAnswerer boxes;
        recentEntry(*form, gone)->trigger();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains("no longer there"), qPrintable(boxes.texts[0]));
    }
    QCOMPARE(recentListed(*form), QStringList{kept});
    QCOMPARE(form->caseController()->filePath(), kept);
    auto next = shownForm();
    QCOMPARE(recentListed(*next), QStringList{kept});
}

// The first run: the designed size, the menu's height above it.
void TstMenus::menuAddsItsHeight() {
    MainWindow form;
    QVERIFY(form.menuHeight() > 0);
    const int ppi = screenPixelsPerInch();
    QCOMPARE(form.size(), QSize(scaleDesign(DesignedPanelWidth, ppi),
                                form.menuHeight() + scaleDesign(DesignedPanelHeight, ppi) +
                                    scaleDesign(DesignedFooterHeight, ppi)));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.menuBar()->geometry(), QRect(0, 0, form.width(), form.menuHeight()));
    QCOMPARE(panel(form)->mapTo(&form, QPoint()), QPoint(0, form.menuHeight()));
    QCOMPARE(footer(form)->geometry().bottom(), form.height() - 1);
}

// Where a window was closed, the next opens, inside the free area of the
// screen (1920 x 1200 here) however the last was left; the clue panel's
// room is not kept.
void TstMenus::placeKept_data() {
    QTest::addColumn<QRect>("left");  // where the last window was closed
    QTest::addColumn<bool>("clues");  // with the clue panel shown
    QTest::addColumn<QRect>("opens"); // where the next one is placed
    QTest::newRow("as left") << QRect(50, 60, 1300, 900) << false << QRect(50, 60, 1300, 900);
    QTest::newRow("clue panel not kept")
        << QRect(40, 30, 1300, 900) << true << QRect(40, 30, 1300, 900);
    QTest::newRow("past the right and bottom")
        << QRect(1800, 1100, 1300, 900) << false << QRect(620, 300, 1300, 900);
    QTest::newRow("on a screen gone")
        << QRect(-3000, 5000, 1300, 900) << false << QRect(0, 300, 1300, 900);
    QTest::newRow("larger than the screen")
        << QRect(100, 100, 2500, 1500) << false << QRect(0, 0, 1920, 1200);
}

void TstMenus::placeKept() {
    QFETCH(QRect, left);
    QFETCH(bool, clues);
    QFETCH(QRect, opens);
    {
        auto form = shownForm();
        form->resize(left.size());
        if (clues) form->showClues(true);
        form->move(left.topLeft());
        // A window that grew past the screen is as the user left it.
        if (!QGuiApplication::primaryScreen()->availableGeometry().contains(left)) {
            QSettings settings(settingsPath(), SettingsFormat);
            settings.setValue("window/geometry", left);
            settings.sync();
        } else {
            QVERIFY(form->close());
        }
    }
    MainWindow next;
    QCOMPARE(QRect(next.pos(), next.size()), opens);
    QVERIFY(!cluesOf(next)->isVisible());
}

QTEST_MAIN(TstMenus)
#include "tst_menus.moc"
