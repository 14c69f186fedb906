/*
 * Picks a camera format, an audio format and a frame rate from what a device offers. For formats,
 * the movie quality selects a list of preference tables, and firstPreferred walks them row by row
 * against the offered formats, returning an index into the caller's list. Row order is therefore
 * the ranking, and each table must close with kFormatTableEnd. The frame rate is chosen by
 * duration alone, without tables.
 */
#include "Capture/FormatPreferences.h"

namespace vistrel {

namespace {

constexpr FourCharCode kMJPEG = MediaCode::kVideoCodecJPEG_OpenDML;
constexpr FourCharCode kLPCM = MediaCode::kAudioFormatLinearPCM;

const VideoFormatPreference kVideoFormatsQuality0[] = {
    { kMJPEG, 1920, 1080 },
    { kMJPEG, 1600, 1200 },
    { kFormatTableEnd, 0, 0 },
};

const VideoFormatPreference kVideoFormatsQuality1[] = {
    { kMJPEG, 1280, 720 },
    { kMJPEG, 1024, 768 },
    { kFormatTableEnd, 0, 0 },
};

// Motion JPEG is tried at four sizes, then any subtype at the same sizes, then anything at all.
// Because of that last all-zero row, a non-empty list always yields a format; it must stay last,
// or the rows after it would never be reached.
const VideoFormatPreference kVideoFormatsCommon[] = {
    { kMJPEG, 640, 480 },
    { kMJPEG, 640, 360 },
    { kMJPEG, 320, 240 },
    { kMJPEG, 320, 180 },
    { 0, 640, 480 },
    { 0, 640, 360 },
    { 0, 320, 240 },
    { 0, 320, 180 },
    { 0, 0, 0 },
    { kFormatTableEnd, 0, 0 },
};

const AudioFormatPreference kAudioFormatsQuality0[] = {
    { kLPCM, 48000, 0 },
    { kLPCM, 44100, 0 },
    { kFormatTableEnd, 0, 0 },
};

const AudioFormatPreference kAudioFormatsQuality1[] = {
    { kLPCM, 24000, 0 },
    { kLPCM, 22050, 0 },
    { kFormatTableEnd, 0, 0 },
};

// Any linear PCM is preferred over other formats, and the all-zero row again accepts whatever is
// left.
const AudioFormatPreference kAudioFormatsCommon[] = {
    { kLPCM, 16000, 0 },
    { kLPCM, 11025, 0 },
    { kLPCM, 0, 0 },
    { 0, 0, 0 },
    { kFormatTableEnd, 0, 0 },
};

bool matches(const VideoFormatPreference& preference, const VideoFormatKey& format)
{
    return (preference.subtype == 0 || preference.subtype == format.subtype)
        && (preference.width == 0 || preference.width == format.width)
        && (preference.height == 0 || preference.height == format.height);
}

bool matches(const AudioFormatPreference& preference, const AudioStreamBasicDescription& format)
{
    // Sample rates are compared exactly, so a 44100 row does not take a format of 44099.
    return (preference.formatID == 0 || preference.formatID == format.formatID)
        && (preference.sampleRate == 0 || preference.sampleRate == format.sampleRate)
        && (preference.bitsPerChannel == 0 || preference.bitsPerChannel == format.bitsPerChannel);
}

// The id field is named differently in the two preference types, so idOf supplies it for the end
// test.
template <typename Preference, typename Format, typename IdOf>
std::optional<std::size_t> firstPreferred(
    const std::vector<const Preference*>& tables, const std::vector<Format>& formats, IdOf idOf)
{
    // Preferences are the outer loops, so their order outranks that of the formats. With Motion
    // JPEG offered at 640 x 480 and then 1280 x 720, quality 1 returns index 1, because its 1280 x
    // 720 row is tried first.
    for (const Preference* table : tables) {
        for (const Preference* preference = table; idOf(*preference) != kFormatTableEnd; ++preference) {
            for (std::size_t i = 0; i < formats.size(); ++i) {
                if (matches(*preference, formats[i]))
                    return i;
            }
        }
    }
    return std::nullopt;
}

} // namespace

// The pointers refer to constant arrays with static lifetime, so they stay valid after the
// returned vector is gone. A quality other than 0 or 1 gets only the common table.
std::vector<const VideoFormatPreference*> videoFormatPreferenceTables(qint64 quality)
{
    switch (quality) {
    case 0:
        return { kVideoFormatsQuality0, kVideoFormatsCommon };
    case 1:
        return { kVideoFormatsQuality1, kVideoFormatsCommon };
    default:
        return { kVideoFormatsCommon };
    }
}

std::vector<const AudioFormatPreference*> audioFormatPreferenceTables(qint64 quality)
{
    switch (quality) {
    case 0:
        return { kAudioFormatsQuality0, kAudioFormatsCommon };
    case 1:
        return { kAudioFormatsQuality1, kAudioFormatsCommon };
    default:
        return { kAudioFormatsCommon };
    }
}

std::optional<std::size_t> preferredVideoFormatIndex(const std::vector<VideoFormatKey>& formats, qint64 quality)
{
    return firstPreferred(
        videoFormatPreferenceTables(quality), formats, [](const VideoFormatPreference& p) { return p.subtype; });
}

std::optional<std::size_t> preferredAudioFormatIndex(
    const std::vector<AudioStreamBasicDescription>& formats, qint64 quality)
{
    return firstPreferred(
        audioFormatPreferenceTables(quality), formats, [](const AudioFormatPreference& p) { return p.formatID; });
}

std::optional<std::size_t> defaultFrameRateIndex(const std::vector<MediaTime>& minFrameDurations)
{
    if (minFrameDurations.empty())
        return std::nullopt;
    // Index 0 stands when no duration lies from 0.033 s up to, but not including, 10 s.
    std::size_t choice = 0;
    double best = 10.0;
    for (std::size_t i = 0; i < minFrameDurations.size(); ++i) {
        const double duration = minFrameDurations[i].seconds();
        // The limit sits just under 1/30 s so that 30 fps passes. Durations of 1/60, 1/30 and 1/15
        // s give index 1; among equal durations the first wins.
        if (duration >= 0.033 && duration < best) {
            choice = i;
            best = duration;
        }
    }
    return choice;
}

} // namespace vistrel
