/*
 * Estimates the frame rate from the last second of timestamps and keeps a smoothed latency in
 * milliseconds, negative when frames run behind now. checkLateFrame uses both to decide whether a
 * frame is dropped.
 */
#include "Capture/FrameTimingMeter.h"
#include "Platform/Foundation/LogCategories.h"

#include <QtGlobal>

namespace vistrel {

void FrameTimingMeter::restart()
{
    previousSecondTimestamps_.clear();
    videoLatence_ = 0;
}

void FrameTimingMeter::calculateFramerateAtTimestamp(const MediaTime& timestamp, const MediaTime& now)
{
    previousSecondTimestamps_.push_back(timestamp);
    const MediaTime oneSecondAgo = timestamp - MediaTime::make(1, 1);
    while (!previousSecondTimestamps_.empty() && previousSecondTimestamps_.front() < oneSecondAgo)
        previousSecondTimestamps_.pop_front();
    if (previousSecondTimestamps_.size() < 2)
        return;
    // Timestamps enclose one interval fewer than their count: 31 of them across 1 s make 30 fps.
    const double span = (previousSecondTimestamps_.back() - previousSecondTimestamps_.front()).seconds();
    if (span > 0)
        videoFrameRate_ = static_cast<float>((previousSecondTimestamps_.size() - 1) / span);
    const double latencySample = (timestamp - now).seconds() * 1000.0;
    videoLatence_ = static_cast<float>(0.55 * videoLatence_ + 0.45 * latencySample);
}

FrameTimingMeter::Verdict FrameTimingMeter::checkLateFrame(const MediaTime& timestamp)
{
    if (videoFrameRate_ > 5) {
        const double frameDuration_ms = 1000.0 / videoFrameRate_;
        // At 30 fps, lateness must exceed about 167 ms.
        if (-5 * frameDuration_ms > videoLatence_) {
            qCDebug(lcCapture, "dropFrame: %lld", static_cast<long long>(timestamp.value));
            videoLatence_ = static_cast<float>(videoLatence_ + frameDuration_ms);
            // Four late frames in a row may be dropped; the fifth is rendered and resets the
            // count, so the picture keeps moving.
            if (dropCount_++ < 4)
                return Verdict::Drop;
        }
    }
    dropCount_ = 0;
    return Verdict::Render;
}

} // namespace vistrel
