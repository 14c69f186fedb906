#pragma once

#include "Platform/Codec/FfmpegHandles.h"
#include "Platform/Foundation/Error.h"

#include <QString>

#include <cstdint>

#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

// The QuickTime container of one movie file (libavformat's mov muxer). Streams are added and
// the header written by the writer's control thread; afterwards the encoder threads write
// their packets concurrently. Packets go straight to the file in the order they come: each
// track's samples are gathered per fragment, so the tracks need no interleaving buffer that
// could grow.
// While writing, the file is fragmented (a fragment at each key frame and at least every
// second, flushed to the file at once; the header comes with the first fragment), so that a crash, a kill or a power cut leaves a movie
// that plays up to about its last second. finish() turns it into a regular movie.
class MovieMuxer {
public:
    // Creates the file at path. Fails when a file is already there or it cannot be created.
    static std::unique_ptr<MovieMuxer> create(const QString& path, std::optional<Error>& error);
    // A file not finished keeps the fragments written so far.
    ~MovieMuxer();

    // Before writeHeader(): a stream described by an opened encoder; returns its index.
    int addStream(const AVCodecContext* encoder);
    std::optional<Error> writeHeader();

    // Any thread, after writeHeader(). The packet's times are in timeBase; it is rescaled to the
    // stream's. After the first failure every write fails with the same error.
    std::optional<Error> writePacket(AVPacket* packet, int streamIndex, AVRational timeBase);

    // Writes the last fragment, closes the file and rewrites it as a regular movie; when that
    // rewrite fails (no room for the copy) the fragmented movie stays, which plays as well.
    // After a failed write it only closes the file, cut back to its last whole fragment.
    std::optional<Error> finish();

private:
    MovieMuxer(ffmpeg::OutputContextPtr context, QString path);
    std::optional<Error> failed(int result, const char* operation);
    void closeAfterFailure();

    std::mutex lock_;
    ffmpeg::OutputContextPtr context_; // guarded by lock_
    const QString path_;
    std::optional<Error> error_; // guarded by lock_: the first failure
    // guarded by lock_: the file's size after the last write that succeeded, which ends on a
    // whole fragment since each one is flushed as it is complete
    std::int64_t wholeFragmentsEnd_ = 0;
};

} // namespace vistrel
