#pragma once

#include "Canvas/OVNGraphic.h"

namespace vistrel {

// The rubber band that marks a region of the canvas. Drawn only live, never painted or exported.
// GUI thread only.
class OVNSelection : public OVNGraphic {
public:
    void drawContentsInCreateOrEdited(QPainter& painter, bool createOrEdited) const override;
    bool isSelection() const override { return true; }
    bool canCopyOrCut() const override { return true; }
    static QCursor creationCursor();
};

} // namespace vistrel
