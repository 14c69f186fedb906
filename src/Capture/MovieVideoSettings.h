#pragma once

#include <cstdint>

#include <QVariantMap>
#include <QtGlobal>

namespace vistrel {

// The H.264 track a movie is recorded with: the camera format's size capped in width by the
// movie quality ("videoQuality"), and a bit rate of the quality's bits per pixel.
struct MovieVideoSettings {
    static constexpr std::int32_t kMaxKeyFrameInterval = 12;

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t averageBitRate = 0;

    // The writer's dictionary: codec H.264, the size, compression properties {average bit
    // rate, maximum key-frame interval}.
    QVariantMap toVariantMap() const;
};

// Quality 0 → width at most 1920, 8.0 bits per pixel; 1 → 1280, 5.0; 2 → 640, 4.0; any other
// value → 1920, 10.1. A wider format is scaled down with its height truncated, and an odd
// width or height is made even.
MovieVideoSettings movieVideoSettings(qint64 quality, std::int32_t width, std::int32_t height);

} // namespace vistrel
