#include "Widgets/WindowAccessible.h"

#include <QWidget>

namespace vistrel {

WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window)
{
}

void WindowAccessible::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            // Asked class by class from the most derived one: a widget reaching "QWidget" is no
            // kind of widget that Qt or this application gives a face of its own.
            auto* widget = className == QLatin1String("QWidget") ? qobject_cast<QWidget*>(object) : nullptr;
            if (!widget || !widget->isWindow())
                return nullptr;
            const Qt::WindowType type = widget->windowType();
            if (type != Qt::Window && type != Qt::Tool && type != Qt::Dialog)
                return nullptr;
            return new WindowAccessible(widget);
        });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace vistrel
