#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vistrel {

// Which cameras and microphones are offered and how each camera is driven, by device identifier
// (USB vendor id × 65536 + product id).

// One (identifier, value) pair; identifier 0 matches any device, kDeviceTableEnd ends a table.
struct DeviceTableEntry {
    std::uint32_t identifier;
    std::uint32_t value;
};

inline constexpr std::uint32_t kDeviceTableEnd = 0xFFFFFFFF;

// How a camera is driven.
enum class CameraMode : std::uint32_t {
    // Through the platform's capture service with its own formats.
    Platform = 1,
    // Directly as a UVC device through libuvc, with the formats read from its descriptors.
    Libuvc = 2,
};

extern const DeviceTableEntry kCameraTable[];
extern const DeviceTableEntry kMicrophoneTable[];
extern const DeviceTableEntry kZoomMethodTable[];

// The value of the first pair whose identifier is the device's or 0; nothing when none decides.
std::optional<std::uint32_t> lookupDeviceTable(const DeviceTableEntry* table, std::uint32_t deviceID);

// Unlisted cameras (and a value of 0) are driven through the platform.
CameraMode cameraModeForDeviceID(std::uint32_t deviceID);
// Only an answer of exactly 1 offers the microphone.
bool isMicrophoneOffered(std::uint32_t deviceID);
// The table's value as it stands (a VideoZoomMethod: 1 the camera's own zoom, 2 digital);
// 0 when no pair decides.
std::uint32_t zoomMethodForDeviceID(std::uint32_t deviceID);

// A camera's identifier from the last eight characters of its unique identifier ("%04x%04x").
std::uint32_t cameraDeviceID(const std::string& uniqueID);
// A microphone's identifier from the last nine characters of its model identifier ("%04x:%04x");
// a shorter one gives 0.
std::uint32_t microphoneDeviceID(const std::string& modelID);

} // namespace vistrel
