#pragma once

#include "Platform/Capture/CaptureDataOutputSampleBufferDelegate.h"
#include "Platform/Capture/CaptureDeviceRegistry.h"
#include "Platform/Capture/CaptureSession.h"
#include "support/WaitUntil.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace vistrel::test {

// Keeps what a data output delivers, on its own queue.
class SampleCollector final : public CaptureDataOutputSampleBufferDelegate {
public:
    void captureOutputDidOutputSampleBufferFromConnection(
        CaptureOutput&, const SampleBufferRef& sample, CaptureConnection&) override;
    void captureOutputDidDropSampleBufferFromConnection(
        CaptureOutput&, const SampleBufferRef& sample, CaptureConnection&) override;

    std::vector<SampleBufferRef> samples() const;
    std::size_t sampleCount() const;
    std::size_t dropCount() const;
    // Runs in the delegate call, before the sample is kept.
    std::function<void(const SampleBufferRef&)> onSample;

private:
    mutable std::mutex mutex_;
    std::vector<SampleBufferRef> samples_;
    std::size_t drops_ = 0;
};

// Session notifications as they arrive.
class SessionEvents {
public:
    explicit SessionEvents(CaptureSession& session);
    std::vector<CaptureSessionNotification> notifications() const;
    bool has(CaptureSessionNotification::Name name) const;

private:
    mutable std::mutex mutex_;
    std::vector<CaptureSessionNotification> notifications_;
    ObserverToken token_;
};

// Device notifications (main queue).
class DeviceEvents {
public:
    explicit DeviceEvents(CaptureDeviceRegistry& registry);
    std::vector<CaptureDeviceNotification> notifications;

private:
    ObserverToken token_;
};

} // namespace vistrel::test
