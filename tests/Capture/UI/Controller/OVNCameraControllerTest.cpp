/*
 * Drives a camera controller end to end over a fake camera and checks what reaches the renderer,
 * the toolbars, the recorded file, the USB requests and the application's roles. Each test builds
 * its own ControllerRig, acts on it through toolbar buttons, sliders or controller calls, and
 * reads the outcome from the rig's records. Two clocks are in play: preview frames arrive in real
 * time, so tests wait for them with waitUntil or waitForPreviews, while the controller's timers
 * move only when a test calls advance. Settings are shared by the tests, so the fixture sets the
 * defaults and the save folder again before each one.
 */
#include "Capture/CapturePipeline.h"
#include "Capture/MovieRecorder.h"
#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/CaptureLeftToolbar.h"
#include "Capture/UI/Controller/ControllerRig.h"
#include "Capture/UI/OVNDeviceSettings.h"
#include "Capture/UI/OVNImageTunePopover.h"
#include "Capture/UI/OVNValueSlider.h"
#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "UVC/AVFCameraControl.h"
#include "Widgets/AccessibleFaces.h"
#include "Widgets/OVNHoverButton.h"
#include "Widgets/OVNHoverOnOffButton.h"
#include "support/MovieProbe.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace vistrel {
namespace {

using namespace std::chrono_literals;
using test::ControllerRig;
using test::waitUntil;

// A vendor and product pair that yields zoom method 2, the digital zoom done in the renderer.
// Tests that don't need zoom requests to the device use it, and the device zoom test passes its
// own pair to get method 1.
constexpr std::uint16_t kUnlistedVendor = 0x046D;
constexpr std::uint16_t kUnlistedProduct = 0x0825;

class OVNCameraControllerTest : public testing::Test {
protected:
    // Runs before the test body, so the settings are in place when the body builds its rig. A test
    // that needs another save folder must set it before it starts recording.
    void SetUp() override
    {
        registerDefaultSettings();
        // Movies recorded by a test land in the temporary folder rather than in the user's own
        // save location.
        setSettingObject(QStringLiteral("saveLocation"), folder_.path());
    }

    // Gathers the info texts shown under one title, in order and with repeats kept. Comparing the
    // result with a whole list therefore also checks that nothing further was announced under that
    // title.
    static std::vector<QString> infos(
        const std::vector<test::RecordingAppRoles::Status>& statuses, const QString& title)
    {
        std::vector<QString> result;
        for (const auto& status : statuses) {
            if (status.title == title)
                result.push_back(status.info);
        }
        return result;
    }

