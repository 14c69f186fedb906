/*
 * Checks the movie writer from creation to the finished file, including the ways it can fail. The
 * calls follow a fixed order: create the writer, add inputs, start writing, start a session at a
 * source time, append samples, then finish and wait for the completion handler. The helpers above
 * the tests make settings, synthetic pictures and tones, and wait for room or completion. The main
 * test reads the finished movie back with a probe and compares timing, codecs and bit rate with
 * what was appended.
 */
#include "Platform/Writer/AssetWriter.h"
#include "Platform/Foundation/Exception.h"
#include "Platform/Writer/AssetWriterInput.h"
#include "Platform/Writer/OutputSettings.h"
#include "Platform/Writer/WriterError.h"
#include "support/FileSizeLimit.h"
#include "support/MovieProbe.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

using namespace vistrel;

namespace {

// Bit rate and key frame interval belong in the nested compression map, not beside width and
// height. The cast gives QVariant a type it has a constructor for, as std::int64_t may be a plain
// long.
QVariantMap videoSettings(int width, int height, std::int64_t bitRate, int keyInterval)
{
    return { { kVideoCodecKey, "avc1" }, { kVideoWidthKey, width }, { kVideoHeightKey, height },
        { kVideoCompressionPropertiesKey,
            QVariantMap {
                { kVideoAverageBitRateKey, qlonglong(bitRate) }, { kVideoMaxKeyFrameIntervalKey, keyInterval } } } };
}

QVariantMap aacSettings()
{
    // Rate and channel count are left out; the first test finds the source's 48 kHz and two
    // channels in the file.
    return { { kAudioFormatIDKey, MediaCode::kAudioFormatMPEG4AAC } };
}

FormatDescriptionRef pcmFormat()
{
    return FormatDescription::createAudio(
        AudioStreamBasicDescription::linearPCM(48000, 2, 16, AudioStreamBasicDescription::SampleFormat::SignedInteger));
}

SampleBufferRef videoSample(int width, int height, int index, const MediaTime& pts)
{
    PixelBufferRef picture = PixelBuffer::create(width, height);
    test::fillTestPicture(picture->baseAddress(), width, height, picture->bytesPerRow(), index);
    // Only the presentation time is set. The duration before it and the last time are left
    // invalid, so the writer must work from presentation times alone.
    return SampleBuffer::createForImageBuffer(picture, FormatDescription::createForImageBuffer(*picture),
        { MediaTime::invalid(), pts, MediaTime::invalid() });
}

// 10 ms of a 1 kHz tone at 48 kHz, stereo 16-bit.
SampleBufferRef audioSample(const FormatDescriptionRef& format, std::int64_t firstSample, const MediaTime& pts)
{
    constexpr int kCount = 480;
    // Four bytes per sample frame: two channels of 16 bits, interleaved, both given the same value
    // below.
    std::vector<std::uint8_t> data(kCount * 4);
    for (int i = 0; i < kCount; ++i) {
        // The phase follows the absolute sample number, so consecutive buffers join without a jump
        // in the tone. A negative firstSample works as well.
        const auto value
            = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 1000 * double(firstSample + i) / 48000));
        std::memcpy(&data[4 * i], &value, 2);
        std::memcpy(&data[4 * i + 2], &value, 2);
    }
    return SampleBuffer::createWithData(
        std::move(data), kCount, format, { MediaTime::make(kCount, 48000), pts, MediaTime::invalid() });
}

