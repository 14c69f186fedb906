#pragma once

#include <cstdint>
#include <vector>

namespace vistrel {

// One class-specific control request on a device's default pipe, as USB Video Class defines
// them: a set carries wLength bytes of little-endian value, a get fills them.
struct UsbControlRequest {
    static constexpr std::uint8_t kRequestTypeSet = 0x21; // host to device, class, interface
    static constexpr std::uint8_t kRequestTypeGet = 0xA1; // device to host, class, interface
    static constexpr std::uint8_t kSetCur = 0x01;
    static constexpr std::uint8_t kGetCur = 0x81;
    static constexpr std::uint8_t kGetMin = 0x82;
    static constexpr std::uint8_t kGetMax = 0x83;
    static constexpr std::uint8_t kGetRes = 0x84;
    static constexpr std::uint8_t kGetDef = 0x87;

    std::uint8_t bmRequestType = 0;
    std::uint8_t bRequest = 0;
    std::uint16_t wValue = 0;
    std::uint16_t wIndex = 0;
    std::uint16_t wLength = 0;
    // wLength bytes owned by the caller.
    std::uint8_t* data = nullptr;

    bool isGet() const { return (bmRequestType & 0x80) != 0; }
    std::uint8_t selector() const { return static_cast<std::uint8_t>(wValue >> 8); }
    std::uint8_t unitId() const { return static_cast<std::uint8_t>(wIndex >> 8); }
    std::uint8_t interfaceNumber() const { return static_cast<std::uint8_t>(wIndex & 0xFF); }

    // The eight setup bytes as they go on the wire, followed by the data.
    std::vector<std::uint8_t> bytes() const;
};

// Little-endian helpers for request data of 1 to 4 bytes.
std::uint32_t usbReadLittleEndian(const std::uint8_t* data, std::uint16_t length);
void usbWriteLittleEndian(std::uint32_t value, std::uint8_t* data, std::uint16_t length);

} // namespace vistrel
