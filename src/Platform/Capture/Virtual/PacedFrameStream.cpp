/*
 * Runs one thread that sleeps until a frame is due, has the producer fill it and passes it to the
 * client. Producer and client are called without the lock held, so a slow frame does not block the
 * destructor from setting the stop flag. A producer that returns false ends the loop after one
 * failure report.
 */
#include "Platform/Capture/Virtual/PacedFrameStream.h"

#include "Platform/Media/HostClock.h"

#include <chrono>
#include <pthread.h>

namespace vistrel {

PacedFrameStream::PacedFrameStream(
    std::string threadName, MediaTime frameDuration, Producer producer, CaptureStreamClient& client)
    : threadName_(std::move(threadName))
    , period_ns_(frameDuration.convertScale(HostClock::kTimescale).value)
    , producer_(std::move(producer))
    , client_(client)
    , thread_([this] { run(); })
{
}

PacedFrameStream::~PacedFrameStream()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the change cannot fall between the waiter's check and its sleep
        // and lose the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PacedFrameStream::run()
{
    pthread_setname_np(pthread_self(), threadName_.substr(0, 15).c_str());
    // steady_clock is CLOCK_MONOTONIC, the host clock.
    std::int64_t due_ns = HostClock::nanoseconds();
    for (std::int64_t index = 0;; ++index) {
        {
            std::unique_lock lock(mutex_);
            const auto deadline = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(due_ns));
            if (wake_.wait_until(lock, deadline, [this] { return stopping_; }))
                return;
        }
        CapturedVideoFrame frame;
        Error error;
        if (!producer_(index, MediaTime::make(due_ns, HostClock::kTimescale), frame, error)) {
            client_.streamDidFail(error);
            return;
        }
        frame.presentationTime = MediaTime::make(due_ns, HostClock::kTimescale);
        client_.streamDidCaptureVideoFrame(frame);
        due_ns += period_ns_;
        const std::int64_t now_ns = HostClock::nanoseconds();
        // With a 33 ms period and the next frame due at 133 ms, finishing at 150 keeps 133;
        // finishing at 180 is 47 late and restarts from 180.
        if (now_ns - due_ns > period_ns_)
            due_ns = now_ns;
    }
}

} // namespace vistrel
