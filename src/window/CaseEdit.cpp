#include "CaseEdit.h"

#include "model/case/CaseText.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

CaseEdit::CaseEdit(QWidget* parent, bool wordWrap) : QPlainTextEdit(parent) {
    setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setTabChangesFocus(true); // Tab moves the focus on; a case has no tabs
    // contentsChanged also comes for font and layout changes, so only a
    // text that really differs counts.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (programChange_) return;
        QString now = text();
        if (now == lastText_) return;
        lastText_ = std::move(now);
        emit edited();
    });
}

QString CaseEdit::text() const {
    QString all;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (b != document()->begin()) all += QLatin1Char('\n');
        all += b.text();
    }
    return all;
}

void CaseEdit::setText(const QString& newText) {
    programChange_ = true;
    setPlainText(::withLineBreaks(newText));
    programChange_ = false;
    lastText_ = text();
}

void CaseEdit::clearUndoably() {
    programChange_ = true;
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    programChange_ = false;
    lastText_ = text();
}

void CaseEdit::keyPressEvent(QKeyEvent* e) {
    // Tab and Shift+Tab never come here: they move the focus on first.
    if (!e->text().isEmpty() && e->text() != QStringLiteral("\x7f")) emit characterKeyPressed();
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

int CaseEdit::lineCount() const {
    const QTextDocument* d = document();
    if (d->isEmpty()) return 0;
    const int blocks = d->blockCount();
    return d->lastBlock().text().isEmpty() ? blocks - 1 : blocks;
}

QString CaseEdit::line(int i) const {
    if (i < 0 || i >= lineCount()) return {};
    return document()->findBlockByNumber(i).text();
}

// Every line ends with a break, so a last empty line stays a line.
void CaseEdit::setLines(const QStringList& lines) {
    QString text;
    for (const QString& l : lines)
        text += l + QLatin1Char('\n');
    setText(text);
}
