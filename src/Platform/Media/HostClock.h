#pragma once

#include "Platform/Media/MediaTime.h"

#include <cstdint>

namespace vistrel {

// The host time base that every capture timestamp uses: CLOCK_MONOTONIC in nanoseconds.
class HostClock {
public:
    static constexpr std::int32_t kTimescale = 1'000'000'000;

    static std::int64_t nanoseconds();
    static MediaTime now();
    // A CLOCK_MONOTONIC reading (a V4L2 buffer's timestamp, for instance) as a media time.
    static MediaTime fromTimespec(std::int64_t seconds, std::int64_t nanoseconds);
};

} // namespace vistrel
