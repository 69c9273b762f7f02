#pragma once
// An integer editor with spin buttons. Its text is free: it may be empty or a
// lone "-", which read as 0, and nothing clamps it.

#include <QAbstractSpinBox>

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent);

    // The text as a whole number, or 0 when it is not one.
    int Value() const;
    // Writes the decimal form; raises OnChange only if the text differs.
    void SetValue(int v);
    // No bounds: both are 0.
    int MinValue() const { return 0; }
    int MaxValue() const { return 0; }
    QString Text() const;
    void SetText(const QString& text);

signals:
    // Every change of the text, and only then.
    void OnChange();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};
