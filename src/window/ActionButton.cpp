/*
 * Copies the action's state to the button, at once and on each change, and passes presses back to
 * the action.
 */
#include "ActionButton.h"

#include <QAbstractButton>
#include <QAction>

void bindButton(QAbstractButton* button, QAction* action) {
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setToolTip(action->toolTip());
        button->setCheckable(action->isCheckable());
        // Must follow setCheckable: a button that is not checkable ignores setChecked.
        button->setChecked(action->isChecked());
    };
    follow();
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(action, &QAction::toggled, button, &QAbstractButton::setChecked);
    // Setting an equal state emits no toggled, so the two-way link stops.
    if (action->isCheckable())
        QObject::connect(button, &QAbstractButton::toggled, action, &QAction::setChecked);
    else
        QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}
