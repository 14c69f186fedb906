/*
 * Feeds hand-made input events to the idle monitor, one per tick, and checks when it asks for the
 * pointer to be hidden and which events set its counter back to 0.
 */
#include "App/IdleMouseMonitor.h"

#include <gtest/gtest.h>

using namespace vistrel;
using Kind = LastInputEvent::Kind;

namespace {
const QRectF kContent(0, 0, 800, 600);

// Repeats one event and returns the 1-based tick that first hides, or -1 if 100 ticks do not.
int ticksUntilHidden(IdleMouseMonitor& monitor, const LastInputEvent& event)
{
    for (int tick = 1; tick <= 100; ++tick) {
        if (monitor.tick(event, kContent))
            return tick;
    }
    return -1;
}
} // namespace

TEST(IdleMouseMonitor, HidesAfterSixteenQuietTicks)
{
    IdleMouseMonitor monitor;
    EXPECT_EQ(ticksUntilHidden(monitor, {}), 16);
    // Once reached, the hidden state holds on further quiet ticks.
    EXPECT_TRUE(monitor.tick({ Kind::Other, {} }, kContent));
}

TEST(IdleMouseMonitor, AClickAsTheLastEventResetsEveryTick)
{
    IdleMouseMonitor monitor;
    for (int i = 0; i < 40; ++i)
        EXPECT_FALSE(monitor.tick({ Kind::LeftButton, { 10, 10 } }, kContent));
    EXPECT_EQ(monitor.counter(), 0);
}

TEST(IdleMouseMonitor, OnlyAMoveToANewPlaceInsideTheContentResets)
{
    IdleMouseMonitor monitor;
    const LastInputEvent moved { Kind::MouseMoved, { 100, 100 } };
    EXPECT_FALSE(monitor.tick(moved, kContent));
    EXPECT_EQ(monitor.counter(), 0);
    EXPECT_EQ(ticksUntilHidden(monitor, moved), 16) << "the same place again is no activity";

    // Points at x = 800 or y = 600 count as outside, although QRectF::contains accepts points on
    // those edges.
    for (const QPointF outside : { QPointF(800, 100), QPointF(100, 600), QPointF(-1, 5) }) {
        IdleMouseMonitor fresh;
        EXPECT_EQ(ticksUntilHidden(fresh, { Kind::MouseMoved, outside }), 16);
    }
    IdleMouseMonitor edge;
    edge.tick({ Kind::MouseMoved, { 0, 50 } }, kContent);
    EXPECT_EQ(edge.counter(), 0) << "the top-left edge is inside";
}
