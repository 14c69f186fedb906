/*
 * Follows a chosen language from the settings to the texts on screen, and checks the shipped
 * translation files on their own. The first test stores a choice, installs the matching translator
 * as a start does, and only then builds the application whose names it reads. Because that changes
 * the settings, the default locale and the shared QApplication, a restorer object undoes it at the
 * end of the test. The other tests load the translation files from the resources directly.
 */
#include "AppFixture.h"
#include "Core/LanguageSwitch.h"
#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Core/SettingsStore.h"
#include "fakes/Core/ManualTimerFactory.h"

#include <QApplication>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace vistrel;

namespace {

// Puts the language back as it was: the tests of this program share one application.
struct LanguageRestorer {
    const QLocale locale;
    ~LanguageRestorer()
    {
        // Deleting a QTranslator also removes it from the application. Only direct children of the
        // application are found, so a translator with another parent would stay installed.
        qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
        QLocale::setDefault(locale);
        for (const char* key : { "languageIndex", "AppleLanguages", "NSLanguages", "AppleLocale" })
            removeSetting(key);
    }
};

} // namespace

// Choosing German stores the three keys; the next start reads them before any window exists
// and the window speaks German.
TEST(LanguageStartup, AChosenLanguageIsUsedAtTheNextStart)
{
    // Declared first, so it saves the locale before anything changes and is destroyed last, after
    // the application controller. It also runs when an assertion ends the test early.
    const LanguageRestorer restorer { QLocale() };
    registerDefaultSettings();
    setSettingInteger("languageIndex", 2);
    applyLanguageIndex();
    // A second store opened on the same file, so the values are read through another object than
    // the one that wrote them.
    SettingsStore onDisk(SettingsStore::standard().fileName());
    EXPECT_EQ(onDisk.value("AppleLanguages").toStringList(), QStringList { "de" });
    EXPECT_EQ(onDisk.value("NSLanguages").toStringList(), (QStringList { "de", "en" }));
    EXPECT_EQ(onDisk.value("AppleLocale").toString(), "de");

    // Has to precede the AppDelegate, because the window's names are read right after construction
    // with no later retranslation.
    EXPECT_EQ(installStoredLanguage(*qApp), "de");
    EXPECT_EQ(QLocale().language(), QLocale::German);
    test::ManualTimerFactory timers;
    AppDelegate app(timers, std::make_unique<test::FakeInhibitor>());
    // The mode is named after the camera, apart from the record button's "Aufnehmen".
    EXPECT_EQ(app.mainWindow()->btnModeCapture()->accessibleName(), "Kamera");
    EXPECT_EQ(app.mainWindow()->btnModeDrawing()->accessibleName(), "Zeichenbrett");
    EXPECT_EQ(app.hideToolbarButton()->accessibleName(), "Werkzeugleiste ausblenden");
    // Qt's own dialogs follow.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:");
}

TEST(LanguageStartup, EveryShippedTranslationLoads)
{
    for (const char* language : { "de", "fr", "es", "ja", "zh-Hans", "zh-Hant-TW", "ru", "ko", "it" }) {
        SCOPED_TRACE(language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/translations/vistrel_%1.qm").arg(language)));
        // QTranslator::translate returns a null string for a text it does not have, so a file that
        // loads but lacks one of these entries fails too.
        EXPECT_FALSE(translator.translate("vistrel::MainWindow", "Drawing Board").isEmpty());
        EXPECT_FALSE(translator.translate("vistrel::OVNModeCapture", "Will you stop recording ?").isEmpty());
    }
}

// Counts take the plural form of their language.
TEST(LanguageStartup, CountsTakeTheirLanguagesPluralForm)
{
    struct Case {
        const char* language;
        int count;
        const char* text;
    };
    // Russian has three forms here: 1 and 21 share the first, 3 takes the second and 5 the third.
    // German uses the plural for 0. English needs a file as well, since the untranslated source
    // would read "1 minute(s)".
    for (const Case& c : { Case { "en", 1, "1 minute" }, Case { "en", 2, "2 minutes" }, Case { "de", 1, "1 Minute" },
             Case { "de", 0, "0 Minuten" }, Case { "ru", 1, "1 минута" }, Case { "ru", 3, "3 минуты" },
             Case { "ru", 5, "5 минут" }, Case { "ru", 21, "21 минута" }, Case { "ja", 2, "2 分" } }) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/translations/vistrel_%1.qm").arg(c.language)));
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(QCoreApplication::translate("vistrel::OVNIntervalTimer", "%n minute(s)", "", c.count),
            QString::fromUtf8(c.text));
        // Taken out before the next case, so that no two languages are installed at once.
        QCoreApplication::removeTranslator(&translator);
    }
}
