#pragma once

#include "Platform/Media/FormatDescription.h"
#include "Platform/Media/MediaTime.h"
#include "Platform/Media/PixelBuffer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vistrel {

class SampleBuffer;
using SampleBufferRef = std::shared_ptr<const SampleBuffer>;

// When a sample (or block of samples) is shown and decoded and how long it lasts; any of the
// three may be invalid. For a block of audio samples the duration is that of the whole block.
struct SampleTimingInfo {
    MediaTime duration;
    MediaTime presentationTimeStamp;
    MediaTime decodeTimeStamp;
};

// One unit of media handed between capture, rendering and writing: a video frame held as a
// pixel buffer, or a block of bytes (interleaved audio frames, or a compressed video frame)
// with the number of samples in it. Immutable; the pixels or bytes are shared, not copied, by
// the re-timed copies.
class SampleBuffer {
public:
    // Null without a buffer or a video description.
    static SampleBufferRef createForImageBuffer(
        PixelBufferRef imageBuffer, FormatDescriptionRef format, const SampleTimingInfo& timing);
    // `data` holds `numSamples` samples; for PCM, numSamples × bytesPerFrame bytes. Null
    // without a description or when the size does not match the PCM frame size.
    static SampleBufferRef createWithData(std::vector<std::uint8_t> data, std::int64_t numSamples,
        FormatDescriptionRef format, const SampleTimingInfo& timing);

    // The same media with other timing.
    SampleBufferRef copyWithTiming(const SampleTimingInfo& timing) const;
    // The same media with presentation and decode times made earlier by `offset` (invalid
    // times stay invalid), as used to cut a paused stretch out of a recording.
    SampleBufferRef copyWithTimesReducedBy(const MediaTime& offset) const;

    const FormatDescriptionRef& formatDescription() const { return format_; }
    MediaType mediaType() const { return format_->mediaType(); }
    const SampleTimingInfo& timingInfo() const { return timing_; }
    MediaTime presentationTimeStamp() const { return timing_.presentationTimeStamp; }
    MediaTime decodeTimeStamp() const { return timing_.decodeTimeStamp; }
    MediaTime duration() const { return timing_.duration; }
    std::int64_t numSamples() const { return numSamples_; }

    // Null for a data sample.
    const PixelBufferRef& imageBuffer() const { return imageBuffer_; }
    // Empty for a pixel-buffer sample.
    std::span<const std::uint8_t> data() const;

private:
    SampleBuffer() = default;

    FormatDescriptionRef format_;
    SampleTimingInfo timing_;
    std::int64_t numSamples_ = 0;
    PixelBufferRef imageBuffer_;
    std::shared_ptr<const std::vector<std::uint8_t>> data_;
};

} // namespace vistrel
