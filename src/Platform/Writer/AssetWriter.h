#pragma once

#include "Platform/Foundation/Error.h"
#include "Platform/Media/FormatDescription.h"
#include "Platform/Media/MediaTime.h"

#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vistrel {

class AssetWriterInput;
class MovieMuxer;

enum class AssetWriterFileType { QuickTimeMovie };

enum class AssetWriterStatus { Unknown, Writing, Completed, Failed };

// Writes one movie file from the samples appended to its inputs: libavformat's QuickTime
// muxer over libx264 and libavcodec's AAC encoder. The movie's timeline starts at the
// session's source time; every sample keeps its appended time relative to it, converted to the
// track's time base (1/90000 s for video, 1/sample rate for audio) without accumulating error.
// Control calls (adding inputs, starting, finishing) come from one thread at a time; the
// status and error may be read from any thread.
class AssetWriter {
public:
    // Creates the file for a local file URL. Null, with the error set, when the URL is not a
    // local file, a file is already there or it cannot be created.
    static std::unique_ptr<AssetWriter> create(
        const QUrl& outputURL, AssetWriterFileType fileType, std::optional<Error>& error);
    // Stops the encoder threads (dropping what is queued) and waits for a finishing step
    // still running. A file not finished stays incomplete.
    ~AssetWriter();

    AssetWriter(const AssetWriter&) = delete;
    AssetWriter& operator=(const AssetWriter&) = delete;

    const QUrl& outputURL() const { return outputURL_; }

    // True when an input of that medium could be made with these settings: H.264 with an even
    // size up to 8192 and non-negative rate and interval; AAC with a sample rate AAC defines
    // (or none) and at most 8 channels (or none).
    bool canApplyOutputSettingsForMediaType(const QVariantMap& outputSettings, MediaType mediaType) const;
    // Before writing starts, an input not yet added anywhere.
    bool canAddInput(const AssetWriterInput& input) const;
    void addInput(std::shared_ptr<AssetWriterInput> input);

    // Opens the encoders and writes the header. False, with status Failed and the error
    // set, when that fails.
    bool startWriting();
    // Where the movie's timeline begins; before the first append.
    void startSessionAtSourceTime(const MediaTime& startTime);
    // Where it ends: what is appended later is cut off at that time. After the session's start.
    void endSessionAtSourceTime(const MediaTime& endTime);
    // Encodes what the inputs still hold, completes the file and then calls the handler on
    // the writer's finishing thread, with status Completed or Failed.
    void finishWritingWithCompletionHandler(std::function<void()> handler);

    AssetWriterStatus status() const;
    std::optional<Error> error() const;

private:
    friend class AssetWriterInput;

    AssetWriter(QUrl outputURL, std::unique_ptr<MovieMuxer> muxer);
    void fail(const Error& error);
    // For appends: the session's start while writing and not finishing; invalid otherwise.
    // Raises when writing but no session was started.
    MediaTime sessionTimeForAppend() const;
    // The session's end, invalid while none is set.
    MediaTime sessionEnd() const;
    void finishWriting(const std::function<void()>& handler);

    const QUrl outputURL_;
    std::unique_ptr<MovieMuxer> muxer_;
    std::vector<std::shared_ptr<AssetWriterInput>> inputs_; // control thread
    std::thread finisher_;

    mutable std::mutex lock_;
    AssetWriterStatus status_ = AssetWriterStatus::Unknown; // guarded by lock_
    std::optional<Error> error_; // guarded by lock_
    MediaTime sessionStart_; // guarded by lock_
    MediaTime sessionEnd_; // guarded by lock_
    bool finishing_ = false; // guarded by lock_
};

} // namespace vistrel
