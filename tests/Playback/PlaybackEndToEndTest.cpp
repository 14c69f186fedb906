#include "PlaybackModeFixture.h"

#include "Widgets/OVNHoverButton.h"

#include <QSlider>

#include <chrono>

using namespace vistrel;
using namespace vistrel::test;

namespace {

class PlaybackEndToEnd : public PlaybackModeFixture {
protected:
    // The frame the player shows now, grabbed as a snapshot takes it.
    QImage grab()
    {
        QImage frame;
        bool done = false;
        mode->player()->grabFrame([&](const QImage& image) {
            frame = image;
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return frame;
    }
    // The frame FFmpeg decodes at `seconds` is the closest of it and its neighbours.
    void expectFrameAt(const QImage& frame, double seconds)
    {
        const QString movie = media("movie.mov");
        const double here = meanDifference(frame, decodeFrameAt(movie, seconds));
        EXPECT_LT(here, 8.0) << "at " << seconds << " s";
        EXPECT_LT(here, meanDifference(frame, decodeFrameAt(movie, seconds - 1.0 / 30)) / 2)
            << "at " << seconds << " s";
        EXPECT_LT(here, meanDifference(frame, decodeFrameAt(movie, seconds + 1.0 / 30)) / 2)
            << "at " << seconds << " s";
    }
};

TEST_F(PlaybackEndToEnd, TheAppsOwnMoviePlaysPausesSeeksAndGrabsTheFrameFFmpegDecodes)
{
    ASSERT_TRUE(openPlayingMovie());
    ASSERT_TRUE(waitFor([this] { return mode->currentTime() > 0.2; })) << "the clock runs while playing";
    mode->btnPlayPause()->click();
    ASSERT_EQ(mode->player()->rate(), 0.0);

    // Between key frames (one every 12 frames), so that only an exact seek lands there.
    for (const double seconds : { 1.0, 0.5, 1.7 }) {
        mode->setCurrentTime(seconds);
        ASSERT_TRUE(waitForSeek());
        const QImage frame = grab();
        ASSERT_EQ(frame.size(), kMovieSize);
        expectFrameAt(frame, seconds);
    }
}

TEST_F(PlaybackEndToEnd, ADragThatRestsShowsTheExactFrame)
{
    ASSERT_TRUE(openPlayingMovie());
    mode->btnPlayPause()->click();
    QSlider* slider = mode->sliderCurrentTime();
    slider->setSliderDown(true);
    // 0.7 s is frame 21; the key frames before it are 12 and 0.
    slider->setSliderPosition(420);
    // Still held: once the drag has rested the exact frame replaces the key frame.
    const QImage exact = decodeFrameAt(media("movie.mov"), 0.7);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWait_ms);
    QImage frame;
    do {
        ASSERT_TRUE(waitForSeek());
        frame = grab();
    } while (meanDifference(frame, exact) >= 8.0 && std::chrono::steady_clock::now() < deadline);
    EXPECT_TRUE(mode->inTimeDragging());
    expectFrameAt(frame, 0.7);
    slider->setSliderDown(false);
    EXPECT_EQ(mode->player()->rate(), 0.0);
}

TEST_F(PlaybackEndToEnd, ASnapshotOfAMovieIsTheFrameAtTheCurrentTimeAtTheMoviesSize)
{
    ASSERT_TRUE(openPlayingMovie());
    mode->btnPlayPause()->click();
    mode->setCurrentTime(1.2);
    app->makeStillSnap(nullptr);
    ASSERT_TRUE(waitFor([this] { return savedSnapshots().size() == 1; }));
    const QImage saved(QDir(settingObject("saveLocation").toString()).filePath(savedSnapshots().front()));
    ASSERT_EQ(saved.size(), kMovieSize);
    // JPEG at quality 0.95 over the frame.
    expectFrameAt(saved.convertToFormat(QImage::Format_RGB32), 1.2);
}

} // namespace