    // Outlives the rig, which is a local of the test body, so the folder is still there while the
    // controller shuts down. QTemporaryDir deletes it with the fixture.
    QTemporaryDir folder_;
};

TEST_F(OVNCameraControllerTest, PreviewStartsWithTheChosenFormatAndKeepsTheDisplayAwake)
{
    ControllerRig rig(kUnlistedVendor, kUnlistedProduct);
    ASSERT_TRUE(rig.startCapture());
    OVNCameraController& controller = rig.controller();
    EXPECT_EQ(controller.zoomMethod(), 2);
    EXPECT_TRUE(rig.app().displayAwake);
    EXPECT_TRUE(controller.bottomToolbar()->btnRecord()->isEnabled());
    // Qt reports a child as not visible while its window is hidden, so a hidden window must not
    // count as a failure here.
    EXPECT_TRUE(rig.app().openGLView()->isVisible() || !rig.app().window()->isVisible());
    ASSERT_FALSE(rig.app().statuses.empty());
    // The first status is checked rather than the last, so that the start of the preview has to be
    // announced before anything else.
    EXPECT_EQ(rig.app().statuses.front().image, QStringLiteral("tip_preview.png"));
    EXPECT_EQ(rig.app().statuses.front().title, QStringLiteral("Start Preview"));
    EXPECT_EQ(rig.app().statuses.front().info, QStringLiteral("640x480 @ 30.0 fps"));
    // Every frame sets the effect rectangle and the canvas size.
    EXPECT_EQ(rig.app().canvasSizes.back(), QSizeF(640, 480));
    EXPECT_TRUE(rig.app().openGLView()->hasImage());

    controller.stopPreview();
    // Stopping must undo what the start did: the display may sleep again and Record is disabled
    // until there is a preview.
    EXPECT_FALSE(controller.running());
    EXPECT_FALSE(rig.app().displayAwake);
    EXPECT_FALSE(controller.bottomToolbar()->btnRecord()->isEnabled());
}

TEST_F(OVNCameraControllerTest, WithoutACameraNothingStarts)
{
    ControllerRig rig(kUnlistedVendor, kUnlistedProduct);
    rig.unplugCamera();
    // The registry learns of the unplugging some time after the call, so setupCapture must wait
    // until the camera is really gone from its list.
    ASSERT_TRUE(waitUntil([&] { return rig.registry().devicesWithMediaType(MediaType::Video).empty(); }));
    rig.controller().setupCapture();
    // Delivers queued events and then runs a second of timers, so that a start that was merely
    // postponed would show up too.
    QCoreApplication::processEvents();
    rig.timers().advance(1s);
    EXPECT_FALSE(rig.controller().running());
    // Asking for a recording without a preview must be ignored, without even a status text.
    rig.controller().changeRecord();
    EXPECT_FALSE(rig.controller().recording());
    EXPECT_TRUE(rig.app().statuses.empty());
}

TEST_F(OVNCameraControllerTest, HeldDigitalZoomStepsAtThePressEveryRepeatAndTheRelease)
{
    ControllerRig rig(kUnlistedVendor, kUnlistedProduct);
    ASSERT_TRUE(rig.startCapture());
    OVNCameraController& controller = rig.controller();
    VideoRenderer& renderer = controller.capturePipeline()->renderer();
    OVNHoverButton* zoomIn = controller.leftToolbar()->btnZoomIn();
    // Drops the statuses of the start so that the list compared below holds those of the zoom
    // alone.
    rig.app().statuses.clear();

    zoomIn->setPushIn(true);
    // One step is 0.025 of the zoom scale, and the press makes the first at once. The repeat
    // period is 100 ms, so the next 100 ms bring 0.05 and the following 200 ms two more steps, to
    // 0.1. The release adds the last one, giving 0.125.
    EXPECT_DOUBLE_EQ(renderer.zoomScale(), 0.025);
    rig.timers().advance(100ms);
    EXPECT_DOUBLE_EQ(renderer.zoomScale(), 0.05);
    rig.timers().advance(200ms);
    EXPECT_DOUBLE_EQ(renderer.zoomScale(), 0.1);
    zoomIn->setPushIn(false);
    EXPECT_DOUBLE_EQ(renderer.zoomScale(), 0.125);
    // After the release no repeat may be left running, however far the timers move.
    rig.timers().advance(1s);
    EXPECT_DOUBLE_EQ(renderer.zoomScale(), 0.125);
    // One text for each of the five steps. The labels agree with 8 raised to the zoom scale: 0.025
    // gives about 1.05 and 0.05 about 1.11, both shown as 1.1x, while 0.125 gives about 1.30.
    // Equal neighbours are therefore expected and not a repeated announcement.
    EXPECT_EQ(infos(rig.app().statuses, QStringLiteral("Zoom")),
        (std::vector<QString> { "1.1x", "1.1x", "1.2x", "1.2x", "1.3x" }));
    EXPECT_NEAR(controller.leftToolbar()->sliderZoom()->floatValue(), 0.125, 0.01);

    // At the top the steps change nothing and say nothing.
    renderer.setZoomScale(0.99);
    // The press would take 0.99 to 1.015, which is held at 1.0 and announced once as 8.0x. The
    // three repeats and the release then find the scale unchanged and stay silent.
    rig.app().statuses.clear();
    zoomIn->setPushIn(true);
    rig.timers().advance(300ms);
    zoomIn->setPushIn(false);
    EXPECT_EQ(renderer.zoomScale(), 1.0);
    EXPECT_EQ(infos(rig.app().statuses, QStringLiteral("Zoom")), (std::vector<QString> { "8.0x" }));

    // A scroll-wheel step lasts one period and moves twice.
    renderer.setZoomScale(0.5);
    // No release follows this call, so the zoom must end by itself: 0.5 goes to 0.475 at once and
    // to 0.45 after one period, and the next second changes nothing.
    controller.setAppZoomStep(OVNCameraController::kZoomOut);
    EXPECT_DOUBLE_EQ(renderer.zoomScale(), 0.475);
    rig.timers().advance(100ms);
    EXPECT_DOUBLE_EQ(renderer.zoomScale(), 0.45);
    rig.timers().advance(1s);
    EXPECT_DOUBLE_EQ(renderer.zoomScale(), 0.45);
}

TEST_F(OVNCameraControllerTest, DeviceZoomSendsTheVendorParametersStartThenStop)
{
    // This pair selects zoom method 1, where the camera zooms itself and the controller only sends
    // it requests.
    ControllerRig rig(0x04FC, 0x6350);
    ASSERT_TRUE(rig.startCapture());
    OVNCameraController& controller = rig.controller();
    EXPECT_EQ(controller.zoomMethod(), 1);
    ASSERT_TRUE(rig.transport());
    // Requests may have been sent during the start, so those of the zoom are counted from here.
    const std::size_t before = rig.transport()->sent().size();
    rig.app().statuses.clear();

    OVNHoverButton* zoomOut = controller.leftToolbar()->btnZoomOut();
    // No time passes between press and release, so the four transfers counted below come from
    // these two events and not from a repeat.
    zoomOut->setPushIn(true);
    zoomOut->setPushIn(false);
    const auto& sent = rig.transport()->sent();
    // Per request: the parameter id to selector 0x13, then the value to 0x14, of unit 3.
    ASSERT_EQ(sent.size() - before, 4u);
    // Reads the last four bytes of a transfer as a little-endian number, whatever comes before
    // them. The bytes 01 00 00 00 give 1. The transfer must hold at least four bytes.
    auto value32 = [](const std::vector<std::uint8_t>& bytes) {
        const std::size_t n = bytes.size();
        return std::uint32_t(bytes[n - 4]) | std::uint32_t(bytes[n - 3]) << 8 | std::uint32_t(bytes[n - 2]) << 16
            | std::uint32_t(bytes[n - 1]) << 24;
    };
    // Byte 3 of a USB setup packet is the high byte of wValue, where UVC requests carry the
    // control selector.
    EXPECT_EQ(sent[before].bytes[3], 0x13);
    EXPECT_EQ(value32(sent[before].bytes), AVFCameraControl::kParamZoomOut);
    EXPECT_EQ(sent[before + 1].bytes[3], 0x14);
    // The value 1 starts the zoom and the 0 sent at the release stops it. Losing the second
    // request would leave the start without its stop.
    EXPECT_EQ(value32(sent[before + 1].bytes), 1u);
    EXPECT_EQ(value32(sent[before + 2].bytes), AVFCameraControl::kParamZoomOut);
    EXPECT_EQ(value32(sent[before + 3].bytes), 0u);
    // Only the press is announced, and the renderer's own scale stays at 0 so that the picture
    // isn't enlarged twice.
    EXPECT_EQ(infos(rig.app().statuses, QStringLiteral("Zoom")), (std::vector<QString> { "Zoom Out" }));
    EXPECT_EQ(controller.capturePipeline()->renderer().zoomScale(), 0.0);
}

TEST_F(OVNCameraControllerTest, FreezeHoldsThePictureUntilItIsReleased)
{
    ControllerRig rig(kUnlistedVendor, kUnlistedProduct);
    ASSERT_TRUE(rig.startCapture());
    OVNCameraController& controller = rig.controller();
    OVNHoverOnOffButton* freeze = controller.bottomToolbar()->btnFreeze();

    freeze->click();
    EXPECT_TRUE(controller.freezed());
    EXPECT_EQ(rig.app().statuses.back().title, QStringLiteral("Freeze"));
    EXPECT_EQ(rig.app().statuses.back().info, QStringLiteral("On"));
    // Keeps the buffer on screen at the freeze, to compare it later by identity and not just by
    // its colours.
    const PixelBufferRef shown = rig.app().openGLView()->filterImage().sourcePixelBuffer();
    const std::size_t frames = rig.previewCount();
    // At 30 frames a second about nine frames would be shown in this time, so an unchanged count
    // means that the freeze holds them back.
    test::turnEventLoop(300ms);
    EXPECT_EQ(rig.previewCount(), frames);
    EXPECT_EQ(rig.app().openGLView()->filterImage().sourcePixelBuffer(), shown);

    // A snapshot still takes the next live frame.
    controller.requestSnapImage();
    ASSERT_TRUE(waitUntil([&] { return !rig.app().grabbed.empty(); }));
    EXPECT_EQ(rig.app().grabbed.front().size(), QSize(640, 480));

    freeze->click();
    EXPECT_FALSE(controller.freezed());
    // Waits for new previews rather than checking at once, since the picture resumes only with the
    // next frames from the camera.
    EXPECT_TRUE(rig.waitForPreviews(2));
}

TEST_F(OVNCameraControllerTest, FreezingWhileRecordingPausesTheFileButNotTheScreen)
{
    ControllerRig rig(kUnlistedVendor, kUnlistedProduct);
    ASSERT_TRUE(rig.startCapture());
    OVNCameraController& controller = rig.controller();
    CaptureBottomToolbar* bottom = controller.bottomToolbar();

    bottom->btnRecord()->click();
    // The recording starts some time after the click, and the button states and statuses below are
    // valid only once it has.
    ASSERT_TRUE(waitUntil([&] { return controller.recording(); }));
    EXPECT_FALSE(bottom->btnDevice()->isEnabled());
    EXPECT_TRUE(bottom->btnRecord()->isChecked());
    // The status gives the file's name without its folder. It is kept to compare with the stop
    // status and to find the movie in the temporary folder.
    const QString file = rig.app().statuses.back().info;
    EXPECT_EQ(rig.app().statuses.back().title, QStringLiteral("Start Recording"));
    EXPECT_TRUE(file.endsWith(QLatin1String(".mov")));
    // Puts frames into the movie before the pause, so that there is a packet on each side of the
    // cut checked at the end.
    ASSERT_TRUE(rig.waitForPreviews(10));

    bottom->btnFreeze()->click();
    // The pause is measured on the real clock because the frames, unlike the controller's timers,
    // follow real time.
    const auto pauseStart = std::chrono::steady_clock::now();
    EXPECT_EQ(rig.app().statuses.back().title, QStringLiteral("Recording"));
    EXPECT_EQ(rig.app().statuses.back().info, QStringLiteral("Pause"));
    // Holds a share of the recorder, so both paused checks look at the same one.
    std::shared_ptr<MovieRecorder> recorder = controller.capturePipeline()->recorder();
    ASSERT_TRUE(recorder);
    EXPECT_TRUE(recorder->isPaused());
    // The screen goes on, for a second of frames or more.
    EXPECT_TRUE(rig.waitForPreviews(30));
    bottom->btnFreeze()->click();
    // The length sets the limit for gaps between packets at the end. A pause of 1.2 s allows gaps
    // below 0.6 s, far above the 0.033 s between frames at 30 a second and well below the pause
    // itself.
    const double pauseSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - pauseStart).count();
    EXPECT_EQ(rig.app().statuses.back().info, QStringLiteral("Resume"));
    EXPECT_FALSE(recorder->isPaused());
    ASSERT_TRUE(rig.waitForPreviews(10));

