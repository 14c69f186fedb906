#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vistrel {

// Where a small utility window goes beside the main window, in frame coordinates (title bar
// and borders included): on the main window's right with the top edges level, else on its left;
// where neither side has room, over the main window inside its right edge and below its top by
// `inset`, which keeps the window's own side toolbar and mode bar uncovered. The result always
// lies within `available` (the screen without its panels). Pure geometry.
QPoint besideWindowPosition(QRect anchorFrame, QSize frameSize, QRect available, int gap, int inset);

// Moves the top-level window beside the anchor's window as above, on the anchor's screen, and
// keeps it above the anchor's window. Before its first showing the window's frame is not known
// yet; the anchor's is taken for it.
void placeBesideWindow(QWidget* window, const QWidget* anchor);

} // namespace vistrel
