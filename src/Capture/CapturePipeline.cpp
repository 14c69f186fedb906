#include "Capture/CapturePipeline.h"

#include "Capture/CaptureDeviceIdentity.h"
#include "Capture/MovieRecorder.h"
#include "Platform/Capture/CaptureDeviceInput.h"
#include "Platform/Capture/CaptureError.h"
#include "Platform/Foundation/Exception.h"
#include "Platform/Media/HostClock.h"
#include "UVC/LibuvcLibrary.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// For the log lines of a format change.
QString formatText(const CaptureDeviceFormatRef& format)
{
    if (!format)
        return QStringLiteral("(none)");
    const FormatDescriptionRef& description = format->formatDescription();
    QString text = QString::fromStdString(description->formatName());
    if (const AudioStreamBasicDescription* audio = description->streamBasicDescription())
        text += QStringLiteral(" %1 Hz, %2 ch, %3 bit").arg(audio->sampleRate).arg(audio->channelsPerFrame).arg(audio->bitsPerChannel);
    else
        text += QStringLiteral(" %1x%2").arg(description->dimensions().width).arg(description->dimensions().height);
    return text;
}

bool isFormatOf(const CaptureDevice& device, const CaptureDeviceFormatRef& format)
{
    const auto& formats = device.formats();
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

} // namespace

CapturePipeline::CapturePipeline(CapturePipelineDelegate* delegate, std::shared_ptr<Queue> callbackQueue, Services services)
    : services_(std::move(services))
    , delegateSlot_(std::make_shared<DelegateSlot>())
    , callbackQueue_(std::move(callbackQueue))
    , audioDataOutQueue_(DispatchQueue::create("capturepipeline.audio"))
    , videoDataOutQueue_(DispatchQueue::create("capturepipeline.video", QueuePriority::High))
    , sessionQueue_(DispatchQueue::create("capturepipeline.session"))
{
    delegateSlot_->delegate = delegate;
}

CapturePipeline::~CapturePipeline()
{
    setDelegate(nullptr);
    stopRunning();
    // Session events queued before the session went find it gone and do nothing.
    sessionQueue_->sync([] {});
    std::shared_ptr<MovieRecorder> recorder = this->recorder();
    if (recorder)
        recorder->clearDelegate();
}

void CapturePipeline::setDelegate(CapturePipelineDelegate* delegate)
{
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
    sessionQueue_->sync([&] {
        setupCaptureSession(options);
        if (captureSession_)
            captureSession_->startRunning();
        if (uvcVideoDevice_) {
            uvcVideoDevice_->startStream();
            // A UVC camera takes controls only once its stream has opened it.
            applyPowerLineFrequency();
        }
        if (lockedVideoDevice_) {
            lockedVideoDevice_->unlockForConfiguration();
            lockedVideoDevice_.reset();
        }
    });
}

void CapturePipeline::stopRunning()
{
    sessionQueue_->sync([this] {
        qDebug("stopRunning");
        stopRecording();
        if (uvcVideoDevice_)
            uvcVideoDevice_->stopStream();
        if (captureSession_)
            captureSession_->stopRunning();
        teardownVideoPipeline();
        teardownCaptureSession();
    });
}

void CapturePipeline::setupCaptureSession(const CaptureOptions& options)
{
    if (captureSession_) {
        qDebug("_captureSession already exists");
        return;
    }
    {
        std::lock_guard lock(configMutex_);
        options_ = options;
    }
    qDebug("setupCaptureSession");
    captureSession_ = std::make_unique<CaptureSession>();
    const std::uint64_t session = ++sessionGeneration_;
    sessionObserver_ = captureSession_->addObserver([this, session](const CaptureSessionNotification& notification) {
        captureSessionNotification(notification, session);
    });
    deviceWasDisconnectedObserver_ = deviceRegistry().addObserver([this](const CaptureDeviceNotification& notification) {
        // The device state lives on the session queue.
        if (notification.name == CaptureDeviceNotification::Name::WasDisconnected)
            sessionQueue_->async([this] { checkVideoDevice(); });
    });

    setupAVFAudioCapture();
    if (options_.isLibuvcMode)
        setupUVCVideoCapture();
    else
        setupAVFVideoCapture();

    if (!uvcVideoDevice_)
        applyPowerLineFrequency();
}

