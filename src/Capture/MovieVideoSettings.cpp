/*
 * Works out the size and bit rate of a recorded movie from a quality number and a camera format,
 * and packs them into the dictionary the writer reads.
 */
#include "Capture/MovieVideoSettings.h"

#include "Platform/Writer/OutputSettings.h"

namespace vistrel {

MovieVideoSettings movieVideoSettings(qint64 quality, std::int32_t width, std::int32_t height)
{
    std::int32_t cap = 1920;
    float bitsPerPixel = 10.1f;
    switch (quality) {
    case 0:
        bitsPerPixel = 8.0f;
        break;
    case 1:
        cap = 1280;
        bitsPerPixel = 5.0f;
        break;
    case 2:
        cap = 640;
        bitsPerPixel = 4.0f;
        break;
    default:
        break;
    }
    // Only the width is checked, so a 1080 × 1920 portrait format at quality 0 keeps its size.
    if (width > cap) {
        // 64-bit product: a tall format must not overflow before the division.
        height = static_cast<std::int32_t>(static_cast<std::int64_t>(height) * cap / width);
        width = cap;
    }
    // H.264 in 4:2:0 needs even sizes; a scaled 1366 × 768 would otherwise be 1280 × 719.
    width &= ~1;
    height &= ~1;
    MovieVideoSettings settings;
    settings.width = width;
    settings.height = height;
    // Uses the final even size: 1366 × 768 at quality 1 becomes 1280 × 718, and 5.0 × 919,040
    // gives 4,595,200 bits per second.
    settings.averageBitRate = static_cast<std::int32_t>(bitsPerPixel * static_cast<float>(width * height));
    return settings;
}

QVariantMap MovieVideoSettings::toVariantMap() const
{
    return {
        { kVideoCodecKey, QStringLiteral("avc1") },
        { kVideoWidthKey, width },
        { kVideoHeightKey, height },
        { kVideoCompressionPropertiesKey,
            QVariantMap {
                { kVideoAverageBitRateKey, averageBitRate }, { kVideoMaxKeyFrameIntervalKey, kMaxKeyFrameInterval } } },
    };
}

} // namespace vistrel
