// libFuzzer target: a camera's class-specific video descriptors, read into formats and their
// frame rates as the device settings list them. Input: where the control interface's bytes end
// (1 byte, a fraction of the rest), then the control interface's bytes and the streaming
// interface's.

#include "UVC/UVCBuildVideoFormats.h"
#include "UVC/UVCDescriptors.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t rest = size - 1;
    const std::size_t split = rest * data[0] / 255;
    std::vector<vistrel::UVCInterfaceBytes> interfaces(2);
    interfaces[0] = { 0, vistrel::UVCInterfaceBytes::kSubclassControl, { data + 1, data + 1 + split } };
    interfaces[1] = { 1, vistrel::UVCInterfaceBytes::kSubclassStreaming, { data + 1 + split, data + size } };
    const std::optional<vistrel::UVCDeviceDescriptors> descriptors = vistrel::UVCParseDescriptors(interfaces);
    if (!descriptors)
        return 0;
    std::size_t rates = 0;
    for (const auto& streaming : descriptors->streamingInterfaces) {
        for (const auto& format : streaming.formats) {
            for (const auto& frame : format.frames)
                rates += vistrel::UVCFrameRateRanges(frame).size();
        }
    }
    // Bounded however the descriptor reads.
    if (rates > 100'000)
        __builtin_trap();
    return 0;
}