    // The recording time shows while recording.
    rig.timers().advance(500ms);
    // Asks whether the label would show if its host did, because the host widget itself may not be
    // on screen. A plain isVisible would then be false in either case.
    EXPECT_TRUE(bottom->recTime()->isVisibleTo(&rig.bottomHost()));

    bottom->btnRecord()->click();
    EXPECT_EQ(rig.app().statuses.back().title, QStringLiteral("Stop Recording"));
    EXPECT_EQ(rig.app().statuses.back().info, file);
    // The movie is complete only after the recorder has finished, so the file must not be read
    // before this wait ends.
    ASSERT_TRUE(waitUntil([&] { return !controller.recording(); }));
    EXPECT_TRUE(bottom->btnDevice()->isEnabled());
    rig.timers().advance(500ms);
    EXPECT_FALSE(bottom->recTime()->isVisibleTo(&rig.bottomHost()));

    const std::optional<test::MovieProbe> movie = test::MovieProbe::read(folder_.filePath(file));
    ASSERT_TRUE(movie);
    const test::MovieProbe::Track* video = movie->track("video");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->codec, "h264");
    EXPECT_EQ(video->width, 640);
    EXPECT_EQ(video->height, 480);
    // At least 20 previews were awaited outside the pause, ten on each side. The limit of 15
    // leaves room for a few that didn't reach the file, and also keeps the loop below from passing
    // on an empty track.
    ASSERT_GE(video->packets.size(), 15u);
    // The pause is cut out: left in, it would part two frames by about as long as it lasted. A
    // busy machine may leave shorter holes, where the camera's frames came late or were dropped.
    for (std::size_t i = 1; i < video->packets.size(); ++i)
        EXPECT_LT(video->packets[i].ptsSeconds - video->packets[i - 1].ptsSeconds, pauseSeconds / 2) << "frame " << i;
}

