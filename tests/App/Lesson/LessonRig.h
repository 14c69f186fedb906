#pragma once

#include "App/AppDelegate.h"
#include "Capture/UI/Controller/ControllerRig.h"
#include "fakes/Core/ManualTimerFactory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace vistrel::test {

// The application's window with the live camera on the fake V4L2 camera, launched into the
// capture mode and showing its first pictures; snapshots and movies go to a fresh folder.
class LessonRig : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    AppDelegate& app() { return *app_; }
    OVNCameraController& camera() { return rig_->controller(); }
    QWidget* window() { return app_->mainWindow(); }
    // The dialogs' scripted answers.
    ScriptedDialogService& dialogs() { return rig_->dialogs(); }
    QString folder() const { return folder_.path(); }
    QStringList savedFiles(const QString& pattern) const;
    // Runs the camera controller's timers due within this time.
    void advanceCameraTimers(std::chrono::milliseconds duration) { rig_->timers().advance(duration); }
    // Camera pictures the window has been given so far.
    int pictures() const { return pictures_; }
    // Waits until the window has shown this many more camera pictures.
    bool waitForPictures(int more);

private:
    QTemporaryDir folder_;
    ManualTimerFactory timers_;
    std::unique_ptr<AppDelegate> app_;
    std::unique_ptr<ControllerRig> rig_;
    int pictures_ = 0;
};

} // namespace vistrel::test
