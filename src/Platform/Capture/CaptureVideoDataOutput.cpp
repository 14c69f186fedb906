/*
 * Turns camera frames into sample buffers for the delegate. A frame must pass the rate cap and
 * then the late-frame check before it reaches the decoder, so refused frames cost no decoding. A
 * counter, raised before a frame is delivered and lowered by the callback given with it, shows
 * whether the delegate is still busy.
 */
#include "Platform/Capture/CaptureVideoDataOutput.h"

#include <QDebug>

namespace vistrel {

CaptureVideoDataOutput::CaptureVideoDataOutput()
    : CaptureOutput(MediaType::Video)
{
}

void CaptureVideoDataOutput::streamDidCaptureVideoFrame(const CapturedVideoFrame& frame)
{
    if (!hasDelegate() || isBelowFrameDurationCap(frame.presentationTime))
        return;
    const SampleTimingInfo timing { MediaTime::invalid(), frame.presentationTime, MediaTime::invalid() };
    if (discardsLateFrames_ && *framesInFlight_ > 0) {
        // Nothing is decoded for a frame nobody would see.
        deliver(Delivery::Drop,
            SampleBuffer::createWithData(
                {}, 0, FormatDescription::createVideo(frame.mediaSubType, frame.width, frame.height), timing));
        return;
    }
    PixelBufferRef buffer = decoder_.decode(frame);
    if (!buffer) {
        ++undecodableFrames_;
        qWarning("undecodable video frame: %s", decoder_.errorMessage().c_str());
        return;
    }
    if (!format_ || format_->dimensions() != FormatDescription::Dimensions { buffer->width(), buffer->height() })
        format_ = FormatDescription::createForImageBuffer(*buffer);
    // Late and undecodable frames return before this point, so the cap is measured from the last
    // frame that was delivered.
    lastDeliveredTime_ = frame.presentationTime;
    ++*framesInFlight_;
    // The callback shares ownership of the counter, so it can still run after this output is gone.
    deliver(Delivery::Output, SampleBuffer::createForImageBuffer(std::move(buffer), format_, timing),
        [inFlight = framesInFlight_] { --*inFlight; });
}

bool CaptureVideoDataOutput::isBelowFrameDurationCap(const MediaTime& presentationTime) const
{
    const CaptureConnectionRef link = connection();
    const MediaTime cap = link ? link->videoMinFrameDuration() : MediaTime::invalid();
    if (!cap.isNumeric() || cap <= MediaTime::zero() || !lastDeliveredTime_.isNumeric())
        return false;
    // An eighth of the cap absorbs the jitter of the camera's own time stamps.
    const double tolerance = cap.seconds() / 8;
    // With a cap of 40 ms the tolerance is 5 ms: a frame 34 ms after the last one is skipped, one
    // 36 ms after it passes.
    return (presentationTime - lastDeliveredTime_).seconds() < cap.seconds() - tolerance;
}

} // namespace vistrel
