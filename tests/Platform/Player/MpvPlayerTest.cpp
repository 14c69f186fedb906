/*
 * Runs the mpv-based player and its video widget against real movies: start-up, loading, failure,
 * first frame, seeking, and play and pause. The on-screen tests first wait for the widget's render
 * context, then load an item and wait for the player's status or the widget's readiness to change.
 * Shown pictures are compared with frames decoded separately from the same file. Where timing
 * inside mpv matters, a second client of the same core observes its properties, so the test knows
 * what the core has done before the GUI thread hears of it.
 */
#include "Platform/Player/MpvPlayer.h"
#include "Platform/Player/MpvVideoWidget.h"

#include "Playback/PlaybackTestMedia.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>
#include <mpv/client.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace vistrel;

namespace {

// A German locale built into the test's own folder: the machines have only C installed.
QString germanLocaleFolder()
{
    const QString folder = QDir(test::isolatedRoot()).filePath("locale");
    // Built once and then reused by later runs that find the same folder. A failed build shows up
    // in the test, where setlocale() returns null.
    if (!QFile::exists(folder + "/de_DE.UTF-8")) {
        QDir().mkpath(folder);
        QProcess::execute("localedef", { "-i", "de_DE", "-f", "UTF-8", folder + "/de_DE.UTF-8" });
    }
    return folder;
}

// A player with its video widget on screen, once mpv can put video there; the widget, declared
// last, goes first.
struct PlayerOnScreen {
    // The widget's initializer reads the player, which works because members are initialized in
    // the order of their declaration. Without a player there is no widget either.
    explicit PlayerOnScreen(ViewDrawing drawing = ViewDrawing::Automatic)
        : widget(player ? std::make_unique<MpvVideoWidget>(player.get(), nullptr, drawing) : nullptr)
    {
    }

    // Must stay ahead of the player, whose initializer writes its reason for failure here.
    QString error;
    std::unique_ptr<MpvPlayer> player = MpvPlayer::create(error);
    std::unique_ptr<MpvVideoWidget> widget;

    bool ready()
    {
        // No widget means that the player could not be created, and the error says why.
        if (!widget)
            return false;
        widget->resize(320, 240);
        widget->show();
        bool contextReady = false;
        widget->whenRenderContextReady([&] { contextReady = true; });
        return test::waitUntil([&] { return contextReady; });
    }
};

// Holds the GUI thread, which is mpv's render thread, until mpv has given up waiting for renders
// of the item's first frame and of the redraw that follows a dropped one, as under a GUI thread
// busy for longer: after a drop, until mpv's video output has been quiet for two seconds. The
// observer, a client of the player's core made before the item is loaded, counts the frames
// that output drops.
bool holdTheRenderThreadUntilFramesAreDropped(mpv_handle* observer)
{
    using Clock = std::chrono::steady_clock;
    // The limit turns a run in which no frame is ever dropped into a failure instead of an endless
    // wait.
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    // Empty until the first drop, so silence before it does not count as quiet. Each later drop
    // starts the two seconds again.
    std::optional<Clock::time_point> lastDrop;
    while (Clock::now() < deadline) {
        if (lastDrop && Clock::now() - *lastDrop > std::chrono::seconds(2))
            return true;
        // Waits at most 0.1 s, then returns an event of type none, so the times above are checked
        // again. It runs no Qt events, which is what keeps the GUI thread held.
        const mpv_event* event = mpv_wait_event(observer, 0.1);
        if (event->event_id != MPV_EVENT_PROPERTY_CHANGE)
            continue;
        const auto* property = static_cast<const mpv_event_property*>(event->data);
        // A property that is unavailable is reported without an integer to read, so the format is
        // checked first. A count of zero is only the starting value, not a drop.
        if (property->format == MPV_FORMAT_INT64 && *static_cast<std::int64_t*>(property->data) > 0)
            lastDrop = Clock::now();
    }
    return false;
}

// Each case runs on both drawing paths.
class MpvPlayerOnScreen : public ::testing::TestWithParam<ViewDrawing> { };

// googletest appends this to the test name and accepts only letters, digits and underscores there.
std::string drawingName(const ::testing::TestParamInfo<ViewDrawing>& info)
{
    return info.param == ViewDrawing::Painter ? "Painter" : "OpenGL";
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, MpvPlayerOnScreen, ::testing::Values(ViewDrawing::Painter, ViewDrawing::OpenGL), drawingName);

} // namespace

