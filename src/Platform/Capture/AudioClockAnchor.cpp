/*
 * Counts audio frames along the host clock and compares that count with each block's measured
 * start, correcting it only beyond the tolerance, which at 48000 Hz and 40 ms is 1920 frames.
 */
#include "Platform/Capture/AudioClockAnchor.h"
#include "Platform/Foundation/LogCategories.h"

#include <QDebug>

#include <algorithm>

namespace vistrel {

AudioClockAnchor::AudioClockAnchor(std::int32_t sampleRate, std::int64_t tolerance_ms)
    : sampleRate_(sampleRate)
    , toleranceFrames_(tolerance_ms * sampleRate / 1000)
{
}

AudioClockAnchor::Placement AudioClockAnchor::place(
    const MediaTime& hostNow, const MediaTime& latency, std::int64_t frameCount)
{
    const std::int64_t now = hostNow.convertScale(sampleRate_).value;
    // The second bound keeps a block from ending after now when the latency is shorter than the
    // block.
    const std::int64_t measured = std::min(now - latency.convertScale(sampleRate_).value, now - frameCount);
    Placement placement;
    if (!anchored_) {
        nextFrame_ = measured;
        anchored_ = true;
    } else if (measured - nextFrame_ > toleranceFrames_) {
        qCInfo(
            lcPlatform, "audio clock: %lld frames missing, re-anchored", static_cast<long long>(measured - nextFrame_));
        nextFrame_ = measured;
    } else if (nextFrame_ - measured > toleranceFrames_) {
        // With nextFrame_ 10000, measured 7000 and 4800 frames, 3000 are skipped and 1800 kept
        // from 10000 on, leaving nextFrame_ at 11800.
        placement.skippedFrames = std::min(nextFrame_ - measured, frameCount);
        qCInfo(lcPlatform, "audio clock: %lld frames ahead of the count, skipped",
            static_cast<long long>(placement.skippedFrames));
    }
    placement.presentationTime = MediaTime::make(nextFrame_, sampleRate_);
    nextFrame_ += frameCount - placement.skippedFrames;
    return placement;
}

} // namespace vistrel
