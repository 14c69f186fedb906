/*
 * Registers the accessible factories in one place; Qt asks the factory installed last first, so
 * these answer before its built-in interfaces.
 */
#include "Widgets/AccessibleFaces.h"

#include "Widgets/ApplicationAccessible.h"
#include "Widgets/ClickingButtonAccessible.h"
#include "Widgets/ValueSliderAccessible.h"
#include "Widgets/WindowAccessible.h"

namespace vistrel {

void installAccessibleFaces()
{
    ClickingButtonAccessible::installFactory();
    ValueSliderAccessible::installFactory();
    ApplicationAccessible::installFactory();
    WindowAccessible::installFactory();
}

} // namespace vistrel
