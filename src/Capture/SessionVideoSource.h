#pragma once

#include "Capture/CaptureOptions.h"
#include "Capture/VideoSource.h"
#include "Platform/Capture/CaptureConnection.h"
#include "Platform/Capture/CaptureDataOutputSampleBufferDelegate.h"
#include "Platform/Capture/CaptureSession.h"
#include "Platform/Capture/CaptureVideoDataOutput.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/Error.h"
#include "UVC/AVFCameraControl.h"

#include <memory>
#include <optional>

namespace vistrel {

// The camera as an input and a video data output of the capture session, controlled by USB
// requests to the camera at its USB location (AVFCameraControl). The chosen format is made
// active and the device stays locked for configuration until start(), so that the session keeps
// that format. Frames arrive on the video queue; a lost camera is the session's runtime error.
class SessionVideoSource final : public VideoSource, private CaptureDataOutputSampleBufferDelegate {
public:
    // Adds the camera ("videoDevice", "avfVideoFormat", "minFrameDuration") to the session.
    // Null when the session would not take the camera's input; `error` then holds the
    // platform's error when there was one.
    static std::unique_ptr<SessionVideoSource> create(CaptureSession& session, const CaptureOptions& options,
        std::shared_ptr<DispatchQueue> videoQueue, FrameHandler frames,
        const AVFCameraControl::TransportFinder& findTransport, std::optional<Error>* error);
    // Detaches the output on the video queue, after the frames already queued there.
    ~SessionVideoSource() override;

    void start() override;
    void stop() override { }
    std::shared_ptr<CameraControls> controls() const override { return cameraControl_; }
    ControlsReady controlsReady() const override { return ControlsReady::AtSetup; }
    bool lostItsDevice() const override { return false; }

private:
    SessionVideoSource(std::shared_ptr<DispatchQueue> videoQueue, FrameHandler frames);

    void unlockDevice();

    // Video queue.
    void captureOutputDidOutputSampleBufferFromConnection(
        CaptureOutput& output, const SampleBufferRef& sampleBuffer, CaptureConnection& connection) override;
    void captureOutputDidDropSampleBufferFromConnection(
        CaptureOutput& output, const SampleBufferRef& sampleBuffer, CaptureConnection& connection) override;

    const std::shared_ptr<DispatchQueue> videoQueue_;
    const FrameHandler frames_;
    CaptureDeviceRef lockedVideoDevice_;
    CaptureVideoDataOutputRef videoDataOutput_;
    CaptureConnectionRef videoConnection_;
    std::shared_ptr<AVFCameraControl> cameraControl_;
};

} // namespace vistrel
