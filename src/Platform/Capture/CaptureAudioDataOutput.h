#pragma once

#include "Platform/Capture/CaptureOutput.h"

namespace vistrel {

class CaptureAudioDataOutput;
using CaptureAudioDataOutputRef = std::shared_ptr<CaptureAudioDataOutput>;

// Delivers blocks of interleaved linear PCM as sample buffers whose presentation times advance
// by the sample count, scaled by the connection's per-channel volumes.
class CaptureAudioDataOutput final : public CaptureOutput {
public:
    static CaptureAudioDataOutputRef create() { return std::make_shared<CaptureAudioDataOutput>(); }
    CaptureAudioDataOutput();

    // On the stream's thread.
    void streamDidCaptureVideoFrame(const CapturedVideoFrame&) override { }
    void streamDidCaptureAudio(std::vector<std::uint8_t> pcm, std::int64_t frameCount,
        const FormatDescriptionRef& format, const MediaTime& presentationTime) override;
};

} // namespace vistrel
