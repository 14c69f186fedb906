#pragma once

#include "Platform/Usb/UsbControlTransport.h"
#include "Platform/Usb/VideoNodeIo.h"

#include <string>

namespace vistrel {

// Control requests for a camera that the uvcvideo driver holds, sent through its /dev/video
// node. The driver lets user space talk to extension units only (UVCIOC_CTRL_QUERY); the camera
// terminal (unit 1) and processing unit (unit 2) selectors in use are mapped onto the matching
// V4L2 controls, their minimum and maximum read with VIDIOC_QUERYCTRL. Other requests fail
// with EINVAL, as a device stalls a request it does not know.
class UvcvideoControlTransport final : public UsbControlTransport {
public:
    static constexpr std::uint8_t kCameraTerminalId = 1;
    static constexpr std::uint8_t kProcessingUnitId = 2;

    explicit UvcvideoControlTransport(std::string devicePath, VideoNodeIo& io = VideoNodeIo::system());
    ~UvcvideoControlTransport() override;

    const std::string& devicePath() const { return devicePath_; }

    std::int32_t open() override;
    std::int32_t send(UsbControlRequest& request) override;
    void close() override;

private:
    std::int32_t sendExtensionUnitQuery(UsbControlRequest& request);
    std::int32_t sendV4l2Control(UsbControlRequest& request, std::uint32_t controlId);

    const std::string devicePath_;
    VideoNodeIo& io_;
    int fd_ = -1;
};

} // namespace vistrel
