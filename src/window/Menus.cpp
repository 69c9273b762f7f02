/*
 * Builds the window's menu bar from a table, and the submenu of recent files that hangs in it. The
 * table gives actions by object name and buildMenuBar() searches the window for them, so they must
 * exist before it is called. The submenu reads its list afresh from the settings at every refresh.
 * Choosing a file that still exists only emits openRequested(), which leaves the loading to the
 * receiver.
 */
#include "Menus.h"

#include "Messages.h"
#include "model/case/DialogMemory.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QSettings>

RecentFilesMenu::RecentFilesMenu(QWidget* parent) : QMenu(QStringLiteral("Open &Recent"), parent) {
    setObjectName(QStringLiteral("recentFilesMenu"));
    // Another window may have used a file since.
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::refresh);
    refresh();
}

void RecentFilesMenu::refresh() {
    clear();
    const QSettings settings(settingsPath(), SettingsFormat);
    const QStringList files = recentFiles(settings);
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString shown = QDir::toNativeSeparators(path);
        // An "&" in menu text marks a key, so it is doubled to be shown as itself: "A&B.txt"
        // becomes "A&&B.txt".
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The path is filled in last, so that a "%1" in it is not taken for a place marker. The
        // first file gets "&1" and answers to the key 1.
        QAction* a = addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        a->setData(path);
        connect(a, &QAction::triggered, this, [this, path] { open(path); });
    }
    if (files.isEmpty()) addAction(QStringLiteral("No recent files"))->setEnabled(false);
    addSeparator();
    QAction* clearList = addAction(QStringLiteral("&Clear Recent Files"));
    clearList->setObjectName(QStringLiteral("clearRecentAction"));
    clearList->setEnabled(!files.isEmpty());
    connect(clearList, &QAction::triggered, this, [this] {
        QSettings s(settingsPath(), SettingsFormat);
        clearRecentFiles(s);
        refresh();
    });
}

void RecentFilesMenu::open(const QString& path) {
    // The test fails for a folder as well as for a missing file, and either is then taken off the
    // list.
    if (QFileInfo(path).isFile()) return emit openRequested(path);
    {
        // The block closes the settings, which writes the removal out, before the menu is read
        // again.
        QSettings s(settingsPath(), SettingsFormat);
        forgetRecentFile(s, path);
    }
    refresh();
    showMessage(QStringLiteral("\"%1\" is no longer there; it is taken off the recent files.")
                    .arg(QDir::toNativeSeparators(path)));
}

namespace {
// Each menu's title and its actions by object name, with the text the
// menu gives each; a name alone keeps the action's own text, "-" is a
// separator and "recent" the recent files.
struct MenuItem {
    const char* action;
    const char* text = nullptr;
};
struct MenuOfActions {
    const char* title;
    std::vector<MenuItem> items;
};

// AnswerKeyButtonAction stands in two menus but is one action, so the text given under File shows
// under Puzzle too. Undo and redo have no text here, as Qt rewrites theirs when the steps change.
const std::vector<MenuOfActions>& menuTable() {
    static const std::vector<MenuOfActions> menus{
        {"&File",
         {{"LoadBtnAction", "&Open..."},
          {"recent"},
          {"-"},
          {"SaveBtnAction", "&Save"},
          {"saveAsAction", "Save &As..."},
          {"-"},
          {"PrintBtnAction", "&Print Grid..."},
          {"AnswerKeyButtonAction", "Print Answer &Key..."},
          {"-"},
          {"quitAction", "&Quit"}}},
        {"&Edit",
         {{"undoMarksAction"},
          {"redoMarksAction"},
          {"-"},
          {"clearMarksAction", "Clear &Marks"},
          {"clearCluesAction", "Clear &Clues"}}},
        {"&View",
         {{"CluesButtonAction", "&Clue Panel"},
          {"-"},
          {"zoomInAction", "Zoom &In"},
          {"zoomOutAction", "Zoom &Out"},
          {"zoomResetAction", "&Actual Size"}}},
        {"&Puzzle",
         {{"SetupBtn1Action", "&Setup Grid"},
          {"-"},
          {"HintButtonAction", "&Hint"},
          {"solutionAction", "Show &Solution"},
          {"-"},
          {"newPuzzleAction", "&New Puzzle..."},
          {"AnswerKeyButtonAction"}}},
        {"&Help", {{"keysAction", "&Keys and Mouse"}, {"aboutAction", "&About Tarnwick"}}},
    };
    return menus;
}
} // namespace

QMenuBar* buildMenuBar(QWidget* window, RecentFilesMenu* recent) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("menuBar"));
    for (const MenuOfActions& entry : menuTable()) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(entry.title));
        for (const MenuItem& item : entry.items) {
            const QLatin1String name(item.action);
            if (name == QLatin1String("-")) {
                menu->addSeparator();
                continue;
            }
            if (name == QLatin1String("recent")) {
                // The bar does not take ownership of this menu, which stays with the parent it was
                // built with.
                menu->addMenu(recent);
                continue;
            }
            // The search goes through descendants at every depth, so an action owned by a
            // controller is found only if the window is among that controller's ancestors.
            auto* action = window->findChild<QAction*>(name);
            // A name without an action ends the program here instead of leaving a gap in the menu.
            if (!action) qFatal("the window has no action %s for its menu", item.action);
            if (item.text) action->setText(QString::fromLatin1(item.text));
            menu->addAction(action);
        }
    }
    return bar;
}
