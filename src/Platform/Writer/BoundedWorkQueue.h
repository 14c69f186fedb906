#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vistrel {

// A serial worker thread with room for a fixed number of waiting blocks. Drop policy: a block
// offered while the queue is full is refused (tryAsync answers false) and never queued, so a
// slow consumer cannot make memory grow.
class BoundedWorkQueue {
public:
    using Block = std::function<void()>;

    BoundedWorkQueue(std::string name, std::size_t capacity);
    // Runs the blocks still queued, then joins the thread.
    ~BoundedWorkQueue();

    BoundedWorkQueue(const BoundedWorkQueue&) = delete;
    BoundedWorkQueue& operator=(const BoundedWorkQueue&) = delete;

    // Any thread. False when the queue is full or closed; the block is then dropped.
    bool tryAsync(Block block);
    // Any thread: true while a block offered now would be taken.
    bool hasRoom() const;
    // Any thread: true while no block waits (one may be running): `capacity` blocks offered now
    // would all be taken.
    bool isEmpty() const;
    enum class Pending { Run, Drop };
    // Runs (or drops) the blocks already queued and stops the thread; later blocks are refused.
    // Not to be called from the worker itself.
    void close(Pending pending = Pending::Run);

private:
    void run();

    const std::string name_;
    const std::size_t capacity_;
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::deque<Block> blocks_; // guarded by lock_
    bool closed_ = false; // guarded by lock_
    std::thread thread_;
};

} // namespace vistrel
