#include "Core/Settings.h"
#include "Core/FileNaming.h"
#include "Core/SettingsDefaults.h"
#include "Core/SettingsStore.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace vistrel;

namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override { registerDefaultSettings(); }

    // The user's values as they are on disk, read by a store of its own.
    static QStringList keysOnDisk()
    {
        return QSettings(SettingsStore::standard().fileName(), QSettings::IniFormat).allKeys();
    }
};

QColor windowColor()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

} // namespace

TEST_F(Settings, FreshUserReadsEveryRegisteredDefault)
{
    EXPECT_EQ(settingColor("fillColor"), QColor::fromRgbF(0, 0, 1, 0.8f));
    EXPECT_EQ(settingColor("strokeColor"), QColor::fromRgbF(1, 0, 0, 1));
    EXPECT_EQ(settingObject("strokeWidth").toDouble(), 8.0);
    const std::optional<QFont> font = settingFont("textFont");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->family(), "Helvetica");
    EXPECT_EQ(font->pointSizeF(), 72.0);
    EXPECT_EQ(settingInteger("videoQuality"), 0);
    EXPECT_EQ(settingInteger("videoFlicker"), 0);
    EXPECT_EQ(settingInteger("languageIndex"), 0);
    EXPECT_EQ(settingObject("saveLocation").toString(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Vistrel");
    EXPECT_EQ(settingColor("backgroundColor"), windowColor());
    EXPECT_EQ(settingColor("selectedButtonColor"), QColor::fromRgbF(164 / 255.0f, 205 / 255.0f, 1, 1));
    EXPECT_EQ(settingColor("pushInButtonColor"), QColor::fromRgbF(48 / 255.0f, 131 / 255.0f, 251 / 255.0f, 1));
    EXPECT_EQ(settingColor("horverBorderColor"), QColor::fromRgbF(0, 0, 0, 1));
    EXPECT_EQ(settingColor("appToolbarColor"), windowColor());
    EXPECT_EQ(settingObject("appToolbarAlpha").toDouble(), 1.0);
    EXPECT_EQ(settingObject("ocrLanguage").toString(), "English");
    EXPECT_EQ(defaultSettings().size(), 15);
}

TEST_F(Settings, UnregisteredKeysReadAsAbsent)
{
    for (const char* key : { "imageEnhPreset", "imageEnhBrightness", "imageEnhContrast", "imageEnhSaturation",
             "imageEnhSharpRadius", "imageEnhSharpIntensity", "imageEnhInverse", "cameraFillScreen" }) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(settingObject(key).isValid());
        EXPECT_EQ(settingInteger(key), 0);
        EXPECT_EQ(settingFloat(key), 0.0);
        EXPECT_FALSE(settingBool(key));
        EXPECT_FALSE(settingColor(key));
    }
}

TEST_F(Settings, NothingRegisteredIsWrittenUntilChanged)
{
    for (const QString& key : defaultSettings().keys())
        settingObject(key);
    settingColor("fillColor");
    settingFont("textFont");
    EXPECT_TRUE(keysOnDisk().isEmpty());

    setSettingDouble("strokeWidth", 3.5);
    EXPECT_EQ(keysOnDisk(), QStringList { "strokeWidth" });
    EXPECT_EQ(settingObject("strokeWidth").toDouble(), 3.5);

    removeSetting("strokeWidth");
    EXPECT_TRUE(keysOnDisk().isEmpty());
    EXPECT_EQ(settingObject("strokeWidth").toDouble(), 8.0);
}

TEST_F(Settings, StoredValuesComeBackExactlyFromDisk)
{
    const QColor color = QColor::fromRgbF(0.123f, 0.456f, 0.789f, 0.5f);
    setSettingColor("strokeColor", color);
    QFont font("DejaVu Sans Mono");
    font.setPointSizeF(13.25);
    setSettingFont("textFont", font);
    setSettingDouble("appToolbarAlpha", 0.1);
    setSettingInteger("videoQuality", -9007199254740993LL);
    setSettingObject("cameraFillScreen", true);

    SettingsStore reread(SettingsStore::standard().fileName());
    const std::optional<StoredColor> storedColor = StoredColor::decode(reread.value("strokeColor").toString());
    ASSERT_TRUE(storedColor);
    EXPECT_EQ(storedColor->resolved(), color);
    EXPECT_EQ(storedColor->resolved().spec(), QColor::Rgb);
    EXPECT_EQ(reread.value("textFont").toString(), "13.25 DejaVu Sans Mono");
    EXPECT_EQ(reread.value("appToolbarAlpha").toDouble(), 0.1);
    EXPECT_EQ(reread.value("videoQuality").toLongLong(), -9007199254740993LL);
    EXPECT_TRUE(reread.value("cameraFillScreen").toBool());

    EXPECT_EQ(settingColor("strokeColor"), color);
    EXPECT_EQ(settingFont("textFont")->family(), "DejaVu Sans Mono");
    EXPECT_EQ(settingFont("textFont")->pointSizeF(), 13.25);
    EXPECT_EQ(settingObject("appToolbarAlpha").toDouble(), 0.1);
    EXPECT_TRUE(settingBool("cameraFillScreen"));
}

