/*
 * Keeps the number as free text in the inner line edit and converts it only when Value or stepBy
 * needs it.
 */
#include "SpinEdit.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <climits>

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    // The inner line edit reports every change, "" and "-" included.
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::OnChange);
    SetText(QStringLiteral("0"));
}

int TSpinEdit::Value() const {
    bool ok = false;
    const int v = lineEdit()->text().toInt(&ok);
    return ok ? v : 0;
}

void TSpinEdit::SetValue(int v) {
    SetText(QString::number(v));
}

QString TSpinEdit::Text() const {
    return lineEdit()->text();
}

void TSpinEdit::SetText(const QString& text) {
    if (text != lineEdit()->text()) lineEdit()->setText(text);
}

// Ten digits can exceed an int: "9999999999" is accepted, yet Value() gives 0 for it.
QValidator::State TSpinEdit::validate(QString& input, int&) const {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{0,10}$"));
    return number.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void TSpinEdit::stepBy(int steps) {
    // The wider type lets a step past INT_MAX or INT_MIN stop at the limit instead of overflowing.
    const long long v = static_cast<long long>(Value()) + steps;
    SetValue(static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)));
    lineEdit()->selectAll();
}
