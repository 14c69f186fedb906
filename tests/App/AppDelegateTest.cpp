/*
 * Drives the application controller together with its main window and checks what it shows, stores
 * and passes on. Timers are advanced by hand, so delays are tested to the millisecond without
 * waiting, while input goes in as Qt events sent synchronously. Most tests share the fixture's
 * controller; the debug line test builds its own, because the environment variable must be set
 * before the controller starts.
 */
#include "AppFixture.h"

#include "App/MainView.h"
#include "App/StatusView.h"
#include "App/ToolbarBox.h"
#include "Canvas/OVNCanvasView.h"
#include "Core/NotificationCenter.h"
#include "Core/OVNModeSwitch.h"
#include "Core/Settings.h"
#include "Preview/OVNOpenGLView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

using namespace vistrel;
using namespace vistrel::test;
using namespace std::chrono_literals;

namespace {
// Adds nothing to AppFixture but a suite name for these tests.
class AppDelegateTest : public AppFixture { };

// Scrolls over the middle of the widget. Qt counts 120 units for one notch of a common wheel, and
// positive is away from the user. The event is handled before this returns, so the effect can be
// checked right after.
void sendWheel(QWidget* target, int angleDeltaY, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton, modifiers,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}
// A pointer move as the window system delivers it: to the window, before any widget.
void moveMouse(QWidget* window, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // windowHandle() is null until the native window exists, so the window must have been shown
    // before.
    QApplication::sendEvent(window->windowHandle(), &move);
}

// Runs the event loop until the window system exposes the window, or for about five seconds.
// Running out of time is not reported here; the caller's own checks then decide. The last pass
// handles events still queued after the exposure.
void waitExposed(QWidget* window)
{
    QElapsedTimer waited;
    waited.start();
    while (!window->windowHandle()->isExposed() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
}
} // namespace

TEST_F(AppDelegateTest, WindowShowsFramesModeButtonsAndABlackPicture)
{
    MainWindow* window = app->mainWindow();
    EXPECT_EQ(window->minimumSize(), QSize(664, 566));
    for (ToolbarBox* box : window->boxes())
        EXPECT_TRUE(box->isVisible()) << box->objectName().toStdString();
    struct Named {
        QToolButton* button;
        const char* name;
        const char* toolTip;
    };
    // The visible tooltip and the accessible name are listed apart because they can differ, as the
    // last entry shows.
    const std::vector<Named> names {
        { window->btnModeCapture(), "Capture", "Capture" },
        { window->btnModePlayback(), "Playback", "Playback" },
        { window->btnModeDrawing(), "Drawing Board", "Drawing Board" },
        { window->btnModeScanner(), "Scanner", "Scanner" },
        // The toolbar toggle's tooltip names its key too.
        { window->hideToolbarButton(), "Hide Toolbar", "Hide Toolbar (H)" },
    };
    for (const auto& [button, name, toolTip] : names) {
        EXPECT_EQ(button->toolTip(), toolTip);
        EXPECT_EQ(button->accessibleName(), name);
        EXPECT_FALSE(button->icon().isNull()) << name;
    }

    waitExposed(window);
    const QImage shot = window->grab().toImage();
    // Kept in the temporary folder for looking at; no check depends on the file.
    shot.save(QStringLiteral("%1/main-window.png").arg(QDir::tempPath()));
    const QPoint centre = window->contentView()->geometry().center();
    EXPECT_EQ(QColor(shot.pixel(centre)), QColor(Qt::black));
}

TEST_F(AppDelegateTest, ViewStackHasThePictureUnderTheCanvasAndTheThumbnailInTheCorner)
{
    MainView* mainView = app->mainViewWidget();
    const QObjectList children = mainView->children();
    // Index among the children, which Qt keeps in stacking order with later siblings on top, so a
    // smaller index lies further below. A name that is not found gives the number of children.
    const auto position = [&](const char* name) {
        return std::find_if(children.begin(), children.end(), [&](QObject* o) { return o->objectName() == name; })
            - children.begin();
    };
    EXPECT_LT(position("openGLView"), position("canvasView"));
    EXPECT_LT(position("canvasView"), position("thumbLayer"));
    EXPECT_EQ(app->openGLView()->geometry(), mainView->rect());
    const QRect thumb = mainView->thumbLayer()->geometry();
    EXPECT_EQ(thumb.size(), QSize(160, 120));
    // 20 in from the corner of the picture that the toolbar frames leave uncovered.
    const int rightFrame = app->mainWindow()->boxRight()->minimumWidth();
    const int bottomFrame = app->mainWindow()->boxBottom()->minimumHeight();
    // QRect::right() is the last column inside, one less than left + width, hence the extra 1. In
    // a view 640 wide without a frame, the 160 wide thumbnail starts at 460, right() is 619, and
    // 640 - 619 - 1 = 20.
    EXPECT_EQ(mainView->width() - thumb.right() - 1, 20 + rightFrame);
    EXPECT_EQ(mainView->height() - thumb.bottom() - 1, 20 + bottomFrame);
    app->setHideToolbar(true);
    const QRect hiddenFrames = mainView->thumbLayer()->geometry();
    EXPECT_EQ(mainView->width() - hiddenFrames.right() - 1, 20);
    EXPECT_EQ(mainView->height() - hiddenFrames.bottom() - 1, 20);
    // Hiding the frames moves the thumbnail only; the picture fills the content view as before.
    EXPECT_EQ(mainView->geometry(), app->mainWindow()->contentView()->rect());
}

TEST_F(AppDelegateTest, AModeLayerLiesBetweenThePictureAndTheCanvasUntilRemoved)
{
    MainView* mainView = app->mainViewWidget();
    // The guarded pointer turns null when the widget is deleted, which the final check relies on.
    QPointer<QWidget> layer = new QWidget;
    layer->setObjectName(QStringLiteral("modeLayer"));
    app->insertModeLayer(layer);
    const auto position = [&](const char* name) {
        const QObjectList children = mainView->children();
        return std::find_if(children.begin(), children.end(), [&](QObject* o) { return o->objectName() == name; })
            - children.begin();
    };
    EXPECT_LT(position("openGLView"), position("modeLayer"));
    EXPECT_LT(position("modeLayer"), position("canvasView"));
    // Asks whether the layer would show if the main view did, so the result does not hang on the
    // window itself being on screen.
    EXPECT_TRUE(layer->isVisibleTo(mainView));
    EXPECT_EQ(layer->geometry(), mainView->rect());

    app->removeModeLayer(layer);
    // Removal hands the layer over to the window, hidden but still alive.
    EXPECT_EQ(layer->parentWidget(), app->mainWindow());
    EXPECT_FALSE(layer->isVisibleTo(app->mainWindow()));
    // The window owns it from now on, so it goes with the window.
    app.reset();
    EXPECT_TRUE(layer.isNull());
}

TEST_F(AppDelegateTest, StatusMessageStaysItsFullThreeSeconds)
{
    StatusView* status = app->statusView();
    app->showStatusImageTitleInfo("button_snapshoot.png", "Save Image", "a.jpg");
    EXPECT_TRUE(status->isVisible());
    EXPECT_FALSE(status->statusImage()->pixmap().isNull());
    timers.advance(2000ms);
    app->showStatusImageTitleInfo("tip_zoom.png", "Zoom", "x2");
    // The second message came 2000 ms after the first. If the first countdown still ran, it would
    // hide the view 1000 ms into this advance; instead the full 3000 ms count from the second
    // message.
    timers.advance(2999ms);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->statusTitle()->text(), "Zoom");
    timers.advance(1ms);
    EXPECT_FALSE(status->isVisible());
}

