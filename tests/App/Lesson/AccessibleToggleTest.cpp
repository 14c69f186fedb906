/*
 * Works the window's checkable buttons through Qt's accessibility actions instead of mouse clicks,
 * and checks the effect in the application and not just the button's checked state. The first test
 * walks over the visible buttons and looks up, by object name, a pair of conditions to wait for
 * after toggling on and off. After a button that changes the mode it returns to the camera, so
 * that the remaining buttons are met in the same surroundings. The second test sends one toggle
 * from a separate process over the accessibility bus.
 */
#include "App/Lesson/LessonRig.h"

#include "App/OVNModeCapture.h"
#include "Canvas/OVNCanvasDrawingToolbar.h"
#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNModeDrawing.h"
#include "Capture/CapturePipeline.h"
#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/OVNCameraController.h"
#include "Capture/UI/OVNIntervalTimer.h"
#include "Core/Settings.h"
#include "Widgets/OVNHoverButton.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QProcess>

#include <functional>
#include <map>

namespace vistrel::test {
namespace {

class AccessibleToggleTest : public LessonRig {
protected:
    static QAccessibleActionInterface* actions(QWidget* control)
    {
        // Null when the control has no accessible interface or that interface offers no actions.
        // Qt owns the returned objects, so callers must not delete them.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        return face ? face->actionInterface() : nullptr;
    }
    static void toggle(QAbstractButton* button)
    {
        // A failed assertion leaves only this helper, not the calling test. The caller goes on and
        // reports the missing effect as well.
        QAccessibleActionInterface* face = actions(button);
        ASSERT_TRUE(face) << button->objectName().toStdString();
        ASSERT_TRUE(face->actionNames().contains(QAccessibleActionInterface::toggleAction()))
            << button->objectName().toStdString();
        face->doAction(QAccessibleActionInterface::toggleAction());
    }
};

// Each checkable control that the window offers, toggled as a screen reader does, does what a
// click does; and toggled back, undoes it.
TEST_F(AccessibleToggleTest, EveryCheckableControlActsWhenToggled)
{
    // Conditions that must become true after the first and the second toggle. They are polled,
    // since effects such as a recording need time to start and stop.
    struct Effect {
        std::function<bool()> on;
        std::function<bool()> off;
    };
    CapturePipeline* pipeline = camera().capturePipeline();
    OVNCanvasView* canvas = app().canvasView();
    std::map<QString, Effect> effects {
        { "btnRecord", { [&] { return camera().recording(); }, [&] { return !camera().recording(); } } },
        { "btnFreeze", { [&] { return camera().freezed(); }, [&] { return !camera().freezed(); } } },
        { "btnFlipH",
            { [&] { return pipeline->renderer().flippedH(); }, [&] { return !pipeline->renderer().flippedH(); } } },
        { "btnFlipV",
            { [&] { return pipeline->renderer().flippedV(); }, [&] { return !pipeline->renderer().flippedV(); } } },
        { "btnFillScreen", { [&] { return app().isFillMode(); }, [&] { return !app().isFillMode(); } } },
        { "btnSelfTimer",
            { [&] { return camera().intervalTimer()->isVisible(); },
                [&] { return !camera().intervalTimer()->isVisible(); } } },
        { "btnModeCapture",
            { [&] { return app().currentMode() == app().modeCapture() && camera().running(); },
                [&] { return app().currentMode() == app().modeCapture(); } } },
    };
    // The open mode stays open when its button is toggled again.
    for (const char* name : { "btnModePlayback", "btnModeDrawing", "btnModeScanner" }) {
        auto* button = window()->findChild<QAbstractButton*>(QLatin1String(name));
        // Captures the button pointer by value, because the lambda outlives this turn of the loop.
        const auto open
            = [this, button] { return app().currentMode() == app().modeByID(button->property("tag").toInt()); };
        effects[QLatin1String(name)] = { open, open };
    }
    const QList<QAbstractButton*> tools
        = app().common_drawing_toolbar()->findChild<OVNCanvasDrawingToolbar*>()->findChildren<QAbstractButton*>();
    for (QAbstractButton* tool : tools) {
        if (!tool->isCheckable())
            continue;
        const int number = tool->property("tag").toInt();
        // The tools are told apart by their tag, so they are given names such as "tool8" to serve
        // as keys in the map and in the list of expected controls below.
        tool->setObjectName(QStringLiteral("tool%1").arg(number));
        // Toggling a tool a second time has to fall back to tool 0. The number is captured by
        // value, as it ends with this turn of the loop.
        effects[tool->objectName()]
            = { [=] { return canvas->canvasTool() == number; }, [=] { return canvas->canvasTool() == 0; } };
    }

    QStringList seen;
    // The list is taken once, but visibility is tested at each button's turn. The camera button is
    // left out because its mode is already open; it serves as the way back instead.
    for (QAbstractButton* button : window()->findChildren<QAbstractButton*>()) {
        if (!button->isCheckable() || !button->isVisible() || button->objectName() == QLatin1String("btnModeCapture"))
            continue;
        const QString name = button->objectName();
        seen << name;
        // A new checkable button in the window needs an entry in the map. Without this check, the
        // lookup below would insert an empty function, and calling that throws.
        ASSERT_TRUE(effects.count(name)) << "no check for " << name.toStdString();
        toggle(button);
        EXPECT_TRUE(waitUntil(effects[name].on)) << name.toStdString() << " on";
        toggle(button);
        EXPECT_TRUE(waitUntil(effects[name].off)) << name.toStdString() << " off";
        // Needed before the next button: controls hidden by another mode would be skipped by the
        // visibility test.
        if (app().currentMode() != app().modeCapture()) {
            toggle(window()->findChild<QAbstractButton*>(QStringLiteral("btnModeCapture")));
            ASSERT_TRUE(waitUntil(effects["btnModeCapture"].on));
            // The camera starts again with the mode; a recording needs its first frames.
            ASSERT_TRUE(waitForPictures(2));
        }
    }
    // Guards against a loop that passes because buttons were hidden and skipped.
    for (const char* expected : { "btnRecord", "btnFreeze", "btnFlipH", "btnFlipV", "btnFillScreen", "btnSelfTimer",
             "btnModeDrawing", "tool1", "tool8" })
        EXPECT_TRUE(seen.contains(QLatin1String(expected))) << expected;
    // The record button was toggled on and off once, which must leave exactly one movie.
    EXPECT_EQ(savedFiles(QStringLiteral("*.mov")).size(), 1);
}

// The same through the desktop's accessibility bus: a screen reader's client finds "Record" in
// this application's tree and toggles it, and a recording starts.
TEST_F(AccessibleToggleTest, RecordToggledOverTheAccessibilityBusRecords)
{
    if (qEnvironmentVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != QLatin1String("1"))
        GTEST_SKIP() << "no accessibility bus (test.sh starts one)";
    const QString script
        = qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/tests/App/Lesson/atspi_action.py");
    QProcess client;
    // Puts the script's error output into what readAll returns, so a failure message shows it.
    client.setProcessChannelMode(QProcess::MergedChannels);
    // The process id lets the client pick this application among those on the bus; the last two
    // arguments name the control and the action.
    client.start(QStringLiteral("/usr/bin/python3"),
        { script, QString::number(QCoreApplication::applicationPid()), QStringLiteral("Record"),
            QStringLiteral("Toggle") });
    ASSERT_TRUE(client.waitForStarted());
    // The client talks to this very process while it runs, so a blocking QProcess::waitForFinished
    // would stop the event loop that has to answer it.
    const bool recorded = waitUntil([&] { return camera().recording(); }, std::chrono::seconds(60));
    // The recording can begin before the client has ended, and its exit code means something only
    // after that.
    waitUntil([&] { return client.state() == QProcess::NotRunning; }, std::chrono::seconds(60));
    EXPECT_TRUE(recorded) << client.readAll().toStdString();
    EXPECT_EQ(client.exitCode(), 0) << client.readAll().toStdString();
    // The client only started the recording, so the test stops it here and waits until it has
    // ended.
    camera().bottomToolbar()->btnRecord()->click();
    EXPECT_TRUE(waitUntil([&] { return !camera().recording(); }));
}

} // namespace
} // namespace vistrel::test
