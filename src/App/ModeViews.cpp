/*
 * Gives an opening mode an empty picture area: the old image is dropped before the view is shown,
 * and a missing canvas is simply passed over.
 */
#include "App/ModeViews.h"

#include "Canvas/OVNCanvasView.h"
#include "Core/AppController.h"
#include "Preview/OVNOpenGLView.h"

namespace vistrel {

void showPictureAndCanvas(AppController& app, const QColor& background)
{
    OVNOpenGLView* preview = app.openGLView();
    preview->clearImage();
    preview->show();
    preview->setBackgroundColor(background);
    if (OVNCanvasView* canvas = app.canvasView()) {
        canvas->show();
        canvas->setFocus();
    }
}

} // namespace vistrel
