/*
 * Checks a work queue that refuses blocks beyond its limit and can finish or drop the queued ones
 * on closing. Both tests hold the first block on a promise, so the queue's state is fixed while
 * they look at it.
 */
#include "Platform/Writer/BoundedWorkQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

using namespace vistrel;

TEST(BoundedWorkQueue, RefusesBlocksWhileFullAndRunsTheTakenOnesInOrder)
{
    BoundedWorkQueue queue("test.bounded", 2);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    std::vector<int> order;
    ASSERT_TRUE(queue.tryAsync([&] {
        started.set_value();
        released.wait();
        order.push_back(0);
    }));
    // Once the first block runs it no longer counts against the limit of 2, so two more fit.
    started.get_future().wait();
    EXPECT_TRUE(queue.tryAsync([&] { order.push_back(1); }));
    EXPECT_TRUE(queue.hasRoom());
    EXPECT_TRUE(queue.tryAsync([&] { order.push_back(2); }));
    EXPECT_FALSE(queue.hasRoom());
    EXPECT_FALSE(queue.tryAsync([&] { order.push_back(3); }));
    release.set_value();
    queue.close();
    // Closing has run the queued blocks by now, so order can be read without a lock.
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2 }));
    EXPECT_FALSE(queue.tryAsync([] {}));
}

TEST(BoundedWorkQueue, ClosingCanDropWhatIsQueued)
{
    BoundedWorkQueue queue("test.bounded", 100);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    std::atomic<int> ran = 0;
    queue.tryAsync([&] {
        started.set_value();
        released.wait();
        ++ran;
    });
    started.get_future().wait();
    queue.tryAsync([&] { ++ran; });
    queue.tryAsync([&] { ++ran; });
    // Closed from another thread, because the running block stays held until release is set below.
    std::thread closer([&] { queue.close(BoundedWorkQueue::Pending::Drop); });
    // Far from full, so no room means closed, and the queued blocks left in the same step.
    while (queue.hasRoom())
        std::this_thread::yield();
    release.set_value();
    closer.join();
    EXPECT_LE(ran.load(), 1);
}
