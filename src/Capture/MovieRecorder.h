#pragma once

#include "Platform/Foundation/Error.h"
#include "Platform/Media/FormatDescription.h"
#include "Platform/Media/MediaTime.h"
#include "Platform/Media/PixelBuffer.h"
#include "Platform/Media/SampleBuffer.h"

#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

class AssetWriter;
class AssetWriterInput;
class DispatchQueue;
class MovieRecorderDelegate;
class Queue;

enum class MovieRecorderStatus : int {
    Idle = 0,
    PreparingToRecord = 1,
    Recording = 2,
    FinishingRecordingPart1 = 3,
    FinishingRecordingPart2 = 4,
    Finished = 5,
    Failed = 6,
};

// Writes one QuickTime movie (H.264 video, optionally AAC audio) from rendered pixel buffers
// and audio sample buffers, once. Pausing cuts the paused stretch out of the movie's timeline.
// The writer is created on a low-priority global queue; appends and finishing run in order
// on the serial queue "movierecorder.writing", so callers never wait for the file. The outcome
// goes to the delegate on the callback queue.
// Made with std::make_shared: queued work keeps the recorder alive until it has run.
// Any thread may call the public methods.
class MovieRecorder : public std::enable_shared_from_this<MovieRecorder> {
public:
    // How long a finishing movie waits for the sound that belongs to its last frames: sound
    // comes in blocks, and a microphone may hand over a second or two at once.
    static constexpr std::chrono::milliseconds kSoundCatchUp { 2000 };

    MovieRecorder(QUrl url, MovieRecorderDelegate* delegate, std::shared_ptr<Queue> callbackQueue);
    ~MovieRecorder();

    MovieRecorder(const MovieRecorder&) = delete;
    MovieRecorder& operator=(const MovieRecorder&) = delete;

    // While Idle, at most one of each; null settings choose the defaults. Raise
    // InvalidArgumentException "NULL format description" or InternalInconsistencyException
    // "Cannot add tracks while not idle" / "Cannot add more than one video track" /
    // "Cannot add more than one audio track".
    void addVideoTrackWithSourceFormatDescriptionSettings(
        FormatDescriptionRef formatDescription, std::optional<QVariantMap> videoSettings);
    void addAudioTrackWithSourceFormatDescriptionSettings(
        FormatDescriptionRef formatDescription, std::optional<QVariantMap> audioSettings);

    // Idle → PreparingToRecord; the writer is made in the background, then Recording (delegate:
    // did finish preparing) or Failed. Raises InternalInconsistencyException "Already prepared,
    // cannot prepare again" in any other status.
    void prepareToRecord();

    // Hand the sample to the writing queue and return at once. Raise InvalidArgumentException
    // "sample buffer create failed (%i)" / "NULL sample buffer", and
    // InternalInconsistencyException "Not ready to record yet" before Recording.
    void appendVideoPixelBufferWithPresentationTime(PixelBufferRef pixelBuffer, const MediaTime& presentationTime);
    void appendAudioSampleBuffer(SampleBufferRef sampleBuffer);
    void appendSampleBufferOfMediaType(SampleBufferRef sampleBuffer, MediaType mediaType);

    // Only in Recording / only while paused; otherwise nothing.
    void pauseRecording();
    void resumeRecording();
    // Recording → FinishingRecordingPart1 → (on the writing queue) Part2 → Finished or Failed.
    // The movie ends with the last video frame written, which lasts as long as the one before
    // it: Part2 waits (at most kSoundCatchUp) until the sound has reached that frame's end,
    // and the sound after it is cut off. In Failed it only logs; in the
    // other statuses it raises InternalInconsistencyException "Not recording".
    void finishRecording();

    // After it returns the delegate gets no further call (one running now has ended).
    void clearDelegate();

    // Waits for the appends already handed over, then answers whether the writer has caught up
    // with them (nothing waits for its encoders), so that the next samples will not be dropped
    // for want of room. A client that is not real time paces its appends by it. Not from the
    // writing queue.
    bool isCaughtUp() const;

    MovieRecorderStatus status() const;
    bool isPaused() const;
    // Presentation time of the first video frame written, and the latest written so far: their
    // difference is the recorded length without the pauses.
    MediaTime startRecordTime() const;
    MediaTime latestSemapleTime() const;
    const QUrl& URL() const { return URL_; }

