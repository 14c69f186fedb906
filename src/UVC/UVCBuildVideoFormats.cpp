/*
 * Turns a camera's MJPEG frame descriptors into a list of formats with their frame rates, smallest
 * area first. UVCBuildVideoFormats() gets the context, finds and opens the device, reads the
 * parsed descriptors and passes each MJPEG frame to UVCFrameRateRanges(). A failure in the first
 * three steps is logged and gives null, while missing descriptors or a header version of 0 give an
 * empty list.
 */
#include "UVC/UVCBuildVideoFormats.h"
#include "Platform/Foundation/LogCategories.h"

#include "UVC/UVCHandles.h"

#include <QtGlobal>
#include <algorithm>

namespace vistrel {

std::vector<UVCFrameRateRange> UVCFrameRateRanges(const UVCFrameDescriptor& frame)
{
    std::vector<UVCFrameRateRange> ranges;
    if (!frame.intervals.empty()) {
        for (const auto interval : frame.intervals) {
            // A 0 is no usable interval and ends the list: 333333, 0, 666666 yields the first
            // alone.
            if (interval == 0) {
                break;
            }
            ranges.emplace_back(interval);
        }
        return ranges;
    }
    const std::uint64_t minimum = frame.minFrameInterval;
    const std::uint64_t maximum = frame.maxFrameInterval;
    if (frame.frameIntervalStep == 0) {
        ranges.emplace_back(frame.minFrameInterval);
        // Equal ends give one rate, not the same one twice.
        if (maximum > minimum) {
            ranges.emplace_back(frame.maxFrameInterval);
        }
        return ranges;
    }
    // A descriptor may claim billions of steps; no camera streams more than a few hundred
    // distinct rates, so a longer range gives that many rates spread evenly from its minimum to
    // its maximum. 64-bit so that a maximum near 2^32 cannot wrap the loop.
    if ((maximum - minimum) / frame.frameIntervalStep >= kMaxFrameRateRanges) {
        // The index runs from 0 to 255 and is divided by 255, so both ends are hit exactly: from
        // 100000 to 10100000, i = 1 gives 139215 and i = 255 gives 10100000.
        for (std::uint64_t i = 0; i < kMaxFrameRateRanges; ++i) {
            ranges.emplace_back(
                static_cast<std::uint32_t>(minimum + (maximum - minimum) * i / (kMaxFrameRateRanges - 1)));
        }
        return ranges;
    }
    // A maximum off the step grid is left out: 333333 to 2000000 in steps of 333333 gives six
    // rates and ends at 1999998.
    for (std::uint64_t t = minimum; t <= maximum; t += frame.frameIntervalStep) {
        ranges.emplace_back(static_cast<std::uint32_t>(t));
    }
    return ranges;
}

std::optional<std::vector<UVCVideoFormat>> UVCBuildVideoFormats(std::uint32_t deviceID, UVCLibrary& library)
{
    qCInfo(lcUvc, "UVCBuildVideoFormats (0x%08X)", deviceID);
    if (const auto result = library.ensureContext(); result != UVC_SUCCESS) {
        library.perror(result, "uvc_init");
        return std::nullopt;
    }
    UVCDeviceRef device;
    if (const auto result = findUVCDevice(library, deviceID, device); result != UVC_SUCCESS) {
        library.perror(result, "uvc_find_device");
        return std::nullopt;
    }
    UVCDeviceHandle handle;
    if (const auto result = openUVCDevice(library, device.get(), handle); result != UVC_SUCCESS) {
        library.perror(result, "uvc_open");
        return std::nullopt;
    }
    std::vector<UVCVideoFormat> formats;
    const auto descriptors = library.descriptors(handle.get());
    if (descriptors && descriptors->bcdUVC != 0) {
        for (const auto& streaming : descriptors->streamingInterfaces) {
            for (const auto& formatDescriptor : streaming.formats) {
                if (formatDescriptor.subtype != UVCFormatDescriptor::kSubtypeMJPEG) {
                    continue;
                }
                for (const auto& frame : formatDescriptor.frames) {
                    UVCVideoFormat format(formatDescriptor.fourcc, { frame.width, frame.height });
                    for (const auto& range : UVCFrameRateRanges(frame)) {
                        format.addFrameRateRange(range);
                    }
                    formats.push_back(std::move(format));
                }
            }
        }
    }
    // The handle goes before the device it was opened on, the same order the destructors keep on
    // the early returns.
    handle.reset();
    device.reset();
    // Casting before multiplying keeps the product unsigned: 65535 by 65535 is 4294836225, which
    // fits 32 bits but not a signed int. The stable sort leaves equal areas in descriptor order.
    std::ranges::stable_sort(formats, {}, [](const UVCVideoFormat& format) {
        return static_cast<std::uint32_t>(format.dimensions().width)
            * static_cast<std::uint32_t>(format.dimensions().height);
    });
    return formats;
}

} // namespace vistrel
