#pragma once

#include "Platform/Capture/CaptureConnection.h"
#include "Platform/Capture/CaptureDataOutputSampleBufferDelegate.h"
#include "Platform/Capture/CaptureStream.h"
#include "Platform/Dispatch/Queue.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace vistrel {

class CaptureOutput;
using CaptureOutputRef = std::shared_ptr<CaptureOutput>;

// A session's data output: takes what a device stream delivers (on the stream's thread) and
// hands sample buffers to its delegate on the delegate's queue.
class CaptureOutput : public CaptureStreamClient, public std::enable_shared_from_this<CaptureOutput> {
public:
    explicit CaptureOutput(MediaType mediaType);

    MediaType mediaType() const { return mediaType_; }
    // Null until the output is in a session with an input of its media type.
    CaptureConnectionRef connectionWithMediaType(MediaType type) const;

    // The delegate is not owned; clear it (null, null) before it goes, best from its own queue,
    // after which no call reaches it.
    void setSampleBufferDelegateQueue(CaptureDataOutputSampleBufferDelegate* delegate, std::shared_ptr<Queue> queue);

    void streamDidFail(const Error& error) override;

protected:
    enum class Delivery {
        Output,
        Drop,
    };

    CaptureConnectionRef connection() const;
    // False when no delegate would receive it.
    bool hasDelegate() const;
    // Queues the delegate call; `done` runs on the delegate's queue after it (or instead, when
    // the delegate went meanwhile).
    void deliver(Delivery delivery, SampleBufferRef sample, std::function<void()> done = {});

private:
    friend class CaptureSession;
    void attach(CaptureConnectionRef connection, std::function<void(const Error&)> failureHandler);
    void detach();

    const MediaType mediaType_;
    mutable std::mutex mutex_;
    // Guarded by mutex_.
    CaptureConnectionRef connection_;
    std::function<void(const Error&)> failureHandler_;
    CaptureDataOutputSampleBufferDelegate* delegate_ = nullptr;
    std::shared_ptr<Queue> queue_;
};

} // namespace vistrel