// Waits for the completion handler, which comes on the writer's own thread.
class Completion {
public:
    std::function<void()> handler()
    {
        // The handler keeps a pointer to this object, which must therefore outlive the call.
        // Notifying under the lock keeps wait() from returning before notify_all is done.
        return [this] {
            std::lock_guard guard(lock_);
            done_ = true;
            changed_.notify_all();
        };
    }
    void wait()
    {
        std::unique_lock guard(lock_);
        // The predicate covers a handler that ran before wait() was called, as well as spurious
        // wakeups.
        changed_.wait(guard, [this] { return done_; });
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool done_ = false;
};

QString moviePath(const QString& name)
{
    // Tests must use different file names here, because creating a writer fails where a file
    // already exists.
    return QDir(test::isolatedRoot()).filePath(name);
}

// Appends as a real-time client does: waits for room instead of dropping, so that the test
// checks every frame.
void appendWhenReady(AssetWriterInput& input, const SampleBufferRef& sample)
{
    while (!input.isReadyForMoreMediaData())
        std::this_thread::yield();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(input.appendSampleBuffer(sample));
}

} // namespace

TEST(AssetWriter, WritesH264AndAacAtTheAppendedTimes)
{
    const QString path = moviePath("both.mov");
    std::optional<Error> error;
    auto writer = AssetWriter::create(QUrl::fromLocalFile(path), AssetWriterFileType::QuickTimeMovie, error);
    ASSERT_TRUE(writer) << error->description().toStdString();
    auto video = AssetWriterInput::create(MediaType::Video, videoSettings(640, 480, 2'000'000, 12), nullptr);
    auto audio = AssetWriterInput::create(MediaType::Audio, aacSettings(), pcmFormat());
    ASSERT_TRUE(writer->canAddInput(*video));
    writer->addInput(video);
    writer->addInput(audio);
    // An input that has been added cannot be added again.
    EXPECT_FALSE(writer->canAddInput(*video));
    ASSERT_TRUE(writer->startWriting());

    // Host-clock times far from zero, frames 1/30 s apart rounded to the nanosecond.
    const MediaTime start = MediaTime::make(123'456'789'012'345, 1'000'000'000);
    writer->startSessionAtSourceTime(start);
    constexpr int kFrames = 120;
    std::int64_t audioSamples = -9600; // 0.2 s of audio before the movie's start is cut off
    for (int i = 0; i < kFrames; ++i) {
        // Adding 15 before dividing by 30 rounds to the nearest nanosecond: frame 1 lands at
        // 33,333,333 ns and frame 2 at 66,666,667 ns.
        appendWhenReady(
            *video, videoSample(640, 480, i, start + MediaTime::make((i * 1'000'000'000LL + 15) / 30, 1'000'000'000)));
        // One video frame lasts 48000 / 30 = 1600 audio samples, so this keeps the audio level
        // with the end of the current frame. The first pass appends 24 buffers, from -9600 up to
        // 1920. Feeding both tracks side by side avoids one input waiting for data of the other.
        while (audioSamples < (i + 1) * 1600) {
            appendWhenReady(*audio,
                audioSample(audio->sourceFormatHint(), audioSamples, start + MediaTime::make(audioSamples, 48000)));
            audioSamples += 480;
        }
    }
    Completion completion;
    writer->finishWritingWithCompletionHandler(completion.handler());
    // The file may be probed only after the handler has run.
    completion.wait();
    ASSERT_EQ(writer->status(), AssetWriterStatus::Completed);

    const auto probe = test::MovieProbe::read(path);
    ASSERT_TRUE(probe);
    EXPECT_NE(probe->formatName.find("mov"), std::string::npos);
    ASSERT_EQ(probe->tracks.size(), 2u);
    const auto* videoTrack = probe->track("video");
    ASSERT_TRUE(videoTrack);
    EXPECT_EQ(videoTrack->codec, "h264");
    EXPECT_EQ(videoTrack->width, 640);
    EXPECT_EQ(videoTrack->height, 480);
    ASSERT_EQ(videoTrack->packets.size(), std::size_t(kFrames));
    // Times in the file count from the session start, so frame 0 is at zero despite the large host
    // time. The tolerance is half of 1/90000 s, about 5.6 microseconds.
    for (int i = 0; i < kFrames; ++i)
        EXPECT_NEAR(videoTrack->packets[i].ptsSeconds, i / 30.0, 0.5 / 90000) << "frame " << i;
    EXPECT_LE(videoTrack->maxKeyFrameDistance(), 12);
    // Accepts 1.7 to 2.3 Mbit/s, as an encoder only approaches the average asked for.
    EXPECT_NEAR(videoTrack->averageBitRate(), 2'000'000, 0.15 * 2'000'000);

    const auto* audioTrack = probe->track("audio");
    ASSERT_TRUE(audioTrack);
    EXPECT_EQ(audioTrack->codec, "aac");
    EXPECT_EQ(audioTrack->sampleRate, 48000);
    EXPECT_EQ(audioTrack->channels, 2);
    ASSERT_FALSE(audioTrack->packets.empty());
    // The first buffers were stamped 0.2 s before the session start; none of that may show as a
    // negative time. The small margin allows for floating-point rounding.
    EXPECT_GE(audioTrack->packets.front().ptsSeconds, -1e-6);
    // The appended audio ends at sample 192,000, exactly 4 s, the same as 120 frames at 30 per
    // second. The margin of 0.03 s is a little more than one AAC packet of 1024 samples.
    EXPECT_NEAR(
        audioTrack->packets.back().ptsSeconds + audioTrack->packets.back().durationSeconds, kFrames / 30.0, 0.03);
}

TEST(AssetWriter, TellsWhichSettingsItCanApply)
{
    std::optional<Error> error;
    auto writer = AssetWriter::create(
        QUrl::fromLocalFile(moviePath("settings.mov")), AssetWriterFileType::QuickTimeMovie, error);
    ASSERT_TRUE(writer);
    QVariantMap otherCodec = videoSettings(640, 480, 1'000'000, 30);
    otherCodec[kVideoCodecKey] = "jpeg";
    QVariantMap noHeight = videoSettings(640, 480, 1'000'000, 30);
    noHeight.remove(kVideoHeightKey);
    QVariantMap rate12345 = aacSettings();
    rate12345[kAudioSampleRateKey] = 12345;
    QVariantMap nineChannels = aacSettings();
    nineChannels[kAudioNumberOfChannelsKey] = 9;
    // The refused rows each break one thing, so a wrong answer points at a single rule. The AAC
    // row with the video type reuses accepted settings and changes only the media type.
    const struct {
        const char* name;
        QVariantMap settings;
        MediaType type;
        bool accepted;
    } cases[] = {
        { "1080p H.264", videoSettings(1920, 1080, 16'588'800, 12), MediaType::Video, true },
        { "other codec", otherCodec, MediaType::Video, false },
        { "no height", noHeight, MediaType::Video, false },
        { "odd width", videoSettings(641, 480, 1'000'000, 30), MediaType::Video, false },
        { "negative bit rate", videoSettings(640, 480, -5, 30), MediaType::Video, false },
        { "too large", videoSettings(16384, 480, 1'000'000, 30), MediaType::Video, false },
        { "AAC", aacSettings(), MediaType::Audio, true },
        { "AAC as video", aacSettings(), MediaType::Video, false },
        { "sample rate AAC lacks", rate12345, MediaType::Audio, false },
        { "nine channels", nineChannels, MediaType::Audio, false },
        { "PCM", QVariantMap { { kAudioFormatIDKey, MediaCode::kAudioFormatLinearPCM } }, MediaType::Audio, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(writer->canApplyOutputSettingsForMediaType(c.settings, c.type), c.accepted) << c.name;
}

TEST(AssetWriter, CreationFailsWithAnErrorWhereNoFileCanBeMade)
{
    const QString existing = moviePath("existing.mov");
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(existing).open(QIODevice::WriteOnly);
    const QString notAFolder = moviePath("plain-file");
    // A plain file used as a parent folder, so that no movie can be created below it.
    QFile(notAFolder).open(QIODevice::WriteOnly);
    const struct {
        const char* name;
        QUrl url;
        WriterErrorCode code;
    } cases[] = {
        { "file already there", QUrl::fromLocalFile(existing), WriterErrorCode::FileAlreadyExists },
        { "missing folder", QUrl::fromLocalFile(moviePath("missing/movie.mov")), WriterErrorCode::Unknown },
        { "folder is a file", QUrl::fromLocalFile(notAFolder + "/movie.mov"), WriterErrorCode::Unknown },
        { "not a file URL", QUrl("http://example.com/movie.mov"), WriterErrorCode::Unknown },
    };
    for (const auto& c : cases) {
        std::optional<Error> error;
        EXPECT_FALSE(AssetWriter::create(c.url, AssetWriterFileType::QuickTimeMovie, error)) << c.name;
        // Stops the test before the empty optional would be dereferenced.
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->domain, kWriterErrorDomain);
        EXPECT_EQ(error->code, int(c.code)) << c.name;
        EXPECT_FALSE(error->localizedDescription.isEmpty());
        EXPECT_FALSE(error->localizedFailureReason.isEmpty()) << c.name;
    }
}

TEST(AssetWriter, AppendingBeforeTheSessionRaises)
{
    std::optional<Error> error;
    auto writer = AssetWriter::create(
        QUrl::fromLocalFile(moviePath("nosession.mov")), AssetWriterFileType::QuickTimeMovie, error);
    auto video = AssetWriterInput::create(MediaType::Video, videoSettings(64, 64, 100'000, 30), nullptr);
    writer->addInput(video);
    ASSERT_TRUE(writer->startWriting());
    // Writing has started but no session has, which counts as a misuse by the caller and throws
    // instead of returning false.
    EXPECT_THROW(
        video->appendSampleBuffer(videoSample(64, 64, 0, MediaTime::make(0, 30))), InternalInconsistencyException);
    // There is still no session here, so the different exception shows that the media type is
    // checked first.
    EXPECT_THROW(
        video->appendSampleBuffer(audioSample(pcmFormat(), 0, MediaTime::make(0, 30))), InvalidArgumentException);
}

TEST(AssetWriter, AFullDiskFailsTheWriterWithDiskFull)
{
    // The limit is 262,144 bytes, while 90 frames at 8 Mbit/s ask for 3 s or about 3 MB, far more
    // than fits.
    const test::FileSizeLimit fullDisk(256 * 1024);
    ASSERT_TRUE(fullDisk.active());

    std::optional<Error> error;
    auto writer
        = AssetWriter::create(QUrl::fromLocalFile(moviePath("full.mov")), AssetWriterFileType::QuickTimeMovie, error);
    auto video = AssetWriterInput::create(MediaType::Video, videoSettings(640, 480, 8'000'000, 30), nullptr);
    writer->addInput(video);
    ASSERT_TRUE(writer->startWriting());
    writer->startSessionAtSourceTime(MediaTime::make(0, 30));
    // The write error may surface at any frame, so both loops also watch the status. Waiting for
    // room alone could spin forever once the writer has failed. The append result is not asserted,
    // since it may turn false during the loop.
    for (int i = 0; i < 90 && writer->status() == AssetWriterStatus::Writing; ++i) {
        while (!video->isReadyForMoreMediaData() && writer->status() == AssetWriterStatus::Writing)
            std::this_thread::yield();
        video->appendSampleBuffer(videoSample(640, 480, i, MediaTime::make(i, 30)));
    }
    Completion completion;
    writer->finishWritingWithCompletionHandler(completion.handler());
    // Relies on the handler being called for a failed writer too; otherwise the test would hang
    // here.
    completion.wait();

    EXPECT_EQ(writer->status(), AssetWriterStatus::Failed);
    ASSERT_TRUE(writer->error());
    EXPECT_EQ(writer->error()->code, int(WriterErrorCode::DiskFull));
    // After a failure, appending returns false and does not throw.
    EXPECT_FALSE(video->appendSampleBuffer(videoSample(640, 480, 0, MediaTime::make(100, 30))));
}
