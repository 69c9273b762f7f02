#pragma once
// A count with spin buttons whose text is free: it may be empty or a lone
// "-", which read as 0, and nothing clamps it, so a person can type over it
// in any order.

#include <QAbstractSpinBox>
#include <climits>

class CountEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What a screen reader reads as the box's value and its range: the
    // whole numbers the steps go through.
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
public:
    explicit CountEdit(QWidget* parent);

    // The text as a whole number, or 0 when it is not one.
    int value() const;
    // Writes the decimal form; emits textChanged only if the text differs.
    void setValue(int v);
    void setText(const QString& text);
    static int minimum() { return INT_MIN; }
    static int maximum() { return INT_MAX; }

signals:
    // Every change of the text, and only then.
    void textChanged();

protected:
    // Ctrl+Z with no typing to take back goes on to the marks.
    bool event(QEvent* e) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};
