/*
 * Turns on icon mode at construction; everything else is inherited.
 */
#include "Widgets/OVNHoverIconButton.h"

namespace vistrel {

OVNHoverIconButton::OVNHoverIconButton(QWidget* parent)
    : OVNHoverButton(parent)
{
    setIconMode(true);
}

} // namespace vistrel
