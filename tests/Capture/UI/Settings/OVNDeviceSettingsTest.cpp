/*
 * Tests the device settings dialog against a fake capture backend, manual timers and scripted file
 * panels. makeSettings() builds the dialog on the fixture's registry, so a test that needs devices
 * gives them to the backend first. The outcome is read from the stored settings, the dialog's
 * result code or child widgets found by object name. Stored settings and installed translators
 * reach beyond one dialog, so tests that change the language undo it.
 */
#include "Capture/UI/OVNDeviceSettings.h"

#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Platform/Capture/CaptureDeviceRegistry.h"
#include "Platform/Capture/Virtual/DemoCamera.h"
#include "fakes/Capture/FakeCaptureBackend.h"
#include "fakes/Core/ManualTimerFactory.h"
#include "fakes/Desktop/ScriptedDialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTranslator>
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
        // Passes backend_ along to be set; the tests use it afterwards to choose the devices. It
        // is a plain pointer that the fixture does not delete.
        registry_ = test::makeFakeRegistry(backend_);
    }

    // The dialog was given references to the registry and the timers, so it goes first.
    void TearDown() override { settings_.reset(); }

    // Replaces the dialog of an earlier call, so references to that one end here. The new dialog
    // is built before the old one is destroyed, and both exist for a moment. The callback passed
    // in finds nothing for any number.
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

    // An empty answer stands for a cancelled panel, and the stored folder must then stay as it
    // was.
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
    // exec() blocks in its own event loop, so the click is queued beforehand and delivered once
    // that loop runs. A direct call would come before there is a session to end.
    QMetaObject::invokeMethod(&settings, &OVNDeviceSettings::clickStartPreview, Qt::QueuedConnection);
    EXPECT_EQ(settings.exec(), 1);
    QMetaObject::invokeMethod(&settings, &OVNDeviceSettings::clickClose, Qt::QueuedConnection);
    EXPECT_EQ(settings.exec(), 0);
}

// In German the demo camera and the sound formats are named in German.
TEST_F(OVNDeviceSettingsTest, TheDemoCameraAndTheSoundFormatsAreNamedInTheInterfaceLanguage)
{
    const auto namesIn = [this](const char* language) {
        QTranslator translator;
        if (QString(language) != "en") {
            // The lambda returns a value, so it can use EXPECT but not ASSERT, which needs a
            // function returning void.
            EXPECT_TRUE(translator.load(QStringLiteral(":/translations/vistrel_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // The devices and the dialog are both created after the translator is installed, so names
        // fixed at construction come out in the chosen language too. For "en" no translator is
        // loaded and the source texts show.
        backend_->setDevices({ std::make_shared<DemoCamera>(CaptureDevice::Listing::Always),
            test::makeMicrophone("USB Audio", "usb-audio", { 48000 }) });
        OVNDeviceSettings& settings = makeSettings();
        // The texts are copied into the list before the translator is removed, so the next
        // language starts from the source texts again.
        const QStringList names { settings.findChild<QComboBox*>("comboVideoDevice")->itemText(0),
            settings.findChild<QComboBox*>("comboAudioFormat")->itemText(0) };
        QCoreApplication::removeTranslator(&translator);
        return names;
    };
    EXPECT_EQ(namesIn("en"), (QStringList { "Demo Camera", "16-bit Integer (Little Endian), 48000 Hz, Stereo" }));
    EXPECT_EQ(namesIn("de"), (QStringList { "Demo-Kamera", "16-Bit Ganzzahl (Little-Endian), 48000 Hz, Stereo" }));
    EXPECT_EQ(
        namesIn("ru"), (QStringList { "Демо-камера", "16 бит, целое (обратный порядок байтов), 48000 Гц, Стерео" }));
}

// Picking another language with the keyboard says that it applies at the next start.
TEST_F(OVNDeviceSettingsTest, ChoosingALanguageSaysItAppliesAtTheNextStart)
{
    OVNDeviceSettings& settings = makeSettings();
    // The dialog must be on screen for the later isVisible() check, which also requires visible
    // parents; isHidden() reports the note's own state alone.
    settings.show();
    auto* language = settings.findChild<QComboBox*>("comboLanguage");
    auto* note = settings.findChild<QLabel*>("labelLanguageNote");
    ASSERT_TRUE(language && note);
    EXPECT_TRUE(note->isHidden());
    language->setFocus();
    // One press of Down moves from the first entry to the second, which is stored as index 1.
    QTest::keyClick(language, Qt::Key_Down);
    EXPECT_EQ(settingInteger(QStringLiteral("languageIndex")), 1);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "The new language applies at the next start.");
    // Settings outlast the dialog, so the keys tied to the language are removed to keep the choice
    // out of other tests.
    for (const char* key : { "languageIndex", "AppleLanguages", "NSLanguages", "AppleLocale" })
        removeSetting(QString::fromLatin1(key));
}

} // namespace
} // namespace vistrel
