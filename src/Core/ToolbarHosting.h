#pragma once

#include <QString>
#include <Qt>

class QWidget;

// How toolbars go into the main window's panel slots. GUI thread only.
namespace vistrel {

// The toolbar takes the slot's whole area and resizes with it.
void insertToolbar(QWidget* slot, QWidget* toolbar);
// An empty toolbar for the slots, laid out along the orientation, hidden in the window until
// a mode inserts it.
QWidget* makeToolbarHost(const QString& objectName, Qt::Orientation orientation, QWidget* window);
// Takes the toolbar out of its slot; it stays hidden in its window until inserted again.
void removeToolbar(QWidget* toolbar);
// Shows or hides every direct child widget.
void showAllView(QWidget* view, bool show);
// Shows or hides the direct child controls whose "action" property names the given slot
// ("changeRecord").
void showControlWithAction(QWidget* view, bool show, const QString& action);

} // namespace vistrel
