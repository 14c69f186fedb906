#pragma once

#include "Capture/MovieRecorder.h"
#include "Capture/MovieRecorderDelegate.h"
#include "Platform/Dispatch/DispatchQueue.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace vistrel::test {

// A delegate that records what it was told, and waits for it.
class RecordingDelegate final : public MovieRecorderDelegate {
public:
    enum class Event { Prepared, Failed, Finished };

    void movieRecorderDidFinishPreparing(MovieRecorder*) override { add(Event::Prepared, std::nullopt); }
    void movieRecorderDidFailWithError(MovieRecorder*, const Error& error) override { add(Event::Failed, error); }
    void movieRecorderDidFinishRecording(MovieRecorder*) override { add(Event::Finished, std::nullopt); }

    // Waits until an event of that kind, or an end (failed or finished), has come.
    void waitFor(Event event);
    std::vector<Event> events() const;
    std::optional<Error> error() const;

private:
    void add(Event event, std::optional<Error> error);

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Event> events_;
    std::optional<Error> error_;
};

// 16-bit stereo PCM at 48 kHz.
FormatDescriptionRef pcmFormat();
// 10 ms of a tone starting at sample `first`, stamped at `pts` with its duration.
SampleBufferRef toneSample(const FormatDescriptionRef& format, std::int64_t first, const MediaTime& pts);
// A picture of the test pattern for frame `index`.
PixelBufferRef testPicture(int width, int height, int index);

} // namespace vistrel::test
