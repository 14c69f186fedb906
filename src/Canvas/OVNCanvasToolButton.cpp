/*
 * Sets up a flat, auto-raised canvas button whose icon is looked up by name through canvasIcon()
 * and shown at 28 × 28.
 */
#include "Canvas/OVNCanvasToolButton.h"

#include "Canvas/CanvasResources.h"

namespace vistrel {

namespace {
constexpr int kIconSide = 28;
}

OVNCanvasToolButton::OVNCanvasToolButton(const QString& iconName, const QString& text, QWidget* parent)
    : QToolButton(parent)
{
    setIcon(canvasIcon(iconName));
    setIconSize(QSize(kIconSide, kIconSide));
    setToolTip(text);
    setAccessibleName(text);
    setAutoRaise(true);
}

} // namespace vistrel
