#include "App/ModeViews.h"

#include "Capture/OVNOpenGLView.h"
#include "Core/AppController.h"

namespace vistrel {

void showPictureAndCanvas(AppController& app, const QColor& background)
{
    OVNOpenGLView* preview = app.openGLView();
    preview->clearImage();
    preview->show();
    preview->setBackgroundColor(background);
    if (QWidget* canvas = app.mainView() ? app.mainView()->findChild<QWidget*>(QStringLiteral("canvasView")) : nullptr) {
        canvas->show();
        canvas->setFocus();
    }
}

} // namespace vistrel
