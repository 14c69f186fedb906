/*
 * Checks the elapsed time shown for a recording and the opacity that makes it blink during a
 * pause.
 */
#include "Capture/RecordingTime.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(RecordingTimeTest, ElapsedSecondsAsHoursMinutesSeconds)
{
    // 1000 s at 600 units per second. The end lies 3725 s and 599 units later; the incomplete
    // second is cut off, leaving 01:02:05.
    const MediaTime start = MediaTime::make(1000 * 600, 600);
    EXPECT_EQ(recordingTimeText(recordedSeconds(start, start + MediaTime::make(3725 * 600 + 599, 600))),
        QStringLiteral("01:02:05"));
    EXPECT_EQ(recordingTimeText(recordedSeconds(start, start)), QStringLiteral("00:00:00"));
    // Before the first frame the latest time can lie before the start.
    EXPECT_EQ(recordedSeconds(start, MediaTime::make(0, 600)), 0);
    // An invalid start time also counts as nothing recorded.
    EXPECT_EQ(recordedSeconds(MediaTime::invalid(), start), 0);
    // Hours wrap at 100.
    EXPECT_EQ(recordingTimeText(100 * 3600 + 59), QStringLiteral("00:00:59"));
}

TEST(RecordingTimeTest, BlinksOnlyWhilePaused)
{
    EXPECT_EQ(recordingTimeOpacity(true, 1.0), 0.25);
    EXPECT_EQ(recordingTimeOpacity(true, 0.25), 1.0);
    // The limit itself, 0.5, still belongs to the fully visible phase.
    EXPECT_EQ(recordingTimeOpacity(true, 0.5), 1.0);
    EXPECT_EQ(recordingTimeOpacity(false, 0.25), 1.0);
}

} // namespace
} // namespace vistrel