void CapturePipeline::applyPowerLineFrequency()
{
    if (options_.powerlineFreq)
        setControlPowerLineFrequency(*options_.powerlineFreq != 0 ? 2 : 1);
}

void CapturePipeline::setupAVFAudioCapture()
{
    const CaptureDeviceRef device = options_.audioDevice;
    if (!device || !device->hasMediaType(MediaType::Audio))
        return;

    const CaptureDeviceFormatRef& format = options_.audioFormat;
    if (format && format != device->activeFormat() && isFormatOf(*device, format) && device->lockForConfiguration()) {
        qDebug("curAudioFormat=%s", qPrintable(formatText(device->activeFormat())));
        qDebug("newAudioFormat=%s", qPrintable(formatText(format)));
        device->setActiveFormat(format);
        device->unlockForConfiguration();
    }

    const CaptureDeviceInputRef input = CaptureDeviceInput::deviceInputWithDevice(device);
    if (captureSession_->canAddInput(input))
        captureSession_->addInput(input);

    audioDataOutput_ = CaptureAudioDataOutput::create();
    audioDataOutput_->setSampleBufferDelegateQueue(static_cast<CaptureDataOutputSampleBufferDelegate*>(this), audioDataOutQueue_);
    if (captureSession_->canAddOutput(audioDataOutput_))
        captureSession_->addOutput(audioDataOutput_);
    {
        std::lock_guard lock(configMutex_);
        audioConnection_ = audioDataOutput_->connectionWithMediaType(MediaType::Audio);
    }

    if (options_.audioVolumeGain)
        setMicphoneVolume(*options_.audioVolumeGain);
}

void CapturePipeline::setupAVFVideoCapture()
{
    const CaptureDeviceRef device = options_.videoDevice;
    if (!device || !device->hasMediaType(MediaType::Video))
        return;

    if (const CaptureDeviceFormatRef& format = options_.avfVideoFormat) {
        const MediaTime frameDuration = options_.minFrameDuration.value_or(MediaTime::zero());
        // A format of another camera or a rate it does not offer leaves the camera as it is.
        if (isFormatOf(*device, format) && device->lockForConfiguration()) {
            device->setActiveFormat(format);
            if (frameDuration == MediaTime::zero() || format->supportsFrameDuration(frameDuration))
                device->setActiveVideoMinFrameDuration(frameDuration);
            else
                qWarning("minFrameDuration %s is not offered by the format", frameDuration.description().c_str());
            // Held until the session has started, so that the session keeps this format.
            lockedVideoDevice_ = device;
        }
    }

    Error error;
    const CaptureDeviceInputRef input = CaptureDeviceInput::deviceInputWithDevice(device, &error);
    if (!captureSession_->canAddInput(input)) {
        handleCaptureSessionRuntimeError(input ? std::nullopt : std::optional<Error>(error));
        return;
    }
    captureSession_->addInput(input);

    videoDataOutput_ = CaptureVideoDataOutput::create();
    videoDataOutput_->setAlwaysDiscardsLateVideoFrames(true);
    videoDataOutput_->setSampleBufferDelegateQueue(static_cast<CaptureDataOutputSampleBufferDelegate*>(this), videoDataOutQueue_);
    if (captureSession_->canAddOutput(videoDataOutput_))
        captureSession_->addOutput(videoDataOutput_);
    videoConnection_ = videoDataOutput_->connectionWithMediaType(MediaType::Video);
    if (videoConnection_ && videoConnection_->isVideoMinFrameDurationSupported())
        videoConnection_->setVideoMinFrameDuration(MediaTime::make(1, 30));

    auto cameraControl = std::make_unique<AVFCameraControl>(locationIDFromUniqueID(QString::fromStdString(device->uniqueID())),
        services_.findCameraControlTransport ? services_.findCameraControlTransport : AVFCameraControl::TransportFinder(&UsbControlTransport::forLocationId));
    std::lock_guard lock(configMutex_);
    cameraControl_ = std::move(cameraControl);
}

