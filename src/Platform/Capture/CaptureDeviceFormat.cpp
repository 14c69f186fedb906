/*
 * Answers frame-duration questions by scanning the format's frame-rate ranges, which may be empty.
 */
#include "Platform/Capture/CaptureDeviceFormat.h"

#include <algorithm>

namespace vistrel {

CaptureDeviceFormat::CaptureDeviceFormat(
    FormatDescriptionRef description, std::vector<FrameRateRange> frameRateRanges, std::uint32_t nativeCode)
    : description_(std::move(description))
    , frameRateRanges_(std::move(frameRateRanges))
    , nativeCode_(nativeCode)
{
}

// An invalid best means nothing was seen yet, so the first range is taken whatever it holds.
// Ranges with minimums of 1/30 s and 1/60 s give 1/60 s; no ranges give an invalid time.
MediaTime CaptureDeviceFormat::defaultMinFrameDuration() const
{
    MediaTime best = MediaTime::invalid();
    for (const FrameRateRange& range : frameRateRanges_) {
        if (!best.isValid() || range.minFrameDuration < best)
            best = range.minFrameDuration;
    }
    return best;
}

bool CaptureDeviceFormat::supportsFrameDuration(const MediaTime& frameDuration) const
{
    return std::any_of(frameRateRanges_.begin(), frameRateRanges_.end(),
        [&](const FrameRateRange& range) { return range.contains(frameDuration); });
}

} // namespace vistrel
