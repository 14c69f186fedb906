/*
 * Runs blocks one after another on a single thread, fed through a bounded deque. tryAsync() and
 * close() change the state under the lock and wake run(), which leaves only when the queue is both
 * closed and empty.
 */
#include "Platform/Writer/BoundedWorkQueue.h"

#include <pthread.h>

namespace vistrel {

// thread_ is the last member declared, so the others exist before run() starts using them.
BoundedWorkQueue::BoundedWorkQueue(std::string name, std::size_t capacity)
    : name_(std::move(name))
    , capacity_(capacity)
    , thread_([this] { run(); })
{
}

BoundedWorkQueue::~BoundedWorkQueue()
{
    close();
}

bool BoundedWorkQueue::tryAsync(Block block)
{
    {
        std::lock_guard guard(lock_);
        if (closed_ || blocks_.size() >= capacity_)
            return false;
        blocks_.push_back(std::move(block));
    }
    changed_.notify_one();
    return true;
}

bool BoundedWorkQueue::hasRoom() const
{
    std::lock_guard guard(lock_);
    return !closed_ && blocks_.size() < capacity_;
}

bool BoundedWorkQueue::isEmpty() const
{
    std::lock_guard guard(lock_);
    return blocks_.empty();
}

void BoundedWorkQueue::close(Pending pending)
{
    std::deque<Block> dropped;
    {
        std::lock_guard guard(lock_);
        closed_ = true;
        if (pending == Pending::Drop)
            dropped.swap(blocks_);
    }
    changed_.notify_one();
    // Lets close() be called again, as the destructor does after an explicit close.
    if (thread_.joinable())
        thread_.join();
}

void BoundedWorkQueue::run()
{
    // Linux limits thread names to 15 characters.
    pthread_setname_np(pthread_self(), name_.substr(0, 15).c_str());
    std::unique_lock guard(lock_);
    for (;;) {
        changed_.wait(guard, [this] { return closed_ || !blocks_.empty(); });
        if (blocks_.empty())
            return;
        Block block = std::move(blocks_.front());
        blocks_.pop_front();
        // Unlocked while the block runs, so callers never wait for it.
        guard.unlock();
        block();
        // Frees the block's captures before the lock is taken again.
        block = nullptr;
        guard.lock();
    }
}

} // namespace vistrel
