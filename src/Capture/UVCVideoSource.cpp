/*
 * Sets up a UVC device from the capture options and passes its images on to the frame handler
 * given at construction. The device is shared with whoever holds controls(), so destruction
 * detaches this object from it rather than relying on the device going away.
 */
#include "Capture/UVCVideoSource.h"

#include "Capture/CaptureDeviceIdentity.h"

#include <algorithm>

namespace vistrel {

UVCVideoSource::UVCVideoSource(const CaptureOptions& options, std::shared_ptr<Queue> videoQueue, UVCLibrary& library,
    const CaptureDeviceRegistry& registry, FrameHandler frames)
    : videoDevice_(options.videoDevice)
    , registry_(registry)
    , frames_(std::move(frames))
    , device_(
          std::make_shared<UVCVideoDevice>(static_cast<UVCVideoDeviceDelegate*>(this), std::move(videoQueue), library))
{
    device_->setDeviceID(deviceIDFromUniqueID(QString::fromStdString(videoDevice_->uniqueID())));
    device_->setFormat(options.uvcVideoFormat);
    // An absent frame duration is passed on as zero.
    device_->setMinFrameDuration(options.minFrameDuration.value_or(MediaTime::zero()));
}

UVCVideoSource::~UVCVideoSource()
{
    // The delegate goes first, so that the device no longer points at this object while the stream
    // winds down.
    device_->setDelegate(nullptr);
    device_->stopStream();
}

bool UVCVideoSource::lostItsDevice() const
{
    // The list is fetched anew on each call, so the answer follows the registry's current state.
    const std::vector<CaptureDeviceRef> cameras = registry_.devicesWithMediaType(MediaType::Video);
    return std::find(cameras.begin(), cameras.end(), videoDevice_) == cameras.end();
}

void UVCVideoSource::uvcDeviceDidOutputImageTimeStamp(
    UVCVideoDevice*, const FilterImage& image, const MediaTime& timeStamp)
{
    frames_(image, timeStamp);
}

} // namespace vistrel
