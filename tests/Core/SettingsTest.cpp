/*
 * Checks settings from the registered default through the user's stored value to the typed
 * readers, then the file names and folders built from them. Setters write to the standard store,
 * and readers prefer the stored value, fall back to the default and clamp numbers that have a
 * range. Several tests compare the exact set of keys on disk, so they count on starting with no
 * stored values. Tests that store a value often remove it at the end, which brings the default
 * back for later ones. The FileNaming tests have no fixture and register the defaults themselves
 * where they need them.
 */
#include "Core/Settings.h"
#include "Core/FileNaming.h"
#include "Core/SettingsDefaults.h"
#include "Core/SettingsStore.h"
#include "support/FileSizeLimit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

// Registers the defaults before each test of the fixture; without them the readers would treat the
// keys as unregistered.
class Settings : public ::testing::Test {
protected:
    void SetUp() override { registerDefaultSettings(); }

    // The user's values as they are on disk, read by a store of its own.
    static QStringList keysOnDisk()
    {
        // allKeys lists what is stored in the file, so defaults that were merely registered don't
        // appear.
        return QSettings(SettingsStore::standard().fileName(), QSettings::IniFormat).allKeys();
    }
};

// Asks the palette at each call, so the expected colour follows the platform's theme instead of
// being fixed here.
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
    EXPECT_EQ(settingObject("saveLocation").toString(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Vistrel");
    EXPECT_EQ(settingColor("backgroundColor"), windowColor());
    EXPECT_EQ(settingColor("selectedButtonColor"), QColor::fromRgbF(164 / 255.0f, 205 / 255.0f, 1, 1));
    EXPECT_EQ(settingColor("pushInButtonColor"), QColor::fromRgbF(48 / 255.0f, 131 / 255.0f, 251 / 255.0f, 1));
    EXPECT_EQ(settingColor("horverBorderColor"), QColor::fromRgbF(0, 0, 0, 1));
    EXPECT_EQ(settingColor("appToolbarColor"), windowColor());
    EXPECT_EQ(settingObject("appToolbarAlpha").toDouble(), 1.0);
    EXPECT_EQ(settingObject("ocrLanguage").toString(), "English");
    EXPECT_TRUE(settingBool("scannerFindPageEdges"));
    // The sixteen keys read above are the whole set. A default added without a check here makes
    // this count fail.
    EXPECT_EQ(defaultSettings().size(), 16);
}

TEST_F(Settings, UnregisteredKeysReadAsAbsent)
{
    for (const char* key : { "imageEnhPreset", "imageEnhBrightness", "imageEnhContrast", "imageEnhSaturation",
             "imageEnhSharpRadius", "imageEnhSharpIntensity", "imageEnhInverse", "cameraFillScreen" }) {
        SCOPED_TRACE(key);
        // An invalid QVariant is how absence shows. The typed readers turn it into 0, 0.0, false
        // or an empty optional, so a caller that must tell a stored 0 from no value has to use
        // settingObject or the optional readers.
        EXPECT_FALSE(settingObject(key).isValid());
        EXPECT_EQ(settingInteger(key), 0);
        EXPECT_EQ(settingFloat(key), 0.0);
        EXPECT_FALSE(settingBool(key));
        EXPECT_FALSE(settingColor(key));
    }
}

TEST_F(Settings, NothingRegisteredIsWrittenUntilChanged)
{
    // Reading must not copy a default into the user's file, or a later change of that default
    // would not reach this user.
    for (const QString& key : defaultSettings().keys())
        settingObject(key);
    settingColor("fillColor");
    settingFont("textFont");
    EXPECT_TRUE(keysOnDisk().isEmpty());

    setSettingDouble("strokeWidth", 3.5);
    EXPECT_EQ(keysOnDisk(), QStringList { "strokeWidth" });
    EXPECT_EQ(settingObject("strokeWidth").toDouble(), 3.5);

    // Removing drops the user's 3.5 and uncovers the registered 8.0 again; it does not store 8.0.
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
    // This is -(2^53 + 1), which a double can't hold: a detour through floating point would give
    // -9007199254740992. It lies outside the range of videoQuality, so it is checked through the
    // raw store below, where nothing is clamped.
    setSettingInteger("videoQuality", -9007199254740993LL);
    setSettingObject("cameraFillScreen", true);

    // A second store on the same file shows the stored text itself, before the typed readers
    // interpret it.
    SettingsStore reread(SettingsStore::standard().fileName());
    const std::optional<StoredColor> storedColor = StoredColor::decode(reread.value("strokeColor").toString());
    ASSERT_TRUE(storedColor);
    EXPECT_EQ(storedColor->resolved(), color);
    EXPECT_EQ(storedColor->resolved().spec(), QColor::Rgb);
    // A font is stored as its point size, a space and then the family, which may itself contain
    // spaces.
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
    // The nearest float to 0.1, widened back to double. The stored value keeps full precision, as
    // the next check shows, so the loss happens in settingFloat.
    EXPECT_EQ(settingFloat("strokeWidth"), 0.10000000149011612);
    EXPECT_EQ(settingObject("strokeWidth").toDouble(), 0.1);
}

TEST_F(Settings, NamedColourResolvesThroughThePaletteWhenRead)
{
    // The palette belongs to the whole application, so it is put back below; other tests compare
    // colours with it.
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Window, QColor(12, 34, 56));
    QApplication::setPalette(changed);
    EXPECT_EQ(settingColor("backgroundColor"), QColor(12, 34, 56));
    // The default is stored as a name, not as a fixed colour. That is why the new palette shows
    // without anything being written.
    EXPECT_TRUE(settingStoredColor("appToolbarColor")->isNamed());
    QApplication::setPalette(original);
    EXPECT_EQ(settingColor("backgroundColor"), original.color(QPalette::Window));
}

