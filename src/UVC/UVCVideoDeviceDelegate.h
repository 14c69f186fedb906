#pragma once

#include "Platform/Image/FilterImage.h"
#include "Platform/Media/MediaTime.h"

namespace vistrel {

class UVCVideoDevice;

// The client of a UVC streaming device. Called on the device's callback queue.
class UVCVideoDeviceDelegate {
public:
    virtual ~UVCVideoDeviceDelegate() = default;

    // One decoded frame; the time stamp is the host time of its arrival.
    virtual void uvcDeviceDidOutputImageTimeStamp(
        UVCVideoDevice* device, const FilterImage& image, const MediaTime& timeStamp)
        = 0;
};

} // namespace vistrel