TEST_F(AppDelegateTest, StatusIconIsLightOnTheDarkStatusBackground)
{
    app->showStatusImageTitleInfo("button_snapshoot.png", "Save Image", "a.jpg");
    const QImage icon = app->statusView()->statusImage()->pixmap().toImage();
    int drawn = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            // Leaves out transparent and faint edge pixels, whose colour hardly shows.
            if (c.alpha() > 128) {
                ++drawn;
                // An assertion rather than an expectation, so one dark pixel ends the test instead
                // of reporting each of them.
                ASSERT_GT(c.lightness(), 200) << x << "," << y;
            }
        }
    // Without this an empty icon would pass, as the loop would have checked nothing.
    EXPECT_GT(drawn, 20);
}

TEST_F(AppDelegateTest, StatusWithAMissingImageStillShows)
{
    app->showStatusImageTitleInfo("button_nothing.png", "Title", "info");
    EXPECT_TRUE(app->statusView()->isVisible());
    EXPECT_TRUE(app->statusView()->statusImage()->pixmap().isNull());
}

TEST_F(AppDelegateTest, ToolbarToggleReloadsTheLookAndPostsOnlyOnChange)
{
    int posted = 0;
    // Ends the connection with the test; the centre outlives it.
    QObject receiver;
    QObject::connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, &receiver,
        [&](const QString& name, QObject* object) {
            EXPECT_EQ(name, "kAppToolbarChangeNotificaion");
            EXPECT_EQ(object, app.get());
            ++posted;
        });
    // The toolbar is already shown, so setting the same state must post nothing.
    app->setHideToolbar(false);
    EXPECT_EQ(posted, 0);

    app->toggleToolbarAction();
    EXPECT_TRUE(app->hideToolbar());
    EXPECT_EQ(posted, 1);
    for (ToolbarBox* box : app->mainWindow()->boxes())
        EXPECT_FALSE(box->isVisible());
    // The toggle stays when the bars go, so the user can bring them back.
    EXPECT_TRUE(app->hideToolbarButton()->isVisible());

    // These direct changes are there to be overwritten: showing the toolbar again must load the
    // stored colour in place of magenta and bring the opacity from 0.3 back to 1.0.
    app->setToolbarColor(Qt::magenta);
    app->setToolbarAlpha(0.3);
    setSettingColor("appToolbarColor", QColor(10, 20, 30));
    app->toggleToolbarAction();
    EXPECT_EQ(posted, 2);
    EXPECT_EQ(app->toolbarColor(), QColor(10, 20, 30));
    EXPECT_EQ(app->toolbarAlpha(), 1.0);
    for (ToolbarBox* box : app->mainWindow()->boxes()) {
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->fillColor(), QColor(10, 20, 30));
        EXPECT_EQ(box->opacity(), 1.0);
    }
}

