#pragma once

#include "Platform/Foundation/Error.h"
#include "Platform/Media/FormatDescription.h"
#include "Platform/Media/MediaTime.h"
#include "Platform/Media/SampleBuffer.h"

#include <QVariantMap>

#include <atomic>
#include <memory>
#include <optional>

namespace vistrel {

class AssetWriter;
class AudioEncoder;
class BoundedWorkQueue;
class MovieMuxer;
class VideoEncoder;

// One track of a movie being written: H.264 video from BGRA pixel buffers or AAC audio from PCM
// sample buffers. Created with the track's output settings and the format of the samples to
// come, added to a writer before writing starts. Appends return at once: video is converted
// to the encoder's picture format on the appending thread and encoded on the input's own
// encoder thread ("writer.video" / "writer.audio"), behind a queue of a few samples.
// Appends to one input come from one thread at a time.
class AssetWriterInput {
public:
    static constexpr std::size_t kVideoQueueCapacity = 6;
    static constexpr std::size_t kAudioQueueCapacity = 64;

    // The settings must be ones AssetWriter::canApplyOutputSettingsForMediaType accepts. The
    // hint describes the appended samples; an audio input needs it for its PCM layout, and
    // takes its sample rate and channel count from it unless the settings name them.
    static std::shared_ptr<AssetWriterInput> create(
        MediaType mediaType, const QVariantMap& outputSettings, FormatDescriptionRef sourceFormatHint);
    ~AssetWriterInput();

    AssetWriterInput(const AssetWriterInput&) = delete;
    AssetWriterInput& operator=(const AssetWriterInput&) = delete;

    MediaType mediaType() const { return mediaType_; }
    const QVariantMap& outputSettings() const { return outputSettings_; }
    const FormatDescriptionRef& sourceFormatHint() const { return sourceFormatHint_; }

    bool expectsMediaDataInRealTime() const { return expectsMediaDataInRealTime_; }
    void setExpectsMediaDataInRealTime(bool realTime) { expectsMediaDataInRealTime_ = realTime; }

    // True while the writer is writing and the encoder's queue has room for one more sample
    // (a real-time client drops the sample when it is false), and after the writer failed, so
    // that the next append reports the failure. False once finishing has begun.
    bool isReadyForMoreMediaData() const;
    // True while none of the samples taken waits for the encoder: a burst of up to the queue's
    // capacity would be taken whole. For clients that pace themselves rather than drop.
    bool hasNothingWaiting() const;

    // False when the sample was not taken: the writer is not writing (see its status and
    // error), or the queue was full (the sample is dropped; writing goes on). Samples before
    // the session's start and after its end are cut off; a video frame not later than the one
    // before is dropped.
    // Raises InternalInconsistencyException before the session has started and
    // InvalidArgumentException for a sample of another medium or without a valid time.
    bool appendSampleBuffer(const SampleBufferRef& sampleBuffer);

private:
    friend class AssetWriter;

    AssetWriterInput(MediaType mediaType, const QVariantMap& outputSettings, FormatDescriptionRef sourceFormatHint);

    // Writer's control thread, from startWriting(): opens the encoder and adds its stream.
    std::optional<Error> open(AssetWriter* writer, MovieMuxer& muxer);
    // Writer's finishing thread: encodes what is queued and drains the encoder.
    std::optional<Error> finish();
    // Writer's destructor: drops what is queued and stops the encoder thread.
    void stop();

    // The times are relative to the session's start; the end is invalid without one.
    bool appendVideo(const SampleBuffer& sample, const MediaTime& sessionTime, const MediaTime& sessionEnd);
    bool appendAudio(const SampleBufferRef& sample, const MediaTime& sessionTime, const MediaTime& sessionEnd);
    void encodeFailed(const Error& error);

    const MediaType mediaType_;
    const QVariantMap outputSettings_;
    const FormatDescriptionRef sourceFormatHint_;
    std::atomic<bool> expectsMediaDataInRealTime_ = false;

    // Set by open() before writing starts, cleared by stop(); read by the appending thread
    // while the writer is writing.
    AssetWriter* writer_ = nullptr;
    std::unique_ptr<VideoEncoder> videoEncoder_;
    std::unique_ptr<AudioEncoder> audioEncoder_;
    std::unique_ptr<BoundedWorkQueue> worker_;
    // Appending thread only.
    std::int64_t lastVideoPts_ = INT64_MIN;
};

} // namespace vistrel
