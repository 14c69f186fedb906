#include "Platform/Capture/AudioFormatNames.h"

#include <cmath>

namespace vistrel::AudioFormatNames {

std::string formatName(const AudioStreamBasicDescription& description)
{
    if (description.formatID != MediaCode::kAudioFormatLinearPCM)
        return fourCharCodeString(description.formatID);
    std::string name = std::to_string(description.bitsPerChannel) + "-bit "
        + ((description.formatFlags & AudioFormatFlag::kIsFloat) ? "Float" : "Integer");
    if (description.bitsPerChannel > 8)
        name += (description.formatFlags & AudioFormatFlag::kIsBigEndian) ? " (Big Endian)" : " (Little Endian)";
    name += ", " + std::to_string(std::lround(description.sampleRate)) + " Hz";
    if (description.channelsPerFrame == 1)
        name += ", Mono";
    else if (description.channelsPerFrame > 1)
        name += ", " + std::to_string(description.channelsPerFrame) + " Channels";
    return name;
}

std::string channelLayoutName(const AudioChannelLayout& layout)
{
    switch (layout.tag) {
    case AudioChannelLayout::Mono:
        return "Mono";
    case AudioChannelLayout::Stereo:
        return "Stereo";
    default:
        return {};
    }
}

} // namespace vistrel::AudioFormatNames
