/*
 * Runs modal questions and messages over the active window and turns the button pressed into a
 * plain result. The file dialog is built afresh from the public fields at each Execute, which
 * translates the filter string into Qt's form and writes the chosen path back to FileName.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
void Box(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
} // namespace

void ShowMessage(const QString& text) {
    Box(QMessageBox::NoIcon, text);
}
void ShowError(const QString& text) {
    Box(QMessageBox::Critical, text);
}

bool ConfirmOkCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    // Escape and closing the box count as Cancel, so both return false.
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

TModalResult ConfirmYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    default:
        return mrCancel;
    }
}

bool TFileDialog::Execute(QWidget* owner) {
    QFileDialog dialog(owner, Title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Show the descriptions as written; the patterns stay out of sight.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt adds this suffix to a typed name that has none.
    dialog.setDefaultSuffix(DefaultExt);
    QStringList filters;
    // The parts are taken in pairs, so "Text|*.txt;*.cas" becomes "Text (*.txt *.cas)", with the
    // spaces Qt expects between patterns. A last description without a pattern is left out.
    const QStringList parts = Filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" means every file; here names need no dot.
        if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        filters << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    dialog.setNameFilters(filters);
    if (!FileName.isEmpty()) dialog.selectFile(FileName);
    // FileName changes only on acceptance; after a cancel it still holds the proposed name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}
