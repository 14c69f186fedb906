/*
 * Checks how a movie's size and average bit rate follow from the quality and the source size. The
 * width is capped and the height scaled with it, then the bit rate is worked out from the
 * resulting size, not from the source.
 */
#include "Capture/MovieVideoSettings.h"

#include "support/ParameterName.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct SettingsCase {
    qint64 quality;
    std::int32_t width, height;
    std::int32_t expectedWidth, expectedHeight, expectedBitRate;
};

class MovieVideoSettingsTest : public testing::TestWithParam<SettingsCase> { };

TEST_P(MovieVideoSettingsTest, CapsTheSizeAndSetsTheBitRate)
{
    const SettingsCase& c = GetParam();
    const MovieVideoSettings settings = movieVideoSettings(c.quality, c.width, c.height);
    EXPECT_EQ(settings.width, c.expectedWidth);
    EXPECT_EQ(settings.height, c.expectedHeight);
    EXPECT_EQ(settings.averageBitRate, c.expectedBitRate);
}

// The widths are capped at 1920, 1280 and 640 for qualities 0, 1 and 2, with 8, 5 and 4 bits per
// pixel: 1280 × 720 × 5 = 4608000. Qualities outside that range use 10.1 bits per pixel, as in
// 1920 × 1080 × 10.1 = 20943360, and -1 still caps the width at 1920.
INSTANTIATE_TEST_SUITE_P(Qualities, MovieVideoSettingsTest,
    testing::Values(SettingsCase { 0, 1920, 1080, 1920, 1080, 16588800 },
        SettingsCase { 1, 1920, 1080, 1280, 720, 4608000 }, SettingsCase { 2, 1920, 1080, 640, 360, 921600 },
        SettingsCase { 0, 2592, 1944, 1920, 1440, 22118400 },
        // Narrower formats keep their size.
        SettingsCase { 1, 640, 480, 640, 480, 1536000 },
        // Truncating: 1000 × 640 / 1366 = 468.5...
        SettingsCase { 2, 1366, 1000, 640, 468, 1198080 },
        // 768 × 1280 / 1366 = 719.6...: 719, made even.
        SettingsCase { 1, 1366, 768, 1280, 718, 4595200 }, SettingsCase { 2, 641, 481, 640, 480, 1228800 },
        SettingsCase { 3, 1920, 1080, 1920, 1080, 20943360 }, SettingsCase { -1, 3840, 2160, 1920, 1080, 20943360 }),
    [](const testing::TestParamInfo<SettingsCase>& info) {
        const SettingsCase& c = info.param;
        // Quality -1 puts a minus sign into this text, which GoogleTest does not accept in a test
        // name, so it is not returned directly.
        return test::parameterName(info.index,
            "Quality" + std::to_string(c.quality) + "From" + std::to_string(c.width) + "x" + std::to_string(c.height));
    });

} // namespace
} // namespace vistrel
