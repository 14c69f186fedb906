#pragma once

#include "Capture/MovieRecorderDelegate.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Media/FormatDescription.h"
#include "Platform/Media/MediaTime.h"
#include "Platform/Media/PixelBuffer.h"
#include "Platform/Media/SampleBuffer.h"

#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vistrel {

class MovieRecorder;

enum class RecordingStatus : int {
    Idle = 0,
    StartingRecording = 1,
    Recording = 2,
    StoppingRecording = 3,
};

// Told of the recording's changes, each once, in the order they happen (see
// PipelineRecording::holdReports()). Called with the recording's lock held: queue the work.
class PipelineRecordingClient {
public:
    virtual ~PipelineRecordingClient() = default;

    virtual void pipelineRecordingDidStart() = 0;
    virtual void pipelineRecordingDidFailWithError(const Error& error) = 0;
    virtual void pipelineRecordingDidStop() = 0;
};

// The capture pipeline's recording: its states, the movie recorder of the current recording
// and the samples that reach it. Idle → StartingRecording (startRecording) → Recording (the
// recorder is prepared) → StoppingRecording (stopRecording) → Idle (the movie is finished); a
// recorder failure goes to Idle from any state. Frames reach the recorder only in Recording;
// sound also while stopping, so that the sound of the last frames still reaches the movie.
// Each recording gets its own serial queue "capturepipeline.recordercallback" for the
// recorder's reports. Any thread may call the public methods; lock_ is taken with no other
// pipeline lock held.
class PipelineRecording final : private MovieRecorderDelegate {
public:
    // What a recording is made of; a track without a format is left out (a missing video
    // format fails the start).
    struct Tracks {
        FormatDescriptionRef videoFormat;
        std::optional<QVariantMap> videoSettings;
        FormatDescriptionRef audioFormat;
        std::optional<QVariantMap> audioSettings;
    };

    explicit PipelineRecording(PipelineRecordingClient& client);
    // detachRecorder().
    ~PipelineRecording() override;

    PipelineRecording(const PipelineRecording&) = delete;
    PipelineRecording& operator=(const PipelineRecording&) = delete;

    // Raises InternalInconsistencyException "Already recording" unless Idle, and
    // InvalidArgumentException "Recording URL not specified" without recordingURL. A recorder
    // that will not take the tracks fails the recording with the recorder's set-up error.
    void startRecording(const Tracks& tracks);
    // Only in Recording; otherwise nothing.
    void stopRecording();
    // Waits while the recording is in that status, at most for the timeout; true when it has
    // left it. Not from the recorder's callback queue.
    bool waitWhile(RecordingStatus status, std::chrono::milliseconds timeout) const;

    // While reports are held, the client hears nothing; releaseReports() passes on what came
    // meanwhile, in order.
    void holdReports();
    void releaseReports();
    // The recorder of a recording still running reports nothing more (one report running now
    // has ended when it returns).
    void detachRecorder();

    void appendVideoPixelBufferWithPresentationTime(
        const PixelBufferRef& pixelBuffer, const MediaTime& presentationTime);
    void appendAudioSampleBuffer(const SampleBufferRef& sampleBuffer);

    RecordingStatus recordingStatus() const;
    static const char* recordingStatusName(int status);
    std::shared_ptr<MovieRecorder> recorder() const;
    QUrl recordingURL() const;
    void setRecordingURL(const QUrl& url);

private:
    enum class Report {
        DidStart,
        DidFail,
        DidStop,
    };

    // Recorder callback queue.
    void movieRecorderDidFinishPreparing(MovieRecorder* recorder) override;
    void movieRecorderDidFailWithError(MovieRecorder* recorder, const Error& error) override;
    void movieRecorderDidFinishRecording(MovieRecorder* recorder) override;

    // Holding lock_.
    void transitionToRecordingStatusError(RecordingStatus newStatus, const std::optional<Error>& error);
    void report(Report report, const std::optional<Error>& error);

    PipelineRecordingClient& client_;
    mutable std::mutex lock_;
    mutable std::condition_variable statusChanged_; // with lock_
    RecordingStatus recordingStatus_ = RecordingStatus::Idle; // guarded by lock_
    std::shared_ptr<MovieRecorder> recorder_; // guarded by lock_
    QUrl recordingURL_; // guarded by lock_
    bool reportsHeld_ = false; // guarded by lock_
    std::vector<std::pair<Report, std::optional<Error>>> heldReports_; // guarded by lock_
};

} // namespace vistrel