TEST_F(OVNCameraControllerTest, ARecordingThatCannotStartNamesTheFolderAndOffersAnother)
{
    // This folder is deliberately never created, whereas the other one is made right below so that
    // it can be chosen.
    const QString unwritable = QDir(folder_.path()).filePath(QStringLiteral("missing"));
    const QString other = QDir(folder_.path()).filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    // Replaces the folder set by the fixture, before the controller exists.
    setSettingObject(QStringLiteral("saveLocation"), unwritable);
    ControllerRig rig(kUnlistedVendor, kUnlistedProduct);
    ASSERT_TRUE(rig.startCapture());
    ASSERT_TRUE(rig.waitForPreviews(2));
    OVNCameraController& controller = rig.controller();
    CaptureBottomToolbar* bottom = controller.bottomToolbar();
    // "Choose Another Folder…", then the other folder in the panel.
    rig.dialogs().alertAnswers = { 0 };
    // Both answers must be queued before the click, as the controller asks for them while it
    // handles the failed start. The alert's 0 picks the first button, whose text is checked below.
    rig.dialogs().openPanelAnswers = { QStringList { other } };

    bottom->btnRecord()->click();
    // The failure is reported some time after the click, so the alert has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return !rig.dialogs().alerts.empty(); }));
    const AlertRequest& alert = rig.dialogs().alerts.front();
    EXPECT_TRUE(alert.messageText.contains(unwritable)) << qPrintable(alert.messageText);
    EXPECT_EQ(alert.informativeText, QStringLiteral("The folder does not exist."));
    ASSERT_EQ(alert.buttons.size(), 2);
    EXPECT_EQ(alert.buttons.front(), QStringLiteral("Choose Another Folder…"));
    ASSERT_EQ(rig.dialogs().openPanels.size(), 1u);
    EXPECT_TRUE(rig.dialogs().openPanels.front().chooseDirectories);
    // The choice is written to the settings, which is how the next recording finds the new folder.
    EXPECT_EQ(settingObject(QStringLiteral("saveLocation")).toString(), other);
    // Record is usable at once, and the next movie goes into the chosen folder.
    EXPECT_FALSE(controller.recording());
    EXPECT_TRUE(bottom->btnRecord()->isEnabled());
    EXPECT_FALSE(bottom->btnRecord()->isChecked());
    bottom->btnRecord()->click();
    ASSERT_TRUE(waitUntil([&] { return controller.recording(); }));
    EXPECT_TRUE(controller.capturePipeline()->recordingURL().toLocalFile().startsWith(other));
    bottom->btnRecord()->click();
    // Lets the recorder finish before the rig and the temporary folder go away.
    ASSERT_TRUE(waitUntil([&] { return !controller.recording(); }));
    EXPECT_TRUE(bottom->btnRecord()->isEnabled());
}

