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

// One clue as the list holds it.
struct ClueLine {
    QString text;
    bool crossed = false;
};

class CluePanel : public QWidget {
    Q_OBJECT
public:
    explicit CluePanel(QWidget* parent);

    // Editable clues; a check strikes one through, Delete removes the chosen.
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
    // Every edit of the clues, each one step: Ctrl+Z and its redo in the
    // list, and in the entry once it has nothing of its own to undo; with
    // no clue edit either, the keys go on to the marks.
    QUndoStack* undoStack() const { return undoStack_; }
    // "New puzzle...": its command is the window's.
    QPushButton* newPuzzle() const { return newPuzzle_; }
    // "Clear clues": all of them as one edit.
    QPushButton* clearClues() const { return clearClues_; }
    // Marks the clue the error names ("line N: ..."), or none.
    void showError(int index, const QString& error);
    // A line's clue number, from 1, as the verdict and the hints name it;
    // 0 for a blank line or a comment.
    int number(int row) const;
    // Highlights the clues a hint used, by their place among the clues.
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
    // The commands change the list through these alone, then say changed().
    friend class AddClueCommand;
    friend class EditClueCommand;
    friend class CrossOffCommand;
    friend class RemoveCluesCommand;
    friend class ReplaceCluesCommand;
    ClueLine line(int row) const;
    QList<ClueLine> lines() const;
    void insertLine(int row, const ClueLine& line);
    void removeLine(int row);
    void setLineText(int row, const QString& text);
    void setCrossed(int row, bool crossed);
    void setLines(const QList<ClueLine>& lines);
    void changed();
    void renumber();

    void itemChanged(QListWidgetItem* item);
    void deleteChosen();
    bool undoKey(QObject* watched, QEvent* e);
    void restyle(QListWidgetItem* item);
    void describe();
    QListWidget* list_;
    QLineEdit* newClue_;
    QLabel* verdict_;
    QLabel* hintText_;
    QPushButton* newPuzzle_;
    QPushButton* clearClues_;
    QUndoStack* undoStack_;
};
