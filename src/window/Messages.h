#pragma once
// Modal message boxes, the questions, and the file dialog.

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// A box with the text and an OK button, over the active window.
void showMessage(const QString& text);
// While held, boxes said wait, so that those said while the window is
// built can come over it once it shows; holding again or letting go
// forgets any still waiting.
void holdMessages(bool hold);
// The boxes held, over `parent`; from then on boxes show as they are said.
void showHeldMessages(QWidget* parent);
// The same, marked as an error.
void showError(const QString& text);
// A question with OK and Cancel; true for OK.
bool confirmOkCancel(const QString& text);
// Caption "Confirm", a question mark, Yes, No and Cancel; Yes is the
// default, and Escape or closing the box answers Cancel.
QMessageBox::StandardButton confirmYesNoCancel(const QString& text);

// What the file dialog asks for. Qt's own dialog, not the desktop's, so it
// behaves the same everywhere and tests can drive it.
struct FileQuestion {
    enum Kind { Open, Save };
    Kind kind = Open;
    QString title;
    // Qt's "Description (patterns)"; the first is chosen. Only the
    // descriptions show.
    QStringList filters;
    QString defaultSuffix;
    QString proposed;
    // Where it starts; empty: where the user last opened or saved a file.
    QString folder;
};
// The chosen full path, or empty when cancelled. Open accepts names of files
// that do not exist (the caller decides); Save replaces a file after the
// dialog's own question.
QString askFileName(QWidget* owner, const FileQuestion& question);
