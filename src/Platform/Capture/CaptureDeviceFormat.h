#pragma once

#include "Platform/Capture/FrameRateRange.h"
#include "Platform/Media/FormatDescription.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vistrel {

class CaptureDeviceFormat;
using CaptureDeviceFormatRef = std::shared_ptr<const CaptureDeviceFormat>;

// One way a device can deliver media: for a camera a media subtype ('dmb1', 'yuvs', '420v') with
// its dimensions and frame-rate ranges; for a microphone an audio stream description. Immutable.
class CaptureDeviceFormat {
public:
    // `nativeCode` is the backend's own code for the format (a V4L2 pixel format).
    CaptureDeviceFormat(
        FormatDescriptionRef description, std::vector<FrameRateRange> frameRateRanges, std::uint32_t nativeCode = 0);

    const FormatDescriptionRef& formatDescription() const { return description_; }
    MediaType mediaType() const { return description_->mediaType(); }
    // Empty for audio formats.
    const std::vector<FrameRateRange>& videoSupportedFrameRateRanges() const { return frameRateRanges_; }
    std::uint32_t nativeCode() const { return nativeCode_; }

    // The shortest frame duration of all ranges: what the format runs at unless asked otherwise.
    MediaTime defaultMinFrameDuration() const;
    bool supportsFrameDuration(const MediaTime& frameDuration) const;

private:
    FormatDescriptionRef description_;
    std::vector<FrameRateRange> frameRateRanges_;
    std::uint32_t nativeCode_;
};

} // namespace vistrel
