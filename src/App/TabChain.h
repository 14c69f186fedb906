#pragma once

#include <QList>

#include <vector>

class QWidget;

namespace vistrel {

// A part of the window that Tab walks through as a whole, along its run: left to right in a
// horizontal part, top to bottom in a vertical one.
struct TabRegion {
    std::vector<QWidget*> roots;
    Qt::Orientation run;
};

// The widgets of the window that take the focus from Tab, region after region in the given order
// (widgets that belong to no region are not in it). GUI thread only.
QList<QWidget*> tabChain(const QWidget* window, const std::vector<TabRegion>& regions);

// The widget after (or before) `current` in the chain, round at the ends; the first (or last) one
// when `current` is not in it. The chain must not be empty.
QWidget* neighbourInChain(const QList<QWidget*>& chain, const QWidget* current, bool next);

} // namespace vistrel