TEST_F(OVNCameraControllerTest, EffectsReachTheRendererAndTheStatus)
{
    ControllerRig rig(kUnlistedVendor, kUnlistedProduct);
    ASSERT_TRUE(rig.startCapture());
    OVNCameraController& controller = rig.controller();
    VideoRenderer& renderer = controller.capturePipeline()->renderer();

    controller.leftToolbar()->sliderBrightness()->setValue(controller.leftToolbar()->sliderBrightness()->maximum());
    // The multiplication comes first, because 3 / 4 alone is 0 in integer arithmetic. Three
    // quarters of the way along must mean 90 degrees.
    controller.leftToolbar()->sliderRotate()->setValue(controller.leftToolbar()->sliderRotate()->maximum() * 3 / 4);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(renderer.exposureValue(), 2.0);
    EXPECT_DOUBLE_EQ(renderer.rotateDegree(), 90.0);
    // A list with one entry means that a single move of the slider is announced once, not at
    // several stages.
    EXPECT_EQ(infos(rig.app().statuses, QStringLiteral("Brightness")), std::vector<QString> { "2.0" });
    EXPECT_EQ(infos(rig.app().statuses, QStringLiteral("Rotate")), std::vector<QString> { "90.0" });
    // A rotation fits the window once, at the next frame.
    EXPECT_TRUE(controller.needResizeWindow());
    ASSERT_TRUE(rig.waitForPreviews(1));
    EXPECT_FALSE(controller.needResizeWindow());

    controller.bottomToolbar()->btnFlipH()->click();
    EXPECT_TRUE(renderer.flippedH());
    EXPECT_EQ(rig.app().statuses.back().title, QStringLiteral("Flip Horizontal"));
    EXPECT_EQ(rig.app().statuses.back().info, QStringLiteral("On"));
    // Two clicks bring the flip back to where it was, which shows that the button toggles and that
    // the second click is announced as Off.
    controller.bottomToolbar()->btnFlipV()->click();
    controller.bottomToolbar()->btnFlipV()->click();
    EXPECT_FALSE(renderer.flippedV());
    EXPECT_EQ(rig.app().statuses.back().info, QStringLiteral("Off"));

    // Takes the setting as it finds it and expects the opposite, so the check holds whichever
    // default is registered.
    const bool fill = settingBool(QStringLiteral("cameraFillScreen"));
    controller.bottomToolbar()->btnFillScreen()->click();
    EXPECT_EQ(settingBool(QStringLiteral("cameraFillScreen")), !fill);
    ASSERT_FALSE(rig.app().scales.empty());
    // Changing the fill mode puts the view back to scale 1.0, anchored at its centre.
    EXPECT_EQ(rig.app().scales.back().first, 1.0);
    EXPECT_EQ(rig.app().scales.back().second, QPointF(0.5, 0.5));

    controller.bottomToolbar()->btnSnapshot()->click();
    // The controller passes the request on to the snapshot role and doesn't take the picture
    // itself.
    EXPECT_EQ(rig.app().snapRequests, 1);
}

