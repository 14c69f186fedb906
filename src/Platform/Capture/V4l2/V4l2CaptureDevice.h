/*
 * Describes a camera that holds no open descriptor itself: it keeps the path and the call
 * interface, and a stream opens the node when needed.
 */
#pragma once

#include "Platform/Capture/CaptureDevice.h"
#include "Platform/Capture/V4l2/V4l2Io.h"

#include <memory>

namespace vistrel {

// A camera behind a V4L2 capture node.
class V4l2CaptureDevice final : public CaptureDevice {
public:
    V4l2CaptureDevice(Description description, std::shared_ptr<V4l2Io> io, std::string devicePath);

    const std::string& devicePath() const { return devicePath_; }

    std::unique_ptr<CaptureStream> openStream(CaptureStreamClient& client, Error* error) override;

private:
    // Shared with the streams opened from here.
    std::shared_ptr<V4l2Io> io_;
    std::string devicePath_;
};

} // namespace vistrel
