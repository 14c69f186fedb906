/*
 * Drives the application through its mode switches and checks what each switch leaves behind: the
 * current mode, the four mode buttons, the toolbars in the panel slots and the state of the
 * camera. Capture is open at the start, and a test leaves it through switchModeByID, a button
 * click or windowShouldClose. Leaving can be refused, by the answer to an alert or by a window
 * that stays open, and capture must then be as it was. The camera state and the alert answers are
 * set before the switch, because they decide its outcome.
 */
#include "AppFixture.h"

#include "App/OVNModeCapture.h"
#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNModeDrawing.h"
#include "Playback/OVNModePlayback.h"
#include "Preview/OVNOpenGLView.h"

#include <QToolButton>

using namespace vistrel;
using namespace vistrel::test;

namespace {
class ModeSwitch : public AppFixture {
protected:
    // The order is capture, playback, drawing, scanner, so { false, true, false, false } means
    // that playback alone is checked.
    std::vector<bool> buttons() const
    {
        MainWindow* w = app->mainWindow();
        return { w->btnModeCapture()->isChecked(), w->btnModePlayback()->isChecked(), w->btnModeDrawing()->isChecked(),
            w->btnModeScanner()->isChecked() };
    }
    // Gives the toolbar only when the slot has exactly one direct child widget. An empty slot and
    // a slot with two toolbars both give null, so a toolbar left behind by the previous mode makes
    // a comparison with the new one fail.
    static QWidget* toolbarIn(QWidget* slot)
    {
        const QList<QWidget*> shown = slot->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        return shown.size() == 1 ? shown.front() : nullptr;
    }
};
} // namespace

TEST_F(ModeSwitch, StartsInCaptureWithItsToolbarsAndTheCameraRunning)
{
    EXPECT_EQ(app->currentMode(), app->modeByID(kModeCapture));
    EXPECT_EQ(buttons(), (std::vector<bool> { true, false, false, false }));
    EXPECT_TRUE(camera.running);
    EXPECT_FALSE(app->forceFitMode());
    EXPECT_TRUE(app->openGLView()->isVisible());
    EXPECT_EQ(toolbarIn(app->left_pannel1()), app->common_undo_toolbar());
    EXPECT_EQ(toolbarIn(app->right_pannel1()), app->common_drawing_toolbar());
    EXPECT_EQ(toolbarIn(app->bottom_pannel2()), app->common_style_toolbar());
    EXPECT_EQ(toolbarIn(app->bottom_pannel1()), app->capture_bottom_toolbar());
    EXPECT_EQ(toolbarIn(app->left_pannel2()), app->capture_left_toolbar());
    // A child's geometry is in its parent's coordinates, so filling the slot means matching its
    // rect(), which starts at 0, 0, and not its geometry().
    EXPECT_EQ(app->capture_bottom_toolbar()->geometry(), app->bottom_pannel1()->rect());
}

TEST_F(ModeSwitch, ModesSwapTheirToolbarsAndFitChoice)
{
    app->switchModeByID(kModeDrawing);
    EXPECT_FALSE(camera.isSetUp);
    EXPECT_TRUE(app->forceFitMode());
    EXPECT_EQ(toolbarIn(app->bottom_pannel1()), app->modeDrawing()->drawing_bottom_toolbar());
    EXPECT_EQ(toolbarIn(app->left_pannel2()), nullptr);
    EXPECT_EQ(toolbarIn(app->left_pannel1()), app->common_undo_toolbar());
    EXPECT_FALSE(app->capture_bottom_toolbar()->isVisible());

    // Playback makes no fit choice of its own and takes over that of the mode before it: true
    // after drawing, false after capture. That is why it is entered from both.
    app->switchModeByID(kModePlayback);
    EXPECT_TRUE(app->forceFitMode()) << "playback keeps the drawing board's fit";
    EXPECT_EQ(toolbarIn(app->left_pannel2()), app->modePlayback()->playback_left_toolbar());
    EXPECT_EQ(buttons(), (std::vector<bool> { false, true, false, false }));

    app->switchModeByID(kModeCapture);
    app->switchModeByID(kModePlayback);
    EXPECT_FALSE(app->forceFitMode()) << "playback keeps capture's fill choice";
}

