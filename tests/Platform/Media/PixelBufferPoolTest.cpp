/*
 * Checks the memory layout of single pixel buffers and the life cycle of pooled ones. A drawn
 * buffer counts as outstanding until its last reference goes, and then returns to the pool's free
 * buffers for the next draw. Buffers may outlive their pool, and draws and releases may come from
 * several threads at once.
 */
#include "Platform/Media/PixelBufferPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

using namespace vistrel;

TEST(PixelBuffer, RowsAreAlignedForInPlaceUse)
{
    // 1366 pixels take 5464 bytes, which is 8 * 683, so a row alignment of 16 or more is met only
    // with padding after the pixels.
    const PixelBufferRef buffer = PixelBuffer::create(1366, 3);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->bytesPerRow() % PixelBuffer::kRowAlignment, 0u);
    EXPECT_GE(buffer->bytesPerRow(), 1366u * 4);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer->baseAddress()) % PixelBuffer::kRowAlignment, 0u);
    EXPECT_EQ(buffer->row(2), buffer->baseAddress() + 2 * buffer->bytesPerRow());
    EXPECT_EQ(buffer->pixelFormatType(), fourCharCode("BGRA"));
    EXPECT_FALSE(PixelBuffer::create(0, 10));
    EXPECT_FALSE(PixelBuffer::create(10, -1));
}

TEST(PixelBufferPool, PreallocationStopsAtTheThresholdAndTheBuffersComeBack)
{
    auto pool = PixelBufferPool::create({ .width = 64, .height = 32, .minimumBufferCount = 6 });
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->freeBufferCount(), 6u);

    std::vector<PixelBufferRef> held;
    std::vector<const std::uint8_t*> memory;
    const PixelBufferPool::AuxAttributes aux { .allocationThreshold = 6 };
    // Only a refused draw ends this loop, so it relies on the threshold: the seventh draw would
    // exceed six buffers.
    for (;;) {
        PixelBufferPool::Draw draw = pool->createPixelBuffer(aux);
        if (draw.result != PixelBufferResult::Success) {
            EXPECT_EQ(static_cast<int>(draw.result), -6689);
            EXPECT_FALSE(draw.buffer);
            break;
        }
        // The address is taken before the move empties draw.buffer. It is later only compared,
        // never read through.
        memory.push_back(draw.buffer->baseAddress());
        held.push_back(std::move(draw.buffer));
    }
    EXPECT_EQ(held.size(), 6u);
    EXPECT_EQ(pool->outstandingBufferCount(), 6u);
    held.clear();
    EXPECT_EQ(pool->outstandingBufferCount(), 0u);
    EXPECT_EQ(pool->freeBufferCount(), 6u);

    // Without the threshold the pool recycles what it has before allocating more.
    PixelBufferPool::Draw again = pool->createPixelBuffer();
    ASSERT_EQ(again.result, PixelBufferResult::Success);
    EXPECT_NE(std::find(memory.begin(), memory.end(), again.buffer->baseAddress()), memory.end());
    EXPECT_EQ(again.buffer->width(), 64);
    EXPECT_EQ(again.buffer->height(), 32);
}

TEST(PixelBufferPool, RefusesWhatItCannotServe)
{
    // Starts as Success, so the checks below pass only if create() writes the reason itself.
    PixelBufferResult result = PixelBufferResult::Success;
    EXPECT_FALSE(PixelBufferPool::create({ .width = 0, .height = 10 }, &result));
    EXPECT_EQ(result, PixelBufferResult::InvalidArgument);
    EXPECT_FALSE(
        PixelBufferPool::create({ .width = 10, .height = 10, .pixelFormatType = fourCharCode("yuvs") }, &result));
    EXPECT_EQ(result, PixelBufferResult::InvalidPixelFormat);
}

TEST(PixelBufferPool, BuffersOutliveThePool)
{
    auto pool = PixelBufferPool::create({ .width = 8, .height = 8, .minimumBufferCount = 1 });
    PixelBufferRef buffer = pool->createPixelBuffer().buffer;
    ASSERT_TRUE(buffer);
    pool.reset();
    // Row 7 is the last row and byte 31 the last of its 8 * 4 pixel bytes.
    buffer->row(7)[31] = 0xff; // still valid memory after the pool is gone
    // The last reference goes when there is no pool left to return the buffer to.
    buffer.reset();
}

TEST(PixelBufferPool, DrawsAndReleasesFromManyThreads)
{
    auto pool = PixelBufferPool::create({ .width = 16, .height = 16, .minimumBufferCount = 2 });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&pool] {
            for (int i = 0; i < 500; ++i) {
                // The reference ends with each pass, so a thread holds at most one buffer and at
                // most four are out at once.
                PixelBufferRef buffer = pool->createPixelBuffer().buffer;
                ASSERT_TRUE(buffer);
                buffer->baseAddress()[0] = std::uint8_t(i);
            }
        });
    // The counts are read only after every thread has finished, when no buffer can still be out.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(pool->outstandingBufferCount(), 0u);
    EXPECT_LE(pool->freeBufferCount(), 6u);
}
