/*
 * Keeps a sorted list of usable cameras in step with the video nodes on the system. Nodes found at
 * start and nodes reported later both go through a probe, which opens the node, checks its
 * abilities and reads its formats. The list is changed from the monitor's thread as well as the
 * starting one, so a mutex guards it.
 */
#include "Platform/Capture/V4l2/V4l2Backend.h"
#include "Platform/Foundation/LogCategories.h"

#include "Platform/Capture/V4l2/V4l2FormatReader.h"
#include "Platform/Usb/UsbLocation.h"

#include <QDebug>

#include <linux/videodev2.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace vistrel {

namespace {

// The driver's text fields have a fixed size; the length is capped in case the terminator is
// absent.
std::string text(const __u8* field, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), size));
}

} // namespace

V4l2Backend::V4l2Backend(
    std::shared_ptr<V4l2Io> io, std::unique_ptr<VideoNodeMonitor> monitor, std::filesystem::path sysfsRoot)
    : io_(std::move(io))
    , monitor_(std::move(monitor))
    , sysfsRoot_(std::move(sysfsRoot))
{
}

V4l2Backend::~V4l2Backend()
{
    // Stops the monitor's thread before the list it changes goes.
    monitor_.reset();
}

void V4l2Backend::start(Listener& listener)
{
    // Set before the monitor starts, because its handler may run on the other thread before
    // start() returns.
    listener_ = &listener;
    const std::vector<std::string> nodes
        = monitor_->start([this](VideoNodeMonitor::Change change, const std::string& path) {
              if (change == VideoNodeMonitor::Change::Added)
                  nodeAdded(path);
              else
                  nodeRemoved(path);
              // Called with mutex_ released, so the listener can call devices() from here.
              listener_->backendDevicesChanged();
          });
    for (const std::string& path : nodes)
        nodeAdded(path);
}

std::vector<CaptureDeviceRef> V4l2Backend::devices() const
{
    std::lock_guard lock(mutex_);
    return { devices_.begin(), devices_.end() };
}

void V4l2Backend::nodeAdded(const std::string& devicePath)
{
    // Probing talks to the driver and can be slow, so it happens before the lock is taken.
    std::shared_ptr<V4l2CaptureDevice> device = probe(devicePath);
    if (!device)
        return;
    std::lock_guard lock(mutex_);
    // The same path can arrive twice, from the initial list and from the monitor; the newer probe
    // replaces the older entry.
    std::erase_if(devices_, [&](const auto& existing) { return existing->devicePath() == devicePath; });
    const auto position = std::lower_bound(devices_.begin(), devices_.end(), device,
        [](const auto& a, const auto& b) { return a->uniqueID() < b->uniqueID(); });
    devices_.insert(position, std::move(device));
}

void V4l2Backend::nodeRemoved(const std::string& devicePath)
{
    std::lock_guard lock(mutex_);
    std::erase_if(devices_, [&](const auto& existing) { return existing->devicePath() == devicePath; });
}

std::shared_ptr<V4l2CaptureDevice> V4l2Backend::probe(const std::string& devicePath) const
{
    // Open only for the probe; the device object keeps the path, not this descriptor.
    const V4l2Fd node(io_, devicePath, O_RDWR | O_NONBLOCK);
    if (!node.isOpen())
        return nullptr;
    v4l2_capability capability {};
    if (node.ioctl(VIDIOC_QUERYCAP, &capability) != 0)
        return nullptr;
    // capabilities covers the whole physical device, while device_caps covers this node alone.
    // Without the distinction, a camera's metadata node would pass for a capture node.
    const std::uint32_t caps
        = (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps : capability.capabilities;
    if (!(caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_STREAMING))
        return nullptr;
    V4l2FormatList formats = readV4l2Formats(node);
    if (formats.formats.empty())
        return nullptr;

    CaptureDevice::Description description;
    description.mediaType = MediaType::Video;
    description.localizedName = text(capability.card, sizeof capability.card);
    if (const std::optional<UsbVideoNode> usb = usbDeviceOfVideoNode(devicePath, sysfsRoot_)) {
        description.uniqueID = usb->uniqueIdentifier();
        char model[64];
        // The ids are printed in decimal: vendor 0x1234 becomes VendorID_4660.
        std::snprintf(model, sizeof model, "UVC Camera VendorID_%u ProductID_%u", usb->vendorId, usb->productId);
        description.modelID = model;
    } else {
        description.uniqueID = "v4l2:" + text(capability.bus_info, sizeof capability.bus_info);
        description.modelID = text(capability.driver, sizeof capability.driver);
    }
    description.formats = std::move(formats.formats);
    // Null if the node's current setting matches none of the formats read. It shares ownership of
    // its format, so moving the list above does not affect it.
    description.activeFormat = formats.current;
    description.activeVideoMinFrameDuration = formats.currentFrameDuration;
    qCInfo(lcPlatform, "camera %s: %s at %s", description.uniqueID.c_str(), description.localizedName.c_str(),
        devicePath.c_str());
    return std::make_shared<V4l2CaptureDevice>(std::move(description), io_, devicePath);
}

} // namespace vistrel
