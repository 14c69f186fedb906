#pragma once

#include "Platform/Writer/Encoder.h"
#include "Platform/Writer/OutputSettings.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace vistrel {

// H.264 through libx264. Pictures arrive as BGRA, are converted (and scaled to the output size
// when they differ) into I420 frames on the appending thread, and are encoded on the input's
// encoder thread, so the caller's buffer is free as soon as the append returns.
class VideoEncoder final : public Encoder {
public:
    // Movie time base of the video track: 1/30, 1/60 and 1001/30000 s are whole ticks.
    static constexpr int kTimescale = 90000;

    static std::unique_ptr<VideoEncoder> open(const VideoOutputSettings& settings, std::optional<Error>& error);

    // Appending thread: a frame holding the picture at the output size, its time in the
    // encoder's time base. Null when memory ran out.
    ffmpeg::FramePtr convert(const std::uint8_t* bgra, int width, int height, int bytesPerRow, std::int64_t pts);
    // Encoder thread. The frame is recycled afterwards.
    std::optional<Error> encode(ffmpeg::FramePtr frame);

private:
    using Encoder::Encoder;
    ffmpeg::FramePtr takeFrame();

    std::mutex lock_;
    std::vector<ffmpeg::FramePtr> freeFrames_; // guarded by lock_
};

} // namespace vistrel
