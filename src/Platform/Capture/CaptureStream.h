#pragma once

#include "Platform/Foundation/Error.h"
#include "Platform/Media/FormatDescription.h"
#include "Platform/Media/MediaTime.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vistrel {

// One frame as a camera delivered it: compressed ('dmb1') or raw ('yuvs', '420v') bytes, valid
// for the call only.
struct CapturedVideoFrame {
    FourCharCode mediaSubType = 0;
    int width = 0;
    int height = 0;
    // Of the first plane, for the raw formats.
    std::size_t bytesPerRow = 0;
    std::span<const std::uint8_t> data;
    // On the host clock.
    MediaTime presentationTime;
};

// Where a running device stream delivers. Called on the stream's own thread ("v4l2: capture",
// the sound server's thread, ...), one call at a time.
class CaptureStreamClient {
public:
    virtual ~CaptureStreamClient() = default;

    virtual void streamDidCaptureVideoFrame(const CapturedVideoFrame& frame) = 0;
    // Interleaved PCM frames in `format`, the first one captured at `presentationTime`.
    virtual void streamDidCaptureAudio(std::vector<std::uint8_t> pcm, std::int64_t frameCount,
        const FormatDescriptionRef& format, const MediaTime& presentationTime)
        = 0;
    // The stream has ended for good (the device vanished, the server went away). No call follows.
    virtual void streamDidFail(const Error& error) = 0;
};

// A running stream of one device, opened by CaptureDevice::openStream. Destroying it stops the
// stream and waits until its thread makes no further client call.
class CaptureStream {
public:
    virtual ~CaptureStream() = default;
};

} // namespace vistrel
