/*
 * Brings up the application window with a running camera for a test and takes it down again. The
 * camera controller gets the application object for its picture, canvas, status, snapshot and
 * display-sleep roles, and its previewImageShown signal drives the counter that waitForPictures
 * measures against. The settings are written before the application object is made.
 */
#include "App/Lesson/LessonRig.h"

#include "App/AppFixture.h"
#include "Capture/UI/OVNCameraController.h"
#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Widgets/AccessibleFaces.h"

#include <QDir>

namespace vistrel::test {

namespace {
constexpr std::uint16_t kUnlistedVendor = 0x046D;
constexpr std::uint16_t kUnlistedProduct = 0x0825;
} // namespace

void LessonRig::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    installAccessibleFaces();
    registerDefaultSettings();
    setSettingObject(QStringLiteral("saveLocation"), folder_.path());
    setSettingObject(QStringLiteral("cameraFillScreen"), false);
    app_ = std::make_unique<AppDelegate>(timers_, std::make_unique<FakeInhibitor>());
    app_->awakeFromNib();
    rig_ = std::make_unique<ControllerRig>(kUnlistedVendor, kUnlistedProduct, 640, 480, 30,
        OVNCameraController::Roles { .picture = app_.get(),
            .canvas = app_.get(),
            .status = app_.get(),
            .snapshots = app_.get(),
            .displaySleep = app_.get() });
    // Counted as shown, whichever callback a mode has set.
    QObject::connect(&camera(), &OVNCameraController::previewImageShown, [this] { ++pictures_; });
    // The counter is already connected here, so pictures shown during the launch count towards the
    // two awaited below.
    app_->installCameraController(&camera());
    app_->mainWindow()->resize(1000, 700);
    app_->mainWindow()->show();
    app_->mainWindow()->activateWindow();
    app_->applicationDidFinishLaunching();
    ASSERT_TRUE(waitUntil([this] { return camera().running(); }));
    ASSERT_TRUE(waitForPictures(2));
}

void LessonRig::TearDown()
{
    // The controller was given raw pointers to the application object, so it goes first.
    rig_.reset();
    app_.reset();
}

QStringList LessonRig::savedFiles(const QString& pattern) const
{
    return QDir(folder_.path()).entryList({ pattern }, QDir::Files);
}

bool LessonRig::waitForPictures(int more)
{
    // Counted from now: with 7 pictures shown and 2 more wanted, the target is 9.
    const int target = pictures_ + more;
    return waitUntil([this, target] { return pictures_ >= target; });
}

} // namespace vistrel::test
