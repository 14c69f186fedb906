#pragma once

#include "Platform/Capture/CaptureBackend.h"
#include "Platform/Capture/V4l2/V4l2CaptureDevice.h"
#include "Platform/Capture/V4l2/VideoNodeMonitor.h"

#include <filesystem>
#include <memory>
#include <mutex>

namespace vistrel {

// Cameras behind V4L2 capture nodes, ordered by unique identifier. A USB camera's identifier is
// "0x%08x%04x%04x" (location id, vendor, product) from sysfs; a node elsewhere is named by its
// bus ("v4l2:platform:..."). Nodes without capture or streaming support, or with no format the
// service decodes (the metadata nodes of UVC cameras, for one), are left out.
class V4l2Backend final : public CaptureBackend {
public:
    V4l2Backend(std::shared_ptr<V4l2Io> io, std::unique_ptr<VideoNodeMonitor> monitor,
        std::filesystem::path sysfsRoot = "/sys");
    ~V4l2Backend() override;

    void start(Listener& listener) override;
    std::vector<CaptureDeviceRef> devices() const override;

private:
    void nodeAdded(const std::string& devicePath);
    void nodeRemoved(const std::string& devicePath);
    std::shared_ptr<V4l2CaptureDevice> probe(const std::string& devicePath) const;

    std::shared_ptr<V4l2Io> io_;
    std::unique_ptr<VideoNodeMonitor> monitor_;
    const std::filesystem::path sysfsRoot_;
    Listener* listener_ = nullptr;
    mutable std::mutex mutex_;
    // Guarded by mutex_; sorted by unique identifier.
    std::vector<std::shared_ptr<V4l2CaptureDevice>> devices_;
};

} // namespace vistrel