void CapturePipeline::setupUVCVideoCapture()
{
    const CaptureDeviceRef device = options_.videoDevice;
    if (!device || !device->hasMediaType(MediaType::Video) || !options_.uvcVideoFormat)
        return;
    const MediaTime frameDuration = options_.minFrameDuration.value_or(MediaTime::zero());
    UVCLibrary& library = services_.uvcLibrary ? *services_.uvcLibrary : LibuvcLibrary::shared();
    auto uvcDevice = std::make_unique<UVCVideoDevice>(static_cast<UVCVideoDeviceDelegate*>(this), videoDataOutQueue_, library);
    uvcDevice->setDeviceID(deviceIDFromUniqueID(QString::fromStdString(device->uniqueID())));
    uvcDevice->setFormat(options_.uvcVideoFormat);
    uvcDevice->setMinFrameDuration(frameDuration);
    std::lock_guard lock(configMutex_);
    uvcVideoDevice_ = std::move(uvcDevice);
}

void CapturePipeline::checkVideoDevice()
{
    if (!uvcVideoDevice_ || !options_.videoDevice)
        return;
    const std::vector<CaptureDeviceRef> cameras = deviceRegistry().devicesWithMediaType(MediaType::Video);
    if (std::find(cameras.begin(), cameras.end(), options_.videoDevice) != cameras.end())
        return;
    qDebug("videoDevice lost");
    handleCaptureSessionRuntimeError(CaptureError::make(CaptureError::DeviceWasDisconnected,
        QCoreApplication::translate("CapturePipeline", "Device was disconnected"),
        QCoreApplication::translate("CapturePipeline", "Reconnect and try again.")));
}

void CapturePipeline::captureSessionNotification(const CaptureSessionNotification& notification, std::uint64_t session)
{
    sessionQueue_->async([this, notification, session] {
        switch (notification.name) {
        case CaptureSessionNotification::Name::RuntimeError:
            // A report of a session already torn down changes nothing.
            if (captureSession_ && session == sessionGeneration_)
                handleCaptureSessionRuntimeError(notification.error);
            break;
        case CaptureSessionNotification::Name::DidStartRunning:
            qDebug("session started running");
            break;
        case CaptureSessionNotification::Name::DidStopRunning:
            qDebug("session stopped running");
            break;
        }
    });
    invokeDelegateCallbackAsync([this, notification](CapturePipelineDelegate& delegate) {
        delegate.capturePipelineSessionNotification(this, notification);
    });
}

void CapturePipeline::handleCaptureSessionRuntimeError(const std::optional<Error>& error)
{
    stopRecording();
    teardownVideoPipeline();
    teardownCaptureSession();
    invokeDelegateCallbackAsync([this, error](CapturePipelineDelegate& delegate) {
        delegate.capturePipelineDidStopRunningWithError(this, error);
    });
}

void CapturePipeline::teardownVideoPipeline()
{
    videoDataOutQueue_->sync([this] {
        if (!outputVideoFormatDescription_)
            return;
        {
            std::lock_guard lock(mutex_);
            outputVideoFormatDescription_.reset();
            outputAudioFormatDescription_.reset();
        }
        renderer_.reset();
        std::lock_guard lock(mutex_);
        currentPreviewPixelBuffer_.reset();
    });
}

void CapturePipeline::teardownCaptureSession()
{
    if (!captureSession_)
        return;
    qDebug("teardownCaptureSession");
    sessionObserver_.reset();
    deviceWasDisconnectedObserver_.reset();
    // The outputs forget this pipeline on their own queues, after the calls already queued there.
    if (videoDataOutput_)
        videoDataOutQueue_->sync([this] { videoDataOutput_->setSampleBufferDelegateQueue(nullptr, nullptr); });
    if (audioDataOutput_)
        audioDataOutQueue_->sync([this] { audioDataOutput_->setSampleBufferDelegateQueue(nullptr, nullptr); });
    videoDataOutput_.reset();
    audioDataOutput_.reset();
    videoConnection_.reset();
    std::unique_ptr<AVFCameraControl> cameraControl;
    std::unique_ptr<UVCVideoDevice> uvcDevice;
    {
        std::lock_guard lock(configMutex_);
        audioConnection_.reset();
        cameraControl = std::move(cameraControl_);
        uvcDevice = std::move(uvcVideoDevice_);
        options_ = {};
    }
    // Releasing the UVC device ends its stream if it still runs.
    uvcDevice.reset();
    cameraControl.reset();
    captureSession_.reset();
}

// MARK: Frames

