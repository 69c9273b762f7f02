#pragma once
// The clue panel's edits as steps of its undo stack: each keeps what it
// needs to put the list back, the clue in its place, crossed off or not.

#include "CluePanel.h"

#include <QUndoCommand>
#include <vector>

// A clue typed into the entry, at the end of the list.
class AddClueCommand : public QUndoCommand {
public:
    AddClueCommand(CluePanel* panel, const QString& text);
    void undo() override;
    void redo() override;

private:
    CluePanel* panel_;
    int row_;
    QString text_;
};

// A clue's text edited in place.
class EditClueCommand : public QUndoCommand {
public:
    EditClueCommand(CluePanel* panel, int row, QString before, QString after);
    void undo() override;
    void redo() override;

private:
    CluePanel* panel_;
    int row_;
    QString before_, after_;
};

// A clue crossed off, or its cross taken away.
class CrossOffCommand : public QUndoCommand {
public:
    CrossOffCommand(CluePanel* panel, int row, bool crossed);
    void undo() override;
    void redo() override;

private:
    CluePanel* panel_;
    int row_;
    bool crossed_;
};

// The chosen clues deleted together; undo puts each back where it stood,
// and chooses them again.
class RemoveCluesCommand : public QUndoCommand {
public:
    RemoveCluesCommand(CluePanel* panel, std::vector<int> rows);
    void undo() override;
    void redo() override;

private:
    CluePanel* panel_;
    std::vector<int> rows_; // ascending
    QList<ClueLine> lines_;
};

// The whole list for another, as Clear clues and New puzzle do.
class ReplaceCluesCommand : public QUndoCommand {
public:
    ReplaceCluesCommand(CluePanel* panel, const QStringList& clues, const QString& text);
    void undo() override;
    void redo() override;

private:
    CluePanel* panel_;
    QList<ClueLine> before_, after_;
};