TEST_F(AppDelegateTest, ToggleButtonFadesAfterSixteenIdleTicksAndReturnsOnAMove)
{
    QWidget* window = app->mainWindow();
    moveMouse(window, QPoint(300, 300));
    timers.advance(200ms); // this tick sees the move
    // Fifteen idle ticks still leave the button shown; the sixteenth, 3200 ms after the tick that
    // saw the move, hides it.
    timers.advance(15 * 200ms);
    EXPECT_TRUE(app->hideToolbarButtonShown());
    timers.advance(200ms);
    EXPECT_FALSE(app->hideToolbarButtonShown());

    // The move alone is not enough: the button returns on the next tick, which notices the new
    // position.
    moveMouse(window, QPoint(310, 305));
    timers.advance(200ms);
    EXPECT_TRUE(app->hideToolbarButtonShown());
    EXPECT_TRUE(app->hideToolbarButton()->isVisible());
}

TEST_F(AppDelegateTest, ControlScrollZoomsTheCameraBeyondATenthOfALine)
{
    QWidget* mainView = app->mainView();
    sendWheel(mainView, 12, Qt::ControlModifier); // exactly 0.1 line
    sendWheel(mainView, -12, Qt::ControlModifier);
    // A full notch without Control must not zoom either.
    sendWheel(mainView, 120, Qt::NoModifier);
    EXPECT_TRUE(camera.zoomSteps.empty());
    // 14 / 120 is about 0.117 of a line, just past the limit that 12 / 120 = 0.1 only reaches. The
    // scroll up is recorded as 1 and the scroll down as 2.
    sendWheel(mainView, 14, Qt::ControlModifier);
    sendWheel(mainView, -120, Qt::ControlModifier);
    EXPECT_EQ(camera.zoomSteps, (std::vector<int> { 1, 2 }));
}

