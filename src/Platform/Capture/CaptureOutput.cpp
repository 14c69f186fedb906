/*
 * Passes samples from a stream's thread to the delegate's queue and stream failures to the
 * session's handler. The session attaches a connection and handler; a client sets the delegate and
 * queue. deliver() needs both a queue and a connection. The mutex guards these four fields and is
 * released before a handler or delegate is called, so either may call back into the output.
 */
#include "Platform/Capture/CaptureOutput.h"

namespace vistrel {

CaptureOutput::CaptureOutput(MediaType mediaType)
    : mediaType_(mediaType)
{
}

CaptureConnectionRef CaptureOutput::connectionWithMediaType(MediaType type) const
{
    CaptureConnectionRef current = connection();
    return current && current->mediaType() == type ? current : nullptr;
}

// Delegate and queue are set or cleared together: if either is null, both become null. The
// delegate line must come first, because the next one moves from queue.
void CaptureOutput::setSampleBufferDelegateQueue(
    CaptureDataOutputSampleBufferDelegate* delegate, std::shared_ptr<Queue> queue)
{
    std::lock_guard lock(mutex_);
    delegate_ = queue ? delegate : nullptr;
    queue_ = delegate ? std::move(queue) : nullptr;
}

void CaptureOutput::streamDidFail(const Error& error)
{
    // Copied out so that the handler stays alive even if detach() clears it meanwhile.
    std::function<void(const Error&)> handler;
    {
        std::lock_guard lock(mutex_);
        handler = failureHandler_;
    }
    if (handler)
        handler(error);
}

CaptureConnectionRef CaptureOutput::connection() const
{
    std::lock_guard lock(mutex_);
    return connection_;
}

bool CaptureOutput::hasDelegate() const
{
    std::lock_guard lock(mutex_);
    return delegate_ != nullptr && connection_ != nullptr;
}

void CaptureOutput::deliver(Delivery delivery, SampleBufferRef sample, std::function<void()> done)
{
    std::shared_ptr<Queue> queue;
    CaptureConnectionRef connection;
    {
        std::lock_guard lock(mutex_);
        queue = queue_;
        connection = connection_;
    }
    // Nothing will be queued, so done runs here on the calling thread; a caller waiting on it is
    // still released.
    if (!queue || !connection) {
        if (done)
            done();
        return;
    }
    // Holding self keeps the output alive until the call has run. The connection is the one at
    // queueing time, so a later detach() does not leave the delegate without one.
    queue->async([self = shared_from_this(), delivery, sample = std::move(sample), connection, done = std::move(done)] {
        // The delegate is read when the call runs, so one cleared meanwhile gets nothing.
        CaptureDataOutputSampleBufferDelegate* delegate = nullptr;
        {
            std::lock_guard lock(self->mutex_);
            delegate = self->delegate_;
        }
        if (delegate) {
            if (delivery == Delivery::Output)
                delegate->captureOutputDidOutputSampleBufferFromConnection(*self, sample, *connection);
            else
                delegate->captureOutputDidDropSampleBufferFromConnection(*self, sample, *connection);
        }
        if (done)
            done();
    });
}

void CaptureOutput::attach(CaptureConnectionRef connection, std::function<void(const Error&)> failureHandler)
{
    std::lock_guard lock(mutex_);
    connection_ = std::move(connection);
    failureHandler_ = std::move(failureHandler);
}

// Delegate and queue are kept, so the output can be attached again without setting them anew.
void CaptureOutput::detach()
{
    std::lock_guard lock(mutex_);
    connection_.reset();
    failureHandler_ = nullptr;
}

} // namespace vistrel
