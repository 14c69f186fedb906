#include "Platform/Dispatch/MainQueue.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace vistrel {

namespace {

// Blocks wait here instead of inside Qt's events, so that handing them to the GUI thread goes
// through a lock that ThreadSanitizer sees (Qt's own event-queue lock is invisible to it).
struct PendingBlocks {
    std::mutex mutex;
    std::deque<Queue::Block> blocks; // guarded by mutex
};

PendingBlocks& pendingBlocks()
{
    static PendingBlocks pending;
    return pending;
}

// Each posted event runs the oldest waiting block, so blocks keep their order.
void runOldestBlock();

// Receives one plain event per block on the GUI thread. The event itself is never read here:
// Qt allocates and reads it, so nothing of it crosses threads in code the sanitizer watches.
class BlockRunner final : public QObject {
public:
    static BlockRunner& shared(QCoreApplication& app)
    {
        static BlockRunner* runner = [&app] {
            auto* object = new BlockRunner;
            object->moveToThread(app.thread());
            return object;
        }();
        return *runner;
    }

protected:
    void customEvent(QEvent*) override { runOldestBlock(); }
};

void runOldestBlock()
{
    Queue::Block block;
    {
        PendingBlocks& pending = pendingBlocks();
        std::lock_guard lock(pending.mutex);
        if (pending.blocks.empty())
            return;
        block = std::move(pending.blocks.front());
        pending.blocks.pop_front();
    }
    block();
}

} // namespace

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
    {
        PendingBlocks& pending = pendingBlocks();
        std::lock_guard lock(pending.mutex);
        pending.blocks.push_back(std::move(block));
    }
    QCoreApplication::postEvent(&BlockRunner::shared(*app), new QEvent(QEvent::User));
}

void MainQueue::sync(const Block& block)
{
    if (isCurrent()) {
        block();
        return;
    }
    if (!QCoreApplication::instance())
        return;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    async([&] {
        block();
        std::lock_guard lock(mutex);
        done = true;
        finished.notify_one();
    });
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return done; });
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
