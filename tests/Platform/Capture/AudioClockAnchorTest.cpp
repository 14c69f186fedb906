#include "Platform/Capture/AudioClockAnchor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using namespace vistrel;

namespace {

constexpr std::int32_t kRate = 48000;

MediaTime milliseconds(double ms)
{
    return MediaTime::make(static_cast<std::int64_t>(ms * 1000), 1'000'000);
}

MediaTime frames(std::int64_t count)
{
    return MediaTime::make(count, kRate);
}

} // namespace

TEST(AudioClockAnchor, TheFirstBlockIsPlacedWhereItsFirstFrameWasCaptured)
{
    AudioClockAnchor clock(kRate);
    const AudioClockAnchor::Placement first = clock.place(milliseconds(10'000), milliseconds(2'000), 960);
    EXPECT_EQ(first.presentationTime, milliseconds(8'000));
    EXPECT_EQ(first.presentationTime.timescale, kRate);
    EXPECT_EQ(first.skippedFrames, 0);
}

TEST(AudioClockAnchor, ALatencyShorterThanTheBlockStillEndsItBeforeTheRead)
{
    AudioClockAnchor clock(kRate);
    EXPECT_EQ(
        clock.place(milliseconds(10'000), milliseconds(5), 960).presentationTime, milliseconds(10'000) - frames(960));
}

TEST(AudioClockAnchor, MeasurementsFollowTheCountOnlyBeyondTheTolerance)
{
    // A 20 ms block was placed at 8 s; the next one, of 100 ms, is measured `offset` ms from
    // where it is counted to begin (8.020 s).
    struct Case {
        double offset_ms;
        double expected_ms;
        std::int64_t skipped;
    };
    const Case cases[] = {
        { 0, 8'020, 0 }, { 39, 8'020, 0 }, // jitter: no gap
        { -39, 8'020, 0 }, // jitter: no overlap
        { 60, 8'080, 0 }, // frames were lost: a gap
        { -60, 8'020, 48 * 60 }, // the head overlaps the block before
        { -200, 8'020, 4800 }, // all of it does
    };
    for (const Case& c : cases) {
        AudioClockAnchor clock(kRate);
        clock.place(milliseconds(10'000), milliseconds(2'000), 960);
        const MediaTime now = milliseconds(10'200);
        const MediaTime latency = now - milliseconds(8'020 + c.offset_ms);
        const AudioClockAnchor::Placement next = clock.place(now, latency, 4800);
        EXPECT_EQ(next.presentationTime, milliseconds(c.expected_ms)) << c.offset_ms;
        EXPECT_EQ(next.skippedFrames, c.skipped) << c.offset_ms;
        // A block measured right after it continues from the frames kept.
        const AudioClockAnchor::Placement after = clock.place(now + frames(4800), latency, 960);
        EXPECT_EQ(after.presentationTime, next.presentationTime + frames(4800 - c.skipped)) << c.offset_ms;
    }
}

TEST(AudioClockAnchor, AFastOrSlowSoundCardStaysNearTheHostClockWithoutOverlaps)
{
    // A minute of 20 ms blocks from a card whose clock is 0.3 % off, read late by a jittering
    // few milliseconds, with a server that measures their latency within a millisecond.
    for (const double rateError : { 0.003, -0.003 }) {
        AudioClockAnchor clock(kRate);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> readDelay_ms(1, 15);
        std::uniform_real_distribution<double> measureError_ms(-1, 1);
        MediaTime previousEnd = MediaTime::invalid();
        std::int64_t kept = 0;
        constexpr std::int64_t kBlock = 960;
        for (std::int64_t block = 0; block < 3000; ++block) {
            // Host time at which the card captured this block's first frame.
            const double captured_ms = 5'000 + block * 20 / (1 + rateError);
            const MediaTime now = milliseconds(captured_ms + 20 / (1 + rateError) + readDelay_ms(random));
            const MediaTime latency = now - milliseconds(captured_ms + measureError_ms(random));
            const AudioClockAnchor::Placement placement = clock.place(now, latency, kBlock);
            if (placement.skippedFrames == kBlock)
                continue;
            const MediaTime start = placement.presentationTime;
            const double trueStart_ms = captured_ms + placement.skippedFrames * 1000.0 / kRate / (1 + rateError);
            EXPECT_NEAR(start.seconds() * 1000, trueStart_ms, AudioClockAnchor::kDefaultTolerance_ms + 2) << block;
            if (previousEnd.isValid()) {
                EXPECT_GE(start, previousEnd) << block;
            }
            previousEnd = start + frames(kBlock - placement.skippedFrames);
            kept += kBlock - placement.skippedFrames;
        }
        // Only what the card delivered beyond the host clock's minute is left out, and nothing is
        // duplicated when it is slow.
        const double expectedKept = rateError > 0 ? 3000 * kBlock / (1 + rateError) : 3000 * kBlock;
        EXPECT_NEAR(double(kept), expectedKept, AudioClockAnchor::kDefaultTolerance_ms * kRate / 1000) << rateError;
    }
}
