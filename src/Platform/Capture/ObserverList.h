#pragma once

#include "Platform/Capture/ObserverToken.h"
#include "Platform/Dispatch/Queue.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vistrel {

// Observers of one kind of notification. Each observer names the queue its calls run on (or
// none: on the posting thread). Thread-safe; a removed observer is not called by posts already
// queued for it.
template <typename Notification> class ObserverList {
public:
    using Handler = std::function<void(const Notification&)>;

    ObserverToken add(Handler handler, std::shared_ptr<Queue> queue = nullptr)
    {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        entry->queue = std::move(queue);
        {
            std::lock_guard lock(state_->mutex);
            state_->entries.push_back(entry);
        }
        return ObserverToken([weakState = std::weak_ptr<State>(state_), entry] {
            entry->active = false;
            if (auto state = weakState.lock()) {
                std::lock_guard lock(state->mutex);
                std::erase(state->entries, entry);
            }
        });
    }

    void post(const Notification& notification) const
    {
        std::vector<std::shared_ptr<Entry>> entries;
        {
            std::lock_guard lock(state_->mutex);
            entries = state_->entries;
        }
        for (const std::shared_ptr<Entry>& entry : entries) {
            if (!entry->queue) {
                if (entry->active)
                    entry->handler(notification);
                continue;
            }
            entry->queue->async([entry, notification] {
                if (entry->active)
                    entry->handler(notification);
            });
        }
    }

private:
    struct Entry {
        Handler handler;
        std::shared_ptr<Queue> queue;
        std::atomic<bool> active = true;
    };
    struct State {
        std::mutex mutex;
        // Guarded by mutex.
        std::vector<std::shared_ptr<Entry>> entries;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace vistrel
