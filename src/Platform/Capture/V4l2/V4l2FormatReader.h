#pragma once

#include "Platform/Capture/CaptureDeviceFormat.h"
#include "Platform/Capture/V4l2/V4l2Fd.h"

#include <optional>
#include <vector>

namespace vistrel {

// What a capture node offers, read with ENUM_FMT, ENUM_FRAMESIZES and ENUM_FRAMEINTERVALS:
// one format per pixel format and size that the service can decode (Motion-JPEG as 'dmb1',
// YUYV as 'yuvs', NV12 as '420v'), each with its frame-rate ranges (a discrete interval gives a
// range of one rate; a stepwise or continuous one a range from its shortest to its longest).
struct V4l2FormatList {
    std::vector<CaptureDeviceFormatRef> formats;
    // The node's current format and frame interval when they are among the formats.
    CaptureDeviceFormatRef current;
    MediaTime currentFrameDuration;
};

V4l2FormatList readV4l2Formats(const V4l2Fd& node);

// The media subtype for a V4L2 pixel format; nothing for one the service cannot decode.
std::optional<FourCharCode> mediaSubTypeForV4l2PixelFormat(std::uint32_t pixelFormat);

} // namespace vistrel
