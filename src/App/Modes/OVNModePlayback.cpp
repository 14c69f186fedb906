/*
 * Opens playback through the roles that the base class hands out instead of through the
 * controller. The base class opens first and closes last, with the toolbars taken out in between.
 */
#include "App/Modes/OVNModePlayback.h"

#include "Core/PictureHost.h"
#include "Core/ToolbarHosting.h"

#include <QColor>
#include <QDebug>

namespace vistrel {

void OVNModePlayback::openController()
{
    OVNModeSwitch::openController();
    qInfo("%s", "-[OVNModePlayback openController]");
    if (!playback_bottom_toolbar_) {
        // Without a picture role there is no window to hand over, and the hosts are made with
        // null.
        QWidget* window = roles().pictures ? roles().pictures->window() : nullptr;
        playback_bottom_toolbar_ = makeToolbarHost(QStringLiteral("playback_bottom_toolbar"), Qt::Horizontal, window);
        playback_left_toolbar_ = makeToolbarHost(QStringLiteral("playback_left_toolbar"), Qt::Vertical, window);
    }
    insertCanvasToolbarsWith(playback_bottom_toolbar_, playback_left_toolbar_);
    showPictureAndCanvas(QColor::fromRgbF(0, 0, 0, 1));
    resetPictureScale();
}

void OVNModePlayback::closeController()
{
    removeInsertedToolbars();
    OVNModeSwitch::closeController();
    qInfo("%s", "-[OVNModePlayback closeController]");
}

} // namespace vistrel
