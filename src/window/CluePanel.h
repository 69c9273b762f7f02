#pragma once
// The clue panel beside the designed controls: the puzzle's clues, one a
// line, each to be crossed off; what the proof says of them; and the last
// hint.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <vector>

class QPushButton;
class QUndoStack;

class CluePanel : public QWidget {
    Q_OBJECT
public:
    explicit CluePanel(QWidget* parent);

    // Editable clues; a check strikes one through.
    QListWidget* list() const { return list_; }
    // Return adds what is typed as the last clue.
    QLineEdit* newClue() const { return newClue_; }
    // What the proof says.
    QLabel* verdict() const { return verdict_; }
    // The last hint, in words.
    QLabel* hintText() const { return hintText_; }

    QStringList clues() const;
    // Replaces the clues; none is crossed off. Not an edit of the user's,
    // and nothing before it can be undone.
    void setClues(const QStringList& clues);
    // Replaces the clues as one edit that Ctrl+Z in the list takes back.
    void replaceClues(const QStringList& clues, const QString& what);
    // The clue edits that can be taken back; a typed edit clears it, as
    // undoing past that edit would lose it.
    QUndoStack* undoStack() const { return undoStack_; }
    // "New puzzle...": its command is the window's.
    QPushButton* newPuzzle() const { return newPuzzle_; }
    // Marks the clue the error names ("line N: ..."), or none.
    void showError(int index, const QString& error);
    // Highlights the clues a hint used.
    void highlight(const std::vector<int>& clues);
    // Marks the clues the verdict names, by index: those that conflict, and
    // those each of which alone could go.
    void markVerdict(const std::vector<int>& conflicting, const std::vector<int>& redundant);
    // What the verdict says of a clue: "conflict", "redundant" or empty.
    static QString verdictOf(const QListWidgetItem* item);

signals:
    void edited(); // the clues' text changed at the user's hand

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class ReplaceCluesCommand;
    void apply(const QStringList& clues);
    void restyle(QListWidgetItem* item);
    void fill(const QStringList& clues);
    void typed();
    QListWidget* list_;
    QLineEdit* newClue_;
    QLabel* verdict_;
    QLabel* hintText_;
    QPushButton* newPuzzle_;
    QUndoStack* undoStack_;
};
