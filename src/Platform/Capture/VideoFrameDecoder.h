#pragma once

#include "Platform/Capture/CaptureStream.h"
#include "Platform/Codec/JpegDecoder.h"
#include "Platform/Media/PixelBuffer.h"
#include "Platform/Media/PixelBufferPool.h"

#include <memory>
#include <string>

namespace vistrel {

// Turns camera frames into BGRA pixel buffers at the frame's full size: Motion-JPEG through
// TurboJPEG, YUYV and NV12 through libyuv. Buffers come from a pool sized to the frames, made
// again when the size changes. Used from one thread at a time (the stream's).
class VideoFrameDecoder {
public:
    // Null with the reason in errorMessage() when the frame does not decode.
    PixelBufferRef decode(const CapturedVideoFrame& frame);

    const std::string& errorMessage() const { return errorMessage_; }

private:
    PixelBufferRef drawBuffer(int width, int height);
    PixelBufferRef fail(std::string message);

    JpegDecoder jpeg_;
    std::unique_ptr<PixelBufferPool> pool_;
    std::string errorMessage_;
};

} // namespace vistrel
