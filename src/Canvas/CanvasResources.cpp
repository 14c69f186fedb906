/*
 * Turns resource names into cursors and icons drawn from SVG. Both public functions go through
 * svgPath(), which replaces the name's suffix and registers the resources on first use. An icon
 * leaves scaling to QIcon, while a cursor is rendered here at the primary screen's pixel density.
 */
#include "Canvas/CanvasResources.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

// Stays outside the namespace, because Q_INIT_RESOURCE does not work inside one.
static void initCanvasResources()
{
    Q_INIT_RESOURCE(vistrel_canvas);
}

namespace vistrel {

namespace {
// Cursor art is drawn on a 16 × 16 grid, so hot spots are given in those points.
constexpr int kCursorSide = 16;

QString svgPath(const QString& resourceName)
{
    static const bool registered = (initCanvasResources(), true);
    (void)registered;
    return QStringLiteral(":/vistrel/canvas/") + QFileInfo(resourceName).completeBaseName() + QStringLiteral(".svg");
}
} // namespace

QCursor canvasCursor(const QString& resourceName, QPoint hotSpot)
{
    QSvgRenderer renderer(svgPath(resourceName));
    if (!renderer.isValid()) {
        return QCursor(Qt::CrossCursor);
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    QPixmap pixmap(int(kCursorSide * ratio), int(kCursorSide * ratio));
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    // Set only after painting, so that the art fills the raw pixels: at ratio 2 it covers 32 × 32
    // pixels and still shows as 16 × 16 points.
    pixmap.setDevicePixelRatio(ratio);
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

QIcon canvasIcon(const QString& resourceName)
{
    return QIcon(svgPath(resourceName));
}

} // namespace vistrel