TEST_F(OVNCameraControllerTest, ImageTunePopoverFollowsTheCameraWhiteBalance)
{
    // Comes before any widget is built; the last part of the test reads the slider and the button
    // through QAccessible.
    installAccessibleFaces();
    ControllerRig rig(kUnlistedVendor, kUnlistedProduct);
    ASSERT_TRUE(rig.startCapture());
    OVNCameraController& controller = rig.controller();
    ASSERT_TRUE(rig.transport());
    // GET_MIN, GET_MAX and GET_CUR of the white-balance temperature (processing unit 2,
    // selector 0x0A) and GET_CUR of its automatic mode (0x0B).
    rig.transport()->setAnswer(2, 0x0A, 0x82, 2800);
    rig.transport()->setAnswer(2, 0x0A, 0x83, 6500);
    rig.transport()->setAnswer(2, 0x0A, 0x81, 5100);
    rig.transport()->setAnswer(2, 0x0B, 0x81, 1);

    // The popover takes its range and value from the camera as it opens, so the answers above have
    // to be set before this click.
    controller.bottomToolbar()->btnImageTune()->click();
    OVNImageTunePopover* popover = controller.popImageTune();
    ASSERT_TRUE(popover->isShown());
    EXPECT_TRUE(popover->sliderWbTemp()->isEnabled());
    EXPECT_TRUE(popover->btnWbAuto()->isEnabled());
    EXPECT_EQ(popover->sliderWbTemp()->minimumValue(), 2800);
    EXPECT_EQ(popover->sliderWbTemp()->maximumValue(), 6500);
    EXPECT_EQ(popover->sliderWbTemp()->floatValue(), 5100);

    // While automatic, the slider follows the camera.
    rig.transport()->setAnswer(2, 0x0A, 0x81, 4300);
    // One 500 ms update is enough for the popover to ask the camera again and move from 5100 to
    // 4300.
    rig.timers().advance(500ms);
    EXPECT_TRUE(popover->btnWbAuto()->isChecked());
    EXPECT_EQ(popover->sliderWbTemp()->floatValue(), 4300);

    // Moving the slider by hand must switch the automatic mode off, or the next update would pull
    // the slider back to the camera's value.
    popover->sliderWbTemp()->setValue(popover->sliderWbTemp()->minimum());
    QCoreApplication::processEvents();
    EXPECT_FALSE(popover->btnWbAuto()->isChecked());
    EXPECT_EQ(infos(rig.app().statuses, QStringLiteral("WB Temp")), std::vector<QString> { "2800" });
    popover->btnWbAuto()->click();
    EXPECT_EQ(infos(rig.app().statuses, QStringLiteral("WB Mode")), std::vector<QString> { "Auto" });
    popover->close();
    EXPECT_FALSE(popover->isShown());

    // A camera without the range leaves both and their title disabled, and a screen reader hears no temperature;
    // one with it enables them again.
    const struct {
        // The maximum the camera will report, against a minimum that stays 2800. With 2800 the
        // range is empty and nothing can be adjusted; with 6500 it is the range from the start of
        // the test.
        int maximum;
        bool enabled;
        // The number is formatted by the locale, as its thousands separator differs between
        // languages. The value is 4300 because that is still the camera's answer for the current
        // temperature.
        QString reading;
    } cameras[] = { { 2800, false, QStringLiteral("Not available") },
        { 6500, true, QLocale().toString(4300) + QStringLiteral(" K") } };
    for (const auto& camera : cameras) {
        SCOPED_TRACE(camera.maximum);
        // A new answer counts only when the popover is shown again, which is why each round opens
        // and closes it. Disabled comes first, so the second round also checks that the controls
        // recover.
        rig.transport()->setAnswer(2, 0x0A, 0x83, camera.maximum);
        controller.showPopupImageTune(controller.bottomToolbar()->btnImageTune());
        EXPECT_EQ(popover->sliderWbTemp()->isEnabled(), camera.enabled);
        EXPECT_EQ(popover->btnWbAuto()->isEnabled(), camera.enabled);
        EXPECT_EQ(popover->findChild<QLabel*>(QStringLiteral("labelWbTemp"))->isEnabled(), camera.enabled);
        QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(popover->sliderWbTemp());
        ASSERT_TRUE(slider);
        // The state told to assistive software must match the widget's own, so both are checked.
        EXPECT_EQ(slider->state().disabled, !camera.enabled);
        EXPECT_EQ(slider->text(QAccessible::Value), camera.reading);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(popover->btnWbAuto())->state().disabled, !camera.enabled);
        popover->close();
    }
}

