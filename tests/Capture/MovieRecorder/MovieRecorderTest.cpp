#include "Capture/MovieRecorder.h"
#include "Platform/Foundation/Exception.h"
#include "Platform/Writer/OutputSettings.h"
#include "Platform/Writer/WriterError.h"
#include "RecorderHarness.h"
#include "support/FileSizeLimit.h"
#include "support/MovieProbe.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <unistd.h>

using namespace vistrel;
using namespace std::chrono_literals;
using test::RecordingDelegate;
using Event = RecordingDelegate::Event;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

QString moviePath(const QString& name)
{
    return QDir(test::isolatedRoot()).filePath(name);
}

struct Recording {
    explicit Recording(const QString& path)
        : callbackQueue(DispatchQueue::create("test.recordercallback"))
        , recorder(std::make_shared<MovieRecorder>(QUrl::fromLocalFile(path), &delegate, callbackQueue))
    {
    }
    ~Recording() { recorder->clearDelegate(); }

    RecordingDelegate delegate;
    std::shared_ptr<DispatchQueue> callbackQueue;
    std::shared_ptr<MovieRecorder> recorder;
};

double recordedSeconds(const MovieRecorder& recorder)
{
    return (recorder.latestSemapleTime() - recorder.startRecordTime()).seconds();
}

// Feeds at the pace the writer takes samples: until it has caught up with what it was given,
// so that none of the next ones is dropped for want of room however busy the machine is.
void waitUntilCaughtUp(const MovieRecorder& recorder)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!recorder.isCaughtUp()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the writer never caught up";
        std::this_thread::sleep_for(1ms);
    }
}

template <typename Call> void expectRaises(const char* name, const std::string& reason, Call call)
{
    try {
        call();
        ADD_FAILURE() << "no exception, expected " << reason;
    } catch (const Exception& exception) {
        EXPECT_EQ(exception.name(), name);
        EXPECT_EQ(exception.reason(), reason);
    }
}

// A pause from just after the frame `pauseAfter` to the frame `resumeAt`
// (frames at 30 fps).
struct Pause {
    int pauseAfter;
    int resumeAt;
};

struct Timeline {
    std::vector<double> frames; // the movie time each written frame should have
    double latestSample = 0; // the latest sample's movie time, video or audio
};

// Adds the test's sound and picture tracks and waits until the recorder records; the sound's
// format is returned for its samples.
FormatDescriptionRef startRecordingSoundAndPicture(Recording& recording)
{
    MovieRecorder& recorder = *recording.recorder;
    const FormatDescriptionRef pcm = test::pcmFormat();
    recorder.addAudioTrackWithSourceFormatDescriptionSettings(pcm, std::nullopt);
    recorder.addVideoTrackWithSourceFormatDescriptionSettings(
        FormatDescription::createVideo(MediaCode::kPixelFormatBGRA, kWidth, kHeight), std::nullopt);
    recorder.prepareToRecord();
    recording.delegate.waitFor(Event::Prepared);
    return pcm;
}

// Records frames 0..lastFrame at i/30 s with 10 ms audio buffers alongside (one
// before the first frame), pausing as asked.
Timeline recordWithPauses(Recording& recording, int lastFrame, const std::vector<Pause>& pauses)
{
    MovieRecorder& recorder = *recording.recorder;
    const FormatDescriptionRef pcm = startRecordingSoundAndPicture(recording);
    EXPECT_EQ(recorder.status(), MovieRecorderStatus::Recording);

    // Audio ahead of the first frame is dropped.
    recorder.appendAudioSampleBuffer(test::toneSample(pcm, -4800, MediaTime::make(-4800, 48000)));
    std::vector<double> expected;
    std::int64_t audioSample = 0;
    bool paused = false;
    bool resumed = false;
    for (int frame = 0; frame <= lastFrame; ++frame) {
        for (const Pause& pause : pauses) {
            if (frame == pause.resumeAt) {
                // The samples given while paused reach the writing queue first.
                waitUntilCaughtUp(recorder);
                recorder.resumeRecording();
                paused = false;
                resumed = true;
            }
        }
        recorder.appendVideoPixelBufferWithPresentationTime(
            test::testPicture(kWidth, kHeight, frame), MediaTime::make(frame, 30));
        if (!paused) {
            expected.push_back(expected.empty() ? 0.0 : expected.back() + (resumed ? 1.0 / 60 : 1.0 / 30));
            resumed = false;
        }
        waitUntilCaughtUp(recorder);
        for (; audioSample < (frame + 1) * 1600; audioSample += 480) {
            recorder.appendAudioSampleBuffer(test::toneSample(pcm, audioSample, MediaTime::make(audioSample, 48000)));
        }
        waitUntilCaughtUp(recorder);
        for (const Pause& pause : pauses) {
            if (frame == pause.pauseAfter) {
                recorder.pauseRecording();
                EXPECT_TRUE(recorder.isPaused());
                paused = true;
            }
        }
    }
    recorder.finishRecording();
    recording.delegate.waitFor(Event::Finished);
    // The last frame lasts as long as the one before, 1/30 s, and the sound after its end is cut
    // off: the latest sample is the last sound buffer that begins before that end.
    const double pausedSeconds = lastFrame / 30.0 - expected.back();
    const std::int64_t lastBuffer = ((lastFrame + 1) * 1600 - 1) / 480 * 480;
    return { expected, double(lastBuffer) / 48000 - pausedSeconds };
}

} // namespace

