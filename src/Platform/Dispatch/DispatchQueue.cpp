#include "Platform/Dispatch/DispatchQueue.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <vector>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vistrel {

namespace {

thread_local DispatchQueue* currentQueue = nullptr;

int niceValue(QueuePriority priority)
{
    switch (priority) {
    case QueuePriority::Background:
        return 10;
    case QueuePriority::Utility:
        return 5;
    case QueuePriority::Default:
        return 0;
    case QueuePriority::High:
        return -5;
    }
    return 0;
}

void nameThisThread(const std::string& label, QueuePriority priority)
{
    // The kernel keeps 15 characters of a thread name; the tail of a label is the telling part.
    const std::string name = label.size() > 15 ? label.substr(label.size() - 15) : label;
    pthread_setname_np(pthread_self(), name.c_str());
    // Raising priority needs privileges; an unprivileged process keeps the default silently.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), niceValue(priority));
}

} // namespace

struct DispatchQueue::State {
    using Clock = std::chrono::steady_clock;
    struct Delayed {
        Clock::time_point due;
        std::uint64_t order;
        Block block;
    };
    static bool runsLater(const Delayed& a, const Delayed& b)
    {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }

    std::mutex mutex; // guards every field below
    std::condition_variable wake;
    std::deque<Block> ready;
    std::vector<Delayed> delayed; // a min-heap on (due, order)
    std::uint64_t nextOrder = 0;
    bool stopping = false;

    void run(DispatchQueue* owner, const std::string& label, QueuePriority priority);
};

DispatchQueue::DispatchQueue(std::string label, QueuePriority priority)
    : label_(std::move(label))
    , priority_(priority)
    , state_(std::make_shared<State>())
{
    thread_ = std::thread([state = state_, this, label = label_, priority] { state->run(this, label, priority); });
}

DispatchQueue::~DispatchQueue()
{
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    // Read through the thread-local marker: thread_ itself was written by the creating thread.
    if (isCurrent())
        thread_.detach();
    else
        thread_.join();
}

std::shared_ptr<DispatchQueue> DispatchQueue::create(std::string label, QueuePriority priority)
{
    return std::make_shared<DispatchQueue>(std::move(label), priority);
}

void DispatchQueue::async(Block block)
{
    // The block may release this queue before async returns; only the shared state is touched
    // once it is queued.
    const std::shared_ptr<State> state = state_;
    {
        std::lock_guard lock(state->mutex);
        state->ready.push_back(std::move(block));
    }
    state->wake.notify_one();
}

void DispatchQueue::sync(const Block& block)
{
    if (isCurrent()) {
        block();
        return;
    }
    std::promise<void> done;
    async([&] {
        block();
        done.set_value();
    });
    done.get_future().wait();
}

void DispatchQueue::after(std::chrono::milliseconds delay, Block block)
{
    const std::shared_ptr<State> state = state_;
    {
        std::lock_guard lock(state->mutex);
        state->delayed.push_back({ State::Clock::now() + delay, state->nextOrder++, std::move(block) });
        std::push_heap(state->delayed.begin(), state->delayed.end(), State::runsLater);
    }
    state->wake.notify_one();
}

bool DispatchQueue::isCurrent() const
{
    return currentQueue == this;
}

DispatchQueue* DispatchQueue::current()
{
    return currentQueue;
}

void DispatchQueue::State::run(DispatchQueue* owner, const std::string& label, QueuePriority priority)
{
    currentQueue = owner;
    nameThisThread(label, priority);

    std::unique_lock lock(mutex);
    for (;;) {
        while (!delayed.empty() && delayed.front().due <= Clock::now()) {
            std::pop_heap(delayed.begin(), delayed.end(), runsLater);
            ready.push_back(std::move(delayed.back().block));
            delayed.pop_back();
        }
        if (!ready.empty()) {
            Block block = std::move(ready.front());
            ready.pop_front();
            lock.unlock();
            block();
            block = nullptr; // release what the block captured outside the lock
            lock.lock();
            continue;
        }
        if (stopping)
            break;
        if (delayed.empty()) {
            wake.wait(lock);
        } else {
            // A copy: after() may grow the heap, and so move its elements, while this waits.
            const Clock::time_point due = delayed.front().due;
            wake.wait_until(lock, due);
        }
    }
    currentQueue = nullptr;
}

} // namespace vistrel
