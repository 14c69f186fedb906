#pragma once

#include "Platform/Capture/CaptureSessionNotification.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Media/PixelBuffer.h"

#include <QImage>
#include <QRectF>

#include <optional>

namespace vistrel {

class CapturePipeline;

// The capture pipeline's client. Every call runs on the pipeline's callback queue.
//
// Order: the calls come in the order their events happened. When the session fails while a
// movie is being recorded, capturePipelineDidStopRunningWithError comes first (the pipeline has
// torn down and ended the recording the normal way) and capturePipelineRecordingDidStop (or
// capturePipelineRecordingDidFailWithError) follows once the recorder has finished the movie,
// however fast it does so.
class CapturePipelineDelegate {
public:
    virtual ~CapturePipelineDelegate() = default;

    // Any notification the capture session posted.
    virtual void capturePipelineSessionNotification(
        CapturePipeline* pipeline, const CaptureSessionNotification& notification)
        = 0;
    // The session failed and the pipeline has torn itself down; the platform's error may be
    // missing (a device input the session would not take).
    virtual void capturePipelineDidStopRunningWithError(CapturePipeline* pipeline, const std::optional<Error>& error)
        = 0;
    // The newest rendered frame and where the picture lies in it (output pixels, origin bottom
    // left). Keep a reference to keep the buffer.
    virtual void capturePipelinePreviewPixelBufferReadyForDisplayEffectRect(
        CapturePipeline* pipeline, const PixelBufferRef& pixelBuffer, const QRectF& effectRect)
        = 0;
    // The still of a requested snapshot at the camera's full resolution, with the effects on.
    virtual void capturePipelineSnapImageReady(CapturePipeline* pipeline, const QImage& image) = 0;
    virtual void capturePipelineRecordingDidStart(CapturePipeline* pipeline) = 0;
    virtual void capturePipelineRecordingDidFailWithError(CapturePipeline* pipeline, const Error& error) = 0;
    virtual void capturePipelineRecordingDidStop(CapturePipeline* pipeline) = 0;
};

} // namespace vistrel
