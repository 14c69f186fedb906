#include "Widgets/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vistrel {

namespace {
constexpr int kGap = 8;
// The main window's side toolbar and mode bar with their margins.
constexpr int kCoverInset = 80;

int clampInto(int position, int length, int start, int available)
{
    return std::max(start, std::min(position, start + available - length));
}
} // namespace

QPoint besideWindowPosition(QRect anchorFrame, QSize frameSize, QRect available, int gap, int inset)
{
    int x = anchorFrame.right() + 1 + gap;
    int y = anchorFrame.top();
    if (x + frameSize.width() > available.right() + 1) {
        x = anchorFrame.left() - gap - frameSize.width();
        if (x < available.left()) {
            x = anchorFrame.right() + 1 - inset - frameSize.width();
            y = anchorFrame.top() + inset;
        }
    }
    return QPoint(clampInto(x, frameSize.width(), available.left(), available.width()),
        clampInto(y, frameSize.height(), available.top(), available.height()));
}

void placeBesideWindow(QWidget* window, const QWidget* anchor)
{
    const QWidget* anchorWindow = anchor ? anchor->window() : nullptr;
    if (!window || !anchorWindow)
        return;
    QScreen* screen = anchorWindow->screen();
    if (!screen)
        return;
    // The size the first showing would give it.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    const QRect anchorFrame = anchorWindow->frameGeometry();
    const QSize own = window->frameGeometry().size() - window->size();
    const QSize decoration = own.isEmpty() ? anchorFrame.size() - anchorWindow->size() : own;
    window->move(
        besideWindowPosition(anchorFrame, window->size() + decoration, screen->availableGeometry(), kGap, kCoverInset));
    // Kept above the main window: a click there would otherwise bury it, open but out of sight.
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(anchorWindow->windowHandle());
}

} // namespace vistrel
