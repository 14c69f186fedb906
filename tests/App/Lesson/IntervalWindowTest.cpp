#include "App/Lesson/LessonRig.h"

#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/OVNCameraController.h"
#include "Capture/UI/OVNIntervalTimer.h"
#include "Core/OVNModeSwitch.h"
#include "Widgets/OVNHoverButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace vistrel::test {
namespace {

class IntervalWindowTest : public LessonRig {
protected:
    OVNIntervalTimer* intervalWindow() { return camera().intervalTimer(); }
    OVNHoverButton* selfTimerButton() { return camera().bottomToolbar()->btnSelfTimer(); }
    QLabel* badge() { return app().mainWindow()->selfTimerBadge(); }
    // A click through the window, as the mouse gives it.
    void click(QWidget* control)
    {
        QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {},
            control->mapTo(control->window(), control->rect().center()));
    }
    // What the window manager sends when the title bar's close button is clicked.
    void closeButton(QWidget* window)
    {
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
    }
    // Two shots of a run of five, one minute apart: the run's clock counts half-second ticks.
    void runTwoOfFiveShots()
    {
        intervalWindow()->setIntervalMinutes(1);
        intervalWindow()->setIntervalSeconds(0);
        intervalWindow()->setTotalCount(5);
        click(intervalWindow()->findChild<QPushButton*>("btnRun"));
        ASSERT_TRUE(intervalWindow()->running());
        for (int tick = 0; tick < 240; ++tick)
            intervalWindow()->timerFireMethod();
        ASSERT_EQ(intervalWindow()->run().shootCount(), 2);
    }
};

// Wherever the main window stands, the interval window opens beside it (or, with no room
// beside, over its picture clear of its toolbars), always on the screen.
TEST_F(IntervalWindowTest, OpensBesideTheMainWindowAndOnTheScreen)
{
    const QRect screen = window()->screen()->availableGeometry();
    enum class Side { Right, Left, Over };
    const struct {
        const char* name;
        QRect main;
        Side side;
    } cases[] = {
        { "room on the right", QRect(screen.topLeft() + QPoint(40, 60), QSize(900, 600)), Side::Right },
        { "room on the left only", QRect(screen.topRight() + QPoint(-940, 60), QSize(900, 600)), Side::Left },
        { "no room beside", QRect(screen.topLeft() + QPoint(20, 20), screen.size() - QSize(40, 80)), Side::Over },
        { "low on the screen", QRect(screen.bottomLeft() + QPoint(40, -500), QSize(900, 480)), Side::Right },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window()->setGeometry(c.main);
        QCoreApplication::processEvents();
        click(selfTimerButton());
        ASSERT_TRUE(intervalWindow()->isVisible());
        // Above the main window: a click there must not bury it, open but out of sight.
        EXPECT_EQ(intervalWindow()->windowHandle()->transientParent(), window()->windowHandle());
        const QRect main = window()->frameGeometry();
        const QRect shown = intervalWindow()->frameGeometry();
        EXPECT_TRUE(screen.contains(shown)) << shown.x() << "," << shown.y();
        switch (c.side) {
        case Side::Right:
            EXPECT_GT(shown.left(), main.right());
            EXPECT_LT(shown.left() - main.right(), 20);
            EXPECT_TRUE(shown.top() == main.top() || shown.bottom() == screen.bottom());
            break;
        case Side::Left:
            EXPECT_LT(shown.right(), main.left());
            EXPECT_LT(main.left() - shown.right(), 20);
            EXPECT_EQ(shown.top(), main.top());
            break;
        case Side::Over:
            // Clear of the mode bar above and the tool bar on the right.
            EXPECT_GE(shown.top(), main.top() + 60);
            EXPECT_LE(shown.right(), main.right() - 60);
            break;
        }
        click(selfTimerButton());
        ASSERT_FALSE(intervalWindow()->isVisible());
    }
}

