#pragma once

#include "Platform/Dispatch/GlobalQueue.h"
#include "Platform/Dispatch/MainQueue.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace vistrel {

// Runs `work` on a worker thread and hands its answer to `done` on the GUI thread; `done` does
// not run when `context` is gone by then.
template <typename Result>
void runInBackground(QObject* context, std::function<Result()> work, std::function<void(const Result&)> done)
{
    QPointer<QObject> guard(context);
    GlobalQueue::async(QueuePriority::Utility, [guard, work = std::move(work), done = std::move(done)] {
        Result result = work();
        MainQueue::shared().async([guard, done, result = std::move(result)] {
            if (guard)
                done(result);
        });
    });
}

} // namespace vistrel
