#include "Platform/Dispatch/MainQueue.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace vistrel {

MainQueue& MainQueue::shared()
{
    static MainQueue queue;
    return queue;
}

const std::string& MainQueue::label() const
{
    static const std::string name = "main";
    return name;
}

void MainQueue::async(Block block)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, std::move(block), Qt::QueuedConnection);
}

void MainQueue::sync(const Block& block)
{
    if (isCurrent()) {
        block();
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [&block] { block(); }, Qt::BlockingQueuedConnection);
}

void MainQueue::after(std::chrono::milliseconds delay, Block block)
{
    async([delay, block = std::move(block)]() mutable {
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(block));
    });
}

bool MainQueue::isCurrent() const
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace vistrel
