/*
 * Feeds FrameTimingMeter invented timestamps, with no real clock, and checks its frame rate,
 * smoothed latency and verdicts on late frames. The first timestamp is the frame's own time and
 * the second its arrival; latency is the first minus the second, so a late frame makes it
 * negative. A frame is recorded before it is judged.
 */
#include "Capture/FrameTimingMeter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vistrel;

namespace {
MediaTime ms(double milliseconds)
{
    // Kept in microseconds, with the rest cut off: 33.3333 ms becomes 33333 / 1000000.
    return MediaTime::make(static_cast<std::int64_t>(milliseconds * 1000), 1'000'000);
}
} // namespace

TEST(FrameTimingMeter, MeasuresTheRateOverTheLastSecond)
{
    FrameTimingMeter meter;
    // 61 frames from 0 to 2000 ms, enough to fill the one-second window and move it on.
    for (int i = 0; i <= 60; ++i)
        meter.calculateFramerateAtTimestamp(ms(i * 1000.0 / 30), ms(i * 1000.0 / 30));
    EXPECT_NEAR(meter.videoFrameRate(), 30.0, 0.01);
    EXPECT_NEAR(meter.videoLatence(), 0.0, 1e-3);
}

TEST(FrameTimingMeter, SmoothsTheLatency)
{
    FrameTimingMeter meter;
    meter.calculateFramerateAtTimestamp(ms(0), ms(10));
    EXPECT_EQ(meter.videoLatence(), 0.0f); // one entry: nothing measured yet
    meter.calculateFramerateAtTimestamp(ms(33), ms(43));
    EXPECT_FLOAT_EQ(meter.videoLatence(), static_cast<float>(0.45 * -10.0));
    meter.calculateFramerateAtTimestamp(ms(66), ms(76));
    // Each step keeps 0.55 of the old value and adds 0.45 of the new: -4.5 first, then -2.475 -
    // 4.5 = -6.975.
    EXPECT_FLOAT_EQ(meter.videoLatence(), static_cast<float>(0.55 * (0.45 * -10.0) + 0.45 * -10.0));
}

TEST(FrameTimingMeter, LateFrameRule)
{
    struct Case {
        const char* name;
        double fps;
        double lateBy_ms;
        int frames;
        std::vector<FrameTimingMeter::Verdict> expected;
    };
    using V = FrameTimingMeter::Verdict;
    // In the last case the sixth verdict is Drop again, so a rendered frame starts a new run of
    // drops.
    const Case cases[] = {
        { "5 fps never drops", 5, 10'000, 6, { V::Render, V::Render, V::Render, V::Render, V::Render, V::Render } },
        { "on time at 30 fps", 30, 0, 3, { V::Render, V::Render, V::Render } },
        { "very late at 30 fps: four dropped, the fifth rendered", 30, 10'000, 6,
            { V::Drop, V::Drop, V::Drop, V::Drop, V::Render, V::Drop } },
    };
    for (const Case& c : cases) {
        FrameTimingMeter meter;
        const double period_ms = 1000.0 / c.fps;
        // Two seconds of frames establish the rate and a steady latency.
        int i = 0;
        // The index carries on into the next loop, so the judged frames follow without a gap in
        // time.
        for (; i < 2 * c.fps; ++i)
            meter.calculateFramerateAtTimestamp(ms(i * period_ms), ms(i * period_ms + c.lateBy_ms));
        std::vector<V> verdicts;
        for (int k = 0; k < c.frames; ++k, ++i) {
            meter.calculateFramerateAtTimestamp(ms(i * period_ms), ms(i * period_ms + c.lateBy_ms));
            verdicts.push_back(meter.checkLateFrame(ms(i * period_ms)));
        }
        EXPECT_EQ(verdicts, c.expected) << c.name;
    }
}

TEST(FrameTimingMeter, EachDropPullsTheLatencyBackByOneFrame)
{
    FrameTimingMeter meter;
    // 31 frames, 33.3 ms apart, span exactly 0 to 1000 ms and give 30 fps, so one drop should move
    // the latency by about 33.3 ms.
    for (int i = 0; i < 31; ++i)
        meter.calculateFramerateAtTimestamp(ms(i * 100.0 / 3), ms(i * 100.0 / 3));
    // Set directly, so that a single check is enough to get a drop.
    meter.setVideoLatence(-1000);
    const float before = meter.videoLatence();
    ASSERT_EQ(meter.checkLateFrame(ms(1000)), FrameTimingMeter::Verdict::Drop);
    EXPECT_NEAR(meter.videoLatence() - before, 1000.0 / meter.videoFrameRate(), 1e-3);
}
