#pragma once
// A line of text that acts as a link: a left click released over it, the
// way a push button takes one, is a click; so are Enter and Space while it
// has the keyboard's focus, which Tab gives it.

#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);
    // Follows the link, as a click does.
    void activate() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
