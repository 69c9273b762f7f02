/*
 * Keeps a count as free text in the spin box's line edit. Nothing else is stored: reading parses
 * the text, and setting or stepping writes it back, so the one textChanged connection covers
 * typing and steps alike.
 */
#include "CountEdit.h"

#include "UndoKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <climits>

CountEdit::CountEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    // The inner line edit reports every change, "" and "-" included.
    connect(lineEdit(), &QLineEdit::textChanged, this, &CountEdit::textChanged);
    setText(QStringLiteral("0"));
}

bool CountEdit::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        const UndoKey key = undoKeyOf(static_cast<QKeyEvent*>(e));
        if (key != UndoKey::None && !hasOwnStep(lineEdit(), key)) return true; // left unaccepted
    }
    return QAbstractSpinBox::event(e);
}

int CountEdit::value() const {
    bool ok = false;
    const int v = lineEdit()->text().toInt(&ok);
    return ok ? v : 0;
}

void CountEdit::setValue(int v) {
    setText(QString::number(v));
}

void CountEdit::setText(const QString& text) {
    if (text != lineEdit()->text()) lineEdit()->setText(text);
}

QValidator::State CountEdit::validate(QString& input, int&) const {
    // Ten digits hold the longest int, but also 9999999999, which does not fit one and reads as 0.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{0,10}$"));
    return number.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void CountEdit::stepBy(int steps) {
    // Summed in long long, as INT_MAX + 1 would overflow an int; the clamp then leaves INT_MAX.
    const long long v = static_cast<long long>(value()) + steps;
    setValue(static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)));
    lineEdit()->selectAll();
}
