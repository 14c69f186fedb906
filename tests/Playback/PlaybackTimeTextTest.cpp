/*
 * Checks the player's time text against a table: fractions are cut toward zero, hours dropped, and
 * NaN reads as zero.
 */
#include "Playback/PlaybackTimeText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

TEST(PlaybackTimeText, MinutesAndSecondsOfTheWholeSecondsWithoutHours)
{
    // 3725 s is 1 h 2 min 5 s, hence "02:05"; -0.5 keeps its sign.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        { 0, "00:00" },
        { 0.99, "00:00" },
        { 59.999, "00:59" },
        { 60, "01:00" },
        { 3599, "59:59" },
        { 3600, "00:00" },
        { 3725, "02:05" },
        { -3.7, "-00:03" },
        { -0.5, "-00:00" },
        { -3725, "-02:05" },
        { std::numeric_limits<double>::quiet_NaN(), "00:00" },
    };
    for (const auto& entry : cases)
        EXPECT_EQ(playbackTimeText(entry.seconds).toStdString(), entry.text) << entry.seconds;
}
