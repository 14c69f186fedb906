#pragma once

#include "Canvas/OVNGraphic.h"

namespace vistrel {

// An axis-aligned rectangle. GUI thread only.
class OVNRectangle : public OVNGraphic {
public:
    QPainterPath bezierPathForDrawing() const override;
    bool canCopyOrCut() const override { return true; }
    static QCursor creationCursor();
};

} // namespace vistrel
