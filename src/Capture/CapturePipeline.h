#pragma once

#include "Capture/CaptureOptions.h"
#include "Capture/CapturePipelineDelegate.h"
#include "Capture/FrameTimingMeter.h"
#include "Capture/PipelineRecording.h"
#include "Capture/VideoRenderer.h"
#include "Capture/VideoSource.h"
#include "Platform/Capture/CaptureAudioDataOutput.h"
#include "Platform/Capture/CaptureConnection.h"
#include "Platform/Capture/CaptureDataOutputSampleBufferDelegate.h"
#include "Platform/Capture/CaptureDeviceRegistry.h"
#include "Platform/Capture/CaptureSession.h"
#include "Platform/Capture/ObserverToken.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "UVC/AVFCameraControl.h"
#include "UVC/CameraControls.h"
#include "UVC/UVCLibrary.h"

#include <QUrl>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

class MovieRecorder;

// The hardware the pipeline reaches besides the capture service; empty members choose the real
// ones (libuvc, the USB bus, the process's device registry).
struct CapturePipelineServices {
    UVCLibrary* uvcLibrary = nullptr;
    AVFCameraControl::TransportFinder findCameraControlTransport;
    CaptureDeviceRegistry* deviceRegistry = nullptr;
};

// Turns one camera (and optionally one microphone) into rendered frames for its client: runs
// the capture session with the microphone and a video source (the session's own video path or
// a UVC streaming device, see VideoSource), measures frame rate and latency, drops frames that
// come too late, has the renderer apply the effects, hands the newest frame to the client
// (older ones it could not take are skipped), renders a still when a snapshot is requested and
// feeds the recording (PipelineRecording). The camera's controls are the video source's.
//
// Queues: "capturepipeline.session" (setup, start, stop, session events), "capturepipeline.video"
// (high priority: frames of both paths, rendering, recorder video), "capturepipeline.audio"
// (samples, recorder audio), one "capturepipeline.recordercallback" per recording (recorder
// reports). Every client call runs on the callback queue.
// Locks: the renderer's lock, then mutex_ (the pipeline's lock), never the other way round. The
// delegate slot's lock is held around each client call, so it comes before everything the
// client may call into; configMutex_ and the recording's lock are taken with no other pipeline
// lock held.
// Create, start, stop and destroy it on the client's thread.
class CapturePipeline final : private CaptureDataOutputSampleBufferDelegate, private PipelineRecordingClient {
public:
    using Services = CapturePipelineServices;

    static constexpr std::uint32_t kRetainedBufferCountHint = 6;
    // How long stopRunning waits for a movie being finished: its sound's catch-up and the
    // writer's last encoding, with room for a busy machine.
    static constexpr std::chrono::milliseconds kRecordingFinishTimeout { 15000 };

    // initWithDelegate:callbackQueue: — the delegate is not owned; clear it with
    // setDelegate(nullptr) before it goes.
    CapturePipeline(CapturePipelineDelegate* delegate, std::shared_ptr<Queue> callbackQueue, Services services = {});
    ~CapturePipeline() override;

    CapturePipeline(const CapturePipeline&) = delete;
    CapturePipeline& operator=(const CapturePipeline&) = delete;

    // After it returns no client call starts; one running on another thread has ended.
    void setDelegate(CapturePipelineDelegate* delegate);

    // Both wait for the session queue. stopRunning also ends a recording and waits until its
    // movie is finished (at most kRecordingFinishTimeout).
    void startRunning(const CaptureOptions& options);
    void stopRunning();

    // Raises InternalInconsistencyException "Already recording" unless Idle, and
    // InvalidArgumentException "Recording URL not specified" without recordingURL.
    void startRecording();
    // Only in Recording; otherwise nothing.
    void stopRecording() { recording_.stopRecording(); }
    RecordingStatus recordingStatus() const { return recording_.recordingStatus(); }

    // Gain 10^(decibels × 0.05f) on every channel of the microphone's connection.
    void setMicphoneVolume(double decibels);

    // The running camera's controls: USB requests to the camera on the platform path, the UVC
    // device on the libuvc path; null while no camera runs.
    std::shared_ptr<CameraControls> cameraControls() const;

    // A still is wanted from the next frame that renders one. Set by the client without a lock.
    bool reqSnapImage() const { return reqSnapImage_.load(); }
    void setReqSnapImage(bool requested) { reqSnapImage_.store(requested); }

    float videoFrameRate() const { return videoFrameRate_.load(); }
    // Milliseconds, smoothed; negative: frames are older than now.
    float videoLatence() const { return videoLatence_.load(); }
    // Size of the last frame rendered.
    FormatDescription::Dimensions videoDimensions() const { return videoDimensions_.load(); }

    // Presentation time of the frame being handed to the client; read it during the preview call.
    MediaTime previewPresentationTime() const { return previewPresentationTime_; }
    // The microphone's connection of the running session; null without one.
    CaptureConnectionRef audioConnection() const;

