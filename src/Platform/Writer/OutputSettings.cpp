/*
 * Turns the loosely typed settings dictionaries into checked structs, or null when a value cannot
 * be used. Both fromMap() functions check the format first, then read the numbers through
 * integerValue(), which reports an absent key as 0 and a bad value as null. A 0 is then either
 * refused, as for the picture size, or passed on.
 */
#include "Platform/Writer/OutputSettings.h"

#include "Platform/Media/FourCharCode.h"

#include <algorithm>
#include <array>

namespace vistrel {

namespace {

constexpr int kMaxDimension = 8192;

// A non-negative integer under key, 0 when absent; null when present but not such a number.
std::optional<std::int64_t> integerValue(const QVariantMap& map, const char* key)
{
    const auto found = map.constFind(QString::fromLatin1(key));
    if (found == map.constEnd())
        return 0;
    bool ok = false;
    const qlonglong value = found->toLongLong(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<VideoOutputSettings> VideoOutputSettings::fromMap(const QVariantMap& settings)
{
    if (settings.value(QString::fromLatin1(kVideoCodecKey)).toString().toStdString()
        != fourCharCodeString(MediaCode::kVideoCodecH264))
        return std::nullopt;
    const auto width = integerValue(settings, kVideoWidthKey);
    const auto height = integerValue(settings, kVideoHeightKey);
    // When this map is absent it reads as empty, and both values below become 0.
    const QVariantMap properties = settings.value(QString::fromLatin1(kVideoCompressionPropertiesKey)).toMap();
    const auto bitRate = integerValue(properties, kVideoAverageBitRateKey);
    const auto keyInterval = integerValue(properties, kVideoMaxKeyFrameIntervalKey);
    if (!width || !height || !bitRate || !keyInterval)
        return std::nullopt;
    // 4:2:0 chroma needs even sizes.
    const auto usable = [](std::int64_t size) { return size >= 2 && size <= kMaxDimension && size % 2 == 0; };
    // 1920x1080 passes; 1919 is odd and 8194 too large, and an absent size reads as 0 and fails.
    // The limits also keep these three values in range for the casts to int below.
    if (!usable(*width) || !usable(*height) || *keyInterval > 100000)
        return std::nullopt;
    return VideoOutputSettings { int(*width), int(*height), *bitRate, int(*keyInterval) };
}

std::optional<AudioOutputSettings> AudioOutputSettings::fromMap(const QVariantMap& settings)
{
    bool ok = false;
    // A missing or non-numeric id leaves ok false.
    const std::uint32_t format = settings.value(QString::fromLatin1(kAudioFormatIDKey)).toUInt(&ok);
    if (!ok || format != MediaCode::kAudioFormatMPEG4AAC)
        return std::nullopt;
    const auto sampleRate = integerValue(settings, kAudioSampleRateKey);
    const auto channels = integerValue(settings, kAudioNumberOfChannelsKey);
    const auto bitRate = integerValue(settings, kAudioEncoderBitRateKey);
    if (!sampleRate || !channels || !bitRate)
        return std::nullopt;
    // A rate of 0 skips the table, and 0 channels pass; 9 channels do not.
    if ((*sampleRate != 0 && !isSupportedSampleRate(int(*sampleRate))) || *channels > kMaxChannels)
        return std::nullopt;
    return AudioOutputSettings { int(*sampleRate), int(*channels), *bitRate };
}

bool AudioOutputSettings::isSupportedSampleRate(int sampleRate)
{
    static constexpr std::array kRates
        = { 96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350 };
    // Only exact matches count: 44100 is found, 44000 is not.
    return std::find(kRates.begin(), kRates.end(), sampleRate) != kRates.end();
}

} // namespace vistrel
