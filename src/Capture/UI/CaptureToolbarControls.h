#pragma once

#include <QString>

class QWidget;

namespace vistrel {

class OVNHoverButton;

// Shared make-up of the capture toolbars' controls: name, tooltip and accessible name in one,
// the "action" property the modes find controls by, the toolbar image.
void nameControl(QWidget* control, const QString& objectName, const QString& accessibleName, const QString& action);
void setButtonImage(OVNHoverButton* button, const QString& imageName, const QString& alternateImageName = QString());

} // namespace vistrel
