#include "Widgets/DoubleClickGuard.h"

#include <QMouseEvent>

namespace vistrel {

DoubleClickGuard::DoubleClickGuard(QObject* parent)
    : QObject(parent)
{
}

bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    // An event a widget ignores goes on to its parents as another event with the same time:
    // the first widget it reaches is the one under the mouse.
    if (event->type() == QEvent::MouseButtonPress) {
        const quint64 time = static_cast<QMouseEvent*>(event)->timestamp();
        if (time != pressTime_) {
            pressTime_ = time;
            pressed_ = watched;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        const quint64 time = static_cast<QMouseEvent*>(event)->timestamp();
        if (time != doubleClickTime_) {
            doubleClickTime_ = time;
            doubleClickAllowed_ = watched == pressed_;
        }
        return !doubleClickAllowed_;
    }
    return false;
}

} // namespace vistrel
