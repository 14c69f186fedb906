#include "App/Modes/OVNModePlayback.h"

#include "App/ModeViews.h"
#include "Core/AppController.h"
#include "Core/ToolbarHosting.h"

#include <QDebug>

namespace vistrel {

void OVNModePlayback::openController()
{
    OVNModeSwitch::openController();
    qInfo("%s", "-[OVNModePlayback openController]");
    AppController* app = appController();
    if (!playback_bottom_toolbar_) {
        playback_bottom_toolbar_ = makeToolbarHost(QStringLiteral("playback_bottom_toolbar"), Qt::Horizontal, app->window());
        playback_left_toolbar_ = makeToolbarHost(QStringLiteral("playback_left_toolbar"), Qt::Vertical, app->window());
    }
    insertToolbars({
        { app->left_pannel1(), app->common_undo_toolbar() },
        { app->right_pannel1(), app->common_drawing_toolbar() },
        { app->bottom_pannel2(), app->common_style_toolbar() },
        { app->bottom_pannel1(), playback_bottom_toolbar_ },
        { app->left_pannel2(), playback_left_toolbar_ },
    });
    showPictureAndCanvas(*app, QColor::fromRgbF(0, 0, 0, 1));
    app->updateScaleWithAnchor(1.0, QPointF(0.5, 0.5));
}

void OVNModePlayback::closeController()
{
    removeInsertedToolbars();
    OVNModeSwitch::closeController();
    qInfo("%s", "-[OVNModePlayback closeController]");
}

} // namespace vistrel
