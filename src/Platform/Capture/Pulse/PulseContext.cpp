/*
 * Sets up, guards and tears down the connection to the sound server. Callbacks signal the loop,
 * and threads that hold its lock sleep in wait() until the state they check has changed.
 */
#include "Platform/Capture/Pulse/PulseContext.h"

namespace vistrel {

std::shared_ptr<PulseContext> PulseContext::connect()
{
    // Owned from the start, so each early return below lets the destructor release whatever exists
    // by then.
    std::shared_ptr<PulseContext> pulse(new PulseContext);
    pulse->mainloop_ = pa_threaded_mainloop_new();
    if (!pulse->mainloop_)
        return nullptr;
    pa_threaded_mainloop_set_name(pulse->mainloop_, "pulse: mainloop");
    pulse->context_ = pa_context_new(pa_threaded_mainloop_get_api(pulse->mainloop_), "Vistrel");
    if (!pulse->context_)
        return nullptr;
    pa_context_set_state_callback(
        pulse->context_, [](pa_context*, void* self) { static_cast<PulseContext*>(self)->signal(); }, pulse.get());
    if (pa_context_connect(pulse->context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return nullptr;
    if (pa_threaded_mainloop_start(pulse->mainloop_) < 0)
        return nullptr;
    bool ready = false;
    {
        Lock lock(*pulse);
        while (true) {
            const pa_context_state_t state = pa_context_get_state(pulse->context_);
            ready = state == PA_CONTEXT_READY;
            if (ready || !PA_CONTEXT_IS_GOOD(state))
                break;
            // Waiting gives up the loop's lock, which lets the state callback run; the state is
            // then read again because a wakeup alone proves nothing.
            pulse->wait();
        }
    }
    // The loop stops outside its lock.
    return ready ? pulse : nullptr;
}

PulseContext::~PulseContext()
{
    // Stopping joins the loop's thread, so the rest can run without the lock. The context goes
    // before the loop whose API it uses.
    if (mainloop_)
        pa_threaded_mainloop_stop(mainloop_);
    if (context_) {
        // Cleared first because disconnecting changes the state and would call back into this
        // object.
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_set_subscribe_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (mainloop_)
        pa_threaded_mainloop_free(mainloop_);
}

PulseContext::Lock::Lock(PulseContext& context)
    : context_(context)
{
    pa_threaded_mainloop_lock(context_.mainloop_);
}

PulseContext::Lock::~Lock()
{
    pa_threaded_mainloop_unlock(context_.mainloop_);
}

void PulseContext::await(pa_operation* operation)
{
    if (!operation)
        return;
    // The operation's callback must call signal(), or this sleeps on. A cancelled operation also
    // ends the loop.
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        wait();
    pa_operation_unref(operation);
}

} // namespace vistrel
