#pragma once

#include "App/AppDelegate.h"
#include "Core/SettingsDefaults.h"
#include "Platform/Desktop/DisplaySleepInhibitor.h"
#include "fakes/Core/FakeCameraControl.h"
#include "fakes/Core/ManualTimerFactory.h"
#include "fakes/Desktop/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace vistrel::test {

// An inhibitor that answers 0 while `available` is false, as a desktop without the service does.
class FakeInhibitor final : public DisplaySleepInhibitor {
public:
    bool available = true;
    std::set<std::uint32_t> held;
    std::uint32_t next = 7;

    std::uint32_t inhibit(const QString&, const QString&) override
    {
        if (!available)
            return 0;
        held.insert(next);
        return next++;
    }
    void uninhibit(std::uint32_t cookie) override { held.erase(cookie); }
};

// A launched application controller with manual timers, a fake camera and scripted dialogs.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerDefaultSettings();
        auto inhibitor = std::make_unique<FakeInhibitor>();
        sleep = inhibitor.get();
        app = std::make_unique<AppDelegate>(timers, std::move(inhibitor));
        app->setCameraControl(&camera);
        app->awakeFromNib();
        app->mainWindow()->resize(1000, 700);
        app->mainWindow()->show();
        app->applicationDidFinishLaunching();
    }
    void TearDown() override { app.reset(); }

    ManualTimerFactory timers;
    FakeCameraControl camera;
    ScriptedDialogService dialogs;
    FakeInhibitor* sleep = nullptr;
    std::unique_ptr<AppDelegate> app;
};

} // namespace vistrel::test