TEST_F(Settings, SettingFloatGoesThroughSinglePrecision)
{
    setSettingDouble("strokeWidth", 0.1);
    EXPECT_EQ(settingFloat("strokeWidth"), 0.10000000149011612);
    EXPECT_EQ(settingObject("strokeWidth").toDouble(), 0.1);
}

TEST_F(Settings, NamedColourResolvesThroughThePaletteWhenRead)
{
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Window, QColor(12, 34, 56));
    QApplication::setPalette(changed);
    EXPECT_EQ(settingColor("backgroundColor"), QColor(12, 34, 56));
    EXPECT_TRUE(settingStoredColor("appToolbarColor")->isNamed());
    QApplication::setPalette(original);
    EXPECT_EQ(settingColor("backgroundColor"), original.color(QPalette::Window));
}

TEST_F(Settings, BadValuesAreIgnoredOrReadAsNothing)
{
    setSettingColor("fillColor", QColor());
    EXPECT_EQ(settingColor("fillColor"), QColor::fromRgbF(0, 0, 1, 0.8f));
    for (const char* text : { "", "deviceRGB 1 0 0", "deviceRGB 2 0 0 1", "named noSuchColor", "rgb(1,2,3)" }) {
        SCOPED_TRACE(text);
        setSettingObject("fillColor", QString::fromLatin1(text));
        EXPECT_FALSE(settingColor("fillColor"));
    }
    QFont pixelFont("Liberation Sans");
    pixelFont.setPixelSize(20);
    setSettingFont("textFont", pixelFont);
    EXPECT_EQ(settingFont("textFont")->family(), "Helvetica");
    setSettingObject("textFont", "huge");
    EXPECT_FALSE(settingFont("textFont"));
}

TEST_F(Settings, ColourResetWritesTheRegisteredValuesAsTheUsersOwn)
{
    setSettingColor("appToolbarColor", QColor(Qt::green));
    const QVariantMap defaults = defaultSettings();
    for (const char* key : { "backgroundColor", "selectedButtonColor", "pushInButtonColor", "horverBorderColor", "appToolbarColor", "appToolbarAlpha" })
        setSettingObject(key, defaults.value(key));
    const std::optional<QColor> reset = settingColor("appToolbarColor");
    EXPECT_EQ(reset, windowColor());
    removeSetting("appToolbarColor");
    EXPECT_EQ(settingColor("appToolbarColor"), reset);
    EXPECT_EQ(keysOnDisk().size(), 5);
}

TEST(FileNaming, DatedNames)
{
    const QDateTime time(QDate(2021, 3, 3), QTime(14, 5, 9));
    EXPECT_EQ(datedFileName("SCAN_", QString(), time), "SCAN_2021-03-03-140509");
    EXPECT_EQ(datedFileName(QString(), ".jpg", time), "2021-03-03-140509.jpg");
    EXPECT_EQ(datedFileName(QString(), QString(), time), "2021-03-03-140509");
}

TEST(FileNaming, SaveLocationUrlIsInTheSaveFolder)
{
    registerDefaultSettings();
    setSettingObject("saveLocation", "/tmp/some folder");
    const QUrl url = saveLocationURL("", ".mov");
    ASSERT_TRUE(url.isLocalFile());
    EXPECT_TRUE(url.toLocalFile().startsWith("/tmp/some folder/"));
    EXPECT_TRUE(url.toLocalFile().endsWith(".mov"));
    EXPECT_EQ(url.fileName().size(), QString("2021-03-03-140509.mov").size());
}

TEST(FileNaming, DefaultSaveFolder)
{
    EXPECT_EQ(defaultSaveFolder("/home/ann/Documents", "Vistrel"), "/home/ann/Documents/Vistrel");
    EXPECT_EQ(defaultSaveFolder(QString(), "Vistrel"), "/User/Shared/Vistrel");
}
