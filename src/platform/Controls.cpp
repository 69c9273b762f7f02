#include "Controls.h"

#include "model/CaseText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

TMemo::TMemo(QWidget* parent, bool wordWrap) : QPlainTextEdit(parent) {
    setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setTabChangesFocus(true); // Tab moves on, as in any form
    // contentsChanged also comes for font and layout changes, so only a
    // text that really differs counts.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (programChange_) return;
        QString now = Text();
        if (now == lastText_) return;
        lastText_ = std::move(now);
        emit OnChange();
    });
}

QString TMemo::Text() const {
    QString text;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (b != document()->begin()) text += QLatin1Char('\n');
        text += b.text();
    }
    return text;
}

void TMemo::SetText(const QString& text) {
    programChange_ = true;
    setPlainText(::WithLineBreaks(text));
    programChange_ = false;
    lastText_ = Text();
}

void TMemo::ClearUndoably() {
    programChange_ = true;
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    programChange_ = false;
    lastText_ = Text();
}

void TMemo::keyPressEvent(QKeyEvent* e) {
    // Shift+Enter would make a soft break inside a line; a case line ends
    // with a real break whichever Enter is pressed.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text());
        QPlainTextEdit::keyPressEvent(&plain);
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

int TMemo::LinesCount() const {
    const QTextDocument* d = document();
    if (d->isEmpty()) return 0;
    const int blocks = d->blockCount();
    return d->lastBlock().text().isEmpty() ? blocks - 1 : blocks;
}

QString TMemo::Lines(int i) const {
    if (i < 0 || i >= LinesCount()) return {};
    return document()->findBlockByNumber(i).text();
}

// Every line ends with a break, so a last empty line stays a line.
void TMemo::SetLines(const QStringList& lines) {
    QString text;
    for (const QString& l : lines)
        text += l + QLatin1Char('\n');
    SetText(text);
}

void TStaticText::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit OnClick();
}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    auto* layout = new QVBoxLayout(this);
    // Tight, as a classic radio group: the items share the box evenly.
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(0);
    for (const QString& item : items) {
        auto* b = new QRadioButton(item, this);
        layout->addWidget(b);
        buttons_.push_back(b);
    }
}

int TRadioGroup::ItemIndex() const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

void TRadioGroup::SetItemIndex(int i) {
    if (i >= 0 && i < ItemCount()) buttons_[i]->setChecked(true);
}

QString TRadioGroup::Item(int i) const {
    return i >= 0 && i < ItemCount() ? buttons_[i]->text() : QString();
}