TEST_F(OVNCameraControllerTest, LostCameraStopsThePreviewAndItRestartsWhenTheCameraReturns)
{
    ControllerRig rig(kUnlistedVendor, kUnlistedProduct);
    ASSERT_TRUE(rig.startCapture());
    OVNCameraController& controller = rig.controller();

    rig.unplugCamera();
    ASSERT_TRUE(waitUntil([&] { return !controller.running(); }));
    // Losing the camera must bring up exactly one error, attached to the application's window.
    ASSERT_EQ(rig.dialogs().errors.size(), 1u);
    EXPECT_FALSE(rig.dialogs().errors.front().localizedDescription.isEmpty());
    EXPECT_EQ(rig.dialogs().parents.front(), rig.app().window());

    rig.plugCamera();
    // Waits for the registry to list the camera again, then delivers the events queued for the
    // controller, so that its refresh timer is running before the clock moves.
    ASSERT_TRUE(waitUntil([&] { return !rig.registry().devicesWithMediaType(MediaType::Video).empty(); }));
    QCoreApplication::processEvents();
    // The device list refreshes half a second after the plug, the preview 2 s after the choice.
    rig.timers().advance(500ms);
    ASSERT_TRUE(controller.deviceSettings()->selection().selectedVideoDevice());
    // Stops 1 ms short of the 2 s delay and then adds the last one, which pins down both that the
    // preview waits and that it starts on time.
    rig.timers().advance(1999ms);
    EXPECT_FALSE(controller.running());
    rig.timers().advance(1ms);
    EXPECT_TRUE(controller.running());
    EXPECT_TRUE(rig.waitForPreviews(2));
}