TEST(MovieRecorder, DefaultVideoSettingsFollowTheSourceSize)
{
    const struct {
        int width, height, bitRate;
    } cases[] = { { 1920, 1080, 20943360 }, { 1280, 720, 9308160 }, { 640, 480, 1244160 }, { 160, 120, 77760 } };
    for (const auto& c : cases) {
        const QVariantMap settings = MovieRecorder::defaultVideoSettings(c.width, c.height);
        EXPECT_EQ(settings.value(kVideoCodecKey).toString(), "avc1");
        EXPECT_EQ(settings.value(kVideoWidthKey).toInt(), c.width);
        EXPECT_EQ(settings.value(kVideoHeightKey).toInt(), c.height);
        const QVariantMap properties = settings.value(kVideoCompressionPropertiesKey).toMap();
        EXPECT_EQ(properties.value(kVideoAverageBitRateKey).toInt(), c.bitRate) << c.width << "x" << c.height;
        EXPECT_EQ(properties.value(kVideoMaxKeyFrameIntervalKey).toInt(), 30);
    }
}

TEST(MovieRecorder, RecordsH264AndAacStartingAtTheFirstVideoFrame)
{
    const QString path = moviePath("plain.mov");
    Recording recording(path);
    MovieRecorder& recorder = *recording.recorder;
    const FormatDescriptionRef pcm = test::pcmFormat();
    recorder.addVideoTrackWithSourceFormatDescriptionSettings(
        FormatDescription::createVideo(MediaCode::kPixelFormatBGRA, 640, 480), std::nullopt);
    recorder.addAudioTrackWithSourceFormatDescriptionSettings(pcm, std::nullopt);
    recorder.prepareToRecord();
    recording.delegate.waitFor(Event::Prepared);

    // Host-clock times; audio starts 0.3 s before the first frame, and each frame comes after
    // the sound of its 1/30 s, as from a camera with more latency than the microphone.
    const MediaTime start = MediaTime::make(5'000'000'000'000, 1'000'000'000);
    std::int64_t audioSample = -14400;
    constexpr int kFrames = 120;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (; audioSample < (frame + 1) * 1600; audioSample += 480)
            recorder.appendAudioSampleBuffer(
                test::toneSample(pcm, audioSample, start + MediaTime::make(audioSample, 48000)));
        waitUntilCaughtUp(recorder);
        recorder.appendVideoPixelBufferWithPresentationTime(
            test::testPicture(640, 480, frame), start + MediaTime::make(frame, 30));
        waitUntilCaughtUp(recorder);
    }
    recorder.finishRecording();
    // Part 2 follows as soon as the writing queue reaches the finishing step.
    const MovieRecorderStatus finishing = recorder.status();
    EXPECT_TRUE(finishing == MovieRecorderStatus::FinishingRecordingPart1
        || finishing == MovieRecorderStatus::FinishingRecordingPart2 || finishing == MovieRecorderStatus::Finished);
    recording.delegate.waitFor(Event::Finished);
    EXPECT_EQ(recording.delegate.events(), (std::vector { Event::Prepared, Event::Finished }));
    EXPECT_EQ(recorder.status(), MovieRecorderStatus::Finished);
    EXPECT_EQ(recorder.startRecordTime(), start);

    const auto probe = test::MovieProbe::read(path);
    ASSERT_TRUE(probe);
    ASSERT_EQ(probe->tracks.size(), 2u);
    const auto* video = probe->track("video");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->codec, "h264");
    EXPECT_EQ(video->width, 640);
    EXPECT_EQ(video->height, 480);
    // Fed at the writer's pace, no frame is dropped.
    EXPECT_EQ(video->packets.size(), std::size_t(kFrames));
    EXPECT_NEAR(video->averageBitRate(), 1244160, 0.15 * 1244160);
    EXPECT_LE(video->maxKeyFrameDistance(), 30);
    ASSERT_FALSE(video->packets.empty());
    EXPECT_NEAR(video->packets.front().ptsSeconds, 0, 1e-6);
    const auto* audio = probe->track("audio");
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->codec, "aac");
    ASSERT_FALSE(audio->packets.empty());
    // The sound of the first frame's time came before the frame itself, and is kept.
    EXPECT_NEAR(audio->packets.front().ptsSeconds, 0, 1e-3);
}

