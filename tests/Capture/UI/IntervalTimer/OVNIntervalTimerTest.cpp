/*
 * Checks the self-timer window: its entries, run button, progress texts, closing rules and badge.
 * Nothing here waits for real time; ticks() calls the window's timer method by hand, and each shot
 * arrives at a counting sink in place of the application controller. Alerts raised by the window
 * reach the scripted dialog object, whose answers must be set before the close that asks. Each
 * test gets a new window, while the plural forms are installed once for the process.
 */
#include "Capture/UI/OVNIntervalTimer.h"
#include "Core/LanguageSwitch.h"
#include "Core/SnapshotSink.h"
#include "fakes/Desktop/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace vistrel;

namespace {
// Stands in for the application controller and counts the self-timer triggers; the other calls of
// the interface are accepted and ignored.
class ShotCounter : public SnapshotSink {
public:
    int shots = 0;
    void makeStillSnap(QObject*) override { }
    void selfTimerTriggered(QObject*) override { ++shots; }
    void imageGrabCompleted(const QImage&) override { }
};

struct IntervalTimerFixture : ::testing::Test {
    // English plural forms, as the application installs them at startup; before the window.
    static bool installPlurals()
    {
        // The comma expression runs the installation and yields true, and the function-local
        // static makes this happen once although the fixture is built anew for each test.
        static const bool installed = (installEnglishPlurals(*QCoreApplication::instance()), true);
        return installed;
    }
    // Members are initialized in the order of their declaration, so the plurals, the sink and the
    // dialogs exist before the window, which takes the sink's address, and outlive it at
    // destruction.
    const bool plurals = installPlurals();
    ShotCounter controller;
    test::ScriptedDialogService dialogs;
    OVNIntervalTimer window { &controller };

    // Looks widgets up by object name. findChild returns null for an unknown name and the callers
    // use the result unchecked, so renaming a widget in the window means renaming it here too.
    template <typename T> T* child(const char* name) { return window.findChild<T*>(name); }
    QString text(const char* name) { return child<QLabel>(name)->text(); }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            window.timerFireMethod();
    }
};
} // namespace

TEST_F(IntervalTimerFixture, ShowsTheDefaultsPaddedToTheirDigits)
{
    EXPECT_EQ(child<QLineEdit>("textHours")->text(), "00");
    EXPECT_EQ(child<QLineEdit>("textSeconds")->text(), "06");
    EXPECT_EQ(child<QLineEdit>("textTotalCount")->text(), "0010");
    // Six seconds times ten shots is 60 seconds, hence one minute; the singular "minute" depends
    // on the installed plural forms.
    EXPECT_EQ(text("textTotalTime"), "0 hours 1 minute 0 seconds");
    EXPECT_EQ(text("textProgress"), "0 / 10");
}

TEST_F(IntervalTimerFixture, ARunShootsThroughTheApplicationControllerAndLocksTheEntries)
{
    window.showWindow();
    window.setIntervalSeconds(2);
    window.setTotalCount(3);
    child<QPushButton>("btnRun")->click();
    EXPECT_TRUE(window.running());
    EXPECT_FALSE(child<QLineEdit>("textSeconds")->isEnabled());
    // Three shots two seconds apart take six seconds, which fits twelve ticks of half a second.
    // The run must end by itself with the last shot and unlock the entries.
    ticks(12);
    EXPECT_EQ(controller.shots, 3);
    EXPECT_FALSE(window.running());
    EXPECT_TRUE(child<QLineEdit>("textSeconds")->isEnabled());
    EXPECT_EQ(text("textProgress"), "3 / 3");
    EXPECT_EQ(text("textRemainTime"), "00:00:00");
}

TEST_F(IntervalTimerFixture, TheRunButtonNeedsTwoSecondsAndAShot)
{
    auto* run = child<QPushButton>("btnRun");
    window.setIntervalSeconds(1);
    EXPECT_FALSE(run->isEnabled());
    window.setIntervalSeconds(2);
    EXPECT_TRUE(run->isEnabled());
    window.setTotalCount(0);
    // The interval is still valid here, so the zero count alone disables the button.
    EXPECT_FALSE(run->isEnabled());
}

TEST_F(IntervalTimerFixture, ClosingWhileRunningAsksFirst)
{
    window.showWindow();
    window.setRunning(true);

    // The answer is an index into the alert's buttons, "Yes" then "No", so 1 keeps both the window
    // and the run.
    dialogs.alertAnswers = { 1 }; // "No"
    window.performClose();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.running());
    ASSERT_EQ(dialogs.alerts.size(), 1u);
    EXPECT_EQ(dialogs.alerts[0].messageText, "Will Stop Self Timer ?");
    EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList { "Yes", "No" }));

    dialogs.alertAnswers = { 0 }; // "Yes"
    window.performClose();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.running());
}

TEST_F(IntervalTimerFixture, ClosingByProgramSkipsTheAlertAndKeepsTheRun)
{
    int changes = 0;
    QObject::connect(&window, &OVNIntervalTimer::stateChanged, [&] { ++changes; });
    window.showWindow();
    EXPECT_GT(changes, 0);
    window.setIntervalSeconds(2);
    window.setRunning(true);
    // Five half-second ticks make 2.5 seconds, enough for one shot at an interval of two seconds.
    // That is the 1 in the badge text after the close.
    ticks(5);
    EXPECT_EQ(window.progressBadgeText(), "") << "the window shows the progress itself";
    changes = 0;
    window.closeWithoutAsking();
    EXPECT_EQ(changes, 1) << "the close is told";
    EXPECT_TRUE(dialogs.alerts.empty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.running());
    EXPECT_EQ(window.progressBadgeText(), "1 / 10");
    window.setRunning(false);
    EXPECT_EQ(window.progressBadgeText(), "") << "no run, no badge";
    window.setRunning(true);
    window.showWindow();
    // The earlier run had counted one shot; after stopping and starting again the count is back at
    // 0.
    EXPECT_EQ(window.run().accumlation(), 0);
    EXPECT_EQ(text("textProgress"), "0 / 10");
    EXPECT_EQ(window.progressBadgeText(), "");
}

TEST_F(IntervalTimerFixture, ATypedValueIsCommittedWhenTheRunStarts)
{
    window.showWindow();
    auto* seconds = child<QLineEdit>("textSeconds");
    seconds->setFocus();
    seconds->setText("03");
    // click() does not move the keyboard focus, so the entry gets no focus-out that could commit
    // the text. Starting the run has to take over "03" itself.
    child<QPushButton>("btnRun")->click();
    EXPECT_EQ(window.run().intervalTime(), 3);
    EXPECT_TRUE(window.running());
}
