/*
 * Checks that a platform format and a UVC format, once wrapped in DeviceVideoFormat, give
 * comparable keys, names and frame rate ranges, and that audio formats get readable names. The two
 * sources share a key but not a display name, and they do not compare equal.
 */
#include "Capture/DeviceVideoFormat.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DeviceVideoFormatTest, PlatformAndUvcFormatsMatchTheSameWay)
{
    // The range holds frame durations, shortest first. The name shows rates, so the order turns
    // round: 1/5 s and 1/30 s read as 5.0-30.0.
    const auto platform = std::make_shared<const CaptureDeviceFormat>(
        FormatDescription::createVideo(MediaCode::kVideoCodecJPEG_OpenDML, 1280, 720, "Motion JPEG"),
        std::vector<FrameRateRange> { { MediaTime::make(1, 30), MediaTime::make(1, 5) } });
    const DeviceVideoFormat a(platform);
    EXPECT_EQ(a.key().subtype, MediaCode::kVideoCodecJPEG_OpenDML);
    EXPECT_EQ(a.localizedName(), QStringLiteral("Motion JPEG, 1280 x 720"));
    EXPECT_EQ(frameRateRangeLocalizedName(a.videoSupportedFrameRateRanges().front()), QStringLiteral("FPS: 5.0-30.0"));

    auto uvc = std::make_shared<UVCVideoFormat>(UVCVideoFormat::kFourccMJPG, UVCDimensions { 1280, 720 });
    uvc->addFrameRateRange(UVCFrameRateRange(333333));
    const DeviceVideoFormat b { UVCVideoFormatRef(uvc) };
    // The UVC code is translated to the platform's Motion JPEG code, which lets one set of format
    // preferences serve both kinds.
    EXPECT_EQ(b.key().subtype, MediaCode::kVideoCodecJPEG_OpenDML);
    EXPECT_EQ(b.key().width, 1280);
    EXPECT_EQ(b.localizedName(), QStringLiteral("MJPG, 1280 x 720"));
    ASSERT_EQ(b.videoSupportedFrameRateRanges().size(), 1u);
    // 10,000,000 / 333333 is slightly above 30 and rounds to 30.0; a range with a single rate
    // shows one number.
    EXPECT_EQ(frameRateRangeLocalizedName(b.videoSupportedFrameRateRanges().front()), QStringLiteral("FPS: 30.0"));

    // Matching subtype and size are not enough when one wraps a platform format and the other a
    // UVC format.
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(DeviceVideoFormat(platform) == a);
    EXPECT_TRUE(DeviceVideoFormat().isNull());
}

TEST(DeviceVideoFormatTest, AudioFormatNames)
{
    const auto stereo = AudioStreamBasicDescription::linearPCM(
        48000, 2, 16, AudioStreamBasicDescription::SampleFormat::SignedInteger);
    const CaptureDeviceFormat withLayout(
        FormatDescription::createAudio(stereo, AudioChannelLayout::forChannelCount(2)), {});
    EXPECT_EQ(audioFormatLocalizedName(withLayout), QStringLiteral("16-bit Integer (Little Endian), 48000 Hz, Stereo"));
    // Without a channel layout the name can give only the channel count, even for two channels.
    const CaptureDeviceFormat withoutLayout(FormatDescription::createAudio(stereo), {});
    EXPECT_EQ(audioFormatLocalizedName(withoutLayout),
        QStringLiteral("16-bit Integer (Little Endian), 48000 Hz, 2 Channels"));
}

} // namespace
} // namespace vistrel
