/*
 * Runs blocks on Qt's global thread pool, translating the queue priority into a thread priority.
 */
#include "Platform/Dispatch/GlobalQueue.h"

#include <QThread>
#include <QThreadPool>

namespace vistrel {

namespace {
QThread::Priority threadPriority(QueuePriority priority)
{
    switch (priority) {
    case QueuePriority::Background:
        return QThread::LowestPriority;
    case QueuePriority::Utility:
        return QThread::LowPriority;
    case QueuePriority::Default:
        return QThread::NormalPriority;
    case QueuePriority::High:
        return QThread::HighPriority;
    }
    return QThread::NormalPriority;
}
} // namespace

void GlobalQueue::async(QueuePriority priority, Queue::Block block)
{
    // The priority's number also orders blocks waiting for a free thread, larger first.
    QThreadPool::globalInstance()->start(
        [priority, block = std::move(block)] {
            // Pool threads are reused, so without this a block would run at its predecessor's
            // priority.
            QThread::currentThread()->setPriority(threadPriority(priority));
            block();
        },
        static_cast<int>(priority));
}

} // namespace vistrel
