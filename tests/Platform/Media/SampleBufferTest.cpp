/*
 * Checks format descriptions and the sample buffers that pair media with a description and timing.
 * A description comes from a pixel buffer, from a video subtype and size, or from an audio stream
 * description. Sample buffers then hold either bytes with a sample count or a pixel buffer, and
 * creation gives an empty reference when media and format do not fit together.
 */
#include "Platform/Media/SampleBuffer.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(FormatDescription, VideoFromABufferAndAudioFromAStreamDescription)
{
    const PixelBufferRef buffer = PixelBuffer::create(1920, 1080);
    const FormatDescriptionRef video = FormatDescription::createForImageBuffer(*buffer);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->mediaType(), MediaType::Video);
    EXPECT_EQ(fourCharCodeString(video->mediaSubType()), "BGRA");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(video->dimensions(), (FormatDescription::Dimensions { 1920, 1080 }));
    EXPECT_EQ(video->streamBasicDescription(), nullptr);
    // Dereferenced on both sides, so the contents are compared and not the references. The next
    // check differs in the subtype alone.
    EXPECT_EQ(*video, *FormatDescription::createVideo(fourCharCode("BGRA"), 1920, 1080));
    EXPECT_NE(*video, *FormatDescription::createVideo(fourCharCode("dmb1"), 1920, 1080));

    const auto pcm = AudioStreamBasicDescription::linearPCM(
        48000, 2, 16, AudioStreamBasicDescription::SampleFormat::SignedInteger);
    // Two channels of 16 bits make 2 * 2 = 4 bytes per frame.
    EXPECT_EQ(pcm.bytesPerFrame, 4u);
    EXPECT_TRUE(pcm.isInterleaved());
    EXPECT_TRUE(pcm.formatFlags & AudioFormatFlag::kIsSignedInteger);
    const FormatDescriptionRef audio
        = FormatDescription::createAudio(pcm, AudioChannelLayout::forChannelCount(2), "Linear PCM");
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->mediaType(), MediaType::Audio);
    EXPECT_EQ(audio->mediaSubType(), fourCharCode("lpcm"));
    EXPECT_EQ(audio->streamBasicDescription()->sampleRate, 48000);
    EXPECT_EQ(audio->channelLayout()->tag, AudioChannelLayout::Stereo);
    EXPECT_EQ(audio->formatName(), "Linear PCM");
    EXPECT_FALSE(FormatDescription::createAudio({}));
}

TEST(SampleBuffer, RetimedCopiesShareTheMediaAndKeepInvalidTimesInvalid)
{
    const auto pcm
        = AudioStreamBasicDescription::linearPCM(44100, 1, 32, AudioStreamBasicDescription::SampleFormat::Float);
    const FormatDescriptionRef format = FormatDescription::createAudio(pcm);
    // The order is duration, presentation time, decode time: here 10 ms, 10 s and none.
    const SampleTimingInfo timing { MediaTime::make(441, 44100), MediaTime::make(10 * 44100, 44100),
        MediaTime::invalid() };
    // Mono 32-bit samples take 4 bytes per frame, so 441 frames need 441 * 4 = 1764 bytes.
    const SampleBufferRef sample
        = SampleBuffer::createWithData(std::vector<std::uint8_t>(441 * 4, 0), 441, format, timing);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->numSamples(), 441);
    EXPECT_EQ(sample->mediaType(), MediaType::Audio);

    // Only valid time stamps move: presentation goes from 10 s to 8 s, the missing decode time
    // stays invalid and the duration is unchanged.
    const SampleBufferRef shifted = sample->copyWithTimesReducedBy(MediaTime::make(2, 1));
    EXPECT_DOUBLE_EQ(shifted->presentationTimeStamp().seconds(), 8.0);
    EXPECT_FALSE(shifted->decodeTimeStamp().isValid());
    EXPECT_EQ(shifted->duration(), sample->duration());
    // Equal addresses show that the copy refers to the same bytes instead of duplicating them.
    EXPECT_EQ(shifted->data().data(), sample->data().data());
    EXPECT_DOUBLE_EQ(sample->presentationTimeStamp().seconds(), 10.0);

    // A PCM block whose size is not whole frames is refused.
    EXPECT_FALSE(SampleBuffer::createWithData(std::vector<std::uint8_t>(10, 0), 3, format, timing));
}

TEST(SampleBuffer, AVideoFrameCarriesItsPixelBuffer)
{
    const PixelBufferRef buffer = PixelBuffer::create(64, 48);
    const FormatDescriptionRef format = FormatDescription::createForImageBuffer(*buffer);
    // A frame may lack a duration and a decode time; only its presentation time, 5/30 s, is given.
    const SampleBufferRef sample = SampleBuffer::createForImageBuffer(
        buffer, format, { MediaTime::invalid(), MediaTime::make(5, 30), MediaTime::invalid() });
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->imageBuffer(), buffer);
    EXPECT_EQ(sample->numSamples(), 1);
    EXPECT_TRUE(sample->data().empty());
    EXPECT_FALSE(sample->duration().isValid());
    EXPECT_FALSE(SampleBuffer::createForImageBuffer(nullptr, format, {}));
    // The pixel buffer is valid here, so the refusal comes from pairing it with an audio format.
    EXPECT_FALSE(SampleBuffer::createForImageBuffer(buffer,
        FormatDescription::createAudio(AudioStreamBasicDescription::linearPCM(
            8000, 1, 16, AudioStreamBasicDescription::SampleFormat::SignedInteger)),
        {}));
}
