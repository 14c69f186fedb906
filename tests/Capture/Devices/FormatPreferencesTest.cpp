/*
 * Checks the rules that pick a default video format, frame rate and audio format from what a
 * device offers. Each function returns an index into the list it was given, or no value for an
 * empty list. The quality's own preferences are tried first, then a common table, and finally
 * something is taken even if nothing preferred is there.
 */
#include "Capture/FormatPreferences.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr FourCharCode kMJPEG = MediaCode::kVideoCodecJPEG_OpenDML;
constexpr FourCharCode kYUY2 = MediaCode::kPixelFormatYUY2;

struct VideoCase {
    const char* name;
    std::vector<VideoFormatKey> formats;
    qint64 quality;
    std::optional<std::size_t> expected;
};

class PreferredVideoFormatTest : public testing::TestWithParam<VideoCase> { };

TEST_P(PreferredVideoFormatTest, Chooses)
{
    EXPECT_EQ(preferredVideoFormatIndex(GetParam().formats, GetParam().quality), GetParam().expected);
}

// Entries 2 and 3 have the same size and differ in pixel format, so quality 2 has to settle on the
// Motion-JPEG one.
const std::vector<VideoFormatKey> kHdCamera { { kMJPEG, 1920, 1080 }, { kMJPEG, 1280, 720 }, { kMJPEG, 640, 480 },
    { kYUY2, 640, 480 } };

// The expected value is a position in the list. In the case without Motion-JPEG, 640 × 360 at
// index 2 wins over the earlier 320 × 240, so list order alone does not decide. With 1280 × 720
// and 800 × 600 no size row fits, and index 0 is taken.
INSTANTIATE_TEST_SUITE_P(Formats, PreferredVideoFormatTest,
    testing::Values(VideoCase { "Quality0TakesFullHd", kHdCamera, 0, 0 },
        VideoCase { "Quality1TakesHd", kHdCamera, 1, 1 }, VideoCase { "Quality2TakesVga", kHdCamera, 2, 2 },
        VideoCase { "NegativeQualityUsesTheCommonTable", kHdCamera, -1, 2 },
        // Without Motion-JPEG the common table's size rows decide, in their order.
        VideoCase { "NoMjpegFallsToSizes", { { kYUY2, 1280, 720 }, { kYUY2, 320, 240 }, { kYUY2, 640, 360 } }, 1, 2 },
        VideoCase { "NothingMatchesButTheLastRow", { { kYUY2, 1280, 720 }, { kYUY2, 800, 600 } }, 1, 0 },
        VideoCase { "Quality0SecondChoice", { { kMJPEG, 640, 480 }, { kMJPEG, 1600, 1200 } }, 0, 1 },
        VideoCase { "Empty", {}, 0, std::nullopt }),
    [](const testing::TestParamInfo<VideoCase>& info) { return std::string(info.param.name); });

// The times are frame durations, so a smaller one means a faster rate. The fastest rate not above
// 30 fps wins, wherever it stands in the list.
TEST(DefaultFrameRateTest, PrefersThirtyFramesPerSecond)
{
    const std::vector<MediaTime> rates { MediaTime::make(1, 60), MediaTime::make(1, 30), MediaTime::make(1, 15) };
    EXPECT_EQ(defaultFrameRateIndex(rates), 1u);
    // 29.97 counts as not faster than 30.
    EXPECT_EQ(defaultFrameRateIndex({ MediaTime::make(1, 15), MediaTime::make(1001, 30000) }), 1u);
    EXPECT_EQ(defaultFrameRateIndex({ MediaTime::make(1, 15), MediaTime::make(1, 5) }), 0u);
}

TEST(DefaultFrameRateTest, FasterOnlyGivesTheFirstRange)
{
    // A rate above 30 fps is still taken when there is no slower one.
    EXPECT_EQ(defaultFrameRateIndex({ MediaTime::make(1, 60) }), 0u);
    EXPECT_EQ(defaultFrameRateIndex({ MediaTime::make(1, 60), MediaTime::make(1, 120) }), 0u);
    EXPECT_EQ(defaultFrameRateIndex({}), std::nullopt);
}

AudioStreamBasicDescription pcm(double rate, std::uint32_t bits)
{
    return AudioStreamBasicDescription::linearPCM(
        rate, 2, bits, AudioStreamBasicDescription::SampleFormat::SignedInteger);
}

TEST(PreferredAudioFormatTest, ByQualityThenCommon)
{
    const std::vector<AudioStreamBasicDescription> formats { pcm(16000, 16), pcm(44100, 16), pcm(48000, 16),
        pcm(22050, 16) };
    // Quality 0 finds 48000 Hz at index 2, and quality 1 finds 22050 Hz at index 3.
    EXPECT_EQ(preferredAudioFormatIndex(formats, 0), 2u);
    EXPECT_EQ(preferredAudioFormatIndex(formats, 1), 3u);
    // Quality 5 has no preferences of its own, so the common table decides and takes 16000 Hz.
    EXPECT_EQ(preferredAudioFormatIndex(formats, 5), 0u);
    // Sample rates compare exactly: 44100.5 is not 44100, any PCM then decides.
    EXPECT_EQ(preferredAudioFormatIndex({ pcm(44100.5, 16), pcm(8000, 16) }, 0), 0u);
    AudioStreamBasicDescription aac;
    aac.formatID = MediaCode::kAudioFormatMPEG4AAC;
    aac.sampleRate = 48000;
    // The AAC entry has the preferred 48000 Hz and still loses to 8000 Hz PCM: the format counts
    // before the rate. Alone in the list, as in the next check, it is taken.
    EXPECT_EQ(preferredAudioFormatIndex({ aac, pcm(8000, 16) }, 0), 1u);
    EXPECT_EQ(preferredAudioFormatIndex({ aac }, 0), 0u);
    EXPECT_EQ(preferredAudioFormatIndex({}, 0), std::nullopt);
}

} // namespace
} // namespace vistrel
