/*
 * Turns a device's textual identifier into a number and answers questions about the device from
 * constant tables: how a camera is driven, whether a microphone is offered, which zoom method
 * applies. Each question scans its own table through lookupDeviceTable and then interprets the
 * value or its absence. The first hit wins, so a wildcard entry (identifier 0) must come after the
 * specific ones, and kDeviceTableEnd must close each table.
 */
#include "Capture/DeviceTables.h"

#include "Capture/CaptureDeviceIdentity.h"
#include "Capture/CaptureOptions.h"

#include <QString>

namespace vistrel {

namespace {

// Nothing is masked, so product must stay below 65536: 0x04FC and 0x6330 give 0x04FC6330.
constexpr std::uint32_t id(std::uint32_t vendor, std::uint32_t product)
{
    return vendor * 65536u + product;
}

constexpr std::uint32_t kVendor = 0x04FC;

// The leading hexadecimal digits of a group; a group without any reads as 0.
std::uint32_t hexGroup(const std::string& text)
{
    std::uint32_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

constexpr auto kDevice = static_cast<std::uint32_t>(VideoZoomMethod::Device);
constexpr auto kDigital = static_cast<std::uint32_t>(VideoZoomMethod::Digital);

} // namespace

// There is no wildcard here: an unlisted camera reaches the end entry, and cameraModeForDeviceID
// falls back to Platform.
const DeviceTableEntry kCameraTable[] = {
    { id(kVendor, 0x6330), 2 },
    { id(kVendor, 0x6339), 2 },
    { id(kVendor, 0x5330), 1 },
    { id(kVendor, 0x5310), 1 },
    { id(kVendor, 0x6350), 1 },
    { id(kVendor, 0x6359), 1 },
    { id(kVendor, 0x6370), 1 },
    { id(kVendor, 0x6379), 1 },
    { id(kVendor, 0x6500), 1 },
    { id(kVendor, 0x6509), 1 },
    { id(kVendor, 0x2620), 1 },
    { id(kVendor, 0x2089), 1 },
    { id(kVendor, 0x8589), 1 },
    { id(0x114D, 0x8589), 1 },
    { id(kVendor, 0x2680), 1 },
    { id(kVendor, 0x2688), 1 },
    { id(kVendor, 0x2650), 1 },
    { kDeviceTableEnd, 0 },
};

// The zeros must precede the wildcard, which offers everything else, including a microphone whose
// identifier could not be read and is 0.
const DeviceTableEntry kMicrophoneTable[] = {
    { id(kVendor, 0x6330), 0 },
    { id(kVendor, 0x6339), 0 },
    { 0, 1 },
    { kDeviceTableEnd, 0 },
};

const DeviceTableEntry kZoomMethodTable[] = {
    { id(kVendor, 0x5330), kDevice },
    { id(kVendor, 0x5310), kDevice },
    { id(kVendor, 0x6330), kDevice },
    { id(kVendor, 0x6339), kDevice },
    { id(kVendor, 0x6350), kDevice },
    { id(kVendor, 0x6359), kDevice },
    { id(kVendor, 0x6370), kDevice },
    { id(kVendor, 0x6379), kDevice },
    { id(kVendor, 0x6500), kDevice },
    { id(kVendor, 0x6509), kDevice },
    { 0, kDigital },
    { kDeviceTableEnd, 0 },
};

std::optional<std::uint32_t> lookupDeviceTable(const DeviceTableEntry* table, std::uint32_t deviceID)
{
    // The end test runs before the match, so a deviceID of 0xFFFFFFFF cannot pick up the end
    // entry's value.
    for (const DeviceTableEntry* entry = table; entry->identifier != kDeviceTableEnd; ++entry) {
        if (entry->identifier == deviceID || entry->identifier == 0)
            return entry->value;
    }
    return std::nullopt;
}

CameraMode cameraModeForDeviceID(std::uint32_t deviceID)
{
    const std::uint32_t mode = lookupDeviceTable(kCameraTable, deviceID).value_or(0);
    return mode == static_cast<std::uint32_t>(CameraMode::Libuvc) ? CameraMode::Libuvc : CameraMode::Platform;
}

bool isMicrophoneOffered(std::uint32_t deviceID)
{
    return lookupDeviceTable(kMicrophoneTable, deviceID).value_or(0) == 1;
}

std::uint32_t zoomMethodForDeviceID(std::uint32_t deviceID)
{
    return lookupDeviceTable(kZoomMethodTable, deviceID).value_or(0);
}

std::uint32_t cameraDeviceID(const std::string& uniqueID)
{
    return deviceIDFromUniqueID(QString::fromStdString(uniqueID));
}

std::uint32_t microphoneDeviceID(const std::string& modelID)
{
    // For a shorter text the unsigned subtraction below would wrap and substr would throw.
    if (modelID.size() < 9)
        return 0;
    const std::string tail = modelID.substr(modelID.size() - 9);
    // Without the colon only the vendor group reads.
    const std::uint32_t product = tail[4] == ':' ? hexGroup(tail.substr(5, 4)) : 0;
    // "04fc:6330" gives 0x04FC6330; at most four digits per group keep the sum within 32 bits.
    return hexGroup(tail.substr(0, 4)) * 65536u + product;
}

} // namespace vistrel
