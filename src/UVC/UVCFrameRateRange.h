#pragma once

#include "Platform/Media/MediaTime.h"

#include <QString>
#include <cstdint>

namespace vistrel {

// One frame rate a UVC camera offers for a format: its frame interval as a media time.
class UVCFrameRateRange {
public:
    // UVC frame intervals count 100 ns units.
    static constexpr std::int32_t kIntervalTimescale = 10'000'000;

    explicit UVCFrameRateRange(std::uint32_t interval100ns)
        : minFrameDuration_(MediaTime::make(interval100ns, kIntervalTimescale))
    {
    }

    MediaTime minFrameDuration() const { return minFrameDuration_; }
    // 1 / duration in seconds, 0 for a duration that is not above 0.
    double maxFrameRate() const;
    // "FPS: 30.0"
    QString localizedName() const;

    friend bool operator==(const UVCFrameRateRange& a, const UVCFrameRateRange& b)
    {
        return a.minFrameDuration_ == b.minFrameDuration_;
    }

private:
    MediaTime minFrameDuration_;
};

} // namespace vistrel
