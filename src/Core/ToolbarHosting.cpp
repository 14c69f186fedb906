/*
 * Moves toolbars between the window and its slots by changing their parent. insertToolbar() puts
 * one into the slot's grid and shows it, and removeToolbar() hides it and hands it back to the
 * window, ready for another insertion.
 */
#include "Core/ToolbarHosting.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QWidget>

namespace vistrel {

namespace {
// Creates the slot's grid on first use and reuses it afterwards.
QGridLayout* slotLayout(QWidget* slot)
{
    if (auto* grid = qobject_cast<QGridLayout*>(slot->layout()))
        return grid;
    auto* grid = new QGridLayout(slot);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

// A null action selects every direct child. An empty action is still a filter and matches children
// without the property.
void showChildren(QWidget* view, bool show, const QString* action)
{
    for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (action && child->property("action").toString() != *action)
            continue;
        child->setVisible(show);
    }
}
} // namespace

QWidget* makeToolbarHost(const QString& objectName, Qt::Orientation orientation, QWidget* window)
{
    auto* toolbar = new QWidget(window);
    toolbar->setObjectName(objectName);
    toolbar->hide();
    auto* layout
        = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, toolbar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    return toolbar;
}

void insertToolbar(QWidget* slot, QWidget* toolbar)
{
    if (!slot || !toolbar)
        return;
    // Every toolbar of a slot fills the same cell, one over the other.
    slotLayout(slot)->addWidget(toolbar, 0, 0);
    // Hosts from makeToolbarHost() start hidden and removeToolbar() hides them again, so being
    // added to the layout does not show them.
    toolbar->show();
}

void removeToolbar(QWidget* toolbar)
{
    if (!toolbar || !toolbar->parentWidget())
        return;
    QWidget* window = toolbar->window();
    toolbar->hide();
    // A toolbar that is itself a window would otherwise become its own parent.
    toolbar->setParent(window != toolbar ? window : nullptr);
}

void showAllView(QWidget* view, bool show)
{
    if (view)
        showChildren(view, show, nullptr);
}

void showControlWithAction(QWidget* view, bool show, const QString& action)
{
    if (view)
        showChildren(view, show, &action);
}

} // namespace vistrel
