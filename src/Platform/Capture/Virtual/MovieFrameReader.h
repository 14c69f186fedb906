#pragma once

#include "Platform/Codec/FfmpegHandles.h"
#include "Platform/Codec/JpegDecoder.h"
#include "Platform/Codec/JpegEncoder.h"
#include "Platform/Media/MediaTime.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vistrel {

// Reads a movie or picture file as an endless run of Motion-JPEG frames: a movie from its first
// frame to its last and then from the start again, a still picture over and over. A movie that
// is itself Motion-JPEG hands its packets on unchanged; anything else is decoded with FFmpeg and
// encoded again. Frames that do not decode are skipped. Used from one thread at a time.
class MovieFrameReader {
public:
    struct Properties {
        int width = 0;
        int height = 0;
        // The movie's average frame duration; 1/30 s for a still picture.
        MediaTime frameDuration;
        bool still = false;
    };

    // Opens the file and decodes its first frame; null with the reason in `message` when the
    // file cannot be opened or holds no picture that decodes.
    static std::unique_ptr<MovieFrameReader> open(const std::string& path, std::string& message);

    const Properties& properties() const { return properties_; }

    // The next frame as JPEG, valid until the next call; empty (with errorMessage()) when a
    // whole pass through the file gave no frame.
    std::span<const std::uint8_t> nextFrame();
    const std::string& errorMessage() const { return errorMessage_; }

private:
    MovieFrameReader() = default;
    bool openFile(const std::string& path);
    // Moves current_ to the next frame that decodes; false when a whole pass gave none.
    bool advance();
    // Takes the packet or decoded frame as the current JPEG; false to skip it.
    bool takePacket();
    bool takeDecodedFrame();
    bool rewind();
    bool fail(std::string message);

    Properties properties_;
    ffmpeg::InputContextPtr format_;
    int streamIndex_ = -1;
    // Null when the packets are passed on as they are.
    ffmpeg::CodecContextPtr codec_;
    // Checks the passed-on packets.
    JpegDecoder headerReader_;
    ffmpeg::PacketPtr packet_;
    ffmpeg::FramePtr frame_;
    ffmpeg::ScalerPtr scaler_;
    bool draining_ = false;
    std::int64_t framesThisPass_ = 0;
    std::vector<std::uint8_t> bgra_;
    JpegEncoder encoder_;
    std::span<const std::uint8_t> current_;
    // The first call hands out the frame decoded by open().
    bool firstFrameTaken_ = false;
    std::string errorMessage_;
};

} // namespace vistrel
