#pragma once

#include "Platform/Media/FormatDescription.h"

#include <string>

namespace vistrel {

// The names the device lists show for audio formats, as the desktop's audio format services
// word them: "16-bit Integer, 48000 Hz, Stereo" style pieces, in the interface's language.
namespace AudioFormatNames {
// The stream description's name; channelsPerFrame 0 leaves the channel count out.
std::string formatName(const AudioStreamBasicDescription& description);
// "Mono", "Stereo", or empty for a layout without a name.
std::string channelLayoutName(const AudioChannelLayout& layout);
} // namespace AudioFormatNames

} // namespace vistrel
