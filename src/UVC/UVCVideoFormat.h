#pragma once

#include "UVC/UVCFrameRateRange.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace vistrel {

struct UVCDimensions {
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const UVCDimensions&, const UVCDimensions&) = default;
};

// One frame size a UVC camera streams in one format, with the frame rates it offers for it.
class UVCVideoFormat {
public:
    // 'MJPG' with the first character in the lowest byte.
    static constexpr std::uint32_t kFourccMJPG = 'M' | ('J' << 8) | ('P' << 16) | ('G' << 24);

    UVCVideoFormat(std::uint32_t fcc, UVCDimensions dimensions)
        : fcc_(fcc)
        , dimensions_(dimensions)
    {
    }

    // The four characters of the format code in descriptor order, the first in the lowest byte.
    std::uint32_t fcc() const { return fcc_; }
    UVCDimensions dimensions() const { return dimensions_; }
    // In descriptor order.
    const std::vector<UVCFrameRateRange>& videoSupportedFrameRateRanges() const
    {
        return videoSupportedFrameRateRanges_;
    }
    void addFrameRateRange(const UVCFrameRateRange& range) { videoSupportedFrameRateRanges_.push_back(range); }

    // "MJPG, 1920 x 1080"
    QString localizedName() const;
    QString description() const { return localizedName(); }

    friend bool operator==(const UVCVideoFormat&, const UVCVideoFormat&) = default;

private:
    std::uint32_t fcc_;
    UVCDimensions dimensions_;
    std::vector<UVCFrameRateRange> videoSupportedFrameRateRanges_;
};

} // namespace vistrel
