/*
 * Exercises times held as an integer value over an integer timescale, with flags that record
 * whether a result is exact. Sums, comparisons and conversions are checked both where the numbers
 * come out even and where rounding or a special value such as an infinity must show. The last test
 * ties the host clock to the system's monotonic clock through the same time type.
 */
#include "Platform/Media/MediaTime.h"
#include "Platform/Media/HostClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

using namespace vistrel;

TEST(MediaTime, AddsExactlyInTheCommonTimescale)
{
    const MediaTime a = MediaTime::make(1, 30); // one frame at 30 fps
    const MediaTime b = MediaTime::make(1, 44100); // one audio sample
    // 30 divides 44100, so one frame becomes 1470 / 44100 and the sum needs no rounding.
    const MediaTime sum = a + b;
    EXPECT_EQ(sum.timescale, 44100);
    EXPECT_EQ(sum.value, 1470 + 1);
    EXPECT_FALSE(sum.flags & MediaTime::HasBeenRounded);
    EXPECT_EQ(sum - b, a);
}

TEST(MediaTime, RoundsWhenTheCommonTimescaleOverflows)
{
    const MediaTime a = MediaTime::make(1, 1'000'000'000);
    const MediaTime b = MediaTime::make(1, 999'999'937); // prime: the lcm does not fit 32 bits
    const MediaTime sum = a + b;
    EXPECT_TRUE(sum.flags & MediaTime::HasBeenRounded);
    // The larger timescale is kept. The second operand is about 1.00000006 ns and rounds to one
    // unit, so the sum is two units.
    EXPECT_EQ(sum.timescale, 1'000'000'000);
    EXPECT_NEAR(sum.seconds(), 2e-9, 1e-12);
}

TEST(MediaTime, ComparesAcrossTimescalesAndSpecialValues)
{
    EXPECT_EQ(MediaTime::make(1, 2), MediaTime::make(500, 1000));
    // Cross-multiplied, 1 * 1000 = 1000 against 334 * 3 = 1002, a gap that coarse rounding would
    // lose.
    EXPECT_LT(MediaTime::make(1, 3), MediaTime::make(334, 1000));
    // Special values have fixed places in the order: invalid, negative infinity, finite times,
    // positive infinity, indefinite.
    EXPECT_LT(MediaTime::invalid(), MediaTime::negativeInfinity());
    EXPECT_LT(MediaTime::negativeInfinity(), MediaTime::make(-1'000'000, 1));
    EXPECT_LT(MediaTime::make(1'000'000, 1), MediaTime::positiveInfinity());
    EXPECT_LT(MediaTime::positiveInfinity(), MediaTime::indefinite());
    // Products of large values and timescales do not overflow the comparison.
    EXPECT_LT(MediaTime::make(INT64_MAX - 1, 1'000'000'000), MediaTime::make(INT64_MAX, 1'000'000'000));
}

TEST(MediaTime, InvalidAndInfiniteOperandsPropagate)
{
    const MediaTime one = MediaTime::make(1, 1);
    EXPECT_FALSE((MediaTime::invalid() + one).isValid());
    EXPECT_TRUE((MediaTime::positiveInfinity() + one).isPositiveInfinity());
    // Opposite infinities have no meaningful sum, so the result is indefinite rather than either
    // of them.
    EXPECT_TRUE((MediaTime::positiveInfinity() + MediaTime::negativeInfinity()).isIndefinite());
    EXPECT_TRUE((one - MediaTime::positiveInfinity()).isNegativeInfinity());
    EXPECT_TRUE(std::isnan(MediaTime::invalid().seconds()));
    EXPECT_FALSE(MediaTime::make(1, 0).isValid());
}

TEST(MediaTime, ConvertScaleRoundsAsAsked)
{
    // At 1000 units per second this is 33.37, so only the modes that round a positive value up
    // give 34.
    const MediaTime t = MediaTime::make(1001, 30000); // one NTSC frame
    struct Case {
        MediaTime::Rounding rounding;
        std::int64_t expected;
    } cases[] = {
        { MediaTime::Rounding::HalfAwayFromZero, 33 },
        { MediaTime::Rounding::TowardZero, 33 },
        { MediaTime::Rounding::AwayFromZero, 34 },
        { MediaTime::Rounding::TowardPositiveInfinity, 34 },
        { MediaTime::Rounding::TowardNegativeInfinity, 33 },
    };
    for (const Case& c : cases) {
        const MediaTime converted = t.convertScale(1000, c.rounding);
        EXPECT_EQ(converted.value, c.expected);
        EXPECT_EQ(converted.timescale, 1000);
        EXPECT_TRUE(converted.flags & MediaTime::HasBeenRounded);
    }
    // -33.37 goes down to -34; rounding toward zero would give -33, so the sign tells the two
    // modes apart.
    const MediaTime negative
        = MediaTime::make(-1001, 30000).convertScale(1000, MediaTime::Rounding::TowardNegativeInfinity);
    EXPECT_EQ(negative.value, -34);
    const MediaTime exact = MediaTime::make(3, 30).convertScale(90000);
    EXPECT_EQ(exact.value, 9000);
    EXPECT_FALSE(exact.flags & MediaTime::HasBeenRounded);
}

TEST(MediaTime, MakeWithSeconds)
{
    const MediaTime t = MediaTime::makeWithSeconds(1.5, 600);
    EXPECT_EQ(t.value, 900);
    EXPECT_EQ(t.timescale, 600);
    EXPECT_TRUE(MediaTime::makeWithSeconds(INFINITY, 600).isPositiveInfinity());
    EXPECT_FALSE(MediaTime::makeWithSeconds(NAN, 600).isValid());
}

TEST(HostClock, FollowsClockMonotonicInNanoseconds)
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Read before now(), so the order below holds only if both come from the same clock.
    const MediaTime before = HostClock::fromTimespec(ts.tv_sec, ts.tv_nsec);
    const MediaTime now = HostClock::now();
    EXPECT_EQ(now.timescale, 1'000'000'000);
    EXPECT_LE(before, now);
    EXPECT_LT((now - before).seconds(), 1.0);
}