TEST(MovieRecorder, PausesAreCutOutOfTheTimeline)
{
    const struct {
        const char* name;
        std::vector<Pause> pauses;
        int lastFrame;
    } cases[] = {
        { "pause at 10 s, resume at 15 s", { { 300, 450 } }, 540 },
        { "two pauses add up", { { 60, 150 }, { 240, 300 } }, 360 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = moviePath(QString("paused-%1.mov").arg(c.lastFrame));
        Recording recording(path);
        const Timeline timeline = recordWithPauses(recording, c.lastFrame, c.pauses);
        const std::vector<double>& expected = timeline.frames;
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(recording.delegate.events(), (std::vector { Event::Prepared, Event::Finished }));
        EXPECT_NEAR(recordedSeconds(*recording.recorder), timeline.latestSample, 1e-4);

        const auto probe = test::MovieProbe::read(path);
        ASSERT_TRUE(probe);
        const auto* video = probe->track("video");
        ASSERT_TRUE(video);
        // Every frame is there, where the cut timeline puts it.
        ASSERT_EQ(video->packets.size(), expected.size());
        for (const auto& packet : video->packets) {
            const auto nearest = std::lower_bound(expected.begin(), expected.end(), packet.ptsSeconds - 0.5 / 90000);
            ASSERT_NE(nearest, expected.end());
            ASSERT_NEAR(packet.ptsSeconds, *nearest, 0.5 / 90000);
        }
        const auto* audio = probe->track("audio");
        ASSERT_TRUE(audio);
        for (std::size_t i = 1; i < audio->packets.size(); ++i) {
            const auto& before = audio->packets[i - 1];
            ASSERT_LT(audio->packets[i].ptsSeconds - (before.ptsSeconds + before.durationSeconds), 1.0 / 60 + 1e-3)
                << "audio packet " << i;
        }
        // The last picture lasts a frame, and the sound ends with it, to the millisecond of the
        // movie's edit lists: the last AAC frame keeps its part before the cut.
        EXPECT_NEAR(video->packets.back().durationSeconds, 1.0 / 30, 0.5 / 90000);
        const double audioEnd = audio->packets.back().ptsSeconds + audio->packets.back().durationSeconds;
        EXPECT_NEAR(audioEnd, expected.back() + 1.0 / 30, 1e-3);
    }
}

// The microphone's first sound may come while the recording is paused, and then be the first
// sample after the pause: the pause is cut out of the picture all the same.
TEST(MovieRecorder, SoundThatBeginsDuringAPauseDoesNotUndoTheCut)
{
    const QString path = moviePath("sound-after-pause.mov");
    Recording recording(path);
    MovieRecorder& recorder = *recording.recorder;
    const FormatDescriptionRef pcm = startRecordingSoundAndPicture(recording);
    const auto appendFrame = [&](int frame) {
        recorder.appendVideoPixelBufferWithPresentationTime(
            test::testPicture(kWidth, kHeight, frame), MediaTime::make(frame, 30));
        waitUntilCaughtUp(recorder);
    };
    for (int frame = 0; frame < 30; ++frame)
        appendFrame(frame);
    recorder.pauseRecording();
    for (int frame = 30; frame < 90; ++frame)
        appendFrame(frame);
    recorder.resumeRecording();
    // Sound from 3 s on comes first, then the frames from 3 s on.
    for (std::int64_t sample = 144000; sample < 148800; sample += 480)
        recorder.appendAudioSampleBuffer(test::toneSample(pcm, sample, MediaTime::make(sample, 48000)));
    waitUntilCaughtUp(recorder);
    for (int frame = 90; frame < 120; ++frame) {
        appendFrame(frame);
        for (std::int64_t sample = (frame + 1) * 1600; sample < (frame + 2) * 1600; sample += 480)
            recorder.appendAudioSampleBuffer(test::toneSample(pcm, sample, MediaTime::make(sample, 48000)));
        waitUntilCaughtUp(recorder);
    }
    recorder.finishRecording();
    recording.delegate.waitFor(Event::Finished);

    const auto probe = test::MovieProbe::read(path);
    ASSERT_TRUE(probe);
    const auto* video = probe->track("video");
    ASSERT_TRUE(video);
    ASSERT_EQ(video->packets.size(), 60u);
    for (std::size_t i = 1; i < video->packets.size(); ++i)
        EXPECT_LE(video->packets[i].ptsSeconds - video->packets[i - 1].ptsSeconds, 1.0 / 30 + 1e-4) << "frame " << i;
}

TEST(MovieRecorder, RaisesWithTheExactReasons)
{
    const FormatDescriptionRef video = FormatDescription::createVideo(MediaCode::kPixelFormatBGRA, kWidth, kHeight);
    Recording recording(moviePath("raises.mov"));
    MovieRecorder& recorder = *recording.recorder;
    const char* invalid = InvalidArgumentException::kName;
    const char* inconsistent = InternalInconsistencyException::kName;
    expectRaises(invalid, "NULL format description",
        [&] { recorder.addVideoTrackWithSourceFormatDescriptionSettings(nullptr, std::nullopt); });
    expectRaises(invalid, "NULL format description",
        [&] { recorder.addAudioTrackWithSourceFormatDescriptionSettings(nullptr, std::nullopt); });
    expectRaises(inconsistent, "Not recording", [&] { recorder.finishRecording(); });
    expectRaises(invalid, "NULL sample buffer", [&] { recorder.appendAudioSampleBuffer(nullptr); });
    expectRaises(inconsistent, "Not ready to record yet",
        [&] { recorder.appendAudioSampleBuffer(test::toneSample(test::pcmFormat(), 0, MediaTime::make(0, 48000))); });
    expectRaises(invalid, "sample buffer create failed (-12731)", [&] {
        recorder.appendVideoPixelBufferWithPresentationTime(
            test::testPicture(kWidth, kHeight, 0), MediaTime::make(0, 30));
    });
    recorder.addVideoTrackWithSourceFormatDescriptionSettings(video, std::nullopt);
    recorder.addAudioTrackWithSourceFormatDescriptionSettings(test::pcmFormat(), std::nullopt);
    expectRaises(inconsistent, "Cannot add more than one video track",
        [&] { recorder.addVideoTrackWithSourceFormatDescriptionSettings(video, std::nullopt); });
    expectRaises(inconsistent, "Cannot add more than one audio track",
        [&] { recorder.addAudioTrackWithSourceFormatDescriptionSettings(test::pcmFormat(), std::nullopt); });
    expectRaises(invalid, "sample buffer create failed (-12743)", [&] {
        recorder.appendVideoPixelBufferWithPresentationTime(test::testPicture(64, 64, 0), MediaTime::make(0, 30));
    });
    expectRaises(inconsistent, "Not ready to record yet", [&] {
        recorder.appendVideoPixelBufferWithPresentationTime(
            test::testPicture(kWidth, kHeight, 0), MediaTime::make(0, 30));
    });

    recorder.prepareToRecord();
    // Straight away, while the writer is still being made in the background.
    expectRaises(inconsistent, "Already prepared, cannot prepare again", [&] { recorder.prepareToRecord(); });
    expectRaises(inconsistent, "Cannot add tracks while not idle",
        [&] { recorder.addVideoTrackWithSourceFormatDescriptionSettings(video, std::nullopt); });
    recording.delegate.waitFor(Event::Prepared);
    expectRaises(inconsistent, "Already prepared, cannot prepare again", [&] { recorder.prepareToRecord(); });
    recorder.finishRecording();
    expectRaises(inconsistent, "Not recording", [&] { recorder.finishRecording(); });
    recording.delegate.waitFor(Event::Finished);
    expectRaises(inconsistent, "Not recording", [&] { recorder.finishRecording(); });
    // After the end an append raises nothing: the sample is dropped on the
    // writing queue.
    EXPECT_NO_THROW(recorder.appendVideoPixelBufferWithPresentationTime(
        test::testPicture(kWidth, kHeight, 1), MediaTime::make(1, 30)));
}

TEST(MovieRecorder, PreparationFailuresEndInFailedWithoutAFile)
{
    const QString folderAsFile = moviePath("a-folder.mov");
    ASSERT_TRUE(QDir().mkpath(folderAsFile));
    const QString lockedFolder = moviePath("locked");
    QDir().mkpath(lockedFolder);
    QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permissions do not stop root; sysfs refuses new files to everyone.
    const QString unwritable = geteuid() == 0 ? QString("/sys/vistrel-test.mov") : lockedFolder + "/movie.mov";
    QVariantMap oddWidth = MovieRecorder::defaultVideoSettings(161, 120);

    const struct {
        const char* name;
        QString path;
        std::optional<QVariantMap> settings;
        std::optional<Error> error; // null: any writer error
    } cases[] = {
        { "unwritable folder", unwritable, std::nullopt, std::nullopt },
        { "missing folder", moviePath("missing/movie.mov"), std::nullopt, std::nullopt },
        { "a folder where the file should go", folderAsFile, std::nullopt, std::nullopt },
        { "refused setting", moviePath("odd.mov"), oddWidth, MovieRecorder::cannotSetupInputError() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recording recording(c.path);
        recording.recorder->addVideoTrackWithSourceFormatDescriptionSettings(
            FormatDescription::createVideo(MediaCode::kPixelFormatBGRA, kWidth, kHeight), c.settings);
        recording.recorder->prepareToRecord();
        recording.delegate.waitFor(Event::Failed);
        EXPECT_EQ(recording.delegate.events(), std::vector { Event::Failed });
        EXPECT_EQ(recording.recorder->status(), MovieRecorderStatus::Failed);
        ASSERT_TRUE(recording.delegate.error());
        if (c.error)
            EXPECT_EQ(*recording.delegate.error(), *c.error);
        else
            EXPECT_EQ(recording.delegate.error()->domain, kWriterErrorDomain);
        EXPECT_NO_THROW(recording.recorder->finishRecording());
        if (c.path == folderAsFile)
            EXPECT_TRUE(QFileInfo(c.path).isDir());
        else
            EXPECT_FALSE(QFileInfo::exists(c.path));
    }
    const Error own = MovieRecorder::cannotSetupInputError();
    EXPECT_EQ(own.domain, "Orvane");
    EXPECT_EQ(own.code, 0);
    EXPECT_EQ(own.localizedDescription, "Recording cannot be started");
    EXPECT_EQ(own.localizedFailureReason, "Cannot setup asset writer input.");
}

// The movie is written in fragments: when the disk fills up, what reached it plays, and the
// error says how much that is.
TEST(MovieRecorder, AFullDiskMidRecordingKeepsThePartWrittenAndSaysHowLong)
{
    const QString path = moviePath("full.mov");
    std::optional<Error> error;
    {
        // A file-size limit stands in for a disk that fills up: writes past it fail with EFBIG.
        const test::FileSizeLimit fullDisk(512 * 1024);
        ASSERT_TRUE(fullDisk.active());
        Recording recording(path);
        MovieRecorder& recorder = *recording.recorder;
        recorder.addVideoTrackWithSourceFormatDescriptionSettings(
            FormatDescription::createVideo(MediaCode::kPixelFormatBGRA, 640, 480), std::nullopt);
        recorder.prepareToRecord();
        recording.delegate.waitFor(Event::Prepared);
        for (int frame = 0; frame < 3000 && recorder.status() == MovieRecorderStatus::Recording; ++frame) {
            recorder.appendVideoPixelBufferWithPresentationTime(
                test::testPicture(640, 480, frame), MediaTime::make(frame, 30));
            std::this_thread::sleep_for(5ms);
        }
        recording.delegate.waitFor(Event::Failed);
        EXPECT_EQ(recording.delegate.events(), (std::vector { Event::Prepared, Event::Failed }));
        EXPECT_EQ(recorder.status(), MovieRecorderStatus::Failed);
        error = recording.delegate.error();
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, int(WriterErrorCode::DiskFull));
    ASSERT_TRUE(QFileInfo::exists(path)) << "the part written is kept";
    const std::optional<test::DecodedVideo> decoded = test::decodeVideo(path);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->failures, 0);
    EXPECT_GE(decoded->seconds, 1.0);
    const int saved = int(decoded->seconds);
    EXPECT_EQ(error->localizedDescription,
        QString("Recording stopped: the disk is full; the first %1 s were saved").arg(saved));
}

TEST(MovieRecorder, AClearedDelegateHearsNothing)
{
    Recording recording(moviePath("cleared.mov"));
    recording.recorder->addVideoTrackWithSourceFormatDescriptionSettings(
        FormatDescription::createVideo(MediaCode::kPixelFormatBGRA, kWidth, kHeight), std::nullopt);
    recording.recorder->clearDelegate();
    recording.recorder->prepareToRecord();
    while (recording.recorder->status() == MovieRecorderStatus::PreparingToRecord)
        std::this_thread::sleep_for(1ms);
    recording.callbackQueue->sync([] {});
    EXPECT_TRUE(recording.delegate.events().empty());
}
