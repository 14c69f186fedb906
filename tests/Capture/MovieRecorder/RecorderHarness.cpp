/*
 * Collects recorder callbacks under one mutex so a test can block until they arrive, and builds
 * sound and picture input. Each callback appends to an event list and wakes the waiters, which
 * scan it again. Readers get copies.
 */
#include "RecorderHarness.h"

#include "support/MovieProbe.h"

#include <cmath>
#include <cstring>

namespace vistrel::test {

void RecordingDelegate::add(Event event, std::optional<Error> error)
{
    std::lock_guard guard(lock_);
    events_.push_back(event);
    // A later event without an error leaves the stored one in place.
    if (error)
        error_ = error;
    changed_.notify_all();
}

void RecordingDelegate::waitFor(Event event)
{
    std::unique_lock guard(lock_);
    // Events are never removed, so one that came before the call ends the wait at once; there is
    // no timeout.
    changed_.wait(guard, [&] {
        for (Event seen : events_)
            if (seen == event || seen == Event::Failed || seen == Event::Finished)
                return true;
        return false;
    });
}

std::vector<RecordingDelegate::Event> RecordingDelegate::events() const
{
    std::lock_guard guard(lock_);
    return events_;
}

std::optional<Error> RecordingDelegate::error() const
{
    std::lock_guard guard(lock_);
    return error_;
}

FormatDescriptionRef pcmFormat()
{
    return FormatDescription::createAudio(
        AudioStreamBasicDescription::linearPCM(48000, 2, 16, AudioStreamBasicDescription::SampleFormat::SignedInteger));
}

SampleBufferRef toneSample(const FormatDescriptionRef& format, std::int64_t first, const MediaTime& pts)
{
    constexpr int kCount = 480;
    std::vector<std::uint8_t> data(kCount * 4);
    for (int i = 0; i < kCount; ++i) {
        // The phase follows the absolute sample index: 480 samples hold 4.4 periods, so restarting
        // at zero in each buffer would break the wave at the joins.
        const auto value = static_cast<std::int16_t>(6000 * std::sin(2 * M_PI * 440 * double(first + i) / 48000));
        std::memcpy(&data[4 * i], &value, 2);
        std::memcpy(&data[4 * i + 2], &value, 2);
    }
    return SampleBuffer::createWithData(
        std::move(data), kCount, format, { MediaTime::make(kCount, 48000), pts, MediaTime::invalid() });
}

PixelBufferRef testPicture(int width, int height, int index)
{
    PixelBufferRef picture = PixelBuffer::create(width, height);
    fillTestPicture(picture->baseAddress(), width, height, picture->bytesPerRow(), index);
    return picture;
}

} // namespace vistrel::test