TEST_F(AppDelegateTest, FillModeFollowsTheSettingUnlessFitIsForced)
{
    setSettingObject("cameraFillScreen", true);
    EXPECT_TRUE(app->isFillMode());
    // Drawing and scanner modes force the fit while the setting stays true, so it counts again on
    // the return to capture.
    app->switchModeByID(kModeDrawing);
    EXPECT_FALSE(app->isFillMode());
    app->switchModeByID(kModeScanner);
    EXPECT_FALSE(app->isFillMode());
    app->switchModeByID(kModeCapture);
    EXPECT_TRUE(app->isFillMode());
}

TEST_F(AppDelegateTest, DisplaySleepIsHeldOnceAndAFailedAttemptIsRetried)
{
    // An ID of 0 stands for nothing held. The refused attempt must leave it at 0, so that the next
    // call tries again.
    sleep->available = false;
    app->disableDisplaySleep();
    EXPECT_EQ(app->displaySleepAssertionID(), 0u);
    sleep->available = true;
    app->disableDisplaySleep();
    const std::uint32_t cookie = app->displaySleepAssertionID();
    EXPECT_NE(cookie, 0u);
    // Asking again while sleep is already held must keep the same ID and take no second hold, or
    // the single release below would leave one behind.
    app->disableDisplaySleep();
    EXPECT_EQ(app->displaySleepAssertionID(), cookie);
    EXPECT_EQ(sleep->held.size(), 1u);
    app->enableDisplaySleep();
    EXPECT_EQ(app->displaySleepAssertionID(), 0u);
    EXPECT_TRUE(sleep->held.empty());
}

TEST_F(AppDelegateTest, TheSaveFolderExistsAfterStartup)
{
    EXPECT_TRUE(QDir(settingObject("saveLocation").toString()).exists());
}

TEST(AppDelegateDebug, DebugLineShowsWhenAskedForAtLaunch)
{
    registerDefaultSettings();
    // Set before the controller is built, since the test is about what it finds at launch.
    qputenv("VISTREL_DEBUG", "1");
    ManualTimerFactory timers;
    AppDelegate app(timers, std::make_unique<FakeInhibitor>());
    app.awakeFromNib();
    app.mainWindow()->show();
    EXPECT_TRUE(app.enableDebug());
    EXPECT_TRUE(app.debugInfo()->isVisible());
    app.showDebugInfo("1920x1080 30.0 fps");
    EXPECT_EQ(app.debugInfo()->text(), "1920x1080 30.0 fps");
    // The environment belongs to the whole process, so tests that run later would otherwise start
    // with the debug line on.
    qunsetenv("VISTREL_DEBUG");
}

TEST_F(AppDelegateTest, CanvasSizeFollowsThePictureWithin1920By1440)
{
    // The picture is scaled to fit 1920 by 1440 with its shape kept: 640x480 grows threefold,
    // 1920x1080 is already as wide as allowed, and a square is limited by the height to 1440. A
    // height of 0 gives no ratio, so the full size is used.
    const std::vector<std::pair<QSizeF, QSizeF>> cases {
        { { 640, 480 }, { 1920, 1440 } },
        { { 1920, 1080 }, { 1920, 1080 } },
        { { 1000, 1000 }, { 1440, 1440 } },
        { { 1280, 0 }, { 1920, 1440 } },
    };
    for (const auto& [picture, canvas] : cases) {
        app->adjustCanvasSize(picture);
        EXPECT_EQ(app->canvasView()->canvasSize(), canvas);
    }
}

TEST_F(AppDelegateTest, ClosingTheWindowStoresTheCanvasStyle)
{
    app->canvasView()->setStrokeColor(QColor(1, 2, 3));
    app->canvasView()->setStrokeWidth(2.5);
    EXPECT_TRUE(app->mainWindow()->close());
    // Closing also leaves the current mode, so none remains.
    EXPECT_EQ(app->currentMode(), nullptr);
    EXPECT_EQ(settingColor("strokeColor"), QColor(1, 2, 3));
    EXPECT_EQ(settingObject("strokeWidth").toDouble(), 2.5);
    // The test sets no font, so this is the one the canvas had from the start, stored along with
    // the changed values.
    EXPECT_EQ(settingFont("textFont")->family(), "Helvetica");
}
