/*
 * Runs one capture stream from setup to teardown and passes its output to the client and the
 * recording. startRunning and stopRunning do their work synchronously on the session queue, where
 * the session and the video source are created and destroyed. Frames arrive on the video queue:
 * the first one prepares the renderer, later ones are timed, rendered, offered as the preview and
 * appended to the recording, while microphone samples take a shorter path on the audio queue. A
 * set outputVideoFormatDescription_ marks the renderer as ready, and teardown clears it. Failures
 * of the session, the video source or the camera end in handleCaptureSessionRuntimeError, which
 * tears everything down and then tells the client.
 */
#include "Capture/CapturePipeline.h"
#include "Platform/Foundation/LogCategories.h"

#include "Capture/MovieRecorder.h"
#include "Capture/SessionVideoSource.h"
#include "Capture/UVCVideoSource.h"
#include "Platform/Capture/CaptureDeviceInput.h"
#include "Platform/Capture/CaptureError.h"
#include "Platform/Foundation/Exception.h"
#include "Platform/Media/HostClock.h"
#include "UVC/LibuvcLibrary.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>

namespace vistrel {

namespace {

// For the log lines of a format change.
QString formatText(const CaptureDeviceFormatRef& format)
{
    // A device may have no active format to report, so null gets a text of its own.
    if (!format)
        return QStringLiteral("(none)");
    const FormatDescriptionRef& description = format->formatDescription();
    QString text = QString::fromStdString(description->formatName());
    // Only audio formats carry a stream description; without one the format is described by its
    // picture size.
    if (const AudioStreamBasicDescription* audio = description->streamBasicDescription())
        text += QStringLiteral(" %1 Hz, %2 ch, %3 bit")
                    .arg(audio->sampleRate)
                    .arg(audio->channelsPerFrame)
                    .arg(audio->bitsPerChannel);
    else
        text += QStringLiteral(" %1x%2").arg(description->dimensions().width).arg(description->dimensions().height);
    return text;
}

} // namespace

// Members are built in the header's order, not the order written here, so recording_ receives a
// pipeline whose mutex_ and queues do not exist yet. It must not call back while it is being
// constructed.
CapturePipeline::CapturePipeline(
    CapturePipelineDelegate* delegate, std::shared_ptr<Queue> callbackQueue, Services services)
    : services_(std::move(services))
    , delegateSlot_(std::make_shared<DelegateSlot>())
    , callbackQueue_(std::move(callbackQueue))
    , recording_(*this)
    , audioDataOutQueue_(DispatchQueue::create("capturepipeline.audio"))
    , videoDataOutQueue_(DispatchQueue::create("capturepipeline.video", QueuePriority::High))
    , sessionQueue_(DispatchQueue::create("capturepipeline.session"))
{
    // No lock is needed yet, since nothing else holds the slot.
    delegateSlot_->delegate = delegate;
}

// The delegate goes first. Client calls already queued hold a bare pointer to this pipeline, but
// they run only if the slot still has a delegate, so clearing it keeps them from touching a
// destroyed object. The price is that the client hears nothing of the stop that follows.
CapturePipeline::~CapturePipeline()
{
    setDelegate(nullptr);
    stopRunning();
    // Session events queued before the session went find it gone and do nothing.
    sessionQueue_->sync([] {});
    recording_.detachRecorder();
}

void CapturePipeline::setDelegate(CapturePipelineDelegate* delegate)
{
    // Waits for a client call in progress on another thread. The mutex is recursive, so the client
    // may also change the delegate from inside one of its own callbacks.
    std::lock_guard lock(delegateSlot_->mutex);
    delegateSlot_->delegate = delegate;
}

CaptureDeviceRegistry& CapturePipeline::deviceRegistry() const
{
    return services_.deviceRegistry ? *services_.deviceRegistry : CaptureDeviceRegistry::shared();
}

// MARK: Running

void CapturePipeline::startRunning(const CaptureOptions& options)
{
    // The block may capture options by reference because sync keeps the caller here until it has
    // run.
    sessionQueue_->sync([&] {
        setupCaptureSession(options);
        // Setup can leave no session: when the session refuses the video source, the error
        // handling inside setup has already torn it down.
        if (captureSession_)
            captureSession_->startRunning();
        if (videoSource_) {
            videoSource_->start();
            // Such a source has controls only after its stream runs, so the setting that setup
            // left out is applied here.
            if (videoSource_->controlsReady() == VideoSource::ControlsReady::OnceStreaming)
                applyPowerLineFrequency();
        }
    });
}

void CapturePipeline::stopRunning()
{
    sessionQueue_->sync([this] {
        qCDebug(lcCapture, "stopRunning");
        // A recording still preparing its file would be left unfinished once the session is gone.
        recording_.waitWhile(RecordingStatus::StartingRecording, kRecordingFinishTimeout);
        // Acts only in the Recording state, which is why a recording that is still starting was
        // waited for first.
        stopRecording();
        // The movie is finished while the microphone still runs, so that the sound of its last
        // frames reaches it, and before the caller goes on (it may be about to end the process).
        if (!recording_.waitWhile(RecordingStatus::StoppingRecording, kRecordingFinishTimeout))
            qWarning("stopRunning: the movie was not finished in time");
        // Both producers stop before the teardown discards the state their frames and samples use.
        if (videoSource_)
            videoSource_->stop();
        if (captureSession_)
            captureSession_->stopRunning();
        teardownVideoPipeline();
        teardownCaptureSession();
    });
}

void CapturePipeline::setupCaptureSession(const CaptureOptions& options)
{
    // A second start without a stop keeps the running session and its options; the new options are
    // ignored.
    if (captureSession_) {
        qCDebug(lcCapture, "_captureSession already exists");
        return;
    }
    {
        // Written on the session queue but read by startRecording on the client's thread, hence
        // the lock. Reads on the session queue need none, because no other queue writes these
        // fields.
        std::lock_guard lock(configMutex_);
        options_ = options;
    }
    qCDebug(lcCapture, "setupCaptureSession");
    captureSession_ = std::make_unique<CaptureSession>();
    // Numbers the sessions so that late events can be told apart. The first session is 1; if it is
    // stopped and another started, an error still queued from session 1 compares 1 with 2 and is
    // ignored instead of tearing down the new session.
    const std::uint64_t session = ++sessionGeneration_;
    sessionObserver_ = captureSession_->addObserver([this, session](const CaptureSessionNotification& notification) {
        captureSessionNotification(notification, session);
    });
    deviceWasDisconnectedObserver_
        = deviceRegistry().addObserver([this](const CaptureDeviceNotification& notification) {
              // The device state lives on the session queue.
              if (notification.name == CaptureDeviceNotification::Name::WasDisconnected)
                  sessionQueue_->async([this] { checkVideoDevice(); });
          });

    // Sound is set up before video because a refused video source destroys captureSession_, which
    // the audio setup uses without checking.
    setupAVFAudioCapture();
    std::unique_ptr<VideoSource> source = setupVideoSource();
    // Null has two meanings: no usable camera was chosen, and the session stays for the microphone
    // alone, or the session refused the camera and is already gone.
    if (!source)
        return;
    {
        std::lock_guard lock(configMutex_);
        videoSource_ = std::move(source);
    }
    if (videoSource_->controlsReady() == VideoSource::ControlsReady::AtSetup)
        applyPowerLineFrequency();
}

// Without a configured value the camera keeps its own setting. A configured 0 sends 1, any other
// value sends 2. Needs videoSource_ to be set.
void CapturePipeline::applyPowerLineFrequency()
{
    if (options_.powerlineFreq)
        videoSource_->controls()->setPowerLineFrequency(*options_.powerlineFreq != 0 ? 2 : 1);
}

void CapturePipeline::setupAVFAudioCapture()
{
    const CaptureDeviceRef device = options_.audioDevice;
    // Without a microphone audioConnection_ stays null, which later makes startRecording leave out
    // the sound.
    if (!device || !device->hasMediaType(MediaType::Audio))
        return;

    const CaptureDeviceFormatRef& format = options_.audioFormat;
    // The device is reconfigured only for a different format that it offers itself, and only if
    // its configuration lock is obtained. In the other cases capture goes on with the active
    // format.
    if (format && format != device->activeFormat() && device->offersFormat(format) && device->lockForConfiguration()) {
        qCDebug(lcCapture, "curAudioFormat=%s", qPrintable(formatText(device->activeFormat())));
        qCDebug(lcCapture, "newAudioFormat=%s", qPrintable(formatText(format)));
        device->setActiveFormat(format);
        device->unlockForConfiguration();
    }

    const CaptureDeviceInputRef input = CaptureDeviceInput::deviceInputWithDevice(device);
    if (captureSession_->canAddInput(input))
        captureSession_->addInput(input);

    audioDataOutput_ = CaptureAudioDataOutput::create();
    // Samples are delivered on the audio queue, the same queue teardown uses to detach this
    // delegate.
    audioDataOutput_->setSampleBufferDelegateQueue(
        static_cast<CaptureDataOutputSampleBufferDelegate*>(this), audioDataOutQueue_);
    if (captureSession_->canAddOutput(audioDataOutput_))
        captureSession_->addOutput(audioDataOutput_);
    {
        // The scope ends before the gain is set below: setMicphoneVolume takes configMutex_
        // itself, and a std::mutex cannot be locked twice by one thread.
        std::lock_guard lock(configMutex_);
        audioConnection_ = audioDataOutput_->connectionWithMediaType(MediaType::Audio);
    }

    if (options_.audioVolumeGain)
        setMicphoneVolume(*options_.audioVolumeGain);
}

std::unique_ptr<VideoSource> CapturePipeline::setupVideoSource()
{
    const CaptureDeviceRef& device = options_.videoDevice;
    if (!device || !device->hasMediaType(MediaType::Video))
        return nullptr;
    if (options_.isLibuvcMode) {
        // Without a UVC format there is nothing to stream, so no source is made. This does not
        // count as an error, and the session stays up.
        if (!options_.uvcVideoFormat)
            return nullptr;
        UVCLibrary& library = services_.uvcLibrary ? *services_.uvcLibrary : LibuvcLibrary::shared();
        return std::make_unique<UVCVideoSource>(options_, videoDataOutQueue_, library, deviceRegistry(),
            [this](const FilterImage& image, const MediaTime& timeStamp) {
                // On this path the frame timing is not restarted by the first frame, unlike on the
                // session path below.
                videoSourceDidOutputImageTimeStamp(image, timeStamp, FirstFrame::KeepsTiming);
            });
    }
    std::optional<Error> error;
    std::unique_ptr<VideoSource> source = SessionVideoSource::create(
        *captureSession_, options_, videoDataOutQueue_,
        [this](const FilterImage& image, const MediaTime& timeStamp) {
            videoSourceDidOutputImageTimeStamp(image, timeStamp, FirstFrame::RestartsTiming);
        },
        services_.findCameraControlTransport, &error);
    // A refused source ends the whole start. The teardown also clears options_, so the device
    // reference above is empty afterwards and must not be used. The error may be missing and is
    // passed on as it is.
    if (!source)
        handleCaptureSessionRuntimeError(error);
    return source;
}

void CapturePipeline::checkVideoDevice()
{
    // Runs for the disconnection of any device, so it first asks whether the lost one is ours.
    // After the teardown videoSource_ is null, and further notifications do nothing.
    if (!videoSource_ || !videoSource_->lostItsDevice())
        return;
    qCDebug(lcCapture, "videoDevice lost");
    handleCaptureSessionRuntimeError(CaptureError::make(CaptureError::DeviceWasDisconnected,
        QCoreApplication::translate("CapturePipeline", "Device was disconnected"),
        QCoreApplication::translate("CapturePipeline", "Reconnect and try again.")));
}

void CapturePipeline::captureSessionNotification(const CaptureSessionNotification& notification, std::uint64_t session)
{
    // Handling moves to the session queue, since a runtime error destroys the very session that
    // posted it.
    sessionQueue_->async([this, notification, session] {
        switch (notification.name) {
        case CaptureSessionNotification::Name::RuntimeError:
            // A report of a session already torn down changes nothing.
            if (captureSession_ && session == sessionGeneration_)
                handleCaptureSessionRuntimeError(notification.error);
            break;
        case CaptureSessionNotification::Name::DidStartRunning:
            qCDebug(lcCapture, "session started running");
            break;
        case CaptureSessionNotification::Name::DidStopRunning:
            qCDebug(lcCapture, "session stopped running");
            break;
        }
    });
    // The generation check guards only the teardown; the client is sent the notification whichever
    // session it came from.
    invokeDelegateCallbackAsync([this, notification](CapturePipelineDelegate& delegate) {
        delegate.capturePipelineSessionNotification(this, notification);
    });
}

// Ends a failed stream on the session queue. Unlike stopRunning it does not wait for the movie,
// which the recorder completes on its own while its reports are held back. The stop is queued for
// the client before releaseReports, and that order is what puts it ahead of the recording's
// result.
void CapturePipeline::handleCaptureSessionRuntimeError(const std::optional<Error>& error)
{
    // The recorder may finish the movie before the teardown is done; its report waits so that
    // the client hears of the stop first (CapturePipelineDelegate).
    recording_.holdReports();
    stopRecording();
    teardownVideoPipeline();
    teardownCaptureSession();
    invokeDelegateCallbackAsync([this, error](CapturePipelineDelegate& delegate) {
        delegate.capturePipelineDidStopRunningWithError(this, error);
    });
    recording_.releaseReports();
}

void CapturePipeline::teardownVideoPipeline()
{
    // Running on the video queue means that no frame is being rendered while the renderer is
    // reset.
    videoDataOutQueue_->sync([this] {
        // Unset means no frame has prepared the renderer since the last teardown. It can be read
        // without the lock here because it is written only on this queue.
        if (!outputVideoFormatDescription_)
            return;
        {
            // Released again before the renderer is reset, in keeping with the lock order: the
            // renderer's lock is not to be taken while mutex_ is held.
            std::lock_guard lock(mutex_);
            outputVideoFormatDescription_.reset();
            outputAudioFormatDescription_.reset();
        }
        renderer_.reset();
        std::lock_guard lock(mutex_);
        // Preview calls still queued find no frame and skip the client.
        currentPreviewPixelBuffer_.reset();
    });
}

void CapturePipeline::teardownCaptureSession()
{
    // Makes a repeated teardown harmless, such as stopRunning after an error has already ended the
    // session.
    if (!captureSession_)
        return;
    qCDebug(lcCapture, "teardownCaptureSession");
    // The observers go first, so that dismantling the session queues no further events.
    sessionObserver_.reset();
    deviceWasDisconnectedObserver_.reset();
    std::unique_ptr<VideoSource> source;
    {
        std::lock_guard lock(configMutex_);
        audioConnection_.reset();
        // Moved out under the lock but destroyed after it. From here cameraControls returns null,
        // and other threads do not wait on configMutex_ while the stream ends.
        source = std::move(videoSource_);
        options_ = {};
    }
    // The outputs forget this pipeline on their own queues, after the calls already queued
    // there; releasing a UVC source ends its stream if it still runs.
    source.reset();
    if (audioDataOutput_)
        audioDataOutQueue_->sync([this] { audioDataOutput_->setSampleBufferDelegateQueue(nullptr, nullptr); });
    audioDataOutput_.reset();
    captureSession_.reset();
}

// MARK: Frames

void CapturePipeline::captureOutputDidOutputSampleBufferFromConnection(
    CaptureOutput&, const SampleBufferRef& sampleBuffer, CaptureConnection&)
{
    bool first = false;
    {
        // The format is renewed with each sample, so a recording starts with the current one. The
        // lock is dropped before the sample is appended, because the recording's own lock is to be
        // taken with no pipeline lock held.
        std::lock_guard lock(mutex_);
        first = !outputAudioFormatDescription_;
        outputAudioFormatDescription_ = sampleBuffer->formatDescription();
    }
    // A recording has sound once the microphone's first sample has come.
    if (first)
        qCDebug(lcCapture, "first audio sample: %s", sampleBuffer->formatDescription()->formatName().c_str());
    recording_.appendAudioSampleBuffer(sampleBuffer);
}

void CapturePipeline::videoSourceDidOutputImageTimeStamp(
    const FilterImage& image, const MediaTime& timeStamp, FirstFrame firstFrame)
{
    if (outputVideoFormatDescription_) {
        renderVideoImageTimeStamp(image, timeStamp);
        return;
    }
    // The renderer is prepared once per stream, from the size of its first frame with fractions
    // cut off. That frame itself is neither shown nor recorded.
    const QRectF extent = image.extent();
    if (prepareRenderer(static_cast<std::int32_t>(extent.width()), static_cast<std::int32_t>(extent.height()))
        && firstFrame == FirstFrame::RestartsTiming) {
        frameTimingMeter_.restart();
        // Publishes the restarted value at once, so that the client does not read the previous
        // stream's latency until the next frame.
        videoLatence_.store(frameTimingMeter_.videoLatence());
    }
}

bool CapturePipeline::prepareRenderer(std::int32_t width, std::int32_t height)
{
    // On failure outputVideoFormatDescription_ stays unset, and that alone sends the next frame
    // back here instead of to rendering.
    try {
        renderer_.prepareForInputDimensionsOutputRetainedBufferCountHint(width, height, kRetainedBufferCountHint);
    } catch (const InternalInconsistencyException& exception) {
        // The next frame tries again.
        qWarning("%s", exception.what());
        return false;
    }
    std::lock_guard lock(mutex_);
    outputVideoFormatDescription_ = renderer_.outputFormatDescription();
    return true;
}

void CapturePipeline::renderVideoImageTimeStamp(const FilterImage& image, const MediaTime& timeStamp)
{
    const QRectF extent = image.extent();
    videoDimensions_.store({ static_cast<std::int32_t>(extent.width()), static_cast<std::int32_t>(extent.height()) });

    // The readings are taken and published before the verdict is acted on, so dropped frames count
    // in the frame rate and latency too.
    frameTimingMeter_.calculateFramerateAtTimestamp(timeStamp, HostClock::now());
    const FrameTimingMeter::Verdict verdict = frameTimingMeter_.checkLateFrame(timeStamp);
    videoFrameRate_.store(frameTimingMeter_.videoFrameRate());
    videoLatence_.store(frameTimingMeter_.videoLatence());
    if (verdict == FrameTimingMeter::Verdict::Drop)
        return;

    PixelBufferRef pixelBuffer;
    {
        // Held across both renderings, so that preview and still are made under one hold of the
        // renderer. Taking mutex_ inside it follows the lock order.
        std::lock_guard renderLock(renderer_.renderLock());
        pixelBuffer = renderer_.copyRenderedPixelBufferWithCIImage(image);
        if (reqSnapImage_.load()) {
            QImage still = renderer_.RenderCIImage(image);
            // If the still could not be rendered, the request stays set and the next frame that
            // gets this far tries again.
            if (!still.isNull()) {
                std::lock_guard lock(mutex_);
                invokeDelegateCallbackAsync([this, still = std::move(still)](CapturePipelineDelegate& delegate) {
                    delegate.capturePipelineSnapImageReady(this, still);
                });
                reqSnapImage_.store(false);
            }
        }
    }

    // With every buffer in use the frame is lost to the preview and the recording alike; a still
    // made above is delivered all the same.
    if (!pixelBuffer) {
        qCDebug(lcCapture, "did run out of buffers");
        return;
    }
    {
        // The scope ends before the recording is called, since its lock must not be taken under
        // mutex_.
        std::lock_guard lock(mutex_);
        outputPreviewPixelBufferPresentationTime(pixelBuffer, timeStamp);
    }
    recording_.appendVideoPixelBufferWithPresentationTime(pixelBuffer, timeStamp);
}

void CapturePipeline::outputPreviewPixelBufferPresentationTime(
    PixelBufferRef pixelBuffer, const MediaTime& presentationTime)
{
    // Replaces a frame the client has not taken yet: it always gets the newest. Each queued
    // call hands over the newest frame or, when an earlier call took it, nothing.
    currentPreviewPixelBuffer_ = std::move(pixelBuffer);
    currentPreviewEffectRect_ = renderer_.effectRect();
    currentPreviewPresentationTime_ = presentationTime;
    // If frames A and B are both rendered before the callback queue gets to run, two calls are
    // queued: the first hands over B and the second finds nothing.
    invokeDelegateCallbackAsync([this](CapturePipelineDelegate& delegate) {
        PixelBufferRef frame;
        QRectF effectRect;
        {
            // The frame is taken under the lock and handed over outside it, so the client may call
            // getters that lock mutex_ during the call.
            std::lock_guard lock(mutex_);
            frame = std::move(currentPreviewPixelBuffer_);
            effectRect = currentPreviewEffectRect_;
            previewPresentationTime_ = currentPreviewPresentationTime_;
        }
        if (frame)
            delegate.capturePipelinePreviewPixelBufferReadyForDisplayEffectRect(this, frame, effectRect);
    });
}

void CapturePipeline::invokeDelegateCallbackAsync(std::function<void(CapturePipelineDelegate&)> call)
{
    // The block shares ownership of the slot, not of the pipeline, so it can still look for the
    // delegate after the pipeline is gone. Holding the slot's lock during the call is what lets
    // setDelegate wait for its end.
    callbackQueue_->async([slot = delegateSlot_, call = std::move(call)] {
        std::lock_guard lock(slot->mutex);
        if (slot->delegate)
            call(*slot->delegate);
    });
}

// MARK: Recording

FormatDescriptionRef CapturePipeline::outputVideoFormatDescription() const
{
    std::lock_guard lock(mutex_);
    return outputVideoFormatDescription_;
}

FormatDescriptionRef CapturePipeline::outputAudioFormatDescription() const
{
    std::lock_guard lock(mutex_);
    return outputAudioFormatDescription_;
}

// Collects what the recording needs under two locks taken one after the other, never nested, and
// calls the recording with neither held.
void CapturePipeline::startRecording()
{
    PipelineRecording::Tracks tracks;
    FormatDescriptionRef audioFormat;
    {
        std::lock_guard lock(mutex_);
        tracks.videoFormat = outputVideoFormatDescription_;
        audioFormat = outputAudioFormatDescription_;
    }
    {
        std::lock_guard lock(configMutex_);
        tracks.videoSettings = options_.videoSettings;
        tracks.audioSettings = options_.audioSettings;
        // The sound format counts only while a microphone is connected. With a connection but no
        // sample yet it is null, and the recording gets no sound format either.
        if (audioConnection_)
            tracks.audioFormat = audioFormat;
    }
    recording_.startRecording(tracks);
}

// This and the two reports below arrive with the recording's lock held, so they only queue the
// client call. The client can then ask for the recording's state without a deadlock.
void CapturePipeline::pipelineRecordingDidStart()
{
    invokeDelegateCallbackAsync(
        [this](CapturePipelineDelegate& delegate) { delegate.capturePipelineRecordingDidStart(this); });
}

void CapturePipeline::pipelineRecordingDidFailWithError(const Error& error)
{
    invokeDelegateCallbackAsync([this, error](CapturePipelineDelegate& delegate) {
        delegate.capturePipelineRecordingDidFailWithError(this, error);
    });
}

void CapturePipeline::pipelineRecordingDidStop()
{
    invokeDelegateCallbackAsync(
        [this](CapturePipelineDelegate& delegate) { delegate.capturePipelineRecordingDidStop(this); });
}

// MARK: Controls

CaptureConnectionRef CapturePipeline::audioConnection() const
{
    std::lock_guard lock(configMutex_);
    return audioConnection_;
}

// Converts decibels to a linear factor: 0 gives 1, 20 gives about 10 and -20 about 0.1. Without a
// connection the value is dropped, not remembered; a new session takes its gain from
// options_.audioVolumeGain.
void CapturePipeline::setMicphoneVolume(double decibels)
{
    // The factor is the single-precision 0.05, as the gain has always been computed.
    const double gain = std::pow(10.0, decibels * static_cast<double>(0.05f));
    std::lock_guard lock(configMutex_);
    if (!audioConnection_)
        return;
    for (const std::shared_ptr<CaptureAudioChannel>& channel : audioConnection_->audioChannels()) {
        channel->setVolume(static_cast<float>(gain));
        qCDebug(lcCapture, "gain=%g", gain);
    }
}

std::shared_ptr<CameraControls> CapturePipeline::cameraControls() const
{
    // The caller shares ownership of the controls, so the object it received outlives a teardown
    // on the session queue.
    std::lock_guard lock(configMutex_);
    return videoSource_ ? videoSource_->controls() : nullptr;
}

} // namespace vistrel
