/*
 * Parses the raw class-specific bytes of a camera's video interfaces into its UVC version,
 * extension units, formats and frames. UVCParseDescriptors() first looks for the control
 * interface, then hands each streaming interface to parseStreaming(). Both walk their bytes with
 * forEachDescriptor(), which checks that a descriptor lies within the buffer, while the visitors
 * check that it is long enough for the fields they read. Multi-byte fields are little-endian.
 */
#include "UVC/UVCDescriptors.h"

#include "UVC/UVCVideoFormat.h"

#include <span>

namespace vistrel {

namespace {

constexpr std::uint8_t kCsInterface = 0x24;
constexpr std::uint8_t kVcHeader = 0x01;
constexpr std::uint8_t kVcExtensionUnit = 0x06;
constexpr std::uint8_t kVsFrameUncompressed = 0x05;
constexpr std::uint8_t kVsFrameMJPEG = 0x07;
constexpr std::uint8_t kVsFrameFrameBased = 0x11;
constexpr std::size_t kFrameIntervalsOffset = 26;

std::uint16_t read16(std::span<const std::uint8_t> d, std::size_t at)
{
    // Bytes 80 02 hex give 0x0280, a width of 640.
    return static_cast<std::uint16_t>(d[at] | (d[at + 1] << 8));
}

std::uint32_t read32(std::span<const std::uint8_t> d, std::size_t at)
{
    // Each byte is widened before its shift, since a top byte of 0x80 or more shifted by 24 would
    // not fit an int. Bytes 15 16 05 00 hex give 333333, about 30 frames per second in 100 ns
    // units.
    return static_cast<std::uint32_t>(d[at]) | (static_cast<std::uint32_t>(d[at + 1]) << 8)
        | (static_cast<std::uint32_t>(d[at + 2]) << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

// Calls `visit` with each class-specific interface descriptor (bLength bytes, type 0x24).
template <typename Visit> void forEachDescriptor(const std::vector<std::uint8_t>& bytes, Visit visit)
{
    std::size_t at = 0;
    while (at + 3 <= bytes.size()) {
        const std::size_t length = bytes[at];
        // Visitors read the subtype at d[2], so a descriptor needs 3 bytes; a length of 0 would
        // also keep the walk in place forever.
        if (length < 3 || at + length > bytes.size()) {
            return;
        }
        const std::span<const std::uint8_t> descriptor(bytes.data() + at, length);
        if (descriptor[1] == kCsInterface) {
            visit(descriptor);
        }
        at += length;
    }
}

std::optional<UVCFrameDescriptor> parseFrame(std::span<const std::uint8_t> d)
{
    // The size comes first: every field read below lies within the fixed part.
    if (d.size() < kFrameIntervalsOffset) {
        return std::nullopt;
    }
    // Frame-based descriptors hold the interval count at byte 21, the other two kinds at 25; the
    // intervals themselves start at 26 in both layouts.
    const std::size_t typeOffset = d[2] == kVsFrameFrameBased ? 21 : 25;
    UVCFrameDescriptor frame;
    frame.subtype = d[2];
    frame.width = read16(d, 5);
    frame.height = read16(d, 7);
    const std::size_t intervalType = d[typeOffset];
    if (intervalType == 0) {
        // A count of 0 means a continuous range: minimum, maximum and step take 4 bytes each, so
        // 38 bytes are needed.
        if (d.size() < kFrameIntervalsOffset + 12) {
            return std::nullopt;
        }
        frame.minFrameInterval = read32(d, kFrameIntervalsOffset);
        frame.maxFrameInterval = read32(d, kFrameIntervalsOffset + 4);
        frame.frameIntervalStep = read32(d, kFrameIntervalsOffset + 8);
        return frame;
    }
    // Two intervals need 34 bytes; a shorter descriptor is dropped whole rather than read in part.
    if (d.size() < kFrameIntervalsOffset + 4 * intervalType) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < intervalType; ++i) {
        frame.intervals.push_back(read32(d, kFrameIntervalsOffset + 4 * i));
    }
    return frame;
}

UVCStreamingInterface parseStreaming(const UVCInterfaceBytes& interface)
{
    UVCStreamingInterface streaming;
    streaming.interfaceNumber = interface.interfaceNumber;
    forEachDescriptor(interface.extra, [&](std::span<const std::uint8_t> d) {
        const std::uint8_t subtype = d[2];
        if (subtype == UVCFormatDescriptor::kSubtypeMJPEG && d.size() >= 5) {
            // An MJPEG format descriptor carries no GUID, so its code is a constant.
            streaming.formats.push_back({ subtype, UVCVideoFormat::kFourccMJPG, {} });
        } else if ((subtype == UVCFormatDescriptor::kSubtypeUncompressed
                       || subtype == UVCFormatDescriptor::kSubtypeFrameBased)
            && d.size() >= 21) {
            // The 16-byte GUID fills bytes 5 to 20, hence the 21 bytes asked for above.
            streaming.formats.push_back({ subtype, read32(d, 5), {} });
        } else if ((subtype == kVsFrameUncompressed || subtype == kVsFrameMJPEG || subtype == kVsFrameFrameBased)
            && !streaming.formats.empty()) {
            // A frame descriptor does not name its format; it belongs to the one most recently
            // added, and a frame ahead of any format is ignored.
            if (auto frame = parseFrame(d)) {
                streaming.formats.back().frames.push_back(std::move(*frame));
            }
        }
    });
    return streaming;
}

} // namespace

std::optional<UVCDeviceDescriptors> UVCParseDescriptors(const std::vector<UVCInterfaceBytes>& interfaces)
{
    std::optional<UVCDeviceDescriptors> result;
    for (const auto& interface : interfaces) {
        // The first control interface wins; later ones are skipped.
        if (interface.subclass != UVCInterfaceBytes::kSubclassControl || result) {
            continue;
        }
        result.emplace();
        result->controlInterfaceNumber = interface.interfaceNumber;
        forEachDescriptor(interface.extra, [&](std::span<const std::uint8_t> d) {
            if (d[2] == kVcHeader && d.size() >= 5) {
                // Bytes 10 01 hex give 0x0110, UVC 1.1.
                result->bcdUVC = read16(d, 3);
            } else if (d[2] == kVcExtensionUnit && d.size() >= 4) {
                result->extensionUnitIds.push_back(d[3]);
            }
        });
    }
    if (!result) {
        return std::nullopt;
    }
    // A second pass, so a streaming interface listed ahead of the control interface is still
    // collected.
    for (const auto& interface : interfaces) {
        if (interface.subclass == UVCInterfaceBytes::kSubclassStreaming) {
            result->streamingInterfaces.push_back(parseStreaming(interface));
        }
    }
    return result;
}

} // namespace vistrel
