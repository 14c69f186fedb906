/*
 * Ties V4L2 video nodes to the USB devices behind them by reading sysfs, and packs a device's
 * place on the bus into one number. A search by location id lists the video nodes, follows each
 * one to its USB device folder, parses that folder's name into bus and ports, and compares the
 * packed result. Nodes that cannot be resolved drop out along the way instead of raising an error.
 * Nothing is cached, so each search reads sysfs afresh.
 */
#include "Platform/Usb/UsbLocation.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace vistrel {

namespace {

constexpr std::size_t kMaxPorts = 6;

// Accepts the text only when all of it is a number: "3:1", an empty string or a value too large
// for unsigned gives nullopt. The name parser relies on this to reject interface names.
std::optional<unsigned> parseNumber(std::string_view text, int base = 10)
{
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<unsigned> readNumberFile(const std::filesystem::path& path, int base)
{
    std::ifstream in(path);
    std::string text;
    if (!(in >> text)) {
        return std::nullopt;
    }
    return parseNumber(text, base);
}

// Skips the five letters of "video", so "video10" gives 10. The min keeps substr from throwing on
// a shorter name, and a suffix that is no number counts as 0.
int nodeNumber(std::string_view name)
{
    return static_cast<int>(parseNumber(name.substr(std::min<std::size_t>(5, name.size()))).value_or(0));
}

} // namespace

std::uint32_t UsbLocation::locationId() const
{
    std::uint32_t id = static_cast<std::uint32_t>(busNumber) << 24;
    for (std::size_t i = 0; i < portNumbers.size() && i < kMaxPorts; ++i) {
        // The first port lands in bits 20 to 23 and each further one 4 bits lower, so "1-2.3"
        // becomes 0x01230000. Without the limit of six the shift would turn negative, and the mask
        // keeps a port out of its neighbour's nibble.
        id |= static_cast<std::uint32_t>(portNumbers[i] & 0x0F) << (20 - 4 * i);
    }
    return id;
}

std::optional<UsbLocation> UsbLocation::fromSysfsName(std::string_view name)
{
    const auto dash = name.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto bus = parseNumber(name.substr(0, dash));
    if (!bus || *bus > 0xFF) {
        return std::nullopt;
    }
    UsbLocation location;
    location.busNumber = static_cast<std::uint8_t>(*bus);
    std::string_view ports = name.substr(dash + 1);
    // Takes one port per round, up to the next dot or the end. For "1-2.3:1.0" the first round
    // reads 2 and the second meets "3:1", which is no number, so the whole name is refused.
    while (true) {
        const auto dot = ports.find('.');
        const auto port = parseNumber(ports.substr(0, dot));
        if (!port || *port > 0xFF) {
            return std::nullopt;
        }
        location.portNumbers.push_back(static_cast<std::uint8_t>(*port));
        if (dot == std::string_view::npos) {
            break;
        }
        ports.remove_prefix(dot + 1);
    }
    return location;
}

std::string UsbVideoNode::uniqueIdentifier() const
{
    // The text is 18 characters at most: 2 for the prefix, 8 for the location and 4 for each id.
    char text[32];
    std::snprintf(text, sizeof text, "0x%08x%04x%04x", locationId(), vendorId, productId);
    return text;
}

std::optional<UsbVideoNode> usbDeviceOfVideoNode(std::string_view videoNode, const std::filesystem::path& sysfsRoot)
{
    const auto name = std::filesystem::path(videoNode).filename().string();
    if (name.empty()) {
        return std::nullopt;
    }
    // The class entry reaches the hardware through symbolic links, so the path must be resolved
    // before its parent is taken; otherwise the parent would be the class entry itself.
    const auto classDir = sysfsRoot / "class" / "video4linux" / name;
    std::error_code error;
    // "device" is the USB interface the node belongs to; its parent is the USB device.
    const auto interfaceDir = std::filesystem::canonical(classDir / "device", error);
    if (error) {
        return std::nullopt;
    }
    const auto usbDevicePath = interfaceDir.parent_path();
    auto location = UsbLocation::fromSysfsName(usbDevicePath.filename().string());
    const auto vendor = readNumberFile(usbDevicePath / "idVendor", 16);
    const auto product = readNumberFile(usbDevicePath / "idProduct", 16);
    // A node that is not on USB ends here, as its parent folder lacks a bus-port name or the id
    // files.
    if (!location || !vendor || !product) {
        return std::nullopt;
    }
    UsbVideoNode node;
    node.devicePath = "/dev/" + name;
    // A missing or unreadable index counts as 0, which makes the node eligible as a capture node.
    node.nodeIndex = static_cast<int>(readNumberFile(classDir / "index", 10).value_or(0));
    node.usbDevicePath = usbDevicePath;
    node.location = std::move(*location);
    node.vendorId = static_cast<std::uint16_t>(*vendor);
    node.productId = static_cast<std::uint16_t>(*product);
    return node;
}

std::vector<UsbVideoNode> usbVideoNodes(const std::filesystem::path& sysfsRoot)
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error argument, a missing video4linux folder gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(sysfsRoot / "class" / "video4linux", error)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("video")) {
            names.push_back(name);
        }
    }
    // Sorted by number, because as text "video10" would come before "video2".
    std::ranges::sort(names, {}, [](const std::string& name) { return nodeNumber(name); });
    std::vector<UsbVideoNode> nodes;
    for (const auto& name : names) {
        if (auto node = usbDeviceOfVideoNode(name, sysfsRoot)) {
            nodes.push_back(std::move(*node));
        }
    }
    return nodes;
}

std::optional<UsbVideoNode> usbVideoNodeWithLocationId(std::uint32_t locationId, const std::filesystem::path& sysfsRoot)
{
    for (auto& node : usbVideoNodes(sysfsRoot)) {
        // One camera can have several nodes with the same location id, such as a metadata node,
        // and the index tells them apart. The list is in node order, so the first match has the
        // lowest number.
        if (node.locationId() == locationId && node.nodeIndex == 0) {
            return std::move(node);
        }
    }
    return std::nullopt;
}

} // namespace vistrel
