/*
 * Carries camera control requests through an open video node, choosing one of two driver calls by
 * the unit the request addresses. Requests for the camera terminal or processing unit are
 * translated into V4L2 control calls through a small table, and all others go to the driver as
 * extension unit queries. open must succeed before send, and close may be called at any time.
 * VideoNodeIo reports failures as -errno, and each method here flips the sign, so callers see 0 or
 * a positive errno value.
 */
#include "Platform/Usb/UvcvideoControlTransport.h"

#include <array>
#include <cerrno>
#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>
#include <optional>

namespace vistrel {

namespace {

// One row of the translation table. The unit and selector must both match, since selector numbers
// are only unique within a unit.
struct V4l2Mapping {
    std::uint8_t unitId;
    std::uint8_t selector;
    std::uint32_t controlId;
};

// UVC and V4L2 give these controls the same values (kelvin, 0/1, 0 off / 1 50 Hz / 2 60 Hz).
constexpr std::array kV4l2Mappings {
    V4l2Mapping { UvcvideoControlTransport::kCameraTerminalId, UVC_CT_FOCUS_AUTO_CONTROL, V4L2_CID_FOCUS_AUTO },
    V4l2Mapping { UvcvideoControlTransport::kProcessingUnitId, UVC_PU_WHITE_BALANCE_TEMPERATURE_CONTROL,
        V4L2_CID_WHITE_BALANCE_TEMPERATURE },
    V4l2Mapping { UvcvideoControlTransport::kProcessingUnitId, UVC_PU_WHITE_BALANCE_TEMPERATURE_AUTO_CONTROL,
        V4L2_CID_AUTO_WHITE_BALANCE },
    V4l2Mapping { UvcvideoControlTransport::kProcessingUnitId, UVC_PU_POWER_LINE_FREQUENCY_CONTROL,
        V4L2_CID_POWER_LINE_FREQUENCY },
};

std::optional<std::uint32_t> v4l2ControlFor(std::uint8_t unitId, std::uint8_t selector)
{
    for (const auto& mapping : kV4l2Mappings) {
        if (mapping.unitId == unitId && mapping.selector == selector) {
            return mapping.controlId;
        }
    }
    return std::nullopt;
}

} // namespace

// io is kept by reference, so it must outlive this object, whose destructor may still call it.
UvcvideoControlTransport::UvcvideoControlTransport(std::string devicePath, VideoNodeIo& io)
    : devicePath_(std::move(devicePath))
    , io_(io)
{
}

UvcvideoControlTransport::~UvcvideoControlTransport()
{
    close();
}

std::int32_t UvcvideoControlTransport::open()
{
    // Opening twice is harmless: the first descriptor stays in use and none is leaked.
    if (fd_ >= 0) {
        return 0;
    }
    const int fd = io_.open(devicePath_);
    if (fd < 0) {
        return -fd;
    }
    fd_ = fd;
    return 0;
}

void UvcvideoControlTransport::close()
{
    if (fd_ >= 0) {
        io_.close(fd_);
        fd_ = -1;
    }
}

std::int32_t UvcvideoControlTransport::send(UsbControlRequest& request)
{
    if (fd_ < 0) {
        return EBADF;
    }
    // Both paths below read or write the caller's buffer, so an empty one is refused before the
    // driver is involved.
    if (request.wLength == 0 || !request.data) {
        return EINVAL;
    }
    const std::uint8_t unitId = request.unitId();
    if (unitId == kCameraTerminalId || unitId == kProcessingUnitId) {
        const auto controlId = v4l2ControlFor(unitId, request.selector());
        // A selector without a table row stops here and is not tried as an extension unit query.
        return controlId ? sendV4l2Control(request, *controlId) : EINVAL;
    }
    return sendExtensionUnitQuery(request);
}

std::int32_t UvcvideoControlTransport::sendExtensionUnitQuery(UsbControlRequest& request)
{
    uvc_xu_control_query query {};
    query.unit = request.unitId();
    query.selector = request.selector();
    // The driver takes the same request codes as the USB request, so GET_CUR, SET_CUR and the rest
    // pass through unchanged. For a get, the driver fills the caller's buffer directly.
    query.query = request.bRequest;
    query.size = request.wLength;
    query.data = request.data;
    return -io_.ioctl(fd_, UVCIOC_CTRL_QUERY, &query);
}

std::int32_t UvcvideoControlTransport::sendV4l2Control(UsbControlRequest& request, std::uint32_t controlId)
{
    if (request.bRequest == UsbControlRequest::kSetCur && !request.isGet()) {
        v4l2_control control {};
        control.id = controlId;
        // The buffer may be shorter than the 32-bit control value: the two bytes {0x88, 0x13} set
        // a white balance of 5000 kelvin.
        control.value = static_cast<std::int32_t>(usbReadLittleEndian(request.data, request.wLength));
        return -io_.ioctl(fd_, VIDIOC_S_CTRL, &control);
    }
    // Of the set requests only SET_CUR has a V4L2 counterpart. What remains below are gets.
    if (!request.isGet()) {
        return EINVAL;
    }
    if (request.bRequest == UsbControlRequest::kGetCur) {
        v4l2_control control {};
        control.id = controlId;
        const int result = io_.ioctl(fd_, VIDIOC_G_CTRL, &control);
        if (result < 0) {
            return -result;
        }
        // Writes exactly wLength bytes, so the caller's length decides the width: 5000 in two
        // bytes is 0x88, 0x13, and a longer buffer is padded with zeros.
        usbWriteLittleEndian(static_cast<std::uint32_t>(control.value), request.data, request.wLength);
        return 0;
    }
    // V4L2 returns minimum, maximum, step and default in a single query, so the four range
    // requests share this call and differ only in the field they pick.
    v4l2_queryctrl range {};
    range.id = controlId;
    const int result = io_.ioctl(fd_, VIDIOC_QUERYCTRL, &range);
    if (result < 0) {
        return -result;
    }
    // The query can succeed for a control that is disabled, so the flag needs its own check.
    if (range.flags & V4L2_CTRL_FLAG_DISABLED) {
        return EINVAL;
    }
    std::int32_t value = 0;
    switch (request.bRequest) {
    case UsbControlRequest::kGetMin:
        value = range.minimum;
        break;
    case UsbControlRequest::kGetMax:
        value = range.maximum;
        break;
    case UsbControlRequest::kGetRes:
        value = range.step;
        break;
    case UsbControlRequest::kGetDef:
        value = range.default_value;
        break;
    default:
        return EINVAL;
    }
    usbWriteLittleEndian(static_cast<std::uint32_t>(value), request.data, request.wLength);
    return 0;
}

} // namespace vistrel
