#pragma once

#include "Platform/Capture/CaptureBackend.h"
#include "Platform/Capture/Pulse/PulseCaptureDevice.h"
#include "Platform/Capture/Pulse/PulseContext.h"
#include "Platform/Capture/Pulse/PulseOperationSet.h"

#include <memory>
#include <mutex>

namespace vistrel {

// Microphones: the sound server's sources other than the monitors of its sinks, in the server's
// order, kept current by a subscription to source events. The unique identifier is the source's
// name; the model identifier ends in "vvvv:pppp" (USB vendor and product) for a USB device.
// Each source offers linear PCM at the usual rates from 8000 to 48000 Hz, 16-bit and float, at
// its own channel count; the active format is its own rate. Without a server: no microphones.
class PulseBackend final : public CaptureBackend {
public:
    PulseBackend();
    ~PulseBackend() override;

    void start(Listener& listener) override;
    std::vector<CaptureDeviceRef> devices() const override;

private:
    static void sourceListed(pa_context* context, const pa_source_info* info, int end, void* self);
    static void sourceAddedLater(pa_context* context, const pa_source_info* info, int end, void* self);
    static void subscriptionEvent(
        pa_context* context, pa_subscription_event_type_t type, std::uint32_t index, void* self);
    void add(const pa_source_info& info);

    std::shared_ptr<PulseContext> pulse_;
    Listener* listener_ = nullptr;
    // Lookups of sources that appeared while running; under the loop's lock. Their callbacks
    // reach this backend, so they are cancelled when it goes (the context may outlive it, held by
    // its devices).
    PulseOperationSet lookups_;
    mutable std::mutex mutex_;
    // Guarded by mutex_.
    std::vector<std::shared_ptr<PulseCaptureDevice>> devices_;
};

} // namespace vistrel
