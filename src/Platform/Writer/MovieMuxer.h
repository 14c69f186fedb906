#pragma once

#include "Platform/Codec/FfmpegHandles.h"
#include "Platform/Foundation/Error.h"

#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

// The QuickTime container of one movie file (libavformat's mov muxer). Streams are added and
// the header written by the writer's control thread; afterwards the encoder threads write
// their packets concurrently. Packets go straight to the file in the order they come: mov keeps
// a sample table per track, so the tracks need no interleaving buffer that could grow.
class MovieMuxer {
public:
    // Creates the file at path. Fails when a file is already there or it cannot be created.
    static std::unique_ptr<MovieMuxer> create(const QString& path, std::optional<Error>& error);

    // Before writeHeader(): a stream described by an opened encoder; returns its index.
    int addStream(const AVCodecContext* encoder);
    std::optional<Error> writeHeader();

    // Any thread, after writeHeader(). The packet's times are in timeBase; it is rescaled to the
    // stream's. After the first failure every write fails with the same error.
    std::optional<Error> writePacket(AVPacket* packet, int streamIndex, AVRational timeBase);

    // Writes the sample tables and closes the file.
    std::optional<Error> finish();

private:
    explicit MovieMuxer(ffmpeg::OutputContextPtr context);
    std::optional<Error> failed(int result, const char* operation);

    std::mutex lock_;
    ffmpeg::OutputContextPtr context_; // guarded by lock_
    std::optional<Error> error_; // guarded by lock_: the first failure
};

} // namespace vistrel
