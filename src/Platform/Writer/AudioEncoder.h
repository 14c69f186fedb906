#pragma once

#include "Platform/Media/FormatDescription.h"
#include "Platform/Writer/Encoder.h"
#include "Platform/Writer/OutputSettings.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace vistrel {

// The layout of the PCM samples an audio input receives.
struct PcmFormat {
    AVSampleFormat sampleFormat = AV_SAMPLE_FMT_NONE; // planar formats: one plane per channel
    int sampleRate = 0;
    int channels = 0;

    // The layout of linear PCM of native byte order; null for anything else.
    static std::optional<PcmFormat> fromStreamDescription(const AudioStreamBasicDescription& description);
    friend bool operator==(const PcmFormat&, const PcmFormat&) = default;
};

// AAC through libavcodec's native encoder. Samples of any PCM layout are converted with
// libswresample and cut into the encoder's frames; each frame is stamped with the time of its
// first sample as appended, so the track follows the appended times without drift. Used on
// the input's encoder thread only.
class AudioEncoder final : public Encoder {
public:
    static std::unique_ptr<AudioEncoder> open(
        const AudioOutputSettings& settings, const PcmFormat& source, std::optional<Error>& error);

    // count samples per channel, the first at pts (in the encoder's time base, 1/sample rate).
    std::optional<Error> encode(const std::uint8_t* const* planes, int count, std::int64_t pts);
    std::optional<Error> finish() override;
    int sampleRate() const { return context_->sample_rate; }

private:
    struct Anchor {
        std::int64_t sampleIndex; // of the samples that entered the queue
        std::int64_t pts;
    };

    AudioEncoder(ffmpeg::CodecContextPtr context, ffmpeg::ResamplerPtr resampler, ffmpeg::AudioFifoPtr fifo,
        ffmpeg::FramePtr frame);
    std::optional<Error> encodeQueued(int minimum);

    ffmpeg::ResamplerPtr resampler_;
    ffmpeg::AudioFifoPtr fifo_;
    ffmpeg::FramePtr frame_;
    std::deque<Anchor> anchors_;
    std::int64_t queuedIndex_ = 0; // samples that entered the queue so far
    std::int64_t encodedIndex_ = 0; // samples taken out for encoding so far
    std::int64_t lastPts_ = INT64_MIN;
};

} // namespace vistrel
