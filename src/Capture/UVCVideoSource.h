#pragma once

#include "Capture/CaptureOptions.h"
#include "Capture/VideoSource.h"
#include "Platform/Capture/CaptureDeviceRegistry.h"
#include "UVC/UVCVideoDevice.h"
#include "UVC/UVCVideoDeviceDelegate.h"

#include <memory>

namespace vistrel {

// The camera opened directly through libuvc: a UVCVideoDevice streaming the chosen format at
// the chosen rate, which also takes the controls once its stream has opened the camera. The
// capture service does not see such a camera, so its loss is read from the device list.
class UVCVideoSource final : public VideoSource, private UVCVideoDeviceDelegate {
public:
    // From "videoDevice" (its identifier names the USB camera), "uvcVideoFormat" and
    // "minFrameDuration"; frames arrive on the video queue.
    UVCVideoSource(const CaptureOptions& options, std::shared_ptr<Queue> videoQueue, UVCLibrary& library,
        const CaptureDeviceRegistry& registry, FrameHandler frames);
    // Ends the stream; the device may live on in a control call, without a delegate.
    ~UVCVideoSource() override;

    void start() override { device_->startStream(); }
    void stop() override { device_->stopStream(); }
    std::shared_ptr<CameraControls> controls() const override { return device_; }
    ControlsReady controlsReady() const override { return ControlsReady::OnceStreaming; }
    bool lostItsDevice() const override;

private:
    // Video queue.
    void uvcDeviceDidOutputImageTimeStamp(
        UVCVideoDevice* device, const FilterImage& image, const MediaTime& timeStamp) override;

    const CaptureDeviceRef videoDevice_;
    const CaptureDeviceRegistry& registry_;
    const FrameHandler frames_;
    const std::shared_ptr<UVCVideoDevice> device_;
};

} // namespace vistrel
