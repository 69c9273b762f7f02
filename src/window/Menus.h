#pragma once
// The menu bar over the designed controls: every command of the window by
// its action, so each shows with its keys, and the recent files.

#include <QMenu>

class QMenuBar;

// File > Open Recent: the files last opened or saved, as the settings keep
// them for every run; a file gone is said and taken off.
class RecentFilesMenu : public QMenu {
    Q_OBJECT
public:
    explicit RecentFilesMenu(QWidget* parent);
    // Lists the files the settings now hold.
    void refresh();

signals:
    void openRequested(const QString& path);

private:
    void open(const QString& path);
};

// The menus of `window`, from its actions by their object names.
QMenuBar* buildMenuBar(QWidget* window, RecentFilesMenu* recent);
