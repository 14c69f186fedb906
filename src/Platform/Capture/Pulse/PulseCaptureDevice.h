/*
 * Pairs a device description with the server's index for the source, which the backend uses to
 * match removal events.
 */
#pragma once

#include "Platform/Capture/CaptureDevice.h"
#include "Platform/Capture/Pulse/PulseContext.h"

namespace vistrel {

// A sound-server source (a microphone).
class PulseCaptureDevice final : public CaptureDevice {
public:
    PulseCaptureDevice(Description description, std::shared_ptr<PulseContext> pulse, std::uint32_t sourceIndex);

    std::uint32_t sourceIndex() const { return sourceIndex_; }

    std::unique_ptr<CaptureStream> openStream(CaptureStreamClient& client, Error* error) override;

private:
    // Shared, so the connection lasts as long as a device still needs it.
    std::shared_ptr<PulseContext> pulse_;
    std::uint32_t sourceIndex_;
};

} // namespace vistrel
