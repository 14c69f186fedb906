/*
 * Connects a camera to a capture session and passes its pictures to a frame handler. create() sets
 * the chosen format under the device's configuration lock, then adds the input, the video output
 * and the USB camera control. Sample buffers come back to this object on the video queue, where
 * their pixel buffers go to the handler with their time stamps. start() releases the configuration
 * lock, and the destructor does so if start() was never called.
 */
#include "Capture/SessionVideoSource.h"
#include "Platform/Foundation/LogCategories.h"

#include "Capture/CaptureDeviceIdentity.h"
#include "Platform/Capture/CaptureDeviceInput.h"

#include <QDebug>

namespace vistrel {

SessionVideoSource::SessionVideoSource(std::shared_ptr<DispatchQueue> videoQueue, FrameHandler frames)
    : videoQueue_(std::move(videoQueue))
    , frames_(std::move(frames))
{
}

std::unique_ptr<SessionVideoSource> SessionVideoSource::create(CaptureSession& session, const CaptureOptions& options,
    std::shared_ptr<DispatchQueue> videoQueue, FrameHandler frames,
    const AVFCameraControl::TransportFinder& findTransport, std::optional<Error>* error)
{
    const CaptureDeviceRef& device = options.videoDevice;
    // Created before the device is locked, so that an early return below unlocks it through the
    // destructor.
    std::unique_ptr<SessionVideoSource> source(new SessionVideoSource(std::move(videoQueue), std::move(frames)));
    if (const CaptureDeviceFormatRef& format = options.avfVideoFormat) {
        const MediaTime frameDuration = options.minFrameDuration.value_or(MediaTime::zero());
        // A format of another camera or a rate it does not offer leaves the camera as it is.
        if (device->offersFormat(format) && device->lockForConfiguration()) {
            device->setActiveFormat(format);
            // Zero, also the value when the options name no duration, is set without asking the
            // format.
            if (frameDuration == MediaTime::zero() || format->supportsFrameDuration(frameDuration))
                device->setActiveVideoMinFrameDuration(frameDuration);
            else
                qWarning("minFrameDuration %s is not offered by the format", frameDuration.description().c_str());
            source->lockedVideoDevice_ = device;
        }
    }

    Error inputError;
    const CaptureDeviceInputRef input = CaptureDeviceInput::deviceInputWithDevice(device, &inputError);
    if (!session.canAddInput(input)) {
        // With an input that the session refuses there is no platform error to pass on, and
        // `error` is emptied.
        if (error)
            *error = input ? std::nullopt : std::optional<Error>(inputError);
        return nullptr;
    }
    session.addInput(input);

    source->videoDataOutput_ = CaptureVideoDataOutput::create();
    source->videoDataOutput_->setAlwaysDiscardsLateVideoFrames(true);
    source->videoDataOutput_->setSampleBufferDelegateQueue(
        static_cast<CaptureDataOutputSampleBufferDelegate*>(source.get()), source->videoQueue_);
    if (session.canAddOutput(source->videoDataOutput_))
        session.addOutput(source->videoDataOutput_);
    source->videoConnection_ = source->videoDataOutput_->connectionWithMediaType(MediaType::Video);
    // A minimum duration of 1/30 second caps the connection at 30 frames per second.
    if (source->videoConnection_ && source->videoConnection_->isVideoMinFrameDurationSupported())
        source->videoConnection_->setVideoMinFrameDuration(MediaTime::make(1, 30));

    // An empty finder falls back to the USB transport looked up by location.
    source->cameraControl_
        = std::make_shared<AVFCameraControl>(locationIDFromUniqueID(QString::fromStdString(device->uniqueID())),
            findTransport ? findTransport : AVFCameraControl::TransportFinder(&UsbControlTransport::forLocationId));
    return source;
}

SessionVideoSource::~SessionVideoSource()
{
    // The output holds a plain pointer to this object. Detaching synchronously on the queue that
    // delivers the frames means no callback is running or can follow once this returns. The output
    // is null when create() gave up at the input.
    if (videoDataOutput_)
        videoQueue_->sync([this] { videoDataOutput_->setSampleBufferDelegateQueue(nullptr, nullptr); });
    unlockDevice();
}

void SessionVideoSource::start()
{
    unlockDevice();
}

void SessionVideoSource::unlockDevice()
{
    // Resetting the reference makes a second call do nothing, so start() followed by the
    // destructor unlocks only once.
    if (lockedVideoDevice_) {
        lockedVideoDevice_->unlockForConfiguration();
        lockedVideoDevice_.reset();
    }
}

void SessionVideoSource::captureOutputDidOutputSampleBufferFromConnection(
    CaptureOutput&, const SampleBufferRef& sampleBuffer, CaptureConnection&)
{
    // A sample buffer without an image is skipped.
    if (const PixelBufferRef& imageBuffer = sampleBuffer->imageBuffer())
        frames_(FilterImage::fromPixelBuffer(imageBuffer), sampleBuffer->presentationTimeStamp());
}

void SessionVideoSource::captureOutputDidDropSampleBufferFromConnection(
    CaptureOutput&, const SampleBufferRef&, CaptureConnection&)
{
    qCDebug(lcCapture, "didDropSampleBuffer");
}

} // namespace vistrel
