#pragma once

#include <QPointF>
#include <QRectF>

namespace vistrel {

// The last input event the application took, as far as the idle check cares.
struct LastInputEvent {
    enum class Kind {
        None,
        LeftButton, // press, release or drag of the left button
        MouseMoved,
        Other
    };
    Kind kind = Kind::None;
    QPointF windowLocation;
};

// Counts the idle-mouse ticks that hide the toolbar toggle: a left-button event resets the
// count, and so does a move to a new place inside the window's content; anything else lets it
// grow. Pure logic, driven by the controller's 0.2 s timer.
class IdleMouseMonitor {
public:
    static constexpr int kHideTicks = 16;

    // Counts one tick against the last event; true when the toggle should be hidden.
    bool tick(const LastInputEvent& lastEvent, const QRectF& contentBounds);
    int counter() const { return counter_; }

private:
    int counter_ = 0;
    QPointF rememberedLocation_;
};

} // namespace vistrel
