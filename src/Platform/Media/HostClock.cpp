/*
 * Reads CLOCK_MONOTONIC and wraps it as a MediaTime in nanoseconds, so live readings and converted
 * timespecs share one timescale and subtract exactly.
 */
#include "Platform/Media/HostClock.h"

#include <ctime>

namespace vistrel {

std::int64_t HostClock::nanoseconds()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * kTimescale + ts.tv_nsec;
}

MediaTime HostClock::now()
{
    return MediaTime::make(nanoseconds(), kTimescale);
}

MediaTime HostClock::fromTimespec(std::int64_t seconds, std::int64_t nanoseconds)
{
    return MediaTime::make(seconds * kTimescale + nanoseconds, kTimescale);
}

} // namespace vistrel