TEST_F(ModeSwitch, IdentifiersOutsideTheTableCloseTheOpenMode)
{
    for (int id : { 5, 0, -1 }) {
        SCOPED_TRACE(id);
        // Each round opens capture again, so that the unknown identifier has a mode to close.
        app->switchModeByID(kModeCapture);
        EXPECT_EQ(app->modeByID(id), nullptr);
        app->switchModeByID(id);
        EXPECT_EQ(app->currentMode(), nullptr);
        EXPECT_EQ(buttons(), (std::vector<bool> { false, false, false, false }));
        EXPECT_FALSE(camera.isSetUp);
        EXPECT_EQ(toolbarIn(app->left_pannel1()), nullptr);
    }
}

TEST_F(ModeSwitch, SwitchingToTheOpenModeOnlyRefreshesTheButtons)
{
    app->mainWindow()->btnModeCapture()->click(); // a click toggles the checkable button off
    // The click has already unchecked the button, so the switch must set the buttons again even
    // though the mode stays the same.
    EXPECT_EQ(buttons(), (std::vector<bool> { true, false, false, false }));
    EXPECT_TRUE(camera.running);
    EXPECT_TRUE(dialogs.alerts.empty());
}

TEST_F(ModeSwitch, RefusingToStopTheRecordingKeepsCaptureOpen)
{
    camera.isRecording = true;
    // The answer is an index into the alert's buttons, { "Yes", "No" }, so 1 declines and 0
    // confirms.
    dialogs.alertAnswers = { 1 };
    app->mainWindow()->btnModeDrawing()->click();
    ASSERT_EQ(dialogs.alerts.size(), 1u);
    EXPECT_EQ(dialogs.alerts[0].messageText, "Will you stop recording ?");
    EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList { "Yes", "No" }));
    EXPECT_EQ(dialogs.alerts[0].style, AlertStyle::Warning);
    EXPECT_EQ(dialogs.parents[0], app->window());
    EXPECT_TRUE(camera.isRecording);
    EXPECT_EQ(app->currentMode(), app->modeByID(kModeCapture));
    EXPECT_EQ(buttons(), (std::vector<bool> { true, false, false, false }));
    EXPECT_EQ(toolbarIn(app->bottom_pannel1()), app->capture_bottom_toolbar());
    EXPECT_EQ(app->modeDrawing()->drawing_bottom_toolbar(), nullptr) << "the drawing board never opened";

    // Closing the window has to pass the same check as a mode switch; the camera is still
    // recording, so it is refused too.
    EXPECT_FALSE(app->windowShouldClose());
    EXPECT_EQ(app->currentMode(), app->modeByID(kModeCapture));
}

TEST_F(ModeSwitch, ConfirmingStopsTheRecordingAndSwitches)
{
    camera.isRecording = true;
    dialogs.alertAnswers = { 0 };
    app->switchModeByID(kModeDrawing);
    EXPECT_FALSE(camera.isRecording);
    EXPECT_FALSE(camera.running);
    EXPECT_EQ(app->currentMode(), app->modeByID(kModeDrawing));
}

TEST_F(ModeSwitch, AnIntervalWindowThatStaysOpenKeepsCaptureOpen)
{
    // This refusal is silent: the switch stops without an alert, and once the window agrees to
    // close, windowShouldClose leaves no mode open.
    camera.intervalWindowRefusesClose = true;
    app->switchModeByID(kModeScanner);
    EXPECT_EQ(app->currentMode(), app->modeByID(kModeCapture));
    EXPECT_TRUE(dialogs.alerts.empty());
    camera.intervalWindowRefusesClose = false;
    EXPECT_TRUE(app->windowShouldClose());
    EXPECT_EQ(app->currentMode(), nullptr);
}

TEST_F(ModeSwitch, SnapshotsAreAskedOfTheOpenMode)
{
    app->makeStillSnap(nullptr);
    EXPECT_EQ(camera.snapRequests, 1);
    app->switchModeByID(kModeDrawing);
    app->selfTimerTriggered(nullptr);
    EXPECT_EQ(camera.snapRequests, 1) << "the drawing board snaps its own picture";
}

TEST_F(ModeSwitch, EachModeKeepsItsOwnCanvasPicture)
{
    QImage drawing(64, 48, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::red);
    app->canvasView()->setImage(drawing);
    app->switchModeByID(kModeDrawing);
    // Both a null picture and a transparent one count as empty here.
    EXPECT_TRUE(app->canvasImage().isNull() || app->canvasImage().pixelColor(1, 1).alpha() == 0)
        << "a first open shows an empty canvas";
    app->switchModeByID(kModeCapture);
    ASSERT_FALSE(app->canvasImage().isNull());
    EXPECT_EQ(app->canvasImage().pixelColor(1, 1), QColor(Qt::red));
}
