/*
 * Each command records rows and texts when built and changes nothing yet; pushing it on the undo
 * stack runs redo() for the first time. Both directions work through the panel's line methods,
 * which block the list's signals, so a step does not record another step. changed() then renumbers
 * the clues and emits edited(). Rows are plain indexes, valid because the stack undoes and redoes
 * in strict order.
 */
#include "ClueCommands.h"

#include <QListWidget>
#include <algorithm>

AddClueCommand::AddClueCommand(CluePanel* panel, const QString& text)
    : QUndoCommand(QStringLiteral("Add clue")), panel_(panel), row_(panel->list()->count()),
      text_(text) {}

void AddClueCommand::undo() {
    panel_->removeLine(row_);
    panel_->changed();
}

void AddClueCommand::redo() {
    panel_->insertLine(row_, {text_, false});
    panel_->changed();
}

EditClueCommand::EditClueCommand(CluePanel* panel, int row, QString before, QString after)
    : QUndoCommand(QStringLiteral("Edit clue")), panel_(panel), row_(row),
      before_(std::move(before)), after_(std::move(after)) {}

void EditClueCommand::undo() {
    panel_->setLineText(row_, before_);
    panel_->changed();
}

// On the first run the item already shows this text; the call also stores it as the text line()
// reports.
void EditClueCommand::redo() {
    panel_->setLineText(row_, after_);
    panel_->changed();
}

CrossOffCommand::CrossOffCommand(CluePanel* panel, int row, bool crossed)
    : QUndoCommand(crossed ? QStringLiteral("Cross off clue") : QStringLiteral("Uncross clue")),
      panel_(panel), row_(row), crossed_(crossed) {}

void CrossOffCommand::undo() {
    panel_->setCrossed(row_, !crossed_);
    panel_->changed();
}

void CrossOffCommand::redo() {
    panel_->setCrossed(row_, crossed_);
    panel_->changed();
}

RemoveCluesCommand::RemoveCluesCommand(CluePanel* panel, std::vector<int> rows)
    : panel_(panel), rows_(std::move(rows)) {
    // Rows may come in any order; {4, 1, 4} becomes {1, 4}, which undo and redo rely on.
    std::sort(rows_.begin(), rows_.end());
    rows_.erase(std::unique(rows_.begin(), rows_.end()), rows_.end());
    for (int row : rows_)
        lines_ << panel_->line(row);
    setText(rows_.size() == 1 ? QStringLiteral("Delete clue")
                              : QStringLiteral("Delete %1 clues").arg(rows_.size()));
}

void RemoveCluesCommand::undo() {
    // Lowest first: putting row 1 back makes index 4 right again.
    for (size_t i = 0; i < rows_.size(); ++i)
        panel_->insertLine(rows_[i], lines_[int(i)]);
    QListWidget* list = panel_->list();
    // This clears the old selection, so it precedes the loop that adds the other rows.
    list->setCurrentRow(rows_.front(), QItemSelectionModel::ClearAndSelect);
    for (int row : rows_)
        list->item(row)->setSelected(true);
    list->scrollToItem(list->item(rows_.front()));
    panel_->changed();
}

void RemoveCluesCommand::redo() {
    // Highest first, since removing row 1 would shift row 4 to 3.
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row)
        panel_->removeLine(*row);
    panel_->changed();
}

// The old lines keep their crosses for undo; the new ones start uncrossed.
ReplaceCluesCommand::ReplaceCluesCommand(CluePanel* panel, const QStringList& clues,
                                         const QString& text)
    : QUndoCommand(text), panel_(panel), before_(panel->lines()) {
    for (const QString& clue : clues)
        after_ << ClueLine{clue, false};
}

void ReplaceCluesCommand::undo() {
    panel_->setLines(before_);
    panel_->changed();
}

void ReplaceCluesCommand::redo() {
    panel_->setLines(after_);
    panel_->changed();
}
