/*
 * Connects a thumbnail's label to Qt's accessibility tree. A factory recognises such labels by
 * their SnapThumb child, and the interface it makes takes visibility and the press action from
 * isClickable() and open(), so it keeps no state of its own.
 */
#include "App/SnapThumbAccessible.h"

#include "App/SnapThumb.h"

#include <QLabel>

namespace vistrel {

SnapThumbAccessible::SnapThumbAccessible(SnapThumb* thumb)
    : QAccessibleWidget(thumb->layer(), QAccessible::Button)
    , thumb_(thumb)
{
}

void SnapThumbAccessible::installFactory(QLabel* layer)
{
    // Factories are registered for the whole process, so the static makes this happen once however
    // many thumbnails there are.
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* label = qobject_cast<QLabel*>(object);
            SnapThumb* thumb = label ? label->findChild<SnapThumb*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
            // Returning null leaves other objects to the remaining factories.
            return thumb ? new SnapThumbAccessible(thumb) : nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
    // The layer was in the tree as a picture label before it became a thumbnail.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(layer);
    // Qt caches one interface per object; deleting the old one makes the next query go through the
    // factory.
    if (face && !dynamic_cast<SnapThumbAccessible*>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

QAccessible::State SnapThumbAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The QPointer turns null if the thumbnail goes before its label, which then counts as
    // invisible.
    state.invisible = state.invisible || !thumb_ || !thumb_->isClickable();
    return state;
}

QStringList SnapThumbAccessible::actionNames() const
{
    if (!thumb_ || !thumb_->isClickable())
        return {};
    return QStringList { pressAction() } + QAccessibleWidget::actionNames();
}

void SnapThumbAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction()) {
        if (thumb_)
            thumb_->open();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

} // namespace vistrel
