/*
 * Sets up the base hover button as a checkable on/off control.
 */
#include "Widgets/OVNHoverOnOffButton.h"

namespace vistrel {

OVNHoverOnOffButton::OVNHoverOnOffButton(QWidget* parent)
    : OVNHoverButton(parent)
{
    setOnOffMode(true);
    setCheckable(true);
}

} // namespace vistrel
