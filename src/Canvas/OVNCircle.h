#pragma once

#include "Canvas/OVNGraphic.h"

namespace vistrel {

// An ellipse inscribed in the bounds. GUI thread only.
class OVNCircle : public OVNGraphic {
public:
    QPainterPath bezierPathForDrawing() const override;
    bool canCopyOrCut() const override { return true; }
    bool isContentsUnderPoint(QPointF point) const override;
    static QCursor creationCursor();
};

} // namespace vistrel
