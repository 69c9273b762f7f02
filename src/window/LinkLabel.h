#pragma once
// A line of text that acts as a link: a left click released over it, the
// way a push button takes one, is a click.

#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
