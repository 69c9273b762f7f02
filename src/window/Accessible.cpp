/*
 * Gives Qt's accessibility layer an interface for three widget classes, matched by class name; for
 * other objects the factory returns null.
 */
#include "Accessible.h"

#include "LinkLabel.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        // Only an empty name falls back to the label's text; a name already set wins, and other
        // kinds of text pass through unchanged.
        return t == QAccessible::Name && own.isEmpty() ? static_cast<QLabel*>(widget())->text()
                                                       : own;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<LinkLabel*>(widget())->activate();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* windowFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    // After a null, Qt asks again with the base class's name, so a subclass of Pane still becomes
    // a pane.
    if (className == QLatin1String("MainWindow"))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (className == QLatin1String("Pane")) return new QAccessibleWidget(w, QAccessible::Pane);
    if (className == QLatin1String("LinkLabel"))
        return new LinkAccessible(static_cast<LinkLabel*>(w));
    return nullptr;
}
} // namespace

void installWindowAccessibility() {
    // A static initialiser runs once, so repeated calls register one factory; the comma supplies
    // the bool.
    static const bool installed = (QAccessible::installFactory(windowFactory), true);
    Q_UNUSED(installed);
}
