#pragma once

#include "Canvas/OVNGraphic.h"

#include <QImage>

namespace vistrel {

// A picture stretched over the bounds; a resize that crosses over mirrors it. GUI thread only.
class OVNImage : public OVNGraphic {
public:
    // At the picture's natural size, centred on the position.
    OVNImage(QPointF position, const QImage& contents);

    QImage contents() const { return contents_; }
    void setContents(const QImage& contents) { contents_ = contents; }
    bool isFlippedHorizontally() const { return flippedHorizontally_; }
    void setFlippedHorizontally(bool flipped) { flippedHorizontally_ = flipped; }
    bool isFlippedVertically() const { return flippedVertically_; }
    void setFlippedVertically(bool flipped) { flippedVertically_ = flipped; }

    void drawContentsInCreateOrEdited(QPainter& painter, bool createOrEdited) const override;
    void flipHorizontally() override { flippedHorizontally_ = !flippedHorizontally_; }
    void flipVertically() override { flippedVertically_ = !flippedVertically_; }
    bool canCopyOrCut() const override { return true; }

private:
    QImage contents_;
    bool flippedHorizontally_ = false;
    bool flippedVertically_ = false;
};

} // namespace vistrel
