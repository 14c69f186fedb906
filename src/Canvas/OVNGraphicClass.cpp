/*
 * Maps tool numbers 3 to 8 to a table of functions that create the graphic and give its cursor and
 * sizing handle; any other number gives null.
 */
#include "Canvas/OVNGraphicClass.h"

#include "Canvas/OVNArrow.h"
#include "Canvas/OVNCircle.h"
#include "Canvas/OVNRectangle.h"
#include "Canvas/OVNSelection.h"
#include "Canvas/OVNText.h"

namespace vistrel {

namespace {
template <typename T>
const OVNGraphicClass* classOf()
{
    // One table for each T, built on first use and kept until the program ends, so callers may
    // hold the pointer. A T without its own static functions uses the inherited ones.
    static const OVNGraphicClass graphicClass {
        [] { return std::unique_ptr<OVNGraphic>(std::make_unique<T>()); },
        &T::creationCursor,
        &T::creationSizingHandle,
    };
    return &graphicClass;
}
} // namespace

const OVNGraphicClass* OVNGraphicClass::forTool(int tool)
{
    switch (tool) {
    case 3:
        return classOf<OVNLine>();
    case 4:
        return classOf<OVNArrow>();
    case 5:
        return classOf<OVNRectangle>();
    case 6:
        return classOf<OVNCircle>();
    case 7:
        return classOf<OVNText>();
    case 8:
        return classOf<OVNSelection>();
    default:
        return nullptr;
    }
}

} // namespace vistrel