TEST_F(Settings, BadValuesAreIgnoredOrReadAsNothing)
{
    // An invalid colour is dropped by the setter, so the default still shows.
    setSettingColor("fillColor", QColor());
    EXPECT_EQ(settingColor("fillColor"), QColor::fromRgbF(0, 0, 1, 0.8f));
    // Stored as raw text, past the check in the setter. Each one reads as nothing and not as the
    // default, because a stored value hides the default even when it can't be decoded. Among them
    // are a colour with three numbers instead of four and one with a component of 2, beyond the
    // range up to 1.
    for (const char* text : { "", "deviceRGB 1 0 0", "deviceRGB 2 0 0 1", "named noSuchColor", "rgb(1,2,3)" }) {
        SCOPED_TRACE(text);
        setSettingObject("fillColor", QString::fromLatin1(text));
        EXPECT_FALSE(settingColor("fillColor"));
    }
    QFont pixelFont("Liberation Sans");
    // A font sized in pixels has no point size (Qt reports -1), and the stored form needs one, so
    // the setter leaves the default in place.
    pixelFont.setPixelSize(20);
    setSettingFont("textFont", pixelFont);
    EXPECT_EQ(settingFont("textFont")->family(), "Helvetica");
    setSettingObject("textFont", "huge");
    EXPECT_FALSE(settingFont("textFont"));
}

TEST_F(Settings, ColourResetWritesTheRegisteredValuesAsTheUsersOwn)
{
    // A colour of the user's own, so that the reset has something to overwrite.
    setSettingColor("appToolbarColor", QColor(Qt::green));
    const QVariantMap defaults = defaultSettings();
    for (const char* key : { "backgroundColor", "selectedButtonColor", "pushInButtonColor", "horverBorderColor",
             "appToolbarColor", "appToolbarAlpha" })
        setSettingObject(key, defaults.value(key));
    const std::optional<QColor> reset = settingColor("appToolbarColor");
    EXPECT_EQ(reset, windowColor());
    removeSetting("appToolbarColor");
    EXPECT_EQ(settingColor("appToolbarColor"), reset);
    // Six keys were written and one was removed. The removed one reads the same as before because
    // its default is the value that was stored.
    EXPECT_EQ(keysOnDisk().size(), 5);
}