TEST_F(OVNCameraControllerTest, TeardownStopsEverything)
{
    ControllerRig rig(kUnlistedVendor, kUnlistedProduct);
    ASSERT_TRUE(rig.startCapture());
    rig.app().debug = true;
    // With debugging on, the update every 500 ms writes the size and frame rate. This shows that
    // the timer was running before the teardown.
    rig.timers().advance(500ms);
    EXPECT_TRUE(rig.app().debugInfo.startsWith(QLatin1String("640x480 @ ")));
    rig.controller().teardownCapture();
    EXPECT_FALSE(rig.controller().running());
    EXPECT_FALSE(rig.app().openGLView()->isVisibleTo(rig.app().window()));
    EXPECT_TRUE(rig.app().debugInfo.isEmpty());
    // A marker text, since the teardown has already emptied the field. Any late update would
    // overwrite it, even one that wrote an empty text.
    rig.app().debugInfo = QStringLiteral("unchanged");
    rig.timers().advance(1s);
    EXPECT_EQ(rig.app().debugInfo, QStringLiteral("unchanged"));
}

TEST_F(OVNCameraControllerTest, PeriodicUpdatesWaitWhileAModalWindowRuns)
{
    ControllerRig rig(kUnlistedVendor, kUnlistedProduct);
    ASSERT_TRUE(rig.startCapture());
    rig.app().debug = true;
    QDialog modal;
    modal.setModal(true);
    modal.show();
    // The updates depend on Qt knowing of a modal window, so the test goes on only if the dialog
    // really counts as one.
    ASSERT_TRUE(QApplication::activeModalWidget());
    rig.app().debugInfo.clear();
    // Covers two update periods, and both must be skipped.
    rig.timers().advance(1s);
    EXPECT_TRUE(rig.app().debugInfo.isEmpty());
    modal.hide();
    // The first period after the dialog is hidden writes again, so the updates were only held back
    // and need no restart.
    rig.timers().advance(500ms);
    EXPECT_FALSE(rig.app().debugInfo.isEmpty());
}

} // namespace
} // namespace vistrel
