/*
 * Turns recording times into whole seconds, a clock text and a blink opacity.
 */
#include "Capture/RecordingTime.h"

#include <cmath>

namespace vistrel {

qint64 recordedSeconds(const MediaTime& startRecordTime, const MediaTime& latestSampleTime)
{
    if (!startRecordTime.isNumeric() || !latestSampleTime.isNumeric())
        return 0;
    const double seconds = (latestSampleTime - startRecordTime).seconds();
    // The cast cuts the fraction off, so 59.9 gives 59.
    return seconds > 0 ? static_cast<qint64>(seconds) : 0;
}

QString recordingTimeText(qint64 seconds)
{
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
    const qint64 hours = seconds / 3600;
    return QString::asprintf("%02d:%02d:%02d", static_cast<int>(hours % 100), static_cast<int>((seconds / 60) % 60),
        static_cast<int>(seconds % 60));
}

double recordingTimeOpacity(bool paused, double currentOpacity)
{
    if (!paused)
        return 1.0;
    // Calling this repeatedly while paused, with its own last result, alternates 0.25 and 1.0.
    return currentOpacity == 1.0 ? 0.25 : 1.0;
}

} // namespace vistrel
