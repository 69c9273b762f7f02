/*
 * Shows the program's modal boxes and asks its questions, including the file dialog. Messages and
 * errors both pass through one function, which opens a box at once or, while messages are held,
 * queues it. Code that builds a window first calls holdMessages(true), then showHeldMessages once
 * there is a window to put the boxes over. The questions skip that queue, since their callers need
 * the answer straight away.
 */
#include "Messages.h"

#include "model/case/DialogMemory.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <utility>
#include <vector>

namespace {
void box(QMessageBox::Icon icon, const QString& text, QWidget* parent) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

// Boxes said while held, in order.
bool holding = false;
std::vector<std::pair<QMessageBox::Icon, QString>> held;

void say(QMessageBox::Icon icon, const QString& text) {
    if (holding)
        held.emplace_back(icon, text);
    else
        box(icon, text, QApplication::activeWindow());
}
} // namespace

void holdMessages(bool hold) {
    holding = hold;
    held.clear();
}

void showHeldMessages(QWidget* parent) {
    // Nothing can be waiting here: boxes are queued only while holding, and holdMessages empties
    // the queue on each call.
    if (!holding) return;
    holding = false;
    // The queue is emptied before the first box opens. Each box runs its own event loop, and a
    // message said from there now opens directly instead of changing the list being walked.
    for (const auto& [icon, text] : std::exchange(held, {}))
        box(icon, text, parent);
}

void showMessage(const QString& text) {
    say(QMessageBox::NoIcon, text);
}
void showError(const QString& text) {
    say(QMessageBox::Critical, text);
}

bool confirmOkCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

QMessageBox::StandardButton confirmYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    return answer == QMessageBox::Yes || answer == QMessageBox::No
               ? static_cast<QMessageBox::StandardButton>(answer)
               : QMessageBox::Cancel;
}

QString askFileName(QWidget* owner, const FileQuestion& question) {
    QFileDialog dialog(owner, question.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(question.kind == FileQuestion::Save ? QFileDialog::AcceptSave
                                                             : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(question.defaultSuffix);
    dialog.setNameFilters(question.filters);
    // Both dialogs start on the kind of file chosen last, in this run or
    // an earlier one.
    QSettings settings(settingsPath(), SettingsFormat);
    dialog.selectNameFilter(startingNameFilter(question.filters, settings));
    dialog.setDirectory(question.folder.isEmpty() ? startingFolder(settings) : question.folder);
    // Comes after setDirectory, so that a bare file name is taken in the starting folder.
    if (!question.proposed.isEmpty()) dialog.selectFile(question.proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // The kind of the file chosen, whatever the list showed: a name typed
    // with its suffix counts as that kind.
    const QString path = dialog.selectedFiles().constFirst();
    const QString name = QFileInfo(path).fileName();
    const auto matches = [&name](const QString& filter) {
        return QDir::match(filterPatterns(filter).split(QLatin1Char(' '), Qt::SkipEmptyParts),
                           name);
    };
    // The dialog names the filter without its hidden patterns.
    QString kind;
    // The selected filter may come back whole or cut down, so both forms are compared: "Text
    // (*.txt)" also matches "Text". Cutting at the last parenthesis keeps any earlier ones in the
    // description.
    for (const QString& f : question.filters)
        if (f == dialog.selectedNameFilter() ||
            f.left(f.lastIndexOf(QLatin1Char('('))).trimmed() == dialog.selectedNameFilter())
            kind = f;
    // When the name does not fit the selected kind, the first listed filter that fits replaces it;
    // if none fits, the selected kind stays.
    if (!matches(kind))
        for (const QString& f : question.filters)
            if (matches(f)) {
                kind = f;
                break;
            }
    // Reached only with a file chosen, so cancelling leaves the remembered kind alone.
    keepNameFilter(settings, kind);
    return path;
}
