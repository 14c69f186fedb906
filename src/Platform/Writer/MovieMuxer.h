#pragma once

#include "Platform/Codec/FfmpegHandles.h"
#include "Platform/Foundation/Error.h"

#include <QString>

#include <cstdint>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vistrel {

// The QuickTime container of one movie file (libavformat's mov muxer). Streams are added and
// the header written by the writer's control thread; afterwards the encoder threads write
// their packets concurrently. Packets go straight to the file in the order they come: each
// track's samples are gathered per fragment, so the tracks need no interleaving buffer that
// could grow.
// While writing, the file is fragmented (a fragment at each key frame and at least every
// second, flushed to the file at once; the header comes with the first fragment), so that a crash, a kill or a power
// cut leaves a movie that plays up to about its last second. finish() turns it into a regular movie.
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
    // stream's. After the first failure every write fails with the same error. A packet without
    // a duration (a picture: its length shows only when the next one comes) waits for the next
    // packet of its stream, since a fragment must know where each of its samples ends.
    std::optional<Error> writePacket(AVPacket* packet, int streamIndex, AVRational timeBase);

    // Writes the last fragment, closes the file and rewrites it as a regular movie; when that
    // rewrite fails (no room for the copy) the fragmented movie stays, which plays as well.
    // After a failed write it only closes the file, cut back to its last whole fragment.
    std::optional<Error> finish();

private:
    MovieMuxer(ffmpeg::OutputContextPtr context, QString path);
    std::optional<Error> failed(int result, const char* operation);
    void closeAfterFailure();
    // Under lock_: the packet held back for the stream, with its duration now known.
    std::optional<Error> writeHeldPacket(int streamIndex, std::int64_t duration);

    std::mutex lock_;
    ffmpeg::OutputContextPtr context_; // guarded by lock_
    const QString path_;
    std::optional<Error> error_; // guarded by lock_: the first failure
    // guarded by lock_: the file's size after the last write that succeeded, which ends on a
    // whole fragment since each one is flushed as it is complete
    std::int64_t wholeFragmentsEnd_ = 0;
    // guarded by lock_, by stream: the packet waiting for its duration, and the last duration
    std::vector<ffmpeg::PacketPtr> held_;
    std::vector<std::int64_t> lastDuration_;
};

} // namespace vistrel
