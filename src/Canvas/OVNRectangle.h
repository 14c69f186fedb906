#pragma once

#include "Canvas/OVNGraphic.h"

namespace vistrel {

// An axis-aligned rectangle. GUI thread only.
class OVNRectangle : public OVNGraphic {
public:
    QPainterPath bezierPathForDrawing() const override;
    static QCursor creationCursor();
};

} // namespace vistrel