TEST(MpvPlayer, StartsUnderAGermanNumericLocale)
{
    ::setenv("LOCPATH", QFile::encodeName(germanLocaleFolder()).constData(), 1);
    // The folder has to be in LOCPATH by now, because the C library looks there when it loads the
    // locale.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) << "localedef could not build de_DE.UTF-8";
    // With a decimal point in force strtod() would stop at the comma and give 0. Without this
    // check the test could pass without a German locale.
    ASSERT_EQ(QString::number(std::strtod("0,5", nullptr)), "0.5") << "the decimal comma is in force";
    QString error;
    auto player = MpvPlayer::create(error);
    // libmpv refuses to create a handle unless LC_NUMERIC is "C", so a player here means that
    // creation switched the locale first.
    ASSERT_TRUE(player) << error.toStdString();
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    ::unsetenv("LOCPATH");
}

TEST_P(MpvPlayerOnScreen, AFileMpvCannotOpenFailsWithItsReason)
{
    PlayerOnScreen screen(GetParam());
    ASSERT_TRUE(screen.ready());
    MpvPlayer* player = screen.player.get();
    MpvVideoWidget& widget = *screen.widget;
    const QString path = QDir(test::mediaFolder()).filePath("noise.mp4");
    QFile noise(path);
    noise.open(QIODevice::WriteOnly);
    noise.write(QByteArray(4096, '\x5a'));
    // Closed before loading, so that all the bytes are on disk when mpv opens the file.
    noise.close();
    player->replaceCurrentItem(path);
    // Loading goes on in the background; right after the call neither success nor failure is
    // known, and the failure arrives later.
    EXPECT_EQ(player->status(), PlayerItemStatus::Unknown);
    ASSERT_TRUE(test::waitUntil([&] { return player->status() == PlayerItemStatus::Failed; }));
    EXPECT_FALSE(player->errorString().isEmpty());
    EXPECT_FALSE(widget.isReadyForDisplay());
    EXPECT_EQ(player->duration(), 0.0);
}

TEST_P(MpvPlayerOnScreen, AMovieBecomesReadyForDisplayOnlyOnceItsFirstFrameIsRendered)
{
    const QString path = QDir(test::mediaFolder()).filePath("player.mov");
    ASSERT_TRUE(test::writeAppMovie(path, QSize(176, 144), 30));
    PlayerOnScreen screen(GetParam());
    EXPECT_EQ(screen.widget->drawing(), GetParam());
    ASSERT_TRUE(screen.ready());
    MpvPlayer* player = screen.player.get();
    MpvVideoWidget& widget = *screen.widget;
    player->replaceCurrentItem(path);
    ASSERT_TRUE(test::waitUntil([&] { return widget.isReadyForDisplay(); }));
    EXPECT_EQ(player->status(), PlayerItemStatus::ReadyToPlay);
    EXPECT_EQ(player->rate(), 0.0) << "loaded paused";
    // 30 frames at 30 per second last one second.
    EXPECT_NEAR(player->duration(), 1.0, 0.05);
    // A new item starts over.
    player->replaceCurrentItem(path);
    // No events run between the call and this check, so the old readiness must be cleared within
    // the call itself.
    EXPECT_FALSE(widget.isReadyForDisplay());
    ASSERT_TRUE(test::waitUntil([&] { return widget.isReadyForDisplay(); }));
    player->removeCurrentItem();
    EXPECT_FALSE(widget.isReadyForDisplay());
    // Starts as a real 1 x 1 picture, so a null one afterwards can only have come from the
    // callback.
    QImage grabbed(1, 1, QImage::Format_RGB32);
    bool done = false;
    player->grabFrame([&](const QImage& image) {
        grabbed = image;
        done = true;
    });
    ASSERT_TRUE(test::waitUntil([&] { return done; }));
    EXPECT_TRUE(grabbed.isNull()) << "no item, no frame";
}