    // What a video track without settings records with: H.264 at the source size, 4.05 bits
    // per pixel up to 640 × 480 and 10.1 above, a key frame at least every 30 frames.
    static QVariantMap defaultVideoSettings(std::int32_t width, std::int32_t height);
    // The recorder's own error when the writer refuses a track's settings or input.
    static Error cannotSetupInputError();
    static const char* statusName(int status);

private:
    // Low-priority global queue.
    void createAssetWriter();
    std::optional<Error> setupAssetWriterVideoInput();
    std::optional<Error> setupAssetWriterAudioInput();
    std::optional<Error> setupAssetWriterInput(MediaType mediaType, const QVariantMap& settings,
        const FormatDescriptionRef& formatDescription, std::shared_ptr<AssetWriterInput>& input);
    // Writing queue.
    // `afterPause`: the first sample appended since a pause, from which the pause is cut.
    void _appendSampleBufferOfMediaType(SampleBufferRef sampleBuffer, MediaType mediaType, bool afterPause);
    void holdAudioBeforeSession(SampleBufferRef sampleBuffer);
    void appendAudioHeldBeforeSession(const MediaTime& sessionStart);
    void appendToInput(const SampleBufferRef& sampleBuffer, MediaType mediaType);
    // Hands the sound held ahead of the pictures to the writer, as far as it ends by the limit
    // (all of it for an invalid limit).
    void appendAudioAheadUpTo(const MediaTime& limit);
    void finishWhenTheSoundHasCaughtUp();
    void finishOnWritingQueue();
    void teardownAssetWriterAndInputs();
    // After a failure, once the writer is released: a full disk after the first frame keeps
    // the part written and says how long it is; anything else removes the file.
    std::optional<Error> keepWrittenPartOrRemoveFile(const std::optional<Error>& error);
    // Under lock_.
    void transitionToStatusError(MovieRecorderStatus newStatus, const std::optional<Error>& error);
    // Any thread.
    void callDelegate(MovieRecorderStatus status, const std::optional<Error>& error);

    mutable std::mutex lock_;
    MovieRecorderStatus status_ = MovieRecorderStatus::Idle; // guarded by lock_
    bool isPaused_ = false; // guarded by lock_
    bool discont_ = false; // guarded by lock_; the next sample appended is the first after a pause
    MediaTime lastVideo_; // guarded by lock_
    MediaTime lastAudio_; // guarded by lock_
    MediaTime timeOffset_; // guarded by lock_
    std::shared_ptr<DispatchQueue> writingQueue_;
    const QUrl URL_;
    // Set while preparing, used and released on the writing queue; status changes under lock_
    // order the hand-over.
    std::unique_ptr<AssetWriter> assetWriter_;
    bool haveStartedSession_ = false; // writing queue
    // Writing queue: where the movie ends once finishing waits for the sound; invalid before.
    MediaTime sessionEnd_;
    // Writing queue: the last video frame the writer took, and the one before it.
    MediaTime lastWrittenVideo_;
    MediaTime previousWrittenVideo_;
    // Writing queue: the latest audio that came before the first video frame. Sound reaches the
    // recorder sooner after its capture than pictures do, so its end may lie after that frame.
    std::deque<SampleBufferRef> audioBeforeSession_;
    // Writing queue: sound that reaches past the latest frame written, held until a frame passes
    // it or the movie ends, so that the writer can still cut it off at the last frame.
    std::deque<SampleBufferRef> audioAhead_;
    MediaTime videoEndForAudio_; // writing queue: the latest frame written
    FormatDescriptionRef audioTrackSourceFormatDescription_; // guarded by lock_ until prepared
    std::optional<QVariantMap> audioTrackCompressionSettings_; // guarded by lock_ until prepared
    std::shared_ptr<AssetWriterInput> audioInput_; // like assetWriter_
    FormatDescriptionRef videoTrackSourceFormatDescription_; // guarded by lock_ until prepared
    std::optional<QVariantMap> videoTrackCompressionSettings_; // guarded by lock_ until prepared
    std::shared_ptr<AssetWriterInput> videoInput_; // like assetWriter_
    std::recursive_mutex delegateLock_; // held during a delegate call
    MovieRecorderDelegate* delegate_; // guarded by delegateLock_
    const std::shared_ptr<Queue> delegateCallbackQueue_;
    MediaTime startRecordTime_; // guarded by lock_
    MediaTime latestSemapleTime_; // guarded by lock_
};

} // namespace vistrel
