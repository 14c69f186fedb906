#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace vistrel {

// Scheduling priority of a queue's thread (mapped to the thread's nice value).
enum class QueuePriority { Background, Utility, Default, High };

// A place where blocks run one at a time: a serial queue's thread or the GUI thread.
// Clients that report through "a callback queue" take this interface.
class Queue {
public:
    using Block = std::function<void()>;

    virtual ~Queue() = default;

    virtual const std::string& label() const = 0;
    // Runs the block later on this queue.
    virtual void async(Block block) = 0;
    // Runs the block on this queue and waits for it; runs it inline when already on this queue.
    virtual void sync(const Block& block) = 0;
    // Runs the block on this queue after the delay.
    virtual void after(std::chrono::milliseconds delay, Block block) = 0;
    // True when the calling thread is this queue's.
    virtual bool isCurrent() const = 0;
};

} // namespace vistrel
