/*
 * Gives toolbar controls their names and action property, and gives buttons a fixed size and
 * images rendered for the screen's pixel ratio.
 */
#include "Capture/UI/CaptureToolbarControls.h"

#include "Platform/Desktop/Resources.h"
#include "Widgets/OVNHoverButton.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

namespace vistrel {

namespace {
constexpr int kImageSize = 26;

QPixmap toolbarPixmap(const QString& imageName)
{
    // At a ratio of 2 the image is requested at 52 by 52 pixels and, once tagged with the ratio,
    // still takes up 26 by 26 points. Without the tag it would be drawn twice as large.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage image = Resources::image(imageName, QSize(kImageSize, kImageSize) * ratio);
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}
} // namespace

void nameControl(QWidget* control, const QString& objectName, const QString& accessibleName, const QString& action)
{
    control->setObjectName(objectName);
    control->setAccessibleName(accessibleName);
    control->setToolTip(accessibleName);
    if (!action.isEmpty())
        control->setProperty("action", action);
}

void setButtonImage(OVNHoverButton* button, const QString& imageName, const QString& alternateImageName)
{
    button->setImagePosition(ImagePosition::ImageOnly);
    button->setImage(toolbarPixmap(imageName));
    if (!alternateImageName.isEmpty())
        button->setAlternateImage(toolbarPixmap(alternateImageName));
    button->setFixedSize(44, 44);
}

} // namespace vistrel
