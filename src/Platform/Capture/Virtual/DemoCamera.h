#pragma once

#include "Platform/Capture/CaptureDevice.h"

namespace vistrel {

// The built-in camera: the painted demo page as Motion-JPEG in 1920×1080, 1280×720 and 640×480
// at 30 fps, delivered through the same decode path as a real camera's frames. Its identifier
// (location 0, vendor 0xffff) is in no device table.
class DemoCamera final : public CaptureDevice {
public:
    static constexpr const char* kUniqueID = "0x00000000ffff0001";

    explicit DemoCamera(Listing listing);

    std::unique_ptr<CaptureStream> openStream(CaptureStreamClient& client, Error* error) override;
};

} // namespace vistrel