// A settings file edited by hand or written by a broken version: numbers are clamped to their
// key's range when read, and what is no finite number reads as the registered default.
TEST_F(Settings, NumbersOutOfRangeOrGarbageAreClampedOrDefaultedWhenRead)
{
    struct Case {
        const char* key;
        QVariant stored;
        double expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Expected values are doubles as settingFloat gives them. The lower bound of appToolbarAlpha
    // is a float, so -2.0 and 0.05 both become double(0.1f), which is not equal to 0.1. Infinity
    // is no finite number and gives the default 8.0, while 1e308 is finite and is clamped to 64.0.
    // imageEnhPreset has no registered default, so "-inf" ends at 0.
    const Case cases[] = {
        { "appToolbarAlpha", nan, 1.0 },
        { "appToolbarAlpha", "", 1.0 },
        { "appToolbarAlpha", "text", 1.0 },
        { "appToolbarAlpha", -2.0, double(0.1f) },
        { "appToolbarAlpha", 0.05, double(0.1f) },
        { "appToolbarAlpha", 7, 1.0 },
        { "appToolbarAlpha", 0.5, 0.5 },
        { "strokeWidth", inf, 8.0 },
        { "strokeWidth", -inf, 8.0 },
        { "strokeWidth", nan, 8.0 },
        { "strokeWidth", 1e308, 64.0 },
        { "strokeWidth", -3, 0.0 },
        { "strokeWidth", "12", 12.0 },
        { "videoQuality", 99, 2 },
        { "videoQuality", -1, 0 },
        { "videoQuality", "lots", 0 },
        { "videoFlicker", 3, 1 },
        { "imageEnhPreset", "-inf", 0 },
    };
    for (const Case& c : cases) {
        setSettingObject(c.key, c.stored);
        EXPECT_EQ(settingFloat(c.key), c.expected) << c.key << " = " << c.stored.toString().toStdString();
        // The integer reader applies the same clamp and default and then cuts the fraction: 0.5
        // becomes 0 and 12.0 becomes 12.
        EXPECT_EQ(settingInteger(c.key), static_cast<qint64>(c.expected))
            << c.key << " = " << c.stored.toString().toStdString();
        // Removed so that the next case doesn't start from this one's value.
        removeSetting(c.key);
    }
    setSettingObject("someOtherNumber", 1e6);
    EXPECT_EQ(settingInteger("someOtherNumber"), 1000000) << "keys without a range read as stored";
    removeSetting("someOtherNumber");
}

TEST_F(Settings, BooleansThatAreNoTruthValueReadAsFalse)
{
    // QVariant::toBool takes text other than an empty string, "0" or "false" as true, so "perhaps"
    // would pass there; settingBool has to be stricter.
    for (const QVariant& stored : { QVariant("perhaps"), QVariant("nan"), QVariant(QByteArray("\x01\xff")) }) {
        setSettingObject("cameraFillScreen", stored);
        EXPECT_FALSE(settingBool("cameraFillScreen")) << stored.toString().toStdString();
    }
    for (const QVariant& stored : { QVariant(true), QVariant("true"), QVariant(1), QVariant("1") }) {
        setSettingObject("cameraFillScreen", stored);
        EXPECT_TRUE(settingBool("cameraFillScreen")) << stored.toString().toStdString();
    }
    removeSetting("cameraFillScreen");
}

// Settings go to disk through a temporary file and a rename: a full disk leaves the old file.
TEST_F(Settings, AFullDiskLeavesTheSettingsFileAsItWas)
{
    // Gives the file known contents to compare with later.
    setSettingObject("ocrLanguage", "German");
    QFile before(SettingsStore::standard().fileName());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    {
        // The limit leaves 16 bytes beyond the old size, far less than the 4096 characters written
        // next, so the write must fail. The inner block ends the life of the limit before the file
        // is read back.
        const test::FileSizeLimit fullDisk(old.size() + 16);
        ASSERT_TRUE(fullDisk.active());
        setSettingObject("ocrLanguage", QString(4096, QLatin1Char('x')));
    }
    QFile after(SettingsStore::standard().fileName());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    removeSetting("ocrLanguage");
}

TEST_F(Settings, AnUnusableSaveFolderIsReplacedByTheDefault)
{
    const QString folder = defaultSettings().value("saveLocation").toString();
    // An empty path, a relative one, one with a line break and one of 5000 characters: each is
    // replaced, and the rejected text is returned.
    for (const QString& stored :
        { QString(), QString("relative/folder"), QString("/tmp/a\nb"), QString(5000, QLatin1Char('/')) }) {
        setSettingObject("saveLocation", stored);
        EXPECT_EQ(resetUnusableSaveLocation(), stored);
        EXPECT_EQ(settingObject("saveLocation").toString(), folder);
    }
    setSettingObject("saveLocation", "/tmp/a good folder");
    // No value means that nothing was replaced. It differs from an empty string, which is what a
    // replaced empty path returns.
    EXPECT_EQ(resetUnusableSaveLocation(), std::nullopt);
    EXPECT_EQ(settingObject("saveLocation").toString(), "/tmp/a good folder");
    removeSetting("saveLocation");
}

TEST(FileNaming, FoldersAreShownAsAPersonReadsThem)
{
    const QString home = QDir::homePath();
    const struct {
        QString folder;
        QString shown;
    } cases[] = {
        { home + "/Pictures/Vistrel", "~/Pictures/Vistrel" },
        { home + "/Pictures/Vistrel/", "~/Pictures/Vistrel" },
        { home, "~" },
        { home + "-other/x", home + "-other/x" },
        { "/media/usb/lesson", "/media/usb/lesson" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(folderDisplayName(c.folder), c.shown) << c.folder.toStdString();
}

TEST(FileNaming, DatedNames)
{
    // The single digits show the padding: 3 March at 14:05:09 gives 2021-03-03-140509, a form that
    // sorts by time.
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
    // The name holds the current time, so just its length can be checked: 17 characters for date
    // and time plus 4 for ".mov". A number added for a taken name would make it longer.
    EXPECT_EQ(url.fileName().size(), QString("2021-03-03-140509.mov").size());
}

TEST(FileNaming, TakenNamesGetTheNextFreeNumberBeforeTheSuffix)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // ASSERT_TRUE returns from the function it stands in, so a failure here leaves the lambda and
    // not the whole test.
    const auto touch = [&](const QString& name) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(unusedFilePath(folder.filePath("a.jpg")), folder.filePath("a.jpg"));
    touch("a.jpg");
    EXPECT_EQ(unusedFilePath(folder.filePath("a.jpg")), folder.filePath("a-2.jpg"));
    touch("a-2.jpg");
    // Leaves a gap at 3. The search must take the first free number, not one past the highest.
    touch("a-4.jpg");
    EXPECT_EQ(unusedFilePath(folder.filePath("a.jpg")), folder.filePath("a-3.jpg"));
    touch("SCAN_2021-03-03-140509");
    // Without a suffix the number goes at the very end; the hyphens in the name don't matter.
    EXPECT_EQ(unusedFilePath(folder.filePath("SCAN_2021-03-03-140509")), folder.filePath("SCAN_2021-03-03-140509-2"));
    // QFile::exists follows a link and is false when its target is gone, so that check alone would
    // hand out the name, and writing to it would create the file the link points to.
    ASSERT_TRUE(QFile::link(folder.filePath("nowhere"), folder.filePath("b.mov")));
    EXPECT_EQ(unusedFilePath(folder.filePath("b.mov")), folder.filePath("b-2.mov"))
        << "a dangling link is not overwritten";
}

TEST(FileNaming, SaveLocationUrlsInOneSecondNeverClash)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    registerDefaultSettings();
    setSettingObject("saveLocation", folder.path());
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        const QString path = saveLocationURL("", ".jpg").toLocalFile();
        QFile file(path);
        // Each file must exist before the next name is asked for, since a name counts as taken by
        // its file. NewOnly fails if the path is already there. Names carry whole seconds, so
        // calls within one second differ by their added number.
        ASSERT_TRUE(file.open(QIODevice::NewOnly)) << qPrintable(path);
        names << QFileInfo(path).fileName();
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 4);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 4);
}

TEST(FileNaming, DefaultSaveFolder)
{
    EXPECT_EQ(defaultSaveFolder("/home/ann/Documents", "Vistrel"), "/home/ann/Documents/Vistrel");
    // With no documents folder known, the shared folder takes its place, so the result is still an
    // absolute path.
    EXPECT_EQ(defaultSaveFolder(QString(), "Vistrel"), "/User/Shared/Vistrel");
}
