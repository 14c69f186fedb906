#pragma once

#include <pulse/pulseaudio.h>

#include <memory>
#include <mutex>

namespace vistrel {

// A connection to the sound server on a threaded main loop (thread "pulse: mainloop"). The
// server's callbacks run on that thread with the loop's lock held; other threads take the lock
// with Lock before they touch the context or its streams.
class PulseContext {
public:
    // Null when no server answers.
    static std::shared_ptr<PulseContext> connect();
    ~PulseContext();
    PulseContext(const PulseContext&) = delete;
    PulseContext& operator=(const PulseContext&) = delete;

    class Lock {
    public:
        explicit Lock(PulseContext& context);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        PulseContext& context_;
    };

    pa_context* context() const { return context_; }
    pa_threaded_mainloop* mainloop() const { return mainloop_; }
    // Holding the lock: waits for a signal() from a callback.
    void wait() { pa_threaded_mainloop_wait(mainloop_); }
    void signal() { pa_threaded_mainloop_signal(mainloop_, 0); }
    // Holding the lock: runs the operation to its end and releases it.
    void await(pa_operation* operation);

private:
    PulseContext() = default;

    pa_threaded_mainloop* mainloop_ = nullptr;
    pa_context* context_ = nullptr;
};

} // namespace vistrel