TEST_P(MpvPlayerOnScreen, AFirstFrameNoRenderTookInTimeStillMakesTheMovieReadyAndIsShown)
{
    const QString path = QDir(test::mediaFolder()).filePath("late.mov");
    ASSERT_TRUE(test::writeAppMovie(path, QSize(176, 144), 30));
    PlayerOnScreen screen(GetParam());
    screen.widget->setPictureVisible(true);
    ASSERT_TRUE(screen.ready());
    // At the movie's own size there is no scaling and no black band, so the widget can be compared
    // directly with the decoded frame.
    screen.widget->resize(176, 144);
    MpvVideoWidget& widget = *screen.widget;
    // Declared after the screen, so this client is released before the player on every way out of
    // the test, including a failed assertion.
    std::unique_ptr<mpv_handle, void (*)(mpv_handle*)> observer(
        mpv_create_client(screen.player->handle(), "observer"), &mpv_destroy);
    ASSERT_TRUE(observer);
    mpv_observe_property(observer.get(), 0, "frame-drop-count", MPV_FORMAT_INT64);
    screen.player->replaceCurrentItem(path);
    // No render can take the frame during this call, so what is shown afterwards must come from a
    // later redraw.
    ASSERT_TRUE(holdTheRenderThreadUntilFramesAreDropped(observer.get()));
    ASSERT_TRUE(test::waitUntil([&] { return widget.isReadyForDisplay(); }));
    EXPECT_LT(test::meanDifference(
                  widget.grabPicture().convertToFormat(QImage::Format_RGB32), test::decodeFrameAt(path, 0.0)),
        8.0)
        << "the first frame is on screen";
}

