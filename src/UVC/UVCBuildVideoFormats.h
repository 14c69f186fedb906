#pragma once

#include "UVC/LibuvcLibrary.h"
#include "UVC/UVCVideoFormat.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

// Opens the camera (device id = vendor << 16 | product), reads its MJPEG frame descriptors
// into formats sorted by area, and closes it again. Null when the camera cannot be found or
// opened; an empty list for a camera without MJPEG.
std::optional<std::vector<UVCVideoFormat>> UVCBuildVideoFormats(
    std::uint32_t deviceID, UVCLibrary& library = LibuvcLibrary::shared());

// The most frame rates one continuous descriptor yields.
inline constexpr std::uint64_t kMaxFrameRateRanges = 256;

// The frame rates of one frame descriptor: each discrete interval in order, or the continuous
// range stepped from its minimum to its maximum (a step of 0 gives the two ends only; a range
// of more steps than kMaxFrameRateRanges gives that many, spread evenly over it).
std::vector<UVCFrameRateRange> UVCFrameRateRanges(const UVCFrameDescriptor& frame);

} // namespace vistrel
