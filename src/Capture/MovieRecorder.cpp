/*
 * Turns pixel buffers and audio samples into one movie file, driven by a status that lock_ guards.
 * Preparing builds the writer in the background. Samples are then checked on the caller's thread
 * and passed to a serial queue, which shifts them back over pauses, opens the writer's session
 * with the first frame and holds sound until a written frame has passed its end. Finishing sets
 * the movie's end from the last written frames and gives the sound time to reach it. After success
 * or failure the writer is released before the delegate hears of it.
 */
#include "Capture/MovieRecorder.h"
#include "Platform/Foundation/LogCategories.h"

#include "Capture/MovieRecorderDelegate.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/GlobalQueue.h"
#include "Platform/Foundation/Exception.h"
#include "Platform/Writer/AssetWriter.h"
#include "Platform/Writer/AssetWriterInput.h"
#include "Platform/Writer/FragmentedMovie.h"
#include "Platform/Writer/OutputSettings.h"
#include "Platform/Writer/WriterError.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <cstdint>

namespace vistrel {

namespace {

constexpr std::int32_t kInitialTimescale = 30000;
constexpr int kDefaultMaxKeyFrameInterval = 30;
// Longer than a picture takes to come from the camera.
const MediaTime kAudioHeldBeforeSession = MediaTime::make(1, 2);

const char* mediaTypeName(MediaType mediaType)
{
    return mediaType == MediaType::Video ? "vide" : "soun";
}

// A sample without a duration ends where it starts.
MediaTime endTime(const SampleBuffer& sample)
{
    const MediaTime duration = sample.duration();
    return duration.isValid() && duration.value >= 1 ? sample.presentationTimeStamp() + duration
                                                     : sample.presentationTimeStamp();
}

} // namespace

// The delegate is kept as a plain pointer, so its owner has to call clearDelegate() before
// destroying it.
MovieRecorder::MovieRecorder(QUrl url, MovieRecorderDelegate* delegate, std::shared_ptr<Queue> callbackQueue)
    : writingQueue_(DispatchQueue::create("movierecorder.writing"))
    , URL_(std::move(url))
    , delegate_(delegate)
    , delegateCallbackQueue_(std::move(callbackQueue))
{
}

MovieRecorder::~MovieRecorder() = default;

Error MovieRecorder::cannotSetupInputError()
{
    return Error { "Orvane", 0, QCoreApplication::translate("MovieRecorder", "Recording cannot be started"),
        QCoreApplication::translate("MovieRecorder", "Cannot setup asset writer input."), {} };
}

const char* MovieRecorder::statusName(int status)
{
    // Indexed by the numeric value of MovieRecorderStatus, so a new status needs its name at the
    // same position.
    static constexpr const char* kNames[] = { "Idle", "PreparingToRecord", "Recording", "FinishingRecordingPart1",
        "FinishingRecordingPart2", "Finished", "Failed" };
    return status >= 0 && status < int(std::size(kNames)) ? kNames[status] : "Unknown";
}

void MovieRecorder::addVideoTrackWithSourceFormatDescriptionSettings(
    FormatDescriptionRef formatDescription, std::optional<QVariantMap> videoSettings)
{
    if (!formatDescription)
        throw InvalidArgumentException("NULL format description");
    // Checking for Idle under the lock freezes the tracks once preparing starts. That is why the
    // setup methods can read them without taking it.
    std::lock_guard guard(lock_);
    if (status_ != MovieRecorderStatus::Idle)
        throw InternalInconsistencyException("Cannot add tracks while not idle");
    if (videoTrackSourceFormatDescription_)
        throw InternalInconsistencyException("Cannot add more than one video track");
    videoTrackSourceFormatDescription_ = std::move(formatDescription);
    videoTrackCompressionSettings_ = std::move(videoSettings);
}

void MovieRecorder::addAudioTrackWithSourceFormatDescriptionSettings(
    FormatDescriptionRef formatDescription, std::optional<QVariantMap> audioSettings)
{
    if (!formatDescription)
        throw InvalidArgumentException("NULL format description");
    std::lock_guard guard(lock_);
    if (status_ != MovieRecorderStatus::Idle)
        throw InternalInconsistencyException("Cannot add tracks while not idle");
    if (audioTrackSourceFormatDescription_)
        throw InternalInconsistencyException("Cannot add more than one audio track");
    audioTrackSourceFormatDescription_ = std::move(formatDescription);
    audioTrackCompressionSettings_ = std::move(audioSettings);
}

void MovieRecorder::prepareToRecord()
{
    {
        std::lock_guard guard(lock_);
        if (status_ != MovieRecorderStatus::Idle)
            throw InternalInconsistencyException("Already prepared, cannot prepare again");
        // The status changes before the work is queued, so a second call throws instead of
        // starting a second writer on the same file.
        transitionToStatusError(MovieRecorderStatus::PreparingToRecord, std::nullopt);
        isPaused_ = false;
        discont_ = false;
        // A valid zero means that no pause has been cut yet. The times of the last samples start
        // out invalid instead, which means that there was no sample.
        timeOffset_ = MediaTime::make(0, kInitialTimescale);
        startRecordTime_ = MediaTime::make(0, kInitialTimescale);
        latestSemapleTime_ = MediaTime::make(0, kInitialTimescale);
    }
    GlobalQueue::async(QueuePriority::Utility, [self = shared_from_this()] { self->createAssetWriter(); });
}

void MovieRecorder::createAssetWriter()
{
    // A file already at the target is deleted here, even if the preparation then fails.
    QFile::remove(URL_.toLocalFile());
    qCInfo(lcCapture, "AssetWriter: %s", qPrintable(URL_.toString()));
    std::optional<Error> error;
    std::unique_ptr<AssetWriter> writer = AssetWriter::create(URL_, AssetWriterFileType::QuickTimeMovie, error);
    {
        // The tracks were fixed when preparing began; the lock only orders the reads.
        std::lock_guard guard(lock_);
        assetWriter_ = std::move(writer);
    }
    if (assetWriter_) {
        // Each step runs only while no error is set. The first failure is therefore the one
        // reported, and writing does not start with a track missing.
        if (!error && videoTrackSourceFormatDescription_)
            error = setupAssetWriterVideoInput();
        if (!error && audioTrackSourceFormatDescription_)
            error = setupAssetWriterAudioInput();
        if (!error && !assetWriter_->startWriting())
            error = assetWriter_->error().value_or(cannotSetupInputError());
    }
    // Samples are refused until the status is Recording, so the inputs are complete before the
    // first one can reach the writing queue.
    std::lock_guard guard(lock_);
    if (error)
        transitionToStatusError(MovieRecorderStatus::Failed, error);
    else
        transitionToStatusError(MovieRecorderStatus::Recording, std::nullopt);
}

QVariantMap MovieRecorder::defaultVideoSettings(std::int32_t width, std::int32_t height)
{
    const std::int32_t pixels = width * height;
    // Adding 1 makes the limit inclusive: 640 × 480 is 307200 pixels and gets about 1.24 Mbit/s,
    // while 1280 × 720 is 921600 pixels and gets about 9.3 Mbit/s.
    const float bitsPerPixel = pixels < 640 * 480 + 1 ? 4.05f : 10.1f;
    const auto bitRate = static_cast<std::int32_t>(static_cast<float>(pixels) * bitsPerPixel);
    return { { kVideoCodecKey, "avc1" }, { kVideoWidthKey, width }, { kVideoHeightKey, height },
        { kVideoCompressionPropertiesKey,
            QVariantMap { { kVideoAverageBitRateKey, bitRate },
                { kVideoMaxKeyFrameIntervalKey, kDefaultMaxKeyFrameInterval } } } };
}

std::optional<Error> MovieRecorder::setupAssetWriterVideoInput()
{
    QVariantMap settings;
    if (videoTrackCompressionSettings_) {
        settings = *videoTrackCompressionSettings_;
    } else {
        const FormatDescription::Dimensions size = videoTrackSourceFormatDescription_->dimensions();
        settings = defaultVideoSettings(size.width, size.height);
        const int bitRate
            = settings.value(kVideoCompressionPropertiesKey).toMap().value(kVideoAverageBitRateKey).toInt();
        qCInfo(lcCapture, "No video settings provided, using default settings (H264, %dx%d@30, %d bps)", size.width,
            size.height, bitRate);
    }
    return setupAssetWriterInput(MediaType::Video, settings, videoTrackSourceFormatDescription_, videoInput_);
}

std::optional<Error> MovieRecorder::setupAssetWriterAudioInput()
{
    QVariantMap settings;
    if (audioTrackCompressionSettings_) {
        settings = *audioTrackCompressionSettings_;
    } else {
        settings = { { kAudioFormatIDKey, MediaCode::kAudioFormatMPEG4AAC } };
        qCInfo(lcCapture, "No audio settings provided, using default settings (MPEG4AAC)");
    }
    return setupAssetWriterInput(MediaType::Audio, settings, audioTrackSourceFormatDescription_, audioInput_);
}

std::optional<Error> MovieRecorder::setupAssetWriterInput(MediaType mediaType, const QVariantMap& settings,
    const FormatDescriptionRef& formatDescription, std::shared_ptr<AssetWriterInput>& input)
{
    if (!assetWriter_->canApplyOutputSettingsForMediaType(settings, mediaType))
        return cannotSetupInputError();
    auto created = AssetWriterInput::create(mediaType, settings, formatDescription);
    // Tells the input that samples come at the pace of a live source. appendToInput() matches this
    // by dropping what the input has no room for.
    created->setExpectsMediaDataInRealTime(true);
    if (!assetWriter_->canAddInput(*created))
        return cannotSetupInputError();
    assetWriter_->addInput(created);
    // Stored only once the writer has accepted it. After a refusal the member stays null.
    input = std::move(created);
    return std::nullopt;
}

void MovieRecorder::appendVideoPixelBufferWithPresentationTime(
    PixelBufferRef pixelBuffer, const MediaTime& presentationTime)
{
    FormatDescriptionRef format;
    {
        std::lock_guard guard(lock_);
        format = videoTrackSourceFormatDescription_;
    }
    // The platform's codes: a missing parameter, a buffer that does not match the format.
    constexpr int kRequiredParameterMissing = -12731;
    constexpr int kInvalidMediaFormat = -12743;
    // Zero means no failure so far. The checks below run in order and the buffer is moved from
    // only after its size has matched; a 1280 × 720 buffer for a 1920 × 1080 track ends with
    // kInvalidMediaFormat.
    int failure = 0;
    SampleBufferRef sample;
    if (!pixelBuffer || !format)
        failure = kRequiredParameterMissing;
    else if (format->dimensions() != FormatDescription::Dimensions { pixelBuffer->width(), pixelBuffer->height() })
        failure = kInvalidMediaFormat;
    else if (!(sample = SampleBuffer::createForImageBuffer(
                   std::move(pixelBuffer), format, { MediaTime::invalid(), presentationTime, MediaTime::invalid() })))
        failure = kInvalidMediaFormat;
    if (failure != 0)
        throw InvalidArgumentException(QString::asprintf("sample buffer create failed (%i)", failure).toStdString());
    appendSampleBufferOfMediaType(std::move(sample), MediaType::Video);
}

void MovieRecorder::appendAudioSampleBuffer(SampleBufferRef sampleBuffer)
{
    appendSampleBufferOfMediaType(std::move(sampleBuffer), MediaType::Audio);
}

void MovieRecorder::appendSampleBufferOfMediaType(SampleBufferRef sampleBuffer, MediaType mediaType)
{
    if (!sampleBuffer)
        throw InvalidArgumentException("NULL sample buffer");
    bool afterPause = false;
    {
        std::lock_guard guard(lock_);
        // This relies on the order of the enum values: a sample that comes too early throws, while
        // one that comes after finishing or a failure passes here and is discarded on the writing
        // queue without troubling the caller.
        if (status_ < MovieRecorderStatus::Recording)
            throw InternalInconsistencyException("Not ready to record yet");
        // Whether a sample falls into a pause is decided as it comes, not when the writing queue
        // gets to it: a busy queue would otherwise write samples of the pause after the resume
        // and cut the pause from them, leaving it in the movie.
        if (isPaused_)
            return;
        // Takes the mark and clears it in one step, so a single sample, of whichever track comes
        // first after the resume, has the pause measured on it. The offset found then serves both
        // tracks.
        std::swap(afterPause, discont_);
    }
    writingQueue_->async(
        [self = shared_from_this(), sample = std::move(sampleBuffer), mediaType, afterPause]() mutable {
            self->_appendSampleBufferOfMediaType(std::move(sample), mediaType, afterPause);
        });
}

// Corrects the sample's times for pauses, then sends it one of several ways. Sound before the
// first frame is held, and the first accepted frame opens the session. Frames go straight to the
// input, and sound waits in audioAhead_ until a frame passes it or, once the end is fixed, goes
// straight to the input as well.
void MovieRecorder::_appendSampleBufferOfMediaType(SampleBufferRef sampleBuffer, MediaType mediaType, bool afterPause)
{
    const bool video = mediaType == MediaType::Video;
    MediaTime end;
    {
        std::lock_guard guard(lock_);
        // FinishingRecordingPart1 still lets samples in, because the sound for the last frames may
        // arrive after finishing was asked for.
        if (status_ > MovieRecorderStatus::FinishingRecordingPart1)
            return;
        // Frames after the last one of a finishing movie do not belong to it.
        if (video && sessionEnd_.isValid())
            return;
        if (afterPause) {
            MediaTime pts = sampleBuffer->presentationTimeStamp();
            // A track that had nothing before the pause (the microphone's first sound may come
            // during it) goes on from the other track's last sample; the pause is cut all the same.
            const MediaTime own = video ? lastVideo_ : lastAudio_;
            const MediaTime last = own.isValid() ? own : (video ? lastAudio_ : lastVideo_);
            if (last.isValid()) {
                if (timeOffset_.isValid())
                    pts = pts - timeOffset_;
                // Measured on the movie's timeline, after earlier pauses are taken off. If the
                // last sample ended at 10 s and the next comes at 25 s, the offset is 15 s. If a
                // second pause follows a sample ending at 20 s and the next comes at 45 s, that is
                // 45 - 15 - 20 = 10 s more, 25 s in total, and the sample lands at 20 s.
                const MediaTime offset = pts - last;
                qCInfo(lcCapture, "Setting offset from %s", video ? "video" : "audio");
                qCInfo(lcCapture, "Adding %f to %f (pts %f)", offset.seconds(), timeOffset_.seconds(), pts.seconds());
                timeOffset_ = timeOffset_.value == 0 ? offset : timeOffset_ + offset;
            }
            // Both ends belong to the stretch before the pause. lastAudio_ then stays invalid
            // until new sound comes, which the finishing code takes as sound that has not caught
            // up.
            lastVideo_ = MediaTime::invalid();
            lastAudio_ = MediaTime::invalid();
        }
        // Without a pause the offset is zero and the sample goes on uncopied.
        if (timeOffset_.value > 0)
            sampleBuffer = sampleBuffer->copyWithTimesReducedBy(timeOffset_);
        end = endTime(*sampleBuffer);
        // A frame without a duration is given 1/60 s. Otherwise the first frame after a pause
        // would be moved onto the same time as the last one before it.
        if (video && end == sampleBuffer->presentationTimeStamp())
            end = end + MediaTime::make(1, 60);
        (video ? lastVideo_ : lastAudio_) = end;
    }

    const MediaTime pts = sampleBuffer->presentationTimeStamp();
    if (!haveStartedSession_) {
        if (!video) {
            holdAudioBeforeSession(std::move(sampleBuffer));
            return;
        }
        {
            std::lock_guard guard(lock_);
            // Both times start at the first frame, so the recorded length is zero until a later
            // sample is written.
            startRecordTime_ = pts;
            latestSemapleTime_ = pts;
        }
        try {
            assetWriter_->startSessionAtSourceTime(pts);
        } catch (const Exception& exception) {
            qWarning("MovieRecorder: %s", exception.what());
            // haveStartedSession_ is still false here, so this frame is lost but the next one
            // tries to open the session again, and the held sound stays held.
            return;
        }
        haveStartedSession_ = true;
        // Has to come before the frame is written below, because that frame then releases the
        // sound that ends by its time.
        appendAudioHeldBeforeSession(pts);
    }
    if (video) {
        appendToInput(sampleBuffer, mediaType);
        // Only a frame the writer took makes room for sound; one it dropped is not in the movie.
        if (lastWrittenVideo_ == pts) {
            // appendToInput() returns nothing. It stores the frame's time in lastWrittenVideo_ on
            // success, which is what the comparison above reads.
            videoEndForAudio_ = pts;
            appendAudioAheadUpTo(videoEndForAudio_);
        }
        return;
    }
    if (!sessionEnd_.isValid()) {
        // Sound passes through the queue even if it could be written at once, which keeps it in
        // order. With the latest frame at 4.0 s, a block from 3.9 to 4.1 s waits for a frame at
        // 4.1 s or later.
        audioAhead_.push_back(std::move(sampleBuffer));
        appendAudioAheadUpTo(videoEndForAudio_);
        return;
    }
    appendToInput(sampleBuffer, mediaType);
    std::unique_lock guard(lock_);
    const bool caughtUp = lastAudio_.isValid() && lastAudio_ >= sessionEnd_;
    // finishOnWritingQueue() takes lock_ itself, and the mutex is not recursive, so holding it
    // across the call would deadlock.
    guard.unlock();
    if (caughtUp)
        finishOnWritingQueue();
}

void MovieRecorder::appendAudioAheadUpTo(const MediaTime& limit)
{
    // Stops at the first block that reaches past the limit, even if a later one would fit, so
    // blocks are not reordered. A block ending exactly at the limit is let through.
    while (!audioAhead_.empty() && (!limit.isValid() || endTime(*audioAhead_.front()) <= limit)) {
        appendToInput(audioAhead_.front(), MediaType::Audio);
        audioAhead_.pop_front();
    }
}

void MovieRecorder::holdAudioBeforeSession(SampleBufferRef sampleBuffer)
{
    audioBeforeSession_.push_back(std::move(sampleBuffer));
    const MediaTime newestEnd = endTime(*audioBeforeSession_.back());
    // If the newest sound ends at 3.0 s, a block ending at 2.4 s goes and one ending at 2.5 s
    // stays. The newest block never meets the condition itself, so the queue cannot run empty in
    // this loop.
    while (endTime(*audioBeforeSession_.front()) + kAudioHeldBeforeSession < newestEnd) {
        qCInfo(lcCapture, "drop sample %s", mediaTypeName(MediaType::Audio));
        audioBeforeSession_.pop_front();
    }
}

void MovieRecorder::appendAudioHeldBeforeSession(const MediaTime& sessionStart)
{
    // The writer cuts off what precedes the session; sound that ends before it is dropped here.
    std::deque<SampleBufferRef> held;
    held.swap(audioBeforeSession_);
    for (SampleBufferRef& sample : held) {
        // A block that straddles the start is kept whole: with a session from 5.0 s, one ending at
        // 5.1 s stays and one ending at exactly 5.0 s is dropped.
        if (endTime(*sample) > sessionStart)
            audioAhead_.push_back(std::move(sample));
        else
            qCInfo(lcCapture, "drop sample %s", mediaTypeName(MediaType::Audio));
    }
}

// Has three outcomes. A sample is dropped and the recording goes on if there is no input, the
// input has no room or it throws. A plain refusal by the input fails the whole recording. An
// accepted sample moves the written times forward.
void MovieRecorder::appendToInput(const SampleBufferRef& sampleBuffer, MediaType mediaType)
{
    const bool video = mediaType == MediaType::Video;
    const MediaTime pts = sampleBuffer->presentationTimeStamp();
    {
        // An append before this one may have failed the recording.
        std::lock_guard guard(lock_);
        if (status_ > MovieRecorderStatus::FinishingRecordingPart1)
            return;
    }
    AssetWriterInput* input = video ? videoInput_.get() : audioInput_.get();
    if (!input || !input->isReadyForMoreMediaData()) {
        qCInfo(lcCapture, "%s input not ready for more media data, dropping buffer", mediaTypeName(mediaType));
        return;
    }
    bool appended = false;
    try {
        appended = input->appendSampleBuffer(sampleBuffer);
    } catch (const Exception& exception) {
        // A sample the writer cannot take (no valid time, say) is dropped; the movie goes on.
        qWarning("MovieRecorder: %s", exception.what());
        return;
    }
    if (appended && video) {
        // Dropped frames do not get here, so the distance between these two times is the length
        // the last frame has in the file, which finishing uses.
        previousWrittenVideo_ = lastWrittenVideo_;
        lastWrittenVideo_ = pts;
    }
    std::lock_guard guard(lock_);
    // The latest time must not move back: held sound is written after the frame that released it
    // and usually starts earlier.
    if (appended) {
        // Sound the writer cut off after the movie's end was not written.
        if (pts > latestSemapleTime_ && !(sessionEnd_.isValid() && pts >= sessionEnd_))
            latestSemapleTime_ = pts;
    } else {
        // This queues the release of the writer behind the task now running, so the input stays
        // valid until that task is done.
        transitionToStatusError(MovieRecorderStatus::Failed, assetWriter_->error());
    }
}

void MovieRecorder::pauseRecording()
{
    std::lock_guard guard(lock_);
    if (status_ != MovieRecorderStatus::Recording)
        return;
    qCInfo(lcCapture, "Pausing recording");
    isPaused_ = true;
    // Outlives resumeRecording(): samples that come during the pause return before they reach this
    // mark, and the first one after it takes it.
    discont_ = true;
}

void MovieRecorder::resumeRecording()
{
    std::lock_guard guard(lock_);
    if (!isPaused_)
        return;
    qCInfo(lcCapture, "Resume recording");
    // No offset is worked out here, since the length of the cut is known only from the time of the
    // next sample.
    isPaused_ = false;
}

void MovieRecorder::finishRecording()
{
    std::lock_guard guard(lock_);
    switch (status_) {
    case MovieRecorderStatus::Recording:
        transitionToStatusError(MovieRecorderStatus::FinishingRecordingPart1, std::nullopt);
        // Queued behind the samples already handed over, so these are still written before the end
        // of the movie is fixed.
        writingQueue_->async([self = shared_from_this()] { self->finishWhenTheSoundHasCaughtUp(); });
        return;
    case MovieRecorderStatus::Failed:
        qCInfo(lcCapture, "Recording has failed, nothing to do");
        return;
    default:
        throw InternalInconsistencyException("Not recording");
    }
}

// With the last frames written at 9.96 s and 10.00 s, the movie ends at 10.04 s. If just one frame
// was written, the end is that frame's own time.
void MovieRecorder::finishWhenTheSoundHasCaughtUp()
{
    // The movie's picture ends with the last frame written (frames the writer had no room for
    // are not in it), which the file shows as long as the one before; the sound is cut there.
    const MediaTime videoEnd = previousWrittenVideo_.isValid()
        ? lastWrittenVideo_ + (lastWrittenVideo_ - previousWrittenVideo_)
        : lastWrittenVideo_;
    MediaTime audioEnd;
    bool paused = false;
    {
        std::lock_guard guard(lock_);
        audioEnd = lastAudio_;
        paused = isPaused_;
    }
    // Without sound, before the first frame or while paused there is nothing to wait for.
    if (!audioInput_ || !haveStartedSession_ || paused || !videoEnd.isValid()) {
        appendAudioAheadUpTo(MediaTime::invalid());
        finishOnWritingQueue();
        return;
    }
    // From here on, frames still in the queue are discarded and sound goes to the writer directly
    // instead of waiting for a frame to pass it.
    sessionEnd_ = videoEnd;
    try {
        assetWriter_->endSessionAtSourceTime(videoEnd);
    } catch (const Exception& exception) {
        qWarning("MovieRecorder: %s", exception.what());
    }
    // The writer cuts the sound held for frames that will not come at the movie's end.
    appendAudioAheadUpTo(MediaTime::invalid());
    if (audioEnd.isValid() && audioEnd >= videoEnd) {
        finishOnWritingQueue();
        return;
    }
    // This is the upper bound of the wait. If the sound arrives sooner, the append that completes
    // it finishes the movie, and this later call finds the status changed and returns.
    writingQueue_->after(kSoundCatchUp, [self = shared_from_this()] { self->finishOnWritingQueue(); });
}

void MovieRecorder::finishOnWritingQueue()
{
    {
        std::lock_guard guard(lock_);
        if (status_ != MovieRecorderStatus::FinishingRecordingPart1)
            return;
        transitionToStatusError(MovieRecorderStatus::FinishingRecordingPart2, std::nullopt);
    }
    // The writer outlives its completion handler: releasing it waits for the handler.
    AssetWriter* writer = assetWriter_.get();
    // lock_ has been released by now, since the handler takes it. Whether the file was completed
    // is read from the writer's status.
    writer->finishWritingWithCompletionHandler([self = shared_from_this(), writer] {
        std::lock_guard guard(self->lock_);
        if (self->status_ != MovieRecorderStatus::FinishingRecordingPart2)
            return;
        if (writer->status() == AssetWriterStatus::Failed)
            self->transitionToStatusError(MovieRecorderStatus::Failed, writer->error());
        else
            self->transitionToStatusError(MovieRecorderStatus::Finished, std::nullopt);
    });
}

// Runs as a task on the writing queue, so no append is using the writer at that moment. Appends
// that follow see the final status and return before they touch the released members.
void MovieRecorder::teardownAssetWriterAndInputs()
{
    audioBeforeSession_.clear();
    audioAhead_.clear();
    assetWriter_.reset();
    videoInput_.reset();
    audioInput_.reset();
}

void MovieRecorder::transitionToStatusError(MovieRecorderStatus newStatus, const std::optional<Error>& error)
{
    qCInfo(lcCapture, "MovieRecorder state transition: %s->%s", statusName(int(status_)), statusName(int(newStatus)));
    // Repeating a status does nothing, so a second failure does not release the writer or call the
    // delegate twice.
    if (newStatus == status_)
        return;
    if (newStatus == MovieRecorderStatus::Finished || newStatus == MovieRecorderStatus::Failed) {
        // The delegate hears of the end once the writer is released and a failed file is gone.
        writingQueue_->async([self = shared_from_this(), newStatus, error] {
            self->teardownAssetWriterAndInputs();
            std::optional<Error> reported = error;
            if (newStatus == MovieRecorderStatus::Failed)
                reported = self->keepWrittenPartOrRemoveFile(error);
            self->callDelegate(newStatus, reported);
        });
        if (error)
            qCInfo(lcCapture, "MovieRecorder error: %s, code: %i", qPrintable(error->description()), error->code);
    }
    // The final status shows at once, while the release and the delegate call still wait in the
    // queue. This is what stops the samples queued in between.
    status_ = newStatus;
    if (newStatus == MovieRecorderStatus::Recording)
        callDelegate(newStatus, error);
}

std::optional<Error> MovieRecorder::keepWrittenPartOrRemoveFile(const std::optional<Error>& error)
{
    const QString path = URL_.toLocalFile();
    // The movie is written in fragments: what reached the disk before it filled up plays.
    if (error && error->domain == kWriterErrorDomain && error->code == int(WriterErrorCode::DiskFull)
        && haveStartedSession_) {
        const double seconds = FragmentedMovie::readableVideoSeconds(path);
        if (seconds > 0) {
            // The domain and code are kept, so the delegate still gets a disk-full failure; only
            // the text changes. Seconds are cut to whole ones, so 12.9 reads as 12.
            Error saved = *error;
            saved.localizedDescription = QCoreApplication::translate(
                "MovieRecorder", "Recording stopped: the disk is full; the first %1 s were saved")
                                             .arg(int(seconds));
            return saved;
        }
    }
    QFile::remove(path);
    return error;
}

void MovieRecorder::callDelegate(MovieRecorderStatus status, const std::optional<Error>& error)
{
    delegateCallbackQueue_->async([self = shared_from_this(), status, error] {
        // Held for the whole call, which lets clearDelegate() wait for it to end. The mutex is
        // recursive, so a delegate may also clear itself from inside its callback.
        std::lock_guard guard(self->delegateLock_);
        MovieRecorderDelegate* delegate = self->delegate_;
        if (!delegate)
            return;
        switch (status) {
        case MovieRecorderStatus::Recording:
            delegate->movieRecorderDidFinishPreparing(self.get());
            break;
        case MovieRecorderStatus::Finished:
            delegate->movieRecorderDidFinishRecording(self.get());
            break;
        default:
            // A failure for which the writer gave no error is reported with the recorder's own.
            delegate->movieRecorderDidFailWithError(self.get(), error.value_or(cannotSetupInputError()));
            break;
        }
    });
}

// Calls already queued still run afterwards, but they find a null pointer and return.
void MovieRecorder::clearDelegate()
{
    std::lock_guard guard(delegateLock_);
    delegate_ = nullptr;
}

bool MovieRecorder::isCaughtUp() const
{
    bool caughtUp = true;
    // The synchronous block waits its turn behind the appends queued before it. A track without an
    // input counts as caught up, and so does a recorder whose writer has been released.
    writingQueue_->sync([&] {
        for (const std::shared_ptr<AssetWriterInput>& input : { videoInput_, audioInput_ })
            caughtUp = caughtUp && (!input || input->hasNothingWaiting());
    });
    return caughtUp;
}

MovieRecorderStatus MovieRecorder::status() const
{
    std::lock_guard guard(lock_);
    return status_;
}

bool MovieRecorder::isPaused() const
{
    std::lock_guard guard(lock_);
    return isPaused_;
}

MediaTime MovieRecorder::startRecordTime() const
{
    std::lock_guard guard(lock_);
    return startRecordTime_;
}

// This is the start of the latest sample, a frame or sound, after the pauses were taken off. That
// sample's own duration is not included.
MediaTime MovieRecorder::latestSemapleTime() const
{
    std::lock_guard guard(lock_);
    return latestSemapleTime_;
}

} // namespace vistrel
