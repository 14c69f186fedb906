/*
 * Answers a screen reader's questions about the application from the windows visible at that
 * moment. childCount(), indexOfChild() and child() all read a fresh shownWindows() list, so their
 * indexes agree only as long as no window opens or closes between the calls.
 */
#include "Widgets/ApplicationAccessible.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QWindow>

namespace vistrel {

namespace {
// A popup that no other accessible object shows as its child.
bool isStandalonePopup(const QObject* root)
{
    // The popup of a combo box's list has the box as its parent, which the second test catches.
    return !qobject_cast<const QMenu*>(root) && !qobject_cast<const QComboBox*>(root->parent());
}
} // namespace

void ApplicationAccessible::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (object && object == qApp)
                return new ApplicationAccessible;
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
    // The accessibility bus may have asked for the application before the factory was there.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(qApp);
    // Deleting the cached interface makes Qt's next query run the factories, where this one now
    // answers.
    if (face && !dynamic_cast<ApplicationAccessible*>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

QObjectList ApplicationAccessible::shownWindows()
{
    QObjectList windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || window->type() == Qt::Desktop)
            continue;
        // A window without an accessible root has no object to show and is left out.
        QAccessibleInterface* root = window->accessibleRoot();
        QObject* object = root ? root->object() : nullptr;
        if (!object || (window->type() == Qt::Popup && !isStandalonePopup(object)))
            continue;
        windows.append(object);
    }
    return windows;
}

int ApplicationAccessible::childCount() const
{
    return int(shownWindows().size());
}

int ApplicationAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A child that is not on screen gives -1 as well, from indexOf().
    return child ? int(shownWindows().indexOf(child->object())) : -1;
}

QAccessibleInterface* ApplicationAccessible::child(int index) const
{
    const QObjectList windows = shownWindows();
    return index >= 0 && index < windows.size() ? QAccessible::queryAccessibleInterface(windows.at(index)) : nullptr;
}

} // namespace vistrel
