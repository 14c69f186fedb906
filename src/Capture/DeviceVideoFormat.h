#pragma once

#include "Capture/FormatPreferences.h"
#include "Platform/Capture/CaptureDeviceFormat.h"
#include "Platform/Capture/FrameRateRange.h"
#include "UVC/UVCVideoFormat.h"

#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace vistrel {

using UVCVideoFormatRef = std::shared_ptr<const UVCVideoFormat>;

// A camera format as the device settings offer it: the platform's (a camera driven through the
// capture service) or one read from a UVC camera's descriptors (a camera driven through libuvc),
// or none. Two choices are equal when they hold the same format object.
class DeviceVideoFormat {
public:
    DeviceVideoFormat() = default;
    DeviceVideoFormat(CaptureDeviceFormatRef format);
    DeviceVideoFormat(UVCVideoFormatRef format);

    bool isNull() const { return std::holds_alternative<std::monostate>(format_); }
    // Null unless the format is of that kind.
    CaptureDeviceFormatRef platformFormat() const;
    UVCVideoFormatRef uvcFormat() const;

    // The subtype, 'MJPG' of a UVC format counted as 'dmb1', and the size.
    VideoFormatKey key() const;
    // UVC rates are single rates: both bounds are the frame interval.
    std::vector<FrameRateRange> videoSupportedFrameRateRanges() const;
    // "Motion JPEG, 1920 x 1080" for a platform format; the UVC format's own name otherwise.
    QString localizedName() const;

    friend bool operator==(const DeviceVideoFormat&, const DeviceVideoFormat&) = default;

private:
    std::variant<std::monostate, CaptureDeviceFormatRef, UVCVideoFormatRef> format_;
};

// "FPS: 15.0-30.0" for a range, "FPS: 30.0" for a single rate.
QString frameRateRangeLocalizedName(const FrameRateRange& range);
// The audio format services' name of the stream, with the channel layout's name when the
// format has a named one; the format description's own name without either; empty with none.
QString audioFormatLocalizedName(const CaptureDeviceFormat& format);

} // namespace vistrel
