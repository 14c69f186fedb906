#pragma once

#include "Platform/Media/MediaTime.h"

namespace vistrel {

// The frame durations a camera format supports between two bounds (equal for a single rate).
struct FrameRateRange {
    MediaTime minFrameDuration;
    MediaTime maxFrameDuration;

    // Frames per second at the bounds.
    double maxFrameRate() const { return 1.0 / minFrameDuration.seconds(); }
    double minFrameRate() const { return 1.0 / maxFrameDuration.seconds(); }
    bool contains(const MediaTime& frameDuration) const
    {
        return minFrameDuration <= frameDuration && frameDuration <= maxFrameDuration;
    }

    friend bool operator==(const FrameRateRange&, const FrameRateRange&) = default;
};

} // namespace vistrel
