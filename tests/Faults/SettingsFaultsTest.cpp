/*
 * Starts the application on damaged input and checks that it comes up with usable values and tells
 * the user what was replaced or refused. One fixture overwrites the settings file before the
 * application is built; the other leaves the start to the test, which points an environment
 * variable at a different bad camera file in each round. In both, the bad input must be in place
 * before AppFixture::SetUp runs, and it is removed again afterwards so that later tests don't
 * inherit it.
 */
#include "App/AppFixture.h"
#include "App/StatusView.h"
#include "Canvas/OVNCanvasView.h"
#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Core/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// Every key the application stores, each with a value of the wrong kind, out of range, not a
// number, endless or binary.
QByteArray garbageSettingsFile()
{
    // Long enough to show that the length of a value alone does not stop the start.
    const QByteArray endless(100'000, 'x');
    QByteArray text = "[General]\n";
    const std::pair<const char*, QByteArray> values[] = {
        { "fillColor", "nan" },
        { "strokeColor", "\x01\x02\xff\xfe" },
        { "strokeWidth", "inf" },
        { "textFont", "-1e308" },
        { "videoQuality", "lots" },
        { "videoFlicker", "" },
        { "languageIndex", "nan" },
        { "saveLocation", "relative/../folder" },
        { "backgroundColor", endless },
        { "selectedButtonColor", "@Invalid()" },
        { "pushInButtonColor", "1e999" },
        { "horverBorderColor", "true" },
        { "appToolbarColor", "@ByteArray(\\0\\0\\0)" },
        { "appToolbarAlpha", "NaN" },
        { "ocrLanguage", endless },
        { "imageEnhPreset", "-inf" },
        { "imageEnhBrightness", "text" },
        { "imageEnhContrast", "nan" },
        { "imageEnhSaturation", "" },
        { "imageEnhSharpRadius", endless },
        { "imageEnhSharpIntensity", "1e400" },
        { "imageEnhInverse", "\x7f\x80" },
        { "cameraFillScreen", "perhaps" },
        { "scannerFindPageEdges", "perhaps" },
    };
    // The lines are joined by hand, because writing through the settings API would escape the
    // values and the file would no longer be malformed.
    for (const auto& [key, value] : values)
        text += QByteArray(key) + '=' + value + '\n';
    return text;
}

// Puts the garbage file in the place of the real settings file for the length of one test.
class SettingsFaults : public AppFixture {
protected:
    void SetUp() override
    {
        registerDefaultSettings();
        const QString path = SettingsStore::standard().fileName();
        // QFile does not create missing folders, so the path is made first.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(garbageSettingsFile());
        // Closing flushes the garbage to disk before the store is made to look at the file again.
        file.close();
        // The store reads the file again when it next syncs.
        removeSetting("faults.reload");
        // The application is built last, so that it meets the garbage while starting.
        AppFixture::SetUp();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        // The file goes only after the application is torn down, and the store is touched after
        // that, in the same order as in SetUp.
        QFile::remove(SettingsStore::standard().fileName());
        removeSetting("faults.reload");
    }
};

} // namespace

TEST_F(SettingsFaults, GarbageForEveryKeyStartsWithTheDefaults)
{
    const QVariantMap defaults = defaultSettings();
    // The stored alpha was "NaN"; the toolbars must end up fully opaque.
    EXPECT_EQ(app->toolbarAlpha(), 1.0) << "toolbars stay visible";
    EXPECT_EQ(app->canvasView()->strokeWidth(), 8.0);
    EXPECT_EQ(settingInteger("videoQuality"), 0);
    EXPECT_EQ(settingInteger("videoFlicker"), 0);
    EXPECT_EQ(settingInteger("languageIndex"), 0);
    EXPECT_EQ(settingInteger("imageEnhPreset"), 0);
    EXPECT_FALSE(settingBool("cameraFillScreen"));
    // Both switches were stored as "perhaps", yet one must be false and this one true, so each
    // falls back to its own default and not to a common one.
    EXPECT_TRUE(settingBool("scannerFindPageEdges"));
    EXPECT_EQ(settingObject("saveLocation").toString(), defaults.value("saveLocation").toString());
    // The save folder is the one replacement checked to be visible to the user: the status line
    // must quote the rejected path.
    EXPECT_TRUE(app->statusView()->statusInfo()->text().contains("relative/../folder"))
        << "the replaced save folder is named";
    // Colour and font have no fallback at this level: an unreadable value counts as no value.
    EXPECT_FALSE(settingColor("strokeColor"));
    EXPECT_FALSE(settingFont("textFont"));
}

namespace {

// Holds back the usual start, because the camera file variable has to be set first and changes
// within the test.
class CameraFileFaults : public AppFixture {
protected:
    void SetUp() override { }
    void TearDown() override
    {
        qunsetenv("VISTREL_CAMERA_FILE");
        // The test ends each application itself; this is for one that is still standing when the
        // test leaves early.
        if (app)
            AppFixture::TearDown();
    }
};

} // namespace

// A camera file that cannot be used is named in the status line, not only in the log.
TEST_F(CameraFileFaults, AnUnusableCameraFileIsShownInTheStatusLine)
{
    const QString root = isolatedRoot();
    const QString empty = root + "/empty.mp4";
    // Opening for writing creates the file, and the temporary closes it at once with nothing in
    // it.
    QFile(empty).open(QIODevice::WriteOnly);
    // This file has content but no movie structure; the inner block closes it before the
    // application reads it.
    const QString corrupt = root + "/corrupt.mov";
    {
        QFile file(corrupt);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
    }
    // A folder with a movie's name: the path exists, so a check for existence alone would let it
    // through.
    const QString folderInstead = root + "/a-folder.mov";
    ASSERT_TRUE(QDir().mkpath(folderInstead));
    for (const QString& path : { root + "/missing.mov", empty, corrupt, folderInstead }) {
        SCOPED_TRACE(path.toStdString());
        qputenv("VISTREL_CAMERA_FILE", path.toLocal8Bit());
        // Each path gets a fresh application, started after the variable is set and torn down
        // before the next round.
        AppFixture::SetUp();
        EXPECT_TRUE(app->statusView()->statusInfo()->text().startsWith("The camera file cannot be used: "))
            << qPrintable(app->statusView()->statusInfo()->text());
        EXPECT_TRUE(app->statusView()->isVisible());
        AppFixture::TearDown();
    }
}
