/*
 * Works out a Tab order from where widgets lie on screen instead of the order they were created
 * in. tabChain() builds the list from the current layout, and neighbourInChain() steps through it.
 */
#include "App/TabChain.h"

#include <QWidget>

#include <algorithm>

namespace vistrel {

namespace {
// As Qt's own Tab chain takes them: a widget that hands its focus on is left to the one it hands
// it to.
bool takesTabFocus(const QWidget* widget, const QWidget* window)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->window() == window
        && widget->isVisibleTo(window) && widget->isEnabled();
}
} // namespace

QList<QWidget*> tabChain(const QWidget* window, const std::vector<TabRegion>& regions)
{
    QList<QWidget*> chain;
    for (const TabRegion& region : regions) {
        QList<QWidget*> part;
        for (QWidget* root : region.roots) {
            if (!root)
                continue;
            if (takesTabFocus(root, window))
                part << root;
            for (QWidget* widget : root->findChildren<QWidget*>()) {
                if (takesTabFocus(widget, window))
                    part << widget;
            }
        }
        // The key compares along the run first and across it second: at (10, 40) a widget gives
        // (10, 40) in a horizontal region and (40, 10) in a vertical one.
        const auto along = [&](const QWidget* widget) {
            const QPoint at = widget->mapTo(window, QPoint(0, 0));
            return region.run == Qt::Horizontal ? std::pair(at.x(), at.y()) : std::pair(at.y(), at.x());
        };
        // Stability keeps a root ahead of a child at the same corner.
        std::stable_sort(part.begin(), part.end(), [&](QWidget* a, QWidget* b) { return along(a) < along(b); });
        for (QWidget* widget : part) {
            // A widget reached through several roots keeps its first place.
            if (!chain.contains(widget))
                chain << widget;
        }
    }
    return chain;
}

QWidget* neighbourInChain(const QList<QWidget*>& chain, const QWidget* current, bool next)
{
    const qsizetype size = chain.size();
    qsizetype index = -1;
    for (qsizetype i = 0; i < size && index < 0; ++i) {
        // Focus may sit on an inner child of a chain entry, which then counts as that entry.
        if (chain.at(i) == current || (current && chain.at(i)->isAncestorOf(current)))
            index = i;
    }
    if (index < 0)
        return next ? chain.front() : chain.back();
    // Going back adds size - 1 to keep the index from turning negative: with 5 entries, index 0
    // gives 4 % 5 = 4, and forward from 4 gives 0.
    return chain.at((index + (next ? 1 : size - 1)) % size);
}

} // namespace vistrel