TEST_P(MpvPlayerOnScreen, ShowsTheFrameAtTheSeekTimeLetterboxedOnBlack)
{
    const QString path = QDir(test::mediaFolder()).filePath("shown.mov");
    ASSERT_TRUE(test::writeAppMovie(path, QSize(176, 144), 30));
    PlayerOnScreen screen(GetParam());
    screen.widget->setPictureVisible(true);
    ASSERT_TRUE(screen.ready());
    // Wider than the movie: the 176 x 144 picture fills the height, 293 pixels wide in the middle.
    screen.widget->resize(440, 240);
    MpvPlayer* player = screen.player.get();
    player->replaceCurrentItem(path);
    ASSERT_TRUE(test::waitUntil([&] { return screen.widget->isReadyForDisplay(); }));
    // Frame 15 lies between the key frames 12 and 24.
    const double seconds = 0.5;
    player->seekToTime(seconds, SeekPrecision::Exact);
    ASSERT_TRUE(test::waitUntil([&] { return !player->isSeeking(); }));

    // 240 * 176 / 144 is 293.3, and (440 - 293) / 2 is 73.5, hence 293 pixels starting at 74.
    const QRect picture(74, 0, 293, 240);
    const auto shownAt = [&](double time) {
        return test::decodeFrameAt(path, time).scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage expected = shownAt(seconds);
    QImage shown;
    // The end of the seek need not mean that the new frame is already drawn, so the widget is
    // grabbed until it matches. The size is tested first, so a grab of another size is never
    // compared.
    ASSERT_TRUE(test::waitUntil([&] {
        shown = screen.widget->grabPicture().convertToFormat(QImage::Format_RGB32);
        return shown.size() == QSize(440, 240) && test::meanDifference(shown.copy(picture), expected) < 12.0;
    })) << "difference "
        << test::meanDifference(shown.copy(picture), expected);
    const double here = test::meanDifference(shown.copy(picture), expected);
    // The limit of 12 might also admit a neighbouring frame. Frame 15 must therefore match at
    // least twice as well as frames 14 and 16.
    EXPECT_LT(here, test::meanDifference(shown.copy(picture), shownAt(seconds - 1.0 / 30)) / 2);
    EXPECT_LT(here, test::meanDifference(shown.copy(picture), shownAt(seconds + 1.0 / 30)) / 2);
    QImage black(70, 240, QImage::Format_RGB32);
    black.fill(Qt::black);
    // The bands checked are 70 pixels wide and stop a few pixels short of the picture, which
    // covers 74 to 366, so blended edge pixels do not count.
    EXPECT_LT(test::meanDifference(shown.copy(0, 0, 70, 240), black), 1.0) << "the left band";
    EXPECT_LT(test::meanDifference(shown.copy(370, 0, 70, 240), black), 1.0) << "the right band";
}

TEST(MpvPlayer, ALateReportOfAnEarlierPlayOrPauseNeverOverridesTheLastOne)
{
    QString error;
    auto player = MpvPlayer::create(error);
    ASSERT_TRUE(player) << error.toStdString();
    // A client of the player's core of its own sees when the core has taken each change.
    mpv_handle* observer = mpv_create_client(player->handle(), "observer");
    ASSERT_TRUE(observer);
    mpv_observe_property(observer, 0, "pause", MPV_FORMAT_FLAG);
    bool paused = true;
    // The flag changes before the request is made, because coreHasTaken() compares the core's
    // reports with it.
    const auto toggle = [&] {
        paused = !paused;
        paused ? player->pause() : player->play();
    };
    // Takes one event per try and succeeds once the core reports the state last asked for.
    // Timeouts and reports of the opposite state only lead to another try.
    const auto coreHasTaken = [&] {
        return test::waitUntil([&] {
            const mpv_event* event = mpv_wait_event(observer, 0.05);
            if (event->event_id != MPV_EVENT_PROPERTY_CHANGE)
                return false;
            const auto* property = static_cast<const mpv_event_property*>(event->data);
            return property->format == MPV_FORMAT_FLAG && (*static_cast<int*>(property->data) != 0) == paused;
        });
    };
    std::vector<double> reported;
    QObject::connect(player.get(), &MpvPlayer::rateChanged, [&](double rate) { reported.push_back(rate); });
    for (int round = 0; round < 6; ++round) {
        // Every other round starts playing.
        if (round % 2 == 1) {
            toggle();
            ASSERT_TRUE(coreHasTaken());
        }
        // The two toggles that follow cancel out, so only the extra one in odd rounds changes the
        // state from round to round. Over the six rounds this is false, true, true, false, false,
        // true, which covers both directions.
        const bool playingBefore = !paused;
        toggle();
        ASSERT_TRUE(coreHasTaken());
        // The core's report of that change waits while the next request is made; then the
        // GUI thread reads it.
        toggle();
        // Cleared after the request, so that rate changes signalled by the toggles themselves are
        // not counted. Anything collected from here on comes from a late report.
        reported.clear();
        QCoreApplication::processEvents();
        ASSERT_TRUE(coreHasTaken());
        // Leaves time for reports still on their way, which could otherwise arrive after the
        // checks and go unnoticed.
        QTest::qWait(100);
        // The second toggle restored the state from before the first, so the rate must be the
        // earlier one.
        EXPECT_EQ(player->rate(), playingBefore ? 1.0 : 0.0);
        EXPECT_EQ(reported, std::vector<double>()) << "nothing changed since the last request";
    }
    mpv_destroy(observer);
}
