#pragma once

#include "Platform/Media/MediaTime.h"

#include <cstdint>
#include <deque>

namespace vistrel {

// Frame rate over the last second, smoothed latency and the late-frame rule of the capture
// pipeline. Used on the pipeline's video queue only.
class FrameTimingMeter {
public:
    enum class Verdict { Render, Drop };

    // Forgets the timestamps and the latency (a new stream on the platform path).
    void restart();
    // Appends the frame's presentation time and updates the rate and the latency against `now`.
    void calculateFramerateAtTimestamp(const MediaTime& timestamp, const MediaTime& now);
    // A frame more than five frame durations late is dropped, at most four in a row; each drop
    // pulls the latency estimate back by one frame duration. Only applies above 5 fps.
    Verdict checkLateFrame(const MediaTime& timestamp);

    float videoFrameRate() const { return videoFrameRate_; }
    float videoLatence() const { return videoLatence_; }
    void setVideoLatence(float latency_ms) { videoLatence_ = latency_ms; }

private:
    std::deque<MediaTime> previousSecondTimestamps_;
    float videoFrameRate_ = 0;
    float videoLatence_ = 0; // milliseconds; negative = the frame is older than now
    int dropCount_ = 0;
};

} // namespace vistrel
