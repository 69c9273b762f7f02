#pragma once
// A designed push button standing for a command: the action holds the
// shortcut, the tooltip and the enabled state, and the button keeps its
// designed text and place.

class QAction;
class QAbstractButton;

// Clicking `button` triggers `action`; the button follows the action's
// enabled state, tooltip and checked state from now on.
void bindButton(QAbstractButton* button, QAction* action);