void CapturePipeline::captureOutputDidOutputSampleBufferFromConnection(CaptureOutput&, const SampleBufferRef& sampleBuffer, CaptureConnection& connection)
{
    if (connection.mediaType() == MediaType::Audio) {
        std::lock_guard lock(mutex_);
        outputAudioFormatDescription_ = sampleBuffer->formatDescription();
        if (recordingStatus_ == RecordingStatus::Recording)
            recorder_->appendAudioSampleBuffer(sampleBuffer);
        return;
    }
    const PixelBufferRef& imageBuffer = sampleBuffer->imageBuffer();
    if (!imageBuffer)
        return;
    if (!outputVideoFormatDescription_) {
        if (prepareRenderer(imageBuffer->width(), imageBuffer->height())) {
            frameTimingMeter_.restart();
            videoLatence_.store(frameTimingMeter_.videoLatence());
        }
        return;
    }
    renderVideoImageTimeStamp(FilterImage::fromPixelBuffer(imageBuffer), sampleBuffer->presentationTimeStamp());
}

void CapturePipeline::captureOutputDidDropSampleBufferFromConnection(CaptureOutput&, const SampleBufferRef&, CaptureConnection&)
{
    qDebug("didDropSampleBuffer");
}

void CapturePipeline::uvcDeviceDidOutputImageTimeStamp(UVCVideoDevice*, const FilterImage& image, const MediaTime& timeStamp)
{
    if (outputVideoFormatDescription_) {
        renderVideoImageTimeStamp(image, timeStamp);
        return;
    }
    const QRectF extent = image.extent();
    prepareRenderer(static_cast<std::int32_t>(extent.width()), static_cast<std::int32_t>(extent.height()));
}

bool CapturePipeline::prepareRenderer(std::int32_t width, std::int32_t height)
{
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

    frameTimingMeter_.calculateFramerateAtTimestamp(timeStamp, HostClock::now());
    const FrameTimingMeter::Verdict verdict = frameTimingMeter_.checkLateFrame(timeStamp);
    videoFrameRate_.store(frameTimingMeter_.videoFrameRate());
    videoLatence_.store(frameTimingMeter_.videoLatence());
    if (verdict == FrameTimingMeter::Verdict::Drop)
        return;

    PixelBufferRef pixelBuffer;
    {
        std::lock_guard renderLock(renderer_.renderLock());
        pixelBuffer = renderer_.copyRenderedPixelBufferWithCIImage(image);
        if (reqSnapImage_.load()) {
            QImage still = renderer_.RenderCIImage(image);
            if (!still.isNull()) {
                std::lock_guard lock(mutex_);
                invokeDelegateCallbackAsync([this, still = std::move(still)](CapturePipelineDelegate& delegate) {
                    delegate.capturePipelineSnapImageReady(this, still);
                });
                reqSnapImage_.store(false);
            }
        }
    }

    if (!pixelBuffer) {
        qDebug("did run out of buffers");
        return;
    }
    std::lock_guard lock(mutex_);
    outputPreviewPixelBufferPresentationTime(pixelBuffer, timeStamp);
    if (recordingStatus_ == RecordingStatus::Recording)
        recorder_->appendVideoPixelBufferWithPresentationTime(pixelBuffer, timeStamp);
}

