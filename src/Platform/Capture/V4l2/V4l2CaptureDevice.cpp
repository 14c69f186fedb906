/*
 * Ties a camera's description to its node path and opens streams on it.
 */
#include "Platform/Capture/V4l2/V4l2CaptureDevice.h"

#include "Platform/Capture/V4l2/V4l2Stream.h"

namespace vistrel {

V4l2CaptureDevice::V4l2CaptureDevice(Description description, std::shared_ptr<V4l2Io> io, std::string devicePath)
    : CaptureDevice(std::move(description))
    , io_(std::move(io))
    , devicePath_(std::move(devicePath))
{
}

std::unique_ptr<CaptureStream> V4l2CaptureDevice::openStream(CaptureStreamClient& client, Error* error)
{
    // The format and frame duration are read at this moment, so later changes do not reach an open
    // stream.
    return V4l2Stream::open(io_, devicePath_, activeFormat(), activeVideoMinFrameDuration(), client, error);
}

} // namespace vistrel
