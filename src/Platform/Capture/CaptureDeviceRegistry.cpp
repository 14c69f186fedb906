/*
 * Merges the device lists of several backends into one and reports changes to observers. A
 * backend's change callback collects the lists afresh, compares them with the stored one, marks
 * devices as connected or not, and then posts the differences. Queries work on copies of the
 * stored list, so they never wait on a backend's own devices() call except through the mutex. The
 * process-wide instance is built on demand under a separate mutex.
 */
#include "Platform/Capture/CaptureDeviceRegistry.h"

#include "Platform/Capture/Pulse/PulseBackend.h"
#include "Platform/Capture/V4l2/SystemV4l2Io.h"
#include "Platform/Capture/V4l2/UdevVideoNodeMonitor.h"
#include "Platform/Capture/V4l2/V4l2Backend.h"
#include "Platform/Capture/Virtual/VirtualBackend.h"
#include "Platform/Dispatch/MainQueue.h"

#include <algorithm>

namespace vistrel {

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
std::unique_ptr<CaptureDeviceRegistry>& sharedRegistry()
{
    static std::unique_ptr<CaptureDeviceRegistry> registry;
    return registry;
}

std::mutex& sharedMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The order of the backends is the order of the list: hardware cameras come before virtual ones,
// so defaultDeviceWithMediaType() prefers them.
std::unique_ptr<CaptureDeviceRegistry> makeSystemRegistry()
{
    std::vector<std::unique_ptr<CaptureBackend>> backends;
    backends.push_back(
        std::make_unique<V4l2Backend>(std::make_shared<SystemV4l2Io>(), std::make_unique<UdevVideoNodeMonitor>()));
    backends.push_back(std::make_unique<PulseBackend>());
    backends.push_back(std::make_unique<VirtualBackend>(VirtualBackend::Configuration::fromEnvironment()));
    return std::make_unique<CaptureDeviceRegistry>(std::move(backends));
}

bool contains(const std::vector<CaptureDeviceRef>& devices, const CaptureDeviceRef& device)
{
    return std::find(devices.begin(), devices.end(), device) != devices.end();
}

} // namespace

CaptureDeviceRegistry::CaptureDeviceRegistry(std::vector<std::unique_ptr<CaptureBackend>> backends)
    : backends_(std::move(backends))
{
    // Started without mutex_ held, because a backend may call backendDevicesChanged() at once, and
    // that takes it.
    for (const std::unique_ptr<CaptureBackend>& backend : backends_)
        backend->start(*this);
    std::lock_guard lock(mutex_);
    devices_ = collect();
}

// backends_ is declared first and would be destroyed last, after the mutex, list and observers its
// callbacks use, so it is cleared by hand. mutex_ is not taken, since a callback in progress may
// need it to finish.
CaptureDeviceRegistry::~CaptureDeviceRegistry()
{
    // The backends' threads call back into the registry until they are gone.
    backends_.clear();
}

CaptureDeviceRegistry& CaptureDeviceRegistry::shared()
{
    // Held while the registry is built, so two first callers cannot make two. The returned
    // reference is good until setShared() replaces the registry.
    std::lock_guard lock(sharedMutex());
    if (!sharedRegistry())
        sharedRegistry() = makeSystemRegistry();
    return *sharedRegistry();
}

void CaptureDeviceRegistry::setShared(std::unique_ptr<CaptureDeviceRegistry> registry)
{
    std::lock_guard lock(sharedMutex());
    sharedRegistry() = std::move(registry);
}

std::vector<CaptureDeviceRef> CaptureDeviceRegistry::devices() const
{
    std::lock_guard lock(mutex_);
    return devices_;
}

std::vector<CaptureDeviceRef> CaptureDeviceRegistry::devicesWithMediaType(MediaType type) const
{
    std::vector<CaptureDeviceRef> result;
    for (const CaptureDeviceRef& device : devices()) {
        if (device->hasMediaType(type))
            result.push_back(device);
    }
    return result;
}

CaptureDeviceRef CaptureDeviceRegistry::defaultDeviceWithMediaType(MediaType type) const
{
    const std::vector<CaptureDeviceRef> list = devicesWithMediaType(type);
    return list.empty() ? nullptr : list.front();
}

CaptureDeviceRef CaptureDeviceRegistry::deviceWithUniqueID(const std::string& uniqueID) const
{
    for (const CaptureDeviceRef& device : devices()) {
        if (device->uniqueID() == uniqueID)
            return device;
    }
    return nullptr;
}

// The shared pointer has an empty deleter because the queue is not ours to free.
ObserverToken CaptureDeviceRegistry::addObserver(ObserverList<CaptureDeviceNotification>::Handler handler)
{
    // The main queue lives as long as the process.
    return observers_.add(std::move(handler), std::shared_ptr<Queue>(&MainQueue::shared(), [](Queue*) {}));
}

// Call with mutex_ held. This calls each backend's devices(), so a backend must not report a
// change while holding a non-recursive lock that its devices() takes.
std::vector<CaptureDeviceRef> CaptureDeviceRegistry::collect() const
{
    std::vector<CaptureDeviceRef> all;
    for (const std::unique_ptr<CaptureBackend>& backend : backends_) {
        const std::vector<CaptureDeviceRef> devices = backend->devices();
        all.insert(all.end(), devices.begin(), devices.end());
    }
    // Only hardware video devices count: a microphone or a file camera leaves the demo camera
    // listed, while one USB camera hides it.
    const bool otherCameras = std::any_of(all.begin(), all.end(), [](const CaptureDeviceRef& device) {
        return device->hasMediaType(MediaType::Video) && device->origin() == CaptureDevice::Origin::Hardware;
    });
    if (otherCameras) {
        std::erase_if(all, [](const CaptureDeviceRef& device) {
            return device->listing() == CaptureDevice::Listing::WithoutOtherCameras;
        });
    }
    return all;
}

void CaptureDeviceRegistry::backendDevicesChanged()
{
    std::vector<CaptureDeviceNotification> notifications;
    {
        std::lock_guard lock(mutex_);
        // Devices are compared by pointer, so a backend has to return the same object for as long
        // as a device stays. From {A, B} to {B, C}, A is reported gone and C connected, in that
        // order. A demo camera hidden by a new hardware camera also counts as disconnected, and is
        // marked connected again when it returns.
        std::vector<CaptureDeviceRef> current = collect();
        for (const CaptureDeviceRef& device : devices_) {
            if (!contains(current, device)) {
                device->setConnected(false);
                notifications.push_back({ CaptureDeviceNotification::Name::WasDisconnected, device });
            }
        }
        for (const CaptureDeviceRef& device : current) {
            if (!contains(devices_, device)) {
                device->setConnected(true);
                notifications.push_back({ CaptureDeviceNotification::Name::WasConnected, device });
            }
        }
        devices_ = std::move(current);
    }
    // Posted after mutex_ is released, so code reached from here can query the registry.
    for (const CaptureDeviceNotification& notification : notifications)
        observers_.post(notification);
}

} // namespace vistrel
