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

    // The one description of the class T.
    template <typename T> static const OVNGraphicClass* of()
    {
        static const OVNGraphicClass graphicClass {
            [] { return std::unique_ptr<OVNGraphic>(std::make_unique<T>()); },
            &T::creationCursor,
            &T::creationSizingHandle,
        };
        return &graphicClass;
    }
};

} // namespace vistrel
