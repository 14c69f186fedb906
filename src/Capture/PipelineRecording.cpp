/*
 * Runs one movie recorder at a time through the recording states and turns the state changes into
 * client reports. startRecording() and stopRecording() change the state under lock_, then call the
 * recorder with the lock released; the recorder answers through the movieRecorderDid... callbacks,
 * which take lock_ themselves and complete the step. State changes go through
 * transitionToRecordingStatusError(), which wakes waitWhile() and picks the report, and report()
 * either calls the client or stores the report while reports are held. Samples are forwarded under
 * the same lock, so the state they were checked against cannot change halfway.
 */
#include "Capture/PipelineRecording.h"
#include "Platform/Foundation/LogCategories.h"

#include "Capture/MovieRecorder.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/Exception.h"

#include <QDebug>

#include <utility>

namespace vistrel {

PipelineRecording::PipelineRecording(PipelineRecordingClient& client)
    : client_(client)
{
}

PipelineRecording::~PipelineRecording()
{
    // The recorder holds a plain pointer to this object and can outlive it through a reference
    // handed out by recorder().
    detachRecorder();
}

void PipelineRecording::detachRecorder()
{
    // recorder() takes lock_ only to copy the pointer. clearDelegate() must run without it: a
    // report running now needs lock_ to end, and waiting for that report while holding the lock
    // would deadlock.
    if (const std::shared_ptr<MovieRecorder> recorder = this->recorder())
        recorder->clearDelegate();
}

const char* PipelineRecording::recordingStatusName(int status)
{
    switch (status) {
    case int(RecordingStatus::Idle):
        return "Idle";
    case int(RecordingStatus::StartingRecording):
        return "StartingRecording";
    case int(RecordingStatus::Recording):
        return "Recording";
    case int(RecordingStatus::StoppingRecording):
        return "StoppingRecording";
    default:
        return "Unknown";
    }
}

RecordingStatus PipelineRecording::recordingStatus() const
{
    std::lock_guard lock(lock_);
    return recordingStatus_;
}

std::shared_ptr<MovieRecorder> PipelineRecording::recorder() const
{
    std::lock_guard lock(lock_);
    return recorder_;
}

QUrl PipelineRecording::recordingURL() const
{
    std::lock_guard lock(lock_);
    return recordingURL_;
}

void PipelineRecording::setRecordingURL(const QUrl& url)
{
    std::lock_guard lock(lock_);
    recordingURL_ = url;
}

void PipelineRecording::startRecording(const Tracks& tracks)
{
    QUrl url;
    {
        // The checks and the transition share one lock, so of two simultaneous starts only one
        // finds Idle. Both exceptions are thrown before the transition and leave the state
        // untouched.
        std::lock_guard lock(lock_);
        if (recordingStatus_ != RecordingStatus::Idle)
            throw InternalInconsistencyException("Already recording");
        if (recordingURL_.isEmpty())
            throw InvalidArgumentException("Recording URL not specified");
        transitionToRecordingStatusError(RecordingStatus::StartingRecording, std::nullopt);
        url = recordingURL_;
    }

    auto callbackQueue = DispatchQueue::create("capturepipeline.recordercallback");
    auto recorder = std::make_shared<MovieRecorder>(url, static_cast<MovieRecorderDelegate*>(this), callbackQueue);
    try {
        if (tracks.audioFormat)
            recorder->addAudioTrackWithSourceFormatDescriptionSettings(tracks.audioFormat, tracks.audioSettings);
        // Before the first frame has prepared the renderer there is no video format to record.
        recorder->addVideoTrackWithSourceFormatDescriptionSettings(tracks.videoFormat, tracks.videoSettings);
    } catch (const Exception& exception) {
        // The client gets the set-up error; the exception's own text goes only to the log. This
        // recorder was never stored in recorder_, so going back to Idle leaves nothing to reset.
        qWarning("%s", exception.what());
        recorder->clearDelegate();
        std::lock_guard lock(lock_);
        transitionToRecordingStatusError(RecordingStatus::Idle, MovieRecorder::cannotSetupInputError());
        return;
    }
    {
        // Stored before prepareToRecord(), because the append methods use recorder_ without a null
        // check as soon as the callback has set Recording.
        std::lock_guard lock(lock_);
        recorder_ = recorder;
    }
    recorder->prepareToRecord();
}

void PipelineRecording::stopRecording()
{
    std::shared_ptr<MovieRecorder> recorder;
    {
        // The state changes before finishRecording(), since movieRecorderDidFinishRecording()
        // throws unless it finds StoppingRecording. The local copy keeps the recorder alive if a
        // failure callback resets recorder_ once the lock is released.
        std::lock_guard lock(lock_);
        if (recordingStatus_ != RecordingStatus::Recording)
            return;
        transitionToRecordingStatusError(RecordingStatus::StoppingRecording, std::nullopt);
        recorder = recorder_;
    }
    recorder->finishRecording();
}

bool PipelineRecording::waitWhile(RecordingStatus status, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(lock_);
    // The lock is released while waiting, so the callbacks can change the state. The predicate
    // absorbs spurious wake-ups, and its last value is the result: a status already left gives
    // true at once, even with a zero timeout.
    return statusChanged_.wait_for(lock, timeout, [this, status] { return recordingStatus_ != status; });
}

void PipelineRecording::holdReports()
{
    std::lock_guard lock(lock_);
    reportsHeld_ = true;
}

void PipelineRecording::releaseReports()
{
    std::lock_guard lock(lock_);
    // Cleared first, or report() would put the reports back into heldReports_. lock_ stays held
    // for the whole loop, so a new change cannot overtake the older reports.
    reportsHeld_ = false;
    for (const auto& [held, error] : std::exchange(heldReports_, {}))
        report(held, error);
}

void PipelineRecording::appendVideoPixelBufferWithPresentationTime(
    const PixelBufferRef& pixelBuffer, const MediaTime& presentationTime)
{
    // recorder_ is set whenever the status is Recording or StoppingRecording: the callbacks reset
    // it in the same locked step that returns to Idle.
    std::lock_guard lock(lock_);
    if (recordingStatus_ == RecordingStatus::Recording)
        recorder_->appendVideoPixelBufferWithPresentationTime(pixelBuffer, presentationTime);
}

void PipelineRecording::appendAudioSampleBuffer(const SampleBufferRef& sampleBuffer)
{
    std::lock_guard lock(lock_);
    // The recorder takes the sound that belongs to the frames it has until it has finished.
    if (recordingStatus_ == RecordingStatus::Recording || recordingStatus_ == RecordingStatus::StoppingRecording)
        recorder_->appendAudioSampleBuffer(sampleBuffer);
}

void PipelineRecording::movieRecorderDidFinishPreparing(MovieRecorder*)
{
    std::lock_guard lock(lock_);
    if (recordingStatus_ != RecordingStatus::StartingRecording)
        throw InternalInconsistencyException("Expected to be in StartingRecording state");
    transitionToRecordingStatusError(RecordingStatus::Recording, std::nullopt);
}

void PipelineRecording::movieRecorderDidFailWithError(MovieRecorder*, const Error& error)
{
    std::lock_guard lock(lock_);
    // Dropped under the same lock as the change to Idle, so the next startRecording() does not
    // meet the old recorder.
    recorder_.reset();
    transitionToRecordingStatusError(RecordingStatus::Idle, error);
}

void PipelineRecording::movieRecorderDidFinishRecording(MovieRecorder*)
{
    std::lock_guard lock(lock_);
    if (recordingStatus_ != RecordingStatus::StoppingRecording)
        throw InternalInconsistencyException("Expected to be in StoppingRecording state");
    recorder_.reset();
    transitionToRecordingStatusError(RecordingStatus::Idle, std::nullopt);
}

// Sets the state, wakes the waiters and derives the client's report from the pair of old and new
// states. Entering StartingRecording or StoppingRecording reports nothing.
void PipelineRecording::transitionToRecordingStatusError(RecordingStatus newStatus, const std::optional<Error>& error)
{
    const RecordingStatus oldStatus = recordingStatus_;
    recordingStatus_ = newStatus;
    statusChanged_.notify_all();
    qCDebug(lcCapture, "CapturePipeline recording state transition: %s->%s", recordingStatusName(int(oldStatus)),
        recordingStatusName(int(newStatus)));
    // A failure that arrives when the state is already Idle ends here and is not reported.
    if (newStatus == oldStatus)
        return;
    // The error is tested first, so StoppingRecording to Idle with an error gives DidFail and not
    // DidStop as well.
    if (newStatus == RecordingStatus::Idle && error)
        report(Report::DidFail, error);
    else if (oldStatus == RecordingStatus::StartingRecording && newStatus == RecordingStatus::Recording)
        report(Report::DidStart, std::nullopt);
    else if (oldStatus == RecordingStatus::StoppingRecording && newStatus == RecordingStatus::Idle)
        report(Report::DidStop, std::nullopt);
}

void PipelineRecording::report(Report report, const std::optional<Error>& error)
{
    if (reportsHeld_) {
        // Stores a copy of the error, as the caller's reference need not last until
        // releaseReports().
        heldReports_.emplace_back(report, error);
        return;
    }
    switch (report) {
    case Report::DidStart:
        client_.pipelineRecordingDidStart();
        break;
    case Report::DidFail:
        // The error is present here: DidFail is chosen only when one was given, and held reports
        // keep theirs.
        client_.pipelineRecordingDidFailWithError(*error);
        break;
    case Report::DidStop:
        client_.pipelineRecordingDidStop();
        break;
    }
}

} // namespace vistrel
