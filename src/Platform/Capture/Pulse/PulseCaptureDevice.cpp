/*
 * Connects a listed source to the stream code: a stream is opened by the source's name, in the
 * format that is active at the time of the call.
 */
#include "Platform/Capture/Pulse/PulseCaptureDevice.h"

#include "Platform/Capture/Pulse/PulseStream.h"

namespace vistrel {

PulseCaptureDevice::PulseCaptureDevice(
    Description description, std::shared_ptr<PulseContext> pulse, std::uint32_t sourceIndex)
    : CaptureDevice(std::move(description))
    , pulse_(std::move(pulse))
    , sourceIndex_(sourceIndex)
{
}

std::unique_ptr<CaptureStream> PulseCaptureDevice::openStream(CaptureStreamClient& client, Error* error)
{
    return PulseStream::open(pulse_, uniqueID(), activeFormat(), client, error);
}

} // namespace vistrel
