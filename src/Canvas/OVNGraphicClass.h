#pragma once

#include <QCursor>

#include <memory>

namespace vistrel {

class OVNGraphic;

// What the canvas needs of a graphic class for a tool: a way to make one, its creation cursor and
// the handle that follows the mouse while a new one is dragged out.
struct OVNGraphicClass {
    std::unique_ptr<OVNGraphic> (*create)();
    QCursor (*creationCursor)();
    int (*creationSizingHandle)();

    // The class of tools 3 to 8, null for the others.
    static const OVNGraphicClass* forTool(int tool);
};

} // namespace vistrel
