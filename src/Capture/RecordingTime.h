#pragma once

#include "Platform/Media/MediaTime.h"

#include <QString>

namespace vistrel {

// Whole seconds recorded between the first frame written and the latest, without the paused
// stretches (the recorder cuts them out of the timeline); 0 for negative or unknown times.
qint64 recordedSeconds(const MediaTime& startRecordTime, const MediaTime& latestSampleTime);
// "HH:MM:SS", hours modulo 100.
QString recordingTimeText(qint64 seconds);
// The recording time blinks while the recorder is paused: 1.0 becomes 0.25, anything else 1.0.
double recordingTimeOpacity(bool paused, double currentOpacity);

} // namespace vistrel
