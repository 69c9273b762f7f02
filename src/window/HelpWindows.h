#pragma once
// Help in the program itself: the keys and mouse actions of the window,
// and the About box with the version.

#include <QDialog>

// Every key of the window's actions, as they now stand, with the keys of
// the grid, the clue panel and the mouse; it stays open beside the work.
class KeysWindow : public QDialog {
    Q_OBJECT
public:
    explicit KeysWindow(QWidget* window);
    // The lines listed, key and what it does, for a screen reader as for
    // tests.
    QList<QPair<QString, QString>> rows() const { return rows_; }

private:
    QList<QPair<QString, QString>> rows_;
};

// The program's name and version over the About page installed beside it.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    // `page`: the About page's file, or empty when there is none.
    AboutBox(QWidget* window, const QString& page);
};
