#pragma once
// A text box of lines: the case text, and the introduction above it.

#include <QPlainTextEdit>
#include <QStringList>

class CaseEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    CaseEdit(QWidget* parent, bool wordWrap);

    // An empty position after the final line break is not a line.
    int lineCount() const;
    QString line(int i) const;
    void setLines(const QStringList& lines);
    // Lines joined by "\n", every character as typed.
    QString text() const;
    // Not an edit of the user's.
    void setText(const QString& text);
    // Empties the text as one step the user can undo; like setText, not an
    // edit of the user's.
    void clearUndoably();

signals:
    // The user changed the text, by any means; setText and clearUndoably
    // do not count.
    void edited();
    // A key that makes a character was pressed, whether or not the text
    // changed; the Delete key's DEL is none.
    void characterKeyPressed();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool programChange_ = false;
    QString lastText_;
};
