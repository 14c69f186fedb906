#pragma once

#include <QCursor>
#include <QIcon>
#include <QPoint>
#include <QString>

namespace vistrel {

// Cursor and icon art of the canvas, looked up by the resource names the rest of the
// application uses ("cursor_pencil.png"); the art itself is SVG. GUI thread only.
QCursor canvasCursor(const QString& resourceName, QPoint hotSpot);
QIcon canvasIcon(const QString& resourceName);

} // namespace vistrel
