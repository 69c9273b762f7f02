#pragma once
// Modal message boxes and the two file dialogs.

#include <QString>
#include <functional>

class QWidget;

// A question with OK and Cancel; true for OK.
bool ConfirmOkCancel(const QString& text);

// A modal box with the text and an OK button.
void ShowMessage(const QString& text);
// The same, marked as an error.
void ShowError(const QString& text);

enum TModalResult { mrCancel = 2, mrYes = 6, mrNo = 7 };
// Caption "Confirm", a question mark, Yes, No and Cancel; Yes is the
// default, and Escape or closing the box answers Cancel.
TModalResult ConfirmYesNoCancel(const QString& text);

// Qt's own file dialog, not the desktop's, so it behaves the same
// everywhere and can be driven from tests.
class TFileDialog {
public:
    QString DefaultExt;
    // "Description|pattern|Description|pattern"; the first entry is chosen.
    QString Filter;
    QString Title;
    QString FileName; // in: proposed; out: the chosen full path
    bool Execute(QWidget* owner);

protected:
    explicit TFileDialog(bool save) : save_(save) {}

private:
    bool save_;
};

// Accepts names of files that do not exist; the caller decides.
class TOpenDialog : public TFileDialog {
public:
    TOpenDialog() : TFileDialog(false) {}
};

// Replaces an existing file without asking.
class TSaveDialog : public TFileDialog {
public:
    TSaveDialog() : TFileDialog(true) {}
};
