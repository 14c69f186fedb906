#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel {

// Where a USB device sits: its bus and the chain of hub ports from the root hub down. The
// location id packs them as bus << 24 | port1 << 20 | port2 << 16 | … (one nibble per port,
// six ports at most), the same number for as long as the device stays plugged into that port.
struct UsbLocation {
    std::uint8_t busNumber = 0;
    std::vector<std::uint8_t> portNumbers;

    std::uint32_t locationId() const;

    // A sysfs USB device name such as "1-2.3" (bus 1, ports 2 then 3); null for a root hub
    // ("usb1"), an interface ("1-2.3:1.0") or anything else.
    static std::optional<UsbLocation> fromSysfsName(std::string_view name);
};

// A V4L2 node of a USB camera and the USB device that carries it.
struct UsbVideoNode {
    std::string devicePath; // "/dev/video0"
    int nodeIndex = 0; // the kernel's index of the node within its interface; 0 is the capture node
    std::filesystem::path usbDevicePath; // the USB device's sysfs folder
    UsbLocation location;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;

    std::uint32_t locationId() const { return location.locationId(); }
    // "0x%08x%04x%04x": location id, vendor, product.
    std::string uniqueIdentifier() const;
};

// Reads the USB device behind a video node from sysfs. `videoNode` is "/dev/videoN" or "videoN";
// `sysfsRoot` is "/sys" except in tests, which point it at a tree of their own. Null when the
// node does not exist or is not on USB.
std::optional<UsbVideoNode> usbDeviceOfVideoNode(
    std::string_view videoNode, const std::filesystem::path& sysfsRoot = "/sys");

// Every video node that sits on a USB device, ordered by node number.
std::vector<UsbVideoNode> usbVideoNodes(const std::filesystem::path& sysfsRoot = "/sys");

// The capture node (index 0, lowest number) of the camera with that location id, or null.
std::optional<UsbVideoNode> usbVideoNodeWithLocationId(
    std::uint32_t locationId, const std::filesystem::path& sysfsRoot = "/sys");

} // namespace vistrel
