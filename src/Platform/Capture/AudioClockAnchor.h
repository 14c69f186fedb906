#pragma once

#include "Platform/Media/MediaTime.h"

#include <cstdint>

namespace vistrel {

// Places the blocks of an audio stream on the host clock. Each block is measured (the host time
// of its read less how long ago the sound server says its first frame was captured), but its
// time is counted on from the block before while the two agree within the tolerance, so jitter
// in the measurements makes neither gaps nor overlaps. A block measured later than counted
// starts a new anchor (frames were lost, or the sound card's clock is slow against the host
// clock); one measured earlier keeps the count and gives up its head, which would overlap what
// went before (the sound card's clock is fast). Times never go backwards.
// Not thread-safe: one stream's reads are made one at a time.
class AudioClockAnchor {
public:
    static constexpr std::int64_t kDefaultTolerance_ms = 40;

    struct Placement {
        // Of the first frame kept.
        MediaTime presentationTime;
        // Frames at the head of the block to leave out; all of them when the whole block
        // lies within what was already placed.
        std::int64_t skippedFrames = 0;
    };

    explicit AudioClockAnchor(std::int32_t sampleRate, std::int64_t tolerance_ms = kDefaultTolerance_ms);

    // hostNow: when the block was read; latency: how long before that its first frame was
    // captured (a block is never taken to end after hostNow). Presentation times are in the
    // sample rate's timescale.
    Placement place(const MediaTime& hostNow, const MediaTime& latency, std::int64_t frameCount);

private:
    std::int32_t sampleRate_;
    std::int64_t toleranceFrames_;
    bool anchored_ = false;
    // Host time of the frame after the last one placed, in frames.
    std::int64_t nextFrame_ = 0;
};

} // namespace vistrel
