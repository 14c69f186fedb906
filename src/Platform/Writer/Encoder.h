#pragma once

#include "Platform/Codec/FfmpegHandles.h"
#include "Platform/Foundation/Error.h"

#include <optional>

namespace vistrel {

class MovieMuxer;

// One opened libavcodec encoder whose packets go to a stream of the movie muxer. Used on the
// input's encoder thread once attached.
class Encoder {
public:
    virtual ~Encoder() = default;

    const AVCodecContext* context() const { return context_.get(); }
    // After the muxer has a stream for this encoder, before the first frame.
    void attach(MovieMuxer* muxer, int streamIndex);

    // Encodes what is still buffered and writes the remaining packets.
    virtual std::optional<Error> finish();

protected:
    explicit Encoder(ffmpeg::CodecContextPtr context);
    // Sends one frame (or, with null, the end of the stream) and writes every packet it yields.
    std::optional<Error> encodeFrame(const AVFrame* frame);

    ffmpeg::CodecContextPtr context_;

private:
    MovieMuxer* muxer_ = nullptr;
    int streamIndex_ = -1;
    ffmpeg::PacketPtr packet_;
};

} // namespace vistrel
