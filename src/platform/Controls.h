#pragma once
// The window's simpler controls: a text box of lines, a clickable static
// text and a group of radio buttons.

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <vector>

class QRadioButton;

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    TMemo(QWidget* parent, bool wordWrap);

    // An empty position after the final line break is not a line.
    int LinesCount() const;
    QString Lines(int i) const;
    void SetLines(const QStringList& lines);
    // Lines joined by "\n", every character as typed.
    QString Text() const;
    void SetText(const QString& text);
    void Clear() { SetText(QString()); }
    // Empties the text as one step the user can undo; like SetText, not an
    // edit of the user's.
    void ClearUndoably();

signals:
    // The user changed the text, by any means; changes made through
    // SetText and Clear do not count.
    void OnChange();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool programChange_ = false;
    QString lastText_;
};

class TStaticText : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void OnClick();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent);
    int ItemIndex() const;
    void SetItemIndex(int i);
    QString Item(int i) const;
    int ItemCount() const { return static_cast<int>(buttons_.size()); }

private:
    std::vector<QRadioButton*> buttons_;
};
