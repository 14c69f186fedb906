/*
 * Receives captured PCM blocks, applies the connection's channel volumes in place, and passes each
 * block on to the delegate as a timed sample buffer.
 */
#include "Platform/Capture/CaptureAudioDataOutput.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace vistrel {

namespace {

// Samples are taken as interleaved, so sample i belongs to channel i % channels: with gains {1,
// 0.5}, every second sample is halved. gains must not be empty; the caller's any_of() is false for
// an empty list.
template <typename Sample> void scale(std::vector<std::uint8_t>& pcm, const std::vector<float>& gains)
{
    const std::size_t channels = gains.size();
    const std::size_t count = pcm.size() / sizeof(Sample);
    for (std::size_t i = 0; i < count; ++i) {
        Sample sample;
        // Copied out and back because the buffer is typed as bytes, which must not be accessed
        // through a Sample pointer.
        std::memcpy(&sample, pcm.data() + i * sizeof(Sample), sizeof(Sample));
        if constexpr (std::is_floating_point_v<Sample>) {
            sample *= gains[i % channels];
        } else {
            // Limited instead of wrapping round: a 16-bit 30000 at gain 2 gives 60000 and is
            // stored as 32767.
            const float scaled = static_cast<float>(sample) * gains[i % channels];
            sample = static_cast<Sample>(std::clamp(
                scaled, float(std::numeric_limits<Sample>::min()), float(std::numeric_limits<Sample>::max())));
        }
        std::memcpy(pcm.data() + i * sizeof(Sample), &sample, sizeof(Sample));
    }
}

} // namespace

CaptureAudioDataOutput::CaptureAudioDataOutput()
    : CaptureOutput(MediaType::Audio)
{
}

void CaptureAudioDataOutput::streamDidCaptureAudio(std::vector<std::uint8_t> pcm, std::int64_t frameCount,
    const FormatDescriptionRef& format, const MediaTime& presentationTime)
{
    const CaptureConnectionRef link = connection();
    const AudioStreamBasicDescription* description = format ? format->streamBasicDescription() : nullptr;
    if (!link || !description || !hasDelegate())
        return;
    // Volumes are read once per block, so a change made meanwhile takes effect with the next
    // block.
    std::vector<float> gains;
    for (const auto& channel : link->audioChannels())
        gains.push_back(channel->volume());
    // Gains apply only when there is one for each channel of the format; at unity throughout, the
    // samples stay untouched.
    if (gains.size() == description->channelsPerFrame
        && std::any_of(gains.begin(), gains.end(), [](float gain) { return gain != 1.0f; })) {
        if (description->formatFlags & AudioFormatFlag::kIsFloat)
            scale<float>(pcm, gains);
        else if (description->bitsPerChannel == 16)
            scale<std::int16_t>(pcm, gains);
        else if (description->bitsPerChannel == 32)
            scale<std::int32_t>(pcm, gains);
    }
    // The duration covers the whole block: 1024 frames at 48000 Hz last 1024/48000 s, about 21.3
    // ms.
    const auto rate = static_cast<std::int32_t>(description->sampleRate);
    const SampleTimingInfo timing { MediaTime::make(frameCount, rate), presentationTime, MediaTime::invalid() };
    if (SampleBufferRef sample = SampleBuffer::createWithData(std::move(pcm), frameCount, format, timing))
        deliver(Delivery::Output, std::move(sample));
}

} // namespace vistrel
