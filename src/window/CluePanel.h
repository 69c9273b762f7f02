#pragma once
// The clue panel beside the designed controls: the puzzle's clues, one a
// line, each to be crossed off; what the proof says of them; and the last
// hint.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <vector>

class CluePanel : public QWidget {
    Q_OBJECT
public:
    explicit CluePanel(QWidget* parent);

    QListWidget* List;  // editable clues; a check strikes one through
    QLineEdit* NewClue; // Return adds what is typed as the last clue
    QLabel* Verdict;    // what the proof says
    QLabel* HintText;   // the last hint, in words

    QStringList Clues() const;
    // Replaces the clues; none is crossed off. Not an edit of the user's.
    void SetClues(const QStringList& clues);
    // Marks the clue the error names ("line N: ..."), or none.
    void ShowError(int index, const QString& error);
    // Highlights the clues a hint used.
    void Highlight(const std::vector<int>& clues);

signals:
    void Edited(); // the clues' text changed at the user's hand

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Restyle(QListWidgetItem* item);
    bool filling_ = false;
};
