/*
 * Measures how long the mouse has been idle, in ticks. The same last event can be seen at many
 * ticks, so the remembered location tells a new move from one already counted.
 */
#include "App/IdleMouseMonitor.h"

namespace vistrel {

namespace {
// Left and top edges inside, right and bottom outside.
bool pointInRect(QPointF point, const QRectF& rect)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}
} // namespace

bool IdleMouseMonitor::tick(const LastInputEvent& lastEvent, const QRectF& contentBounds)
{
    ++counter_;
    switch (lastEvent.kind) {
    case LastInputEvent::Kind::LeftButton:
        counter_ = 0;
        rememberedLocation_ = lastEvent.windowLocation;
        break;
    case LastInputEvent::Kind::MouseMoved:
        if (pointInRect(lastEvent.windowLocation, contentBounds) && lastEvent.windowLocation != rememberedLocation_) {
            counter_ = 0;
            rememberedLocation_ = lastEvent.windowLocation;
        }
        break;
    case LastInputEvent::Kind::None:
    case LastInputEvent::Kind::Other:
        break;
    }
    // The tick that resets the count leaves 0, so the sixteenth tick after it is the first to
    // answer true: about 3.2 s at 0.2 s each.
    return counter_ >= kHideTicks;
}

} // namespace vistrel
