#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

// The parts of a UVC camera's class-specific descriptors that format building and the vendor
// requests read.
struct UVCFrameDescriptor {
    std::uint8_t subtype = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    // Discrete intervals in 100 ns units, in descriptor order; empty for a continuous range.
    std::vector<std::uint32_t> intervals;
    std::uint32_t minFrameInterval = 0;
    std::uint32_t maxFrameInterval = 0;
    std::uint32_t frameIntervalStep = 0;
};

struct UVCFormatDescriptor {
    static constexpr std::uint8_t kSubtypeUncompressed = 0x04;
    static constexpr std::uint8_t kSubtypeMJPEG = 0x06;
    static constexpr std::uint8_t kSubtypeFrameBased = 0x10;

    std::uint8_t subtype = 0;
    // First character in the lowest byte: "MJPG" for MJPEG, the GUID's first four bytes otherwise.
    std::uint32_t fourcc = 0;
    std::vector<UVCFrameDescriptor> frames;
};

struct UVCStreamingInterface {
    std::uint8_t interfaceNumber = 0;
    std::vector<UVCFormatDescriptor> formats;
};

struct UVCDeviceDescriptors {
    // The Video Control interface's UVC version, 0 when it has no header.
    std::uint16_t bcdUVC = 0;
    std::uint8_t controlInterfaceNumber = 0;
    // Extension units of the Video Control interface in descriptor order.
    std::vector<std::uint8_t> extensionUnitIds;
    std::vector<UVCStreamingInterface> streamingInterfaces;
};

// The class-specific bytes of one video interface as the configuration descriptor holds them.
struct UVCInterfaceBytes {
    static constexpr std::uint8_t kSubclassControl = 1;
    static constexpr std::uint8_t kSubclassStreaming = 2;

    std::uint8_t interfaceNumber = 0;
    std::uint8_t subclass = 0;
    std::vector<std::uint8_t> extra;
};

// Reads the descriptors of a camera's video interfaces; malformed descriptors end the walk of
// their interface. Null without a Video Control interface.
std::optional<UVCDeviceDescriptors> UVCParseDescriptors(const std::vector<UVCInterfaceBytes>& interfaces);

} // namespace vistrel
