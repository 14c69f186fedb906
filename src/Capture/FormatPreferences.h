#pragma once

#include "Platform/Media/FormatDescription.h"
#include "Platform/Media/MediaTime.h"

#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

// The formats, frame rates and audio formats chosen for a camera and microphone by the movie
// quality ("videoQuality").

// (subtype, width, height); 0 matches anything, subtype kFormatTableEnd ends a table.
struct VideoFormatPreference {
    FourCharCode subtype;
    std::int32_t width;
    std::int32_t height;
};

// (format id, sample rate, bits per channel); 0 matches anything, format id kFormatTableEnd
// ends a table.
struct AudioFormatPreference {
    FourCharCode formatID;
    double sampleRate;
    std::uint32_t bitsPerChannel;
};

inline constexpr std::uint32_t kFormatTableEnd = 0xFFFFFFFF;

// What a camera format is matched by.
struct VideoFormatKey {
    FourCharCode subtype = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The tables walked for a quality, in order: the quality's own, then the common one.
std::vector<const VideoFormatPreference*> videoFormatPreferenceTables(qint64 quality);
std::vector<const AudioFormatPreference*> audioFormatPreferenceTables(qint64 quality);

// For each preference in turn, the first format that matches it; the first preference that
// finds one decides. Nothing for an empty list or when none matches.
std::optional<std::size_t> preferredVideoFormatIndex(const std::vector<VideoFormatKey>& formats, qint64 quality);
std::optional<std::size_t> preferredAudioFormatIndex(
    const std::vector<AudioStreamBasicDescription>& formats, qint64 quality);

// The range with the shortest minimum frame duration not below 0.033 s (about 30 frames per
// second at most), else the first; nothing for an empty list.
std::optional<std::size_t> defaultFrameRateIndex(const std::vector<MediaTime>& minFrameDurations);

} // namespace vistrel
