#pragma once

#include "Platform/Capture/CaptureBackend.h"
#include "Platform/Capture/CaptureDeviceNotification.h"
#include "Platform/Capture/ObserverList.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vistrel {

// The capture devices present: cameras (backend order, each backend's own stable order) and
// microphones. The list changes before its connect or disconnect notification is posted, so an
// observer always sees the new state. Notifications run on the main queue. Thread-safe.
class CaptureDeviceRegistry final : private CaptureBackend::Listener {
public:
    explicit CaptureDeviceRegistry(std::vector<std::unique_ptr<CaptureBackend>> backends);
    ~CaptureDeviceRegistry() override;

    // The process's registry: V4L2 cameras, PulseAudio sources and the virtual cameras chosen by
    // VISTREL_DEMO_CAMERA and VISTREL_CAMERA_FILE; made on first use. setShared() replaces it
    // (tests install one over fake backends); call it before anything uses shared().
    static CaptureDeviceRegistry& shared();
    static void setShared(std::unique_ptr<CaptureDeviceRegistry> registry);

    std::vector<CaptureDeviceRef> devices() const;
    std::vector<CaptureDeviceRef> devicesWithMediaType(MediaType type) const;
    CaptureDeviceRef defaultDeviceWithMediaType(MediaType type) const;
    CaptureDeviceRef deviceWithUniqueID(const std::string& uniqueID) const;

    // The handler runs on the main queue.
    ObserverToken addObserver(ObserverList<CaptureDeviceNotification>::Handler handler);

private:
    void backendDevicesChanged() override;
    // The devices to list, given what the backends have.
    std::vector<CaptureDeviceRef> collect() const;

    std::vector<std::unique_ptr<CaptureBackend>> backends_;
    ObserverList<CaptureDeviceNotification> observers_;
    mutable std::mutex mutex_;
    // Guarded by mutex_.
    std::vector<CaptureDeviceRef> devices_;
};

} // namespace vistrel
