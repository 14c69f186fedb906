/*
 * Records what a capture output, a session and the device registry report, so that tests can wait
 * for events and then examine them. SampleCollector and SessionEvents append under a mutex and
 * hand out copies, which lets a test read while deliveries go on; DeviceEvents fills its public
 * vector without a lock.
 */
#include "Platform/Capture/CaptureTestSupport.h"

namespace vistrel::test {

void SampleCollector::captureOutputDidOutputSampleBufferFromConnection(
    CaptureOutput&, const SampleBufferRef& sample, CaptureConnection&)
{
    // Called before the lock is taken, so the callback may itself ask for sampleCount() without a
    // deadlock.
    if (onSample)
        onSample(sample);
    std::lock_guard lock(mutex_);
    samples_.push_back(sample);
}

void SampleCollector::captureOutputDidDropSampleBufferFromConnection(
    CaptureOutput&, const SampleBufferRef&, CaptureConnection&)
{
    std::lock_guard lock(mutex_);
    ++drops_;
}

std::vector<SampleBufferRef> SampleCollector::samples() const
{
    std::lock_guard lock(mutex_);
    return samples_;
}

std::size_t SampleCollector::sampleCount() const
{
    std::lock_guard lock(mutex_);
    return samples_.size();
}

std::size_t SampleCollector::dropCount() const
{
    std::lock_guard lock(mutex_);
    return drops_;
}

// token_ is declared last, so the mutex and the list exist before the observer is registered.
SessionEvents::SessionEvents(CaptureSession& session)
    : token_(session.addObserver([this](const CaptureSessionNotification& notification) {
        std::lock_guard lock(mutex_);
        notifications_.push_back(notification);
    }))
{
}

std::vector<CaptureSessionNotification> SessionEvents::notifications() const
{
    std::lock_guard lock(mutex_);
    return notifications_;
}

bool SessionEvents::has(CaptureSessionNotification::Name name) const
{
    std::lock_guard lock(mutex_);
    return std::any_of(notifications_.begin(), notifications_.end(), [name](const auto& n) { return n.name == name; });
}

DeviceEvents::DeviceEvents(CaptureDeviceRegistry& registry)
    : token_(registry.addObserver(
        [this](const CaptureDeviceNotification& notification) { notifications.push_back(notification); }))
{
}

} // namespace vistrel::test