// The Self Timer button shows whether the window is open, also when the window's own close
// button closed it, and opens it again after that.
TEST_F(IntervalWindowTest, TheSelfTimerButtonFollowsTheWindowAndReopensItAfterItsCloseButton)
{
    EXPECT_TRUE(selfTimerButton()->isCheckable());
    EXPECT_FALSE(selfTimerButton()->isChecked());
    click(selfTimerButton());
    EXPECT_TRUE(intervalWindow()->isVisible());
    EXPECT_TRUE(selfTimerButton()->isChecked());

    closeButton(intervalWindow());
    EXPECT_FALSE(intervalWindow()->isVisible());
    EXPECT_FALSE(selfTimerButton()->isChecked());
    click(selfTimerButton());
    EXPECT_TRUE(intervalWindow()->isVisible()) << "opened again after its close button";
    EXPECT_TRUE(selfTimerButton()->isChecked());

    // While shooting, closing asks; "No" keeps the window open and the button on.
    intervalWindow()->setIntervalSeconds(30);
    intervalWindow()->setRunning(true);
    dialogs().alertAnswers = { 1 };
    click(selfTimerButton());
    EXPECT_TRUE(intervalWindow()->isVisible());
    EXPECT_TRUE(selfTimerButton()->isChecked());
    dialogs().alertAnswers = { 1 };
    closeButton(intervalWindow());
    EXPECT_TRUE(intervalWindow()->isVisible());
    EXPECT_TRUE(selfTimerButton()->isChecked());
    dialogs().alertAnswers = { 0 };
    closeButton(intervalWindow());
    EXPECT_FALSE(intervalWindow()->isVisible());
    EXPECT_FALSE(intervalWindow()->running());
    EXPECT_FALSE(selfTimerButton()->isChecked());
    EXPECT_TRUE(badge()->isHidden()) << "a stopped run has no badge";
}

// Leaving the camera mode while recording asks only about the recording; the camera's end then
// closes the interval window without asking and its run goes on. The main window shows the
// run's shots in a badge, in the other modes too, until the window is open again.
TEST_F(IntervalWindowTest, ARunWithItsWindowClosedShowsItsShotsInTheMainWindow)
{
    click(selfTimerButton());
    runTwoOfFiveShots();
    EXPECT_TRUE(badge()->isHidden()) << "the window itself shows the progress";
    click(camera().bottomToolbar()->btnRecord());
    ASSERT_TRUE(waitUntil([&] { return camera().recording(); }));

    dialogs().alertAnswers = { 0 };
    app().switchModeByID(kModeDrawing);
    ASSERT_EQ(dialogs().alerts.size(), 1u);
    EXPECT_EQ(dialogs().alerts[0].messageText, "Will you stop recording ?");
    EXPECT_EQ(app().currentMode(), app().modeByID(kModeDrawing));
    EXPECT_FALSE(intervalWindow()->isVisible());
    EXPECT_TRUE(intervalWindow()->running());
    EXPECT_TRUE(badge()->isVisible());
    EXPECT_EQ(badge()->text(), "2 / 5");
    EXPECT_EQ(badge()->accessibleName(), "Self Timer");
    const QRect onWindow(badge()->mapTo(window(), QPoint(0, 0)), badge()->size());
    EXPECT_TRUE(window()->rect().contains(onWindow));

    app().switchModeByID(kModeCapture);
    ASSERT_TRUE(waitUntil([&] { return camera().running(); }));
    EXPECT_TRUE(badge()->isVisible()) << "the camera mode again, its window still closed";
    EXPECT_FALSE(selfTimerButton()->isChecked());
    click(selfTimerButton());
    EXPECT_TRUE(intervalWindow()->isVisible());
    EXPECT_TRUE(badge()->isHidden());
    EXPECT_TRUE(selfTimerButton()->isChecked());
}

} // namespace
} // namespace vistrel::test
