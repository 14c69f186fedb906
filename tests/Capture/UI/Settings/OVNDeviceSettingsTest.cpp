#include "Capture/UI/OVNDeviceSettings.h"

#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Platform/Capture/CaptureDeviceRegistry.h"
#include "fakes/Capture/FakeCaptureBackend.h"
#include "fakes/Core/ManualTimerFactory.h"
#include "fakes/Desktop/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using test::makeCamera;

class OVNDeviceSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        registerDefaultSettings();
        setSettingInteger(QStringLiteral("videoQuality"), 1);
        registry_ = test::makeFakeRegistry(backend_);
    }

    void TearDown() override { settings_.reset(); }

    OVNDeviceSettings& makeSettings()
    {
        settings_
            = std::make_unique<OVNDeviceSettings>(*registry_, timers_, [](std::uint32_t) { return std::nullopt; });
        return *settings_;
    }

    test::FakeCaptureBackend* backend_ = nullptr;
    std::unique_ptr<CaptureDeviceRegistry> registry_;
    test::ManualTimerFactory timers_;
    std::unique_ptr<OVNDeviceSettings> settings_;
};

TEST_F(OVNDeviceSettingsTest, ChoosingAFolderStoresItAndCancellingStoresNothing)
{
    test::ScriptedDialogService dialogs;
    OVNDeviceSettings& settings = makeSettings();
    const QString before = settingObject(QStringLiteral("saveLocation")).toString();

    dialogs.openPanelAnswers.push_back({});
    settings.clickChooseLocation();
    EXPECT_EQ(settingObject(QStringLiteral("saveLocation")).toString(), before);

    dialogs.openPanelAnswers.push_back({ QStringLiteral("/tmp/movies") });
    settings.clickChooseLocation();
    EXPECT_EQ(settingObject(QStringLiteral("saveLocation")).toString(), QStringLiteral("/tmp/movies"));
    ASSERT_EQ(dialogs.openPanels.size(), 2u);
    EXPECT_TRUE(dialogs.openPanels[0].chooseDirectories);
    EXPECT_EQ(dialogs.openPanels[0].message, QStringLiteral("Choose Save Location"));
    EXPECT_EQ(dialogs.parents[0], &settings);
}

TEST_F(OVNDeviceSettingsTest, ButtonsEndTheModalSessionWithTheirCodes)
{
    backend_->setDevices({ makeCamera("Webcam", "0x01200000046d0825", { { 640, 480 } }) });
    OVNDeviceSettings& settings = makeSettings();
    QMetaObject::invokeMethod(&settings, &OVNDeviceSettings::clickStartPreview, Qt::QueuedConnection);
    EXPECT_EQ(settings.exec(), 1);
    QMetaObject::invokeMethod(&settings, &OVNDeviceSettings::clickClose, Qt::QueuedConnection);
    EXPECT_EQ(settings.exec(), 0);
}

} // namespace
} // namespace vistrel