    // The renderer's output format, none until the first frame of a stream has prepared it.
    FormatDescriptionRef outputVideoFormatDescription() const;
    // The format of the last microphone sample, none before the first.
    FormatDescriptionRef outputAudioFormatDescription() const;

    VideoRenderer& renderer() { return renderer_; }
    std::shared_ptr<MovieRecorder> recorder() const { return recording_.recorder(); }
    QUrl recordingURL() const { return recording_.recordingURL(); }
    void setRecordingURL(const QUrl& url) { recording_.setRecordingURL(url); }

private:
    CaptureDeviceRegistry& deviceRegistry() const;

    // Session queue.
    void setupCaptureSession(const CaptureOptions& options);
    void setupAVFAudioCapture();
    // The video source of the options' camera; null without one, or when the session would not
    // take it (then the pipeline has stopped and told its client).
    std::unique_ptr<VideoSource> setupVideoSource();
    void applyPowerLineFrequency();
    void checkVideoDevice();
    void captureSessionNotification(const CaptureSessionNotification& notification, std::uint64_t session);
    void handleCaptureSessionRuntimeError(const std::optional<Error>& error);
    void teardownVideoPipeline();
    void teardownCaptureSession();

    // Audio queue.
    void captureOutputDidOutputSampleBufferFromConnection(
        CaptureOutput& output, const SampleBufferRef& sampleBuffer, CaptureConnection& connection) override;
    // Video queue. The first frame of a stream only prepares the renderer; on the session's
    // path that also starts the frame timing afresh.
    enum class FirstFrame {
        RestartsTiming,
        KeepsTiming,
    };
    void videoSourceDidOutputImageTimeStamp(
        const FilterImage& image, const MediaTime& timeStamp, FirstFrame firstFrame);
    // False when the renderer could not be prepared; the next frame tries again.
    bool prepareRenderer(std::int32_t width, std::int32_t height);
    void renderVideoImageTimeStamp(const FilterImage& image, const MediaTime& timeStamp);
    // Holding mutex_.
    void outputPreviewPixelBufferPresentationTime(PixelBufferRef pixelBuffer, const MediaTime& presentationTime);

    // PipelineRecordingClient, with the recording's lock held.
    void pipelineRecordingDidStart() override;
    void pipelineRecordingDidFailWithError(const Error& error) override;
    void pipelineRecordingDidStop() override;

    // Runs the call on the callback queue with the delegate of that moment, if any.
    void invokeDelegateCallbackAsync(std::function<void(CapturePipelineDelegate&)> call);

    struct DelegateSlot {
        std::recursive_mutex mutex; // held during a client call
        CapturePipelineDelegate* delegate = nullptr; // guarded by mutex
    };

    const Services services_;
    const std::shared_ptr<DelegateSlot> delegateSlot_;
    const std::shared_ptr<Queue> callbackQueue_;
    VideoRenderer renderer_;

    // Session queue; the config mutex guards what other threads read of it.
    std::unique_ptr<CaptureSession> captureSession_;
    std::uint64_t sessionGeneration_ = 0;
    CaptureAudioDataOutputRef audioDataOutput_;
    ObserverToken sessionObserver_;
    ObserverToken deviceWasDisconnectedObserver_;
    mutable std::mutex configMutex_;
    CaptureOptions options_; // guarded by configMutex_
    std::unique_ptr<VideoSource> videoSource_; // guarded by configMutex_
    CaptureConnectionRef audioConnection_; // guarded by configMutex_

    // Video queue.
    FrameTimingMeter frameTimingMeter_;
    std::atomic<float> videoFrameRate_ = 0;
    std::atomic<float> videoLatence_ = 0;
    std::atomic<FormatDescription::Dimensions> videoDimensions_ {};
    std::atomic<bool> reqSnapImage_ = false;

    PipelineRecording recording_;

    // The pipeline's lock.
    mutable std::mutex mutex_;
    // The newest rendered frame not yet handed over, with its effect rectangle.
    PixelBufferRef currentPreviewPixelBuffer_; // guarded by mutex_
    QRectF currentPreviewEffectRect_; // guarded by mutex_
    MediaTime currentPreviewPresentationTime_; // guarded by mutex_
    MediaTime previewPresentationTime_; // callback queue
    // Written on the video and audio queues, read when a recording starts.
    FormatDescriptionRef outputVideoFormatDescription_; // guarded by mutex_
    FormatDescriptionRef outputAudioFormatDescription_; // guarded by mutex_

    // Last, so that they go first: their pending blocks still find every field above.
    const std::shared_ptr<DispatchQueue> audioDataOutQueue_;
    const std::shared_ptr<DispatchQueue> videoDataOutQueue_;
    const std::shared_ptr<DispatchQueue> sessionQueue_;
};

} // namespace vistrel