void CapturePipeline::outputPreviewPixelBufferPresentationTime(PixelBufferRef pixelBuffer, const MediaTime& presentationTime)
{
    // Replaces a frame the client has not taken yet: it always gets the newest. Each queued
    // call hands over the newest frame or, when an earlier call took it, nothing.
    currentPreviewPixelBuffer_ = std::move(pixelBuffer);
    currentPreviewEffectRect_ = renderer_.effectRect();
    currentPreviewPresentationTime_ = presentationTime;
    invokeDelegateCallbackAsync([this](CapturePipelineDelegate& delegate) {
        PixelBufferRef frame;
        QRectF effectRect;
        {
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
    callbackQueue_->async([slot = delegateSlot_, call = std::move(call)] {
        std::lock_guard lock(slot->mutex);
        if (slot->delegate)
            call(*slot->delegate);
    });
}

// MARK: Recording

const char* CapturePipeline::recordingStatusName(int status)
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

RecordingStatus CapturePipeline::recordingStatus() const
{
    std::lock_guard lock(mutex_);
    return recordingStatus_;
}

std::shared_ptr<MovieRecorder> CapturePipeline::recorder() const
{
    std::lock_guard lock(mutex_);
    return recorder_;
}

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

QUrl CapturePipeline::recordingURL() const
{
    std::lock_guard lock(mutex_);
    return recordingURL_;
}

void CapturePipeline::setRecordingURL(const QUrl& url)
{
    std::lock_guard lock(mutex_);
    recordingURL_ = url;
}

void CapturePipeline::startRecording()
{
    QUrl url;
    FormatDescriptionRef videoFormat;
    FormatDescriptionRef audioFormat;
    {
        std::lock_guard lock(mutex_);
        if (recordingStatus_ != RecordingStatus::Idle)
            throw InternalInconsistencyException("Already recording");
        if (recordingURL_.isEmpty())
            throw InvalidArgumentException("Recording URL not specified");
        transitionToRecordingStatusError(RecordingStatus::StartingRecording, std::nullopt);
        url = recordingURL_;
        videoFormat = outputVideoFormatDescription_;
        audioFormat = outputAudioFormatDescription_;
    }
    std::optional<QVariantMap> videoSettings;
    std::optional<QVariantMap> audioSettings;
    bool hasAudio = false;
    {
        std::lock_guard lock(configMutex_);
        videoSettings = options_.videoSettings;
        audioSettings = options_.audioSettings;
        hasAudio = audioConnection_ != nullptr;
    }

    auto callbackQueue = DispatchQueue::create("capturepipeline.recordercallback");
    auto recorder = std::make_shared<MovieRecorder>(url, static_cast<MovieRecorderDelegate*>(this), callbackQueue);
    try {
        if (hasAudio && audioFormat)
            recorder->addAudioTrackWithSourceFormatDescriptionSettings(audioFormat, audioSettings);
        // Before the first frame has prepared the renderer there is no video format to record.
        recorder->addVideoTrackWithSourceFormatDescriptionSettings(videoFormat, videoSettings);
    } catch (const Exception& exception) {
        qWarning("%s", exception.what());
        recorder->clearDelegate();
        std::lock_guard lock(mutex_);
        transitionToRecordingStatusError(RecordingStatus::Idle, MovieRecorder::cannotSetupInputError());
        return;
    }
    {
        std::lock_guard lock(mutex_);
        recorder_ = recorder;
    }
    recorder->prepareToRecord();
}

void CapturePipeline::stopRecording()
{
    std::shared_ptr<MovieRecorder> recorder;
    {
        std::lock_guard lock(mutex_);
        if (recordingStatus_ != RecordingStatus::Recording)
            return;
        transitionToRecordingStatusError(RecordingStatus::StoppingRecording, std::nullopt);
        recorder = recorder_;
    }
    recorder->finishRecording();
}

void CapturePipeline::movieRecorderDidFinishPreparing(MovieRecorder*)
{
    std::lock_guard lock(mutex_);
    if (recordingStatus_ != RecordingStatus::StartingRecording)
        throw InternalInconsistencyException("Expected to be in StartingRecording state");
    transitionToRecordingStatusError(RecordingStatus::Recording, std::nullopt);
}

void CapturePipeline::movieRecorderDidFailWithError(MovieRecorder*, const Error& error)
{
    std::lock_guard lock(mutex_);
    recorder_.reset();
    transitionToRecordingStatusError(RecordingStatus::Idle, error);
}

void CapturePipeline::movieRecorderDidFinishRecording(MovieRecorder*)
{
    std::lock_guard lock(mutex_);
    if (recordingStatus_ != RecordingStatus::StoppingRecording)
        throw InternalInconsistencyException("Expected to be in StoppingRecording state");
    recorder_.reset();
    transitionToRecordingStatusError(RecordingStatus::Idle, std::nullopt);
}

void CapturePipeline::transitionToRecordingStatusError(RecordingStatus newStatus, const std::optional<Error>& error)
{
    const RecordingStatus oldStatus = recordingStatus_;
    recordingStatus_ = newStatus;
    qDebug("CapturePipeline recording state transition: %s->%s", recordingStatusName(int(oldStatus)), recordingStatusName(int(newStatus)));
    if (newStatus == oldStatus)
        return;
    if (newStatus == RecordingStatus::Idle && error) {
        invokeDelegateCallbackAsync([this, error = *error](CapturePipelineDelegate& delegate) {
            delegate.capturePipelineRecordingDidFailWithError(this, error);
        });
    } else if (oldStatus == RecordingStatus::StartingRecording && newStatus == RecordingStatus::Recording) {
        invokeDelegateCallbackAsync([this](CapturePipelineDelegate& delegate) { delegate.capturePipelineRecordingDidStart(this); });
    } else if (oldStatus == RecordingStatus::StoppingRecording && newStatus == RecordingStatus::Idle) {
        invokeDelegateCallbackAsync([this](CapturePipelineDelegate& delegate) { delegate.capturePipelineRecordingDidStop(this); });
    }
}

// MARK: Controls

CaptureConnectionRef CapturePipeline::audioConnection() const
{
    std::lock_guard lock(configMutex_);
    return audioConnection_;
}

void CapturePipeline::setMicphoneVolume(double decibels)
{
    // The factor is the single-precision 0.05, as the gain has always been computed.
    const double gain = std::pow(10.0, decibels * static_cast<double>(0.05f));
    std::lock_guard lock(configMutex_);
    if (!audioConnection_)
        return;
    for (const std::shared_ptr<CaptureAudioChannel>& channel : audioConnection_->audioChannels()) {
        channel->setVolume(static_cast<float>(gain));
        qDebug("gain=%g", gain);
    }
}

template <typename Result>
Result CapturePipeline::routeControl(const std::function<Result(AVFCameraControl&)>& onCameraControl, const std::function<Result(UVCVideoDevice&)>& onUvcDevice)
{
    std::lock_guard lock(configMutex_);
    if (cameraControl_)
        return onCameraControl(*cameraControl_);
    if (uvcVideoDevice_)
        return onUvcDevice(*uvcVideoDevice_);
    return Result();
}

void CapturePipeline::setControlFocusAuto(bool on)
{
    routeControl<void>([on](AVFCameraControl& control) { control.setAutoFocus(on); },
        [on](UVCVideoDevice& device) { device.setFocusAuto(on); });
}

void CapturePipeline::setControlWhiteBalanceAuto(bool on)
{
    routeControl<void>([on](AVFCameraControl& control) { control.setAutoWhiteBalance(on); },
        [on](UVCVideoDevice& device) { device.setAutoWhiteBalance(on); });
}

std::int32_t CapturePipeline::getControlWhiteBalanceAuto()
{
    return routeControl<std::int32_t>([](AVFCameraControl& control) { return control.getAutoWhiteBalance(); },
        [](UVCVideoDevice& device) { return device.getAutoWhiteBalance(); });
}

void CapturePipeline::setControlWhiteBalance(std::int32_t kelvin)
{
    routeControl<void>([kelvin](AVFCameraControl& control) { control.setWhiteBalance(kelvin); },
        [kelvin](UVCVideoDevice& device) { device.setWhiteBalance(kelvin); });
}

std::int32_t CapturePipeline::getControlWhiteBalance()
{
    return routeControl<std::int32_t>([](AVFCameraControl& control) { return control.getWhiteBalance(); },
        [](UVCVideoDevice& device) { return device.getWhiteBalance(); });
}

std::int32_t CapturePipeline::getControlWhiteBalanceMin()
{
    return routeControl<std::int32_t>([](AVFCameraControl& control) { return control.getWhiteBalanceMin(); },
        [](UVCVideoDevice& device) { return device.getWhiteBalanceMin(); });
}

std::int32_t CapturePipeline::getControlWhiteBalanceMax()
{
    return routeControl<std::int32_t>([](AVFCameraControl& control) { return control.getWhiteBalanceMax(); },
        [](UVCVideoDevice& device) { return device.getWhiteBalanceMax(); });
}

void CapturePipeline::setControlPowerLineFrequency(std::int32_t frequency)
{
    routeControl<void>([frequency](AVFCameraControl& control) { control.setFlicker(frequency); },
        [frequency](UVCVideoDevice& device) { device.setPowerLineFrequency(frequency); });
}

void CapturePipeline::setControlLedLamp(std::int32_t value)
{
    routeControl<void>([value](AVFCameraControl& control) { control.setExtLedLamp(value); },
        [value](UVCVideoDevice& device) { device.setLedLamp(value); });
}

void CapturePipeline::setControlParamValue(std::uint32_t param, std::uint32_t value)
{
    routeControl<void>([param, value](AVFCameraControl& control) { control.setParamData(param, value); },
        [param, value](UVCVideoDevice& device) { device.setParamData(param, value); });
}

std::uint32_t CapturePipeline::getControlParam(std::uint32_t param)
{
    return routeControl<std::uint32_t>([param](AVFCameraControl& control) { return control.getParam(param); },
        [param](UVCVideoDevice& device) { return device.getParam(param); });
}

} // namespace vistrel
