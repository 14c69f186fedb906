/*
 * Sets up the drawing board by putting shared toolbars and one of its own into the panel slots.
 * The base class opens before the mode's own steps and closes after them. The board's toolbar is
 * kept in a member across openings.
 */
#include "App/Modes/OVNModeDrawing.h"

#include "App/ModeViews.h"
#include "Capture/OVNOpenGLView.h"
#include "Core/AppController.h"
#include "Core/ToolbarHosting.h"

#include <QDebug>

namespace vistrel {

void OVNModeDrawing::openController()
{
    OVNModeSwitch::openController();
    qInfo("%s", "-[OVNModeDrawing openController]");
    AppController* app = appController();
    app->setForceFitMode(true);
    // The QPointer is null before the first opening and again if the widget has been destroyed, so
    // a host is made only when none exists.
    if (!drawing_bottom_toolbar_)
        drawing_bottom_toolbar_ = makeToolbarHost(QStringLiteral("drawing_bottom_toolbar"), Qt::Horizontal, app->window());
    insertToolbars({
        { app->left_pannel1(), app->common_undo_toolbar() },
        { app->right_pannel1(), app->common_drawing_toolbar() },
        { app->bottom_pannel2(), app->common_style_toolbar() },
        { app->bottom_pannel1(), drawing_bottom_toolbar_ },
    });
    // Mid grey shows around the board.
    showPictureAndCanvas(*app, QColor::fromRgbF(0.5, 0.5, 0.5, 1));
    app->openGLView()->setEffectRect(QRectF());
    app->updateScaleWithAnchor(1.0, QPointF(0.5, 0.5));
}

void OVNModeDrawing::closeController()
{
    removeInsertedToolbars();
    OVNModeSwitch::closeController();
    qInfo("%s", "-[OVNModeDrawing closeController]");
}

} // namespace vistrel
