#pragma once

#include "Capture/CapturePipeline.h"
#include "Platform/Capture/CaptureDeviceRegistry.h"
#include "fakes/Usb/FakeSysfs.h"
#include "fakes/V4l2/FakeV4l2System.h"
#include "support/WaitUntil.h"

#include <QColor>
#include <QImage>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vistrel::test {

// The colour of the picture's pixel at (x, y) counted from the top left.
QColor pixelAt(const PixelBuffer& buffer, int x, int y);

// The pipeline's client, on the main queue: keeps what it is told.
class PipelineClient final : public CapturePipelineDelegate {
public:
    struct Preview {
        int width = 0;
        int height = 0;
        QRectF effectRect;
        QColor centre;
        MediaTime presentationTime;
    };

    void capturePipelineSessionNotification(CapturePipeline*, const CaptureSessionNotification& notification) override;
    void capturePipelineDidStopRunningWithError(CapturePipeline*, const std::optional<Error>& error) override;
    void capturePipelinePreviewPixelBufferReadyForDisplayEffectRect(
        CapturePipeline* pipeline, const PixelBufferRef& pixelBuffer, const QRectF& effectRect) override;
    void capturePipelineSnapImageReady(CapturePipeline*, const QImage& image) override;
    void capturePipelineRecordingDidStart(CapturePipeline*) override;
    void capturePipelineRecordingDidFailWithError(CapturePipeline*, const Error& error) override;
    void capturePipelineRecordingDidStop(CapturePipeline*) override;

    // "RecordingDidStart", "RecordingDidFail", "RecordingDidStop", "DidStopRunning" in order.
    std::vector<std::string> events;
    std::vector<CaptureSessionNotification> notifications;
    std::vector<std::optional<Error>> stopErrors;
    std::vector<Error> recordingErrors;
    std::vector<Preview> previews;
    std::vector<QImage> stills;
    bool previewsOnMainThread = true;
};

// A camera on the fake V4L2 system (/dev/video0 at USB 1-2.3, vendor 0x04fc, product 0x6330)
// and the sound server's microphones, in one registry.
class CaptureRig {
public:
    static constexpr std::uint16_t kVendor = 0x04FC;
    static constexpr std::uint16_t kProduct = 0x6330;

    // MJPEG of `width` × `height` at 1/fps s; each frame is red on the left half and blue on
    // the right.
    CaptureRig(std::uint32_t width, std::uint32_t height, std::uint32_t fps);
    ~CaptureRig();

    void plugCamera();
    void unplugCamera();

    CaptureDeviceRef camera() const;
    // The sine source of the test sound server; null without one.
    CaptureDeviceRef microphone() const;
    CaptureOptions options(bool withMicrophone) const;
    CaptureDeviceRegistry& registry() { return *registry_; }

private:
    std::uint32_t width_;
    std::uint32_t height_;
    std::uint32_t fps_;
    FakeSysfs sysfs_;
    std::shared_ptr<FakeV4l2System> system_ = std::make_shared<FakeV4l2System>();
    std::unique_ptr<CaptureDeviceRegistry> registry_;
};

} // namespace vistrel::test
