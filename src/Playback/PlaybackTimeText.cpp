/*
 * Formats a time in seconds as minutes and seconds for the playback controls.
 */
#include "Playback/PlaybackTimeText.h"

#include <cmath>
#include <cstdint>

namespace vistrel {

QString playbackTimeText(double seconds)
{
    // NaN and infinity have no integer value to cast to, so they read as 00:00.
    if (!std::isfinite(seconds))
        seconds = 0;
    const auto whole = static_cast<std::int64_t>(std::trunc(std::fabs(seconds)));
    const QString text = QStringLiteral("%1:%2")
                             .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
                             .arg(whole % 60, 2, 10, QLatin1Char('0'));
    return seconds < 0 ? QLatin1Char('-') + text : text;
}

} // namespace vistrel
