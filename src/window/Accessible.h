#pragma once
// The window's parts as a screen reader finds them: the top level a window,
// the raised panel a pane inside it (a frame would read as a window of its
// own, and not the active one), the footer's link a link that presses.

#include <QFrame>

class QAccessibleInterface;

// The panel that holds the designed controls.
class Pane : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
};

// The factories for the window's own classes; installed once, before the
// window is first queried.
void installWindowAccessibility();
