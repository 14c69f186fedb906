/*
 * Installs a real camera controller, instead of the fake one, in an application that has been set
 * up but not launched, and checks that its controls land in the two capture toolbars.
 */
#include "AppFixture.h"

#include "Capture/UI/OVNCameraController.h"
#include "Core/SettingsDefaults.h"

#include <QWidget>

using namespace vistrel;
using namespace vistrel::test;

namespace {

TEST(AppCameraController, TheInstalledControllerFillsTheCaptureToolbarsAndServesTheModes)
{
    registerDefaultSettings();
    ManualTimerFactory timers;
    AppDelegate app(timers, std::make_unique<FakeInhibitor>());
    app.awakeFromNib();
    OVNCameraController::Services services;
    services.timers = &timers;
    OVNCameraController camera(services);
    app.installCameraController(&camera);

    // One object fills both roles: the controller that was installed and the camera control that
    // the modes use.
    EXPECT_EQ(app.cameraController(), &camera);
    EXPECT_EQ(app.cameraControl(), &camera);
    // Only direct children count, so a control nested in some inner container of the toolbar would
    // fail here.
    for (const char* name : { "btnDevice", "btnRecord", "recTime", "btnSnapshot", "btnFreeze", "btnImageTune" })
        EXPECT_TRUE(app.capture_bottom_toolbar()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) << name;
    for (const char* name : { "btnZoomIn", "sliderZoom", "btnZoomOut", "sliderBrightness", "sliderRotate" })
        EXPECT_TRUE(app.capture_left_toolbar()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) << name;
}

} // namespace
