/*
 * Mouse and keyboard both end in clicked(), so a receiver needs one connection; other keys keep
 * the label's usual handling.
 */
#include "LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // The label still gets the release after a drag off it, so the position check lets the user
    // cancel.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The keypad's Enter carries KeypadModifier; with Ctrl or Shift held the key goes on to
        // the base class.
        if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(e);
}

// The focus shows round the words, only while the link has it.
void LinkLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    QStylePainter p(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    const QRect words = fontMetrics().boundingRect(text());
    // Aligned as the text is, with 4 pixels to spare at each side and 2 above and below.
    focus.rect = QStyle::alignedRect(layoutDirection(), alignment(), words.size() + QSize(8, 4),
                                     contentsRect());
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
