/*
 * Drives an interval shooting run by calling its timer method directly, with each call standing
 * for half a second, and records the tick at which each shot is taken. A run is configured first,
 * then started with setRunning; ticks count only while it is running.
 */
#include "Capture/IntervalShootingRun.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vistrel;

namespace {
struct Recorder {
    std::vector<int> shotTicks;
    int tick = 0;
    // The callback holds a pointer to this Recorder, so a Recorder has to stay where it was
    // created.
    IntervalShootingRun run { [this] { shotTicks.push_back(tick); } };

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Counted before the run is told, so a shot is recorded with the number of the tick
            // that caused it, starting from 1.
            ++tick;
            run.timerFireMethod();
        }
    }
};
} // namespace

TEST(IntervalShootingRun, DefaultsToTenShotsSixSecondsApart)
{
    Recorder r;
    EXPECT_EQ(r.run.intervalTime(), 6);
    EXPECT_EQ(r.run.totalCount(), 10);
    EXPECT_EQ(r.run.totalTime(), 60);
    EXPECT_EQ(r.run.textProgress(), "0 / 10");
    r.run.setRunning(true);
    EXPECT_EQ(r.run.textRemainTime(), "-00:01:00");
    r.ticks(6);
    // Six ticks are 3 s, and 60 - 3 leaves 57.
    EXPECT_EQ(r.run.textRemainTime(), "-00:00:57");
}

TEST(IntervalShootingRun, ShootsEveryIntervalOfTicksAndStopsAfterTheLast)
{
    Recorder r;
    r.run.setIntervalSeconds(2);
    r.run.setTotalCount(3);
    r.run.setRunning(true);
    // More ticks than the run needs: two seconds are four ticks, so three shots end at tick 12 and
    // the other eight must add none.
    r.ticks(20);
    EXPECT_EQ(r.shotTicks, (std::vector<int> { 4, 8, 12 })); // at 2, 4 and 6 s of ticking
    EXPECT_FALSE(r.run.running());
    EXPECT_EQ(r.run.textProgress(), "3 / 3");
    EXPECT_EQ(r.run.textRemainTime(), "00:00:00");
}

TEST(IntervalShootingRun, RefusesToStartBelowTwoSecondsOrWithoutShots)
{
    struct Case {
        int seconds;
        int count;
        bool runs;
    } cases[] = { { 0, 10, false }, { 1, 10, false }, { 2, 0, false }, { 2, 1, true } };
    for (const Case& c : cases) {
        Recorder r;
        r.run.setIntervalSeconds(c.seconds);
        r.run.setTotalCount(c.count);
        EXPECT_EQ(r.run.canRun(), c.runs);
        // A refused start raises nothing; the run just stays stopped, so callers have to check
        // running() or canRun().
        r.run.setRunning(true);
        EXPECT_EQ(r.run.running(), c.runs) << c.seconds << " s × " << c.count;
    }
}

TEST(IntervalShootingRun, AStoppedRunGoesOnAndAFinishedOneStartsAgain)
{
    Recorder r;
    r.run.setIntervalSeconds(2);
    r.run.setRunning(true);
    // 16 ticks are 8 s, enough for four shots at 2 s each.
    r.ticks(16);
    ASSERT_EQ(r.run.shootCount(), 4);
    r.run.setRunning(false);
    // Ticks during the stop neither shoot nor count towards the next shot, so four more are needed
    // after the restart.
    r.ticks(10);
    EXPECT_EQ(r.run.shootCount(), 4);
    r.run.setRunning(true);
    r.ticks(4);
    EXPECT_EQ(r.run.shootCount(), 5);
    // Twenty ticks would do for the five shots left; the surplus shows that the count stops at 10.
    r.ticks(40);
    EXPECT_EQ(r.run.shootCount(), 10);
    // Starting a finished run clears the shots and the accumulated time, whereas the restart above
    // kept them.
    r.run.setRunning(true);
    EXPECT_EQ(r.run.shootCount(), 0);
    EXPECT_EQ(r.run.accumlation(), 0);
}

TEST(IntervalShootingRun, ChangingTheIntervalResetsTheProgress)
{
    Recorder r;
    r.run.setRunning(true);
    r.ticks(25); // two shots and half a second
    r.run.setRunning(false);
    ASSERT_EQ(r.run.textProgress(), "2 / 10");
    // The time gathered towards the old interval is dropped along with the shots.
    r.run.setIntervalSeconds(7);
    EXPECT_EQ(r.run.textProgress(), "0 / 10");
    EXPECT_EQ(r.run.accumlation(), 0);
}

TEST(IntervalShootingRun, TotalTimeParts)
{
    Recorder r;
    r.run.setIntervalMinutes(1);
    r.run.setIntervalSeconds(30);
    r.run.setTotalCount(100);
    // Minutes and seconds add up to a 90 s interval, and 90 × 100 = 9000 s, or 2 h 30 min.
    EXPECT_EQ(r.run.totalTime(), 9000);
    const auto parts = r.run.totalTimeParts();
    EXPECT_EQ(parts.hours, 2);
    EXPECT_EQ(parts.minutes, 30);
    EXPECT_EQ(parts.seconds, 0);
}
