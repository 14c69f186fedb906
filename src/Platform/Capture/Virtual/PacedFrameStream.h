#pragma once

#include "Platform/Capture/CaptureStream.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vistrel {

// Produces frames on a named thread at a fixed rate paced by the host clock; a frame's
// presentation time is the moment it was due. When production falls behind by more than a frame
// the schedule restarts from now instead of bursting.
class PacedFrameStream final : public CaptureStream {
public:
    // Fills `frame` (its data valid until the next call) for the frame due at `dueTime`; false
    // ends the stream with `error`.
    using Producer = std::function<bool(
        std::int64_t frameIndex, const MediaTime& dueTime, CapturedVideoFrame& frame, Error& error)>;

    PacedFrameStream(std::string threadName, MediaTime frameDuration, Producer producer, CaptureStreamClient& client);
    ~PacedFrameStream() override;

private:
    void run();

    const std::string threadName_;
    const std::int64_t period_ns_;
    Producer producer_;
    CaptureStreamClient& client_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_.
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace vistrel
