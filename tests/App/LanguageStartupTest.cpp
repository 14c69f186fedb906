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
    const LanguageRestorer restorer { QLocale() };
    registerDefaultSettings();
    setSettingInteger("languageIndex", 2);
    applyLanguageIndex();
    SettingsStore onDisk(SettingsStore::standard().fileName());
    EXPECT_EQ(onDisk.value("AppleLanguages").toStringList(), QStringList { "de" });
    EXPECT_EQ(onDisk.value("NSLanguages").toStringList(), (QStringList { "de", "en" }));
    EXPECT_EQ(onDisk.value("AppleLocale").toString(), "de");

    EXPECT_EQ(installStoredLanguage(*qApp), "de");
    EXPECT_EQ(QLocale().language(), QLocale::German);
    test::ManualTimerFactory timers;
    AppDelegate app(timers, std::make_unique<test::FakeInhibitor>());
    EXPECT_EQ(app.mainWindow()->btnModeCapture()->toolTip(), "Aufnahme");
    EXPECT_EQ(app.mainWindow()->btnModeDrawing()->accessibleName(), "Zeichenbrett");
    EXPECT_EQ(app.hideToolbarButton()->toolTip(), "Werkzeugleiste ausblenden");
}

TEST(LanguageStartup, EveryShippedTranslationLoads)
{
    for (const char* language : { "de", "fr", "es", "ja", "zh-Hans", "zh-Hant-TW", "ru", "ko", "it" }) {
        SCOPED_TRACE(language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/translations/vistrel_%1.qm").arg(language)));
        EXPECT_FALSE(translator.translate("vistrel::MainWindow", "Drawing Board").isEmpty());
        EXPECT_FALSE(translator.translate("vistrel::OVNModeCapture", "Will you stop recording ?").isEmpty());
    }
}
