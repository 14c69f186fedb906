#pragma once

#include "Platform/Capture/CaptureOutput.h"
#include "Platform/Capture/VideoFrameDecoder.h"

#include <atomic>
#include <cstdint>

namespace vistrel {

class CaptureVideoDataOutput;
using CaptureVideoDataOutputRef = std::shared_ptr<CaptureVideoDataOutput>;

// Delivers camera frames decoded to BGRA pixel buffers at their full size, with presentation
// times on the host clock. Late frames: while the delegate is still busy with a frame, newer ones
// are discarded (didDrop) instead of queued, unless alwaysDiscardsLateVideoFrames is off. Frames
// closer together than the connection's minimum frame duration are skipped. A frame that does
// not decode is dropped and counted; the stream goes on.
class CaptureVideoDataOutput final : public CaptureOutput {
public:
    static CaptureVideoDataOutputRef create() { return std::make_shared<CaptureVideoDataOutput>(); }
    CaptureVideoDataOutput();

    bool alwaysDiscardsLateVideoFrames() const { return discardsLateFrames_; }
    void setAlwaysDiscardsLateVideoFrames(bool discard) { discardsLateFrames_ = discard; }

    // Frames dropped because they did not decode, since the output was made.
    std::uint64_t undecodableFrameCount() const { return undecodableFrames_; }

    // On the stream's thread.
    void streamDidCaptureVideoFrame(const CapturedVideoFrame& frame) override;
    void streamDidCaptureAudio(
        std::vector<std::uint8_t>, std::int64_t, const FormatDescriptionRef&, const MediaTime&) override
    {
    }

private:
    bool isBelowFrameDurationCap(const MediaTime& presentationTime) const;

    std::atomic<bool> discardsLateFrames_ = true;
    std::atomic<std::uint64_t> undecodableFrames_ = 0;
    // Frames queued to or inside the delegate; shared with the queued calls.
    std::shared_ptr<std::atomic<int>> framesInFlight_ = std::make_shared<std::atomic<int>>(0);
    // Stream thread only.
    VideoFrameDecoder decoder_;
    MediaTime lastDeliveredTime_;
    FormatDescriptionRef format_;
};

} // namespace vistrel
