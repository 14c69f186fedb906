/*
 * Tests playback from the outside: it opens the fixture's media, works the buttons, sliders, keys
 * and open panel, and checks the player's rate, the widgets, the status text and the canvas size.
 * Loading and seeking end later, so the cases wait for them, while pausing is checked right after
 * the click or key and so has to act at once. Two helpers are shared by many cases: `sleep->held`
 * must be non-empty only while a movie plays, and `dialogs` supplies the open panel's answers and
 * records panels and errors.
 */
#include "PlaybackModeFixture.h"

#include "Canvas/OVNCanvasView.h"
#include "Playback/MediaBrowser.h"
#include "Playback/PlaybackControlBar.h"
#include "Widgets/OVNHoverButton.h"

#include <QKeyEvent>
#include <QSlider>

using namespace vistrel;
using namespace vistrel::test;

namespace {

class PlaybackMode : public PlaybackModeFixture { };

TEST_F(PlaybackMode, ExtensionsAreComparedLowerCasedAndOthersOnlyShowTheStatus)
{
    ASSERT_TRUE(openPicture("photo.png", QSize(400, 300)));
    // The canvas is 1920 wide and takes its height from the picture's shape: 1920 × 300 / 400 =
    // 1440.
    EXPECT_EQ(app->canvasView()->canvasSize(), QSizeF(1920, 1440));
    // The first three files exist and hold real pictures, so only their extension turns them away:
    // "tiff" is accepted, "tif" is not. notes.xyz is never created, and still gets just the
    // status.
    for (const char* name : { "photo.jpeg", "scan.tif", "shot.bmp", "notes.xyz" }) {
        mode->openFileURL(mediaURL(name));
        EXPECT_EQ(statusTitle(), "Open file") << name;
        EXPECT_EQ(statusInfo(), name);
        // Nothing is started for these: the previous picture stays as it is.
        EXPECT_TRUE(mode->isImageLayerShown()) << name;
        EXPECT_EQ(shownPicture().size(), QSize(400, 300)) << name;
    }
    ASSERT_TRUE(openPicture("wide.tiff", QSize(640, 200)));
    EXPECT_EQ(app->canvasView()->canvasSize(), QSizeF(1920, 600));
    // Without lower-casing, the suffix "MP4" would end like the names in the loop above.
    ASSERT_TRUE(openPlayingMovie("clip.MP4"));
    EXPECT_FALSE(mode->isImageLayerShown());
    // The label takes the movie's height, 240 of 320 × 240.
    EXPECT_EQ(mode->labelMediaInfo()->text(), "240p");
    EXPECT_EQ(app->canvasView()->canvasSize(), QSizeF(1920, 1440));
}

TEST_F(PlaybackMode, AMovieShowsItsControlsAndPlaysAsSoonAsItCanBeShown)
{
    EXPECT_FALSE(mode->playback_control_bar()->isVisible());
    ASSERT_TRUE(openPlayingMovie());
    EXPECT_TRUE(mode->playback_control_bar()->isVisible());
    EXPECT_TRUE(mode->btnPlayPause()->isEnabled());
    EXPECT_TRUE(mode->btnPlayPause()->isChecked());
    EXPECT_TRUE(mode->sliderCurrentTime()->isEnabled());
    EXPECT_NEAR(mode->duration(), 2.5, 0.05);
    // The slider counts in steps of 1/600 s, so 2.5 s is about 1500 steps.
    EXPECT_EQ(mode->sliderCurrentTime()->maximum(), int(std::lround(mode->duration() * 600)));
    EXPECT_EQ(mode->labelDuration()->text(), "00:02");
    EXPECT_EQ(sleep->held.size(), 1u) << "the display stays awake while the movie plays";

    mode->btnPlayPause()->click();
    // Read without a wait: the click has to change the rate before it returns.
    EXPECT_EQ(mode->player()->rate(), 0.0);
    EXPECT_FALSE(mode->btnPlayPause()->isChecked());
    EXPECT_TRUE(sleep->held.empty()) << "pausing lets the display sleep";
}

TEST_F(PlaybackMode, AMovieAtItsEndKeepsItsLastFrameAndRestartsFromZero)
{
    ASSERT_TRUE(openPlayingMovie());
    // Leaves about 0.2 s to play, so the end is reached by playing and not by the seek itself.
    mode->setCurrentTime(2.3);
    ASSERT_TRUE(waitFor([this] { return mode->player()->isAtEnd() && mode->player()->rate() == 0.0; }));
    EXPECT_FALSE(mode->btnPlayPause()->isChecked());
    EXPECT_TRUE(sleep->held.empty()) << "the end lets the display sleep";
    // Exact equality: at the end the time is the full duration, not the start of the last frame.
    EXPECT_EQ(mode->currentTime(), mode->duration());
    // Feeds the periodic update by hand with a time 0.04 s too late, as a clock running past the
    // last frame would.
    mode->updatePeriodicTime(mode->currentTime() + 0.04);
    EXPECT_EQ(mode->sliderCurrentTime()->value(), mode->sliderCurrentTime()->maximum())
        << "a time past the end is clamped";
    EXPECT_EQ(mode->labelCurrentTime()->text(), "00:02");

    // The first pass restarts after playing to the end, the second after a further seek made while
    // already there. Both must go back to 0.
    for (const bool seekedAtTheEnd : { false, true }) {
        if (seekedAtTheEnd) {
            // The first pass left the movie playing from the start, so it has to run out again.
            ASSERT_TRUE(waitFor([this] { return mode->player()->isAtEnd() && mode->player()->rate() == 0.0; }));
            // A click on the groove just before the end lands at the end again.
            mode->setCurrentTime(mode->duration() - 0.01);
            ASSERT_TRUE(waitForSeek());
        }
        mode->btnPlayPause()->click();
        ASSERT_TRUE(waitForPlaying());
        // The rate can already be 1.0 while the seek back to 0 is pending; the time is read only
        // after that.
        ASSERT_TRUE(waitForSeek());
        // A bound and not 0, because the movie plays on during the waits.
        EXPECT_LT(mode->currentTime(), 1.0) << "play at the end starts again from 0";
        EXPECT_FALSE(mode->player()->isAtEnd());
    }
}

TEST_F(PlaybackMode, DraggingTheTimeSliderPausesAndResumesOnlyWhatWasPlaying)
{
    // The 12 s movie cannot reach its end during the drag, which would stop it for another reason.
    ASSERT_TRUE(openPlayingMovie("long.mov"));
    QSlider* slider = mode->sliderCurrentTime();
    for (const bool playing : { true, false }) {
        if (!playing) {
            mode->btnPlayPause()->click();
            ASSERT_EQ(mode->player()->rate(), 0.0);
        }
        // setSliderDown() emits sliderPressed and sliderReleased, as the mouse does, so the drag
        // needs no mouse events.
        slider->setSliderDown(true);
        EXPECT_TRUE(mode->inTimeDragging());
        EXPECT_EQ(mode->player()->rate(), 0.0) << "the drag pauses";
        // 600 steps are 1 s. While the slider is down, setSliderPosition() also emits sliderMoved,
        // like a drag by hand.
        slider->setSliderPosition(600);
        EXPECT_EQ(mode->labelCurrentTime()->text(), "00:01");
        // Unless ignored, 0.2 s would move the slider to step 120 under the user's hand.
        mode->updatePeriodicTime(0.2);
        EXPECT_EQ(slider->sliderPosition(), 600) << "the periodic time leaves a dragged slider alone";
        slider->setSliderDown(false);
        EXPECT_FALSE(mode->inTimeDragging());
        EXPECT_EQ(mode->player()->rate(), playing ? 1.0 : 0.0) << (playing ? "resumes on release" : "stays paused");
        ASSERT_TRUE(waitForSeek());
        // Only a paused movie stays at the released time; a playing one has moved on by the time
        // it is read.
        if (!playing) {
            EXPECT_NEAR(mode->currentTime(), 1.0, 1e-3) << "the release seeks exactly";
        }
    }
}

TEST_F(PlaybackMode, NextAndPreviousWithoutAListShowTheStatusWithNoName)
{
    ASSERT_TRUE(openPicture("photo.png", QSize(400, 300)));
    // Opening by URL leaves no list here, so neither action has a neighbour to go to: the index
    // stays 0 and the picture stays up.
    for (auto action : { &OVNModePlayback::nextFileAction, &OVNModePlayback::prevFileAction }) {
        (mode->*action)();
        EXPECT_EQ(statusTitle(), "Open file");
        EXPECT_EQ(statusInfo(), "");
        EXPECT_EQ(mode->mediaBrowser()->selectedIndex(), 0);
        EXPECT_TRUE(mode->isImageLayerShown());
    }
}

TEST_F(PlaybackMode, TheOpenPanelStartsInTheSaveFolderOnceAndLoadsTheFoldersList)
{
    const QString folder = settingObject("saveLocation").toString();
    // The first file holds PNG data under a .jpg name and is still expected to open. The second
    // copy is overwritten below with a 500 × 100 picture, so that the sizes show which of the two
    // is on screen.
    for (const char* name : { "2021-03-03-140509.jpg", "2021-03-03-150000.png" })
        QFile::copy(media("photo.png"), QDir(folder).filePath(name));
    QImage wide(500, 100, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    wide.save(QDir(folder).filePath("2021-03-03-150000.png"));
    // One answer for each panel, in order: the earlier file first, then no choice at all.
    dialogs.openPanelAnswers = { { QDir(folder).filePath("2021-03-03-140509.jpg") }, {} };
    mode->openFile();
    ASSERT_EQ(dialogs.openPanels.size(), 1u);
    EXPECT_EQ(dialogs.openPanels[0].message, "Open Media File");
    EXPECT_EQ(dialogs.openPanels[0].directory, folder);
    // Compared as a list, so the order of the types counts too.
    EXPECT_EQ(dialogs.openPanels[0].allowedFileTypes, (QStringList { "jpg", "png", "tiff", "mov", "avi", "mp4" }));
    ASSERT_TRUE(waitFor([this] { return mode->isImageLayerShown() && shownPicture().size() == QSize(400, 300); }));
    EXPECT_EQ(mode->mediaBrowser()->selectedURL().fileName(), "2021-03-03-140509.jpg");

    mode->nextFileAction();
    // The status names the file at once; the picture follows later and is waited for.
    EXPECT_EQ(statusInfo(), "2021-03-03-150000.png");
    ASSERT_TRUE(waitFor([this] { return shownPicture().size() == QSize(500, 100); }));
    mode->nextFileAction();
    EXPECT_EQ(mode->mediaBrowser()->selectedURL().fileName(), "2021-03-03-150000.png") << "the last stays the last";

    mode->openFile();
    ASSERT_EQ(dialogs.openPanels.size(), 2u);
    EXPECT_TRUE(dialogs.openPanels[1].directory.isEmpty()) << "later panels start where the user left";
}

TEST_F(PlaybackMode, BadInputEndsWithAClearMessageAndNoHalfShownMedia)
{
    // Opening for writing creates the file with no bytes in it.
    QFile(media("empty.mov")).open(QIODevice::WriteOnly);
    {
        // The end of this block closes the files, so that their bytes are on disk before anything
        // opens them.
        QFile corrupt(media("corrupt.mov"));
        corrupt.open(QIODevice::WriteOnly);
        QByteArray noise(64 * 1024, '\0');
        // A formula instead of random numbers gives the same bytes on every run: 13, 151 and so
        // on. The largest product, about 519 million, still fits an int.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        corrupt.write(noise);
        QFile movie(media("movie.mov"));
        movie.open(QIODevice::ReadOnly);
        QFile truncated(media("truncated.mov"));
        truncated.open(QIODevice::WriteOnly);
        truncated.write(movie.read(movie.size() / 2));
        QFile text(media("letter.jpg"));
        text.open(QIODevice::WriteOnly);
        text.write("Dear reader, this is not a picture.\n");
    }
    // A well-formed file with sound only: it opens, but has no picture to show.
    ASSERT_TRUE(runFfmpeg({ "-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "aac", media("sound.mp4") }));
    QFile::copy(media("photo.png"), media("deleted.png"));
    QFile::copy(media("movie.mov"), media("deleted.mov"));

    // A sheet is an error dialog that names the file; a status is a line in the status view.
    // `status` is null for the sheet cases and is not read there.
    enum class Outcome { Sheet, Status };
    const struct {
        const char* name;
        Outcome outcome;
        const char* status;
    } cases[] = {
        { "corrupt.mov", Outcome::Sheet, nullptr },
        { "truncated.mov", Outcome::Sheet, nullptr },
        { "empty.mov", Outcome::Sheet, nullptr },
        { "deleted.mov", Outcome::Sheet, nullptr },
        { "sound.mp4", Outcome::Status, "No picture in this movie" },
        { "letter.jpg", Outcome::Status, "Cannot read the picture" },
        { "deleted.png", Outcome::Status, "Cannot read the picture" },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Starting from a shown picture proves that a failure leaves neither the movie layer nor
        // its controls on screen.
        ASSERT_TRUE(openPicture("photo.png", QSize(400, 300)));
        // Makes errors[0] below belong to this case and not to an earlier one.
        dialogs.errors.clear();
        // Removed just before opening, so the URL names a file that existed until now.
        if (QString(entry.name).startsWith("deleted"))
            QFile::remove(media(entry.name));
        mode->openFileURL(mediaURL(entry.name));
        if (entry.outcome == Outcome::Sheet) {
            ASSERT_TRUE(waitFor([this] { return !dialogs.errors.empty(); }));
            EXPECT_EQ(
                dialogs.errors[0].localizedDescription, QString("The file “%1” could not be opened.").arg(entry.name));
            EXPECT_FALSE(dialogs.errors[0].recoverySuggestion.isEmpty()) << "the reason is given";
        } else {
            // Waits on the title because it changes only once loading has failed; the file name is
            // checked after that.
            ASSERT_TRUE(waitFor([&] { return statusTitle() == entry.status; }));
            EXPECT_EQ(statusInfo(), entry.name);
            EXPECT_TRUE(dialogs.errors.empty());
        }
        EXPECT_FALSE(mode->isMovieLayerShown());
        EXPECT_FALSE(mode->playback_control_bar()->isVisible());
        EXPECT_EQ(mode->player()->rate(), 0.0) << "nothing plays unseen";
        EXPECT_TRUE(sleep->held.empty());
    }
    // The application still plays a good movie afterwards.
    ASSERT_TRUE(openPlayingMovie());
}

TEST_F(PlaybackMode, SpaceAndTheArrowKeysPlayPauseAndSeekFiveSeconds)
{
    ASSERT_TRUE(openPlayingMovie("long.mov"));
    // sendEvent() delivers straight to the canvas view and returns after handling, so no keyboard
    // focus is needed.
    auto press = [this](int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(app->canvasView(), &down);
    };
    press(Qt::Key_Space);
    EXPECT_EQ(mode->player()->rate(), 0.0);
    ASSERT_TRUE(waitForSeek());
    mode->setCurrentTime(2.0);
    ASSERT_TRUE(waitForSeek());
    // The seek to 2.0 may land up to 0.1 s away, but the key's step is checked to 1 ms, so the
    // step is measured from the time really reached.
    const double before = mode->currentTime();
    ASSERT_NEAR(before, 2.0, 0.1);
    press(Qt::Key_Right);
    ASSERT_TRUE(waitForSeek());
    EXPECT_NEAR(mode->currentTime(), before + 5.0, 1e-3);
    // From about 7 s, five more reach the movie's length of 12 s.
    press(Qt::Key_Right);
    ASSERT_TRUE(waitForSeek());
    EXPECT_NEAR(mode->currentTime(), mode->duration(), 0.05) << "clamped to the end";
    press(Qt::Key_Left);
    ASSERT_TRUE(waitForSeek());
    EXPECT_NEAR(mode->currentTime(), mode->duration() - 5.0, 0.05);
    // Resumes at about 7 s, which leaves some 5 s of playing for the text box check.
    press(Qt::Key_Space);
    EXPECT_EQ(mode->player()->rate(), 1.0);

    // A text box being typed into keeps its keys.
    OVNCanvasView* canvas = app->canvasView();
    // With the text tool, a click on the canvas opens a text box. Space is then typing and must
    // not pause the movie.
    canvas->setCanvasTool(kCanvasToolText);
    const QPoint middle = canvas->viewport()->rect().center();
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_NE(canvas->editingView(), nullptr);
    press(Qt::Key_Space);
    EXPECT_EQ(mode->player()->rate(), 1.0);
}

TEST_F(PlaybackMode, LeavingTheModePausesAndLetsTheDisplaySleep)
{
    ASSERT_TRUE(openPlayingMovie());
    // Shows that the display was held before, so that the empty list below means a release.
    ASSERT_FALSE(sleep->held.empty());
    app->switchModeByID(kModeDrawing);
    EXPECT_EQ(mode->player()->rate(), 0.0);
    EXPECT_TRUE(sleep->held.empty());
    EXPECT_FALSE(mode->playerView()->isVisible());
    // Back again: the movie is still there, paused, and nothing opened by itself.
    app->switchModeByID(kModePlayback);
    EXPECT_TRUE(mode->playerView()->isVisible());
    EXPECT_TRUE(mode->isMovieLayerShown());
    EXPECT_EQ(mode->player()->rate(), 0.0);
}

TEST_F(PlaybackMode, QuittingLetsTheDisplaySleep)
{
    ASSERT_TRUE(openPlayingMovie());
    ASSERT_FALSE(sleep->held.empty());
    // Asked directly, so the window stays and the test goes on. True means it may close.
    EXPECT_TRUE(app->windowShouldClose());
    EXPECT_TRUE(sleep->held.empty());
}

TEST_F(PlaybackMode, ASnapshotTakesTheShownPictureAndNothingWhenNothingIsShown)
{
    app->makeStillSnap(nullptr);
    // Runs work still queued, so that a late save would be seen by the check below.
    QApplication::processEvents();
    EXPECT_TRUE(savedSnapshots().isEmpty()) << "nothing shown, nothing saved";
    ASSERT_TRUE(openPicture("wide.tiff", QSize(640, 200)));
    app->makeStillSnap(nullptr);
    // No events are run in between: the file has to exist when makeStillSnap() returns.
    ASSERT_EQ(savedSnapshots().size(), 1);
    const QImage saved(QDir(settingObject("saveLocation").toString()).filePath(savedSnapshots().front()));
    // The picture's own size, not the 1920 × 600 of the canvas.
    EXPECT_EQ(saved.size(), QSize(640, 200));
}

TEST_F(PlaybackMode, TheControlsCarryTheirNamesAsTooltips)
{
    const QWidget* controls[] = { mode->btnPlayPause(), mode->sliderCurrentTime(), mode->sliderVolume(),
        mode->playback_left_toolbar()->findChild<QWidget*>("btnOpenFile"),
        mode->playback_left_toolbar()->findChild<QWidget*>("btnNextFile"),
        mode->playback_left_toolbar()->findChild<QWidget*>("btnPrevFile") };
    QStringList names;
    for (const QWidget* control : controls) {
        ASSERT_TRUE(control);
        EXPECT_EQ(control->toolTip(), control->accessibleName());
        names << control->accessibleName();
    }
    // Names are gathered in the order of the array, so both lists must be changed together.
    EXPECT_EQ(names, (QStringList { "Play", "Time", "Volume", "Open File", "Next File", "Previous File" }));
}

} // namespace
