/*
 * Builds immutable samples that hold either a pixel buffer or a block of bytes, checking the
 * inputs before creating the sample. Re-timed copies duplicate only the small object and share the
 * media through its shared pointers, so changing the times costs no pixel copy.
 */
#include "Platform/Media/SampleBuffer.h"

namespace vistrel {

SampleBufferRef SampleBuffer::createForImageBuffer(
    PixelBufferRef imageBuffer, FormatDescriptionRef format, const SampleTimingInfo& timing)
{
    if (!imageBuffer || !format || format->mediaType() != MediaType::Video)
        return {};
    std::shared_ptr<SampleBuffer> sample(new SampleBuffer);
    sample->format_ = std::move(format);
    sample->timing_ = timing;
    sample->numSamples_ = 1;
    sample->imageBuffer_ = std::move(imageBuffer);
    return sample;
}

SampleBufferRef SampleBuffer::createWithData(std::vector<std::uint8_t> data, std::int64_t numSamples,
    FormatDescriptionRef format, const SampleTimingInfo& timing)
{
    if (!format || numSamples < 0)
        return {};
    // Only interleaved PCM has its size checked: 1024 samples of 4 bytes need 4096 bytes. Other
    // formats are accepted at any length.
    if (const AudioStreamBasicDescription* audio = format->streamBasicDescription(); audio
        && audio->formatID == MediaCode::kAudioFormatLinearPCM && audio->isInterleaved()
        && std::uint64_t(numSamples) * audio->bytesPerFrame != data.size())
        return {};
    std::shared_ptr<SampleBuffer> sample(new SampleBuffer);
    sample->format_ = std::move(format);
    sample->timing_ = timing;
    sample->numSamples_ = numSamples;
    sample->data_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(data));
    return sample;
}

SampleBufferRef SampleBuffer::copyWithTiming(const SampleTimingInfo& timing) const
{
    std::shared_ptr<SampleBuffer> copy(new SampleBuffer(*this));
    copy->timing_ = timing;
    return copy;
}

SampleBufferRef SampleBuffer::copyWithTimesReducedBy(const MediaTime& offset) const
{
    // Infinite times survive a numeric offset, but an invalid offset makes valid times invalid.
    // Duration is passed on unchanged because a shift does not alter length.
    auto shifted = [&offset](const MediaTime& time) { return time.isValid() ? time - offset : time; };
    return copyWithTiming(
        { timing_.duration, shifted(timing_.presentationTimeStamp), shifted(timing_.decodeTimeStamp) });
}

std::span<const std::uint8_t> SampleBuffer::data() const
{
    if (!data_)
        return {};
    return { data_->data(), data_->size() };
}

} // namespace vistrel
