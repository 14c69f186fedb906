/*
 * Checks the order, threads and lifetime of blocks on DispatchQueue, MainQueue and GlobalQueue. A
 * DispatchQueue runs its blocks on a thread of its own, so those tests wait through sync() or a
 * promise before they look at results. Blocks for the main queue run only while the main thread
 * processes events, so those tests spin its event loop instead of waiting. Nearly all waits on
 * promises have a time limit, so that a lost block fails the test instead of hanging it.
 */
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/GlobalQueue.h"
#include "Platform/Dispatch/MainQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <pthread.h>
#include <vector>

using namespace vistrel;
using namespace std::chrono_literals;

namespace {
std::string threadName()
{
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

// Gives up after five seconds and returns either way; the caller must check its condition again.
void spinMainLoopUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace

TEST(DispatchQueue, RunsBlocksInOrderOnItsNamedThread)
{
    DispatchQueue queue("capturepipeline.video");
    std::vector<int> order;
    std::string name;
    for (int i = 0; i < 100; ++i)
        queue.async([&order, i] { order.push_back(i); });
    // Queued behind the 100 blocks, so its return means that they have all run. That is why order
    // needs no lock.
    queue.sync([&] { name = threadName(); });
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    // The name given has 21 characters; the six of "captur" are cut from the front.
    EXPECT_EQ(name, "epipeline.video"); // the kernel keeps the last 15 characters
}

TEST(DispatchQueue, SyncFromItsOwnThreadRunsInline)
{
    DispatchQueue queue("q");
    bool ranInline = false;
    queue.sync([&] {
        bool inner = false;
        // If this were queued like other blocks, it would wait for the very thread it is blocking
        // and never return.
        queue.sync([&] { inner = true; });
        ranInline = inner;
        EXPECT_TRUE(queue.isCurrent());
        EXPECT_EQ(DispatchQueue::current(), &queue);
    });
    EXPECT_TRUE(ranInline);
    EXPECT_FALSE(queue.isCurrent());
}

TEST(DispatchQueue, DelayedBlocksRunByDueTimeAfterReadyOnes)
{
    DispatchQueue queue("q");
    std::mutex m;
    std::vector<std::string> seen;
    std::promise<void> done;
    // Posted in the reverse of the expected order, so that running blocks as they were posted
    // would fail.
    queue.after(60ms, [&] {
        std::lock_guard l(m);
        seen.push_back("late");
        done.set_value();
    });
    queue.after(20ms, [&] {
        std::lock_guard l(m);
        seen.push_back("early");
    });
    queue.async([&] {
        std::lock_guard l(m);
        seen.push_back("now");
    });
    done.get_future().wait();
    EXPECT_EQ(seen, (std::vector<std::string> { "now", "early", "late" }));
}

// The queue's thread waits for the earliest delayed block while after() grows the list of
// delayed blocks; under AddressSanitizer a wait on the moved element is a use after free.
TEST(DispatchQueue, DelayedBlocksAddedWhileItWaitsForOneRunInDueOrder)
{
    DispatchQueue queue("q");
    std::mutex m;
    std::vector<int> seen;
    std::promise<void> done;
    constexpr int kBlocks = 200;
    // Gives the queue's thread a distant block to wait for, so that the ones added below arrive
    // during that wait and are due sooner.
    queue.after(10s, [] {});
    for (int i = 0; i < kBlocks; ++i) {
        // Delays grow by 1 ms every 50 blocks: 0 to 49 get 1 ms, 150 to 199 get 4 ms.
        queue.after(std::chrono::milliseconds(1 + i / 50), [&, i] {
            std::lock_guard l(m);
            seen.push_back(i);
            if (seen.size() == kBlocks)
                done.set_value();
        });
    }
    ASSERT_EQ(done.get_future().wait_for(20s), std::future_status::ready);
    std::lock_guard l(m);
    // Compares groups of 50 and not single blocks: 49 before 0 passes, 50 before 49 fails because
    // 1 > 0.
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i - 1] / 50, seen[i] / 50);
}

TEST(DispatchQueue, DestructionRunsQueuedBlocksAndDropsFutureOnes)
{
    std::atomic<int> ran { 0 };
    std::atomic<bool> delayedRan { false };
    {
        DispatchQueue queue("q");
        queue.async([&] {
            // Keeps the thread busy, so that the second block is most likely still queued when the
            // destructor starts.
            std::this_thread::sleep_for(20ms);
            ++ran;
        });
        queue.async([&] { ++ran; });
        queue.after(10s, [&] { delayedRan = true; });
    }
    EXPECT_EQ(ran.load(), 2);
    EXPECT_FALSE(delayedRan.load());
}

TEST(DispatchQueue, QueueReleasedByItsOwnBlockStaysSafe)
{
    auto queue = DispatchQueue::create("self-release");
    std::promise<void> done;
    // Taken before the move below, which leaves queue empty.
    DispatchQueue* raw = queue.get();
    raw->async([q = std::move(queue), &done]() mutable {
        // Gives up the handle on the queue's own thread, where the queue cannot wait for its
        // thread to end. The block must still be able to finish afterwards.
        q.reset();
        done.set_value();
    });
    EXPECT_EQ(done.get_future().wait_for(5s), std::future_status::ready);
}

TEST(MainQueue, PostsToTheGuiThreadAndSyncsFromAWorker)
{
    MainQueue& main = MainQueue::shared();
    EXPECT_TRUE(main.isCurrent());
    bool ranOnMain = false;
    main.async([&] { ranOnMain = main.isCurrent(); });
    spinMainLoopUntil([&] { return ranOnMain; });
    EXPECT_TRUE(ranOnMain);

    std::atomic<bool> synced { false };
    DispatchQueue worker("worker");
    // The worker stays blocked in main.sync() until the main thread processes events, so the main
    // thread has to spin here; a plain wait would deadlock.
    worker.async([&] { main.sync([&] { synced = main.isCurrent(); }); });
    spinMainLoopUntil([&] { return synced.load(); });
    EXPECT_TRUE(synced.load());
}

TEST(MainQueue, AfterWaitsForTheDelay)
{
    QElapsedTimer timer;
    timer.start();
    // -1 means that the block has not run yet, which no reading of the timer can be.
    qint64 elapsed = -1;
    MainQueue::shared().after(50ms, [&] { elapsed = timer.elapsed(); });
    spinMainLoopUntil([&] { return elapsed >= 0; });
    EXPECT_GE(elapsed, 50);
}

TEST(GlobalQueue, RunsBlocksConcurrently)
{
    std::promise<void> first;
    std::promise<void> second;
    auto secondDone = second.get_future();
    // The first block waits for the second: only a concurrent queue lets both finish.
    GlobalQueue::async(QueuePriority::Utility, [&] {
        secondDone.wait();
        first.set_value();
    });
    GlobalQueue::async(QueuePriority::Utility, [&] { second.set_value(); });
    EXPECT_EQ(first.get_future().wait_for(5s), std::future_status::ready);
}
