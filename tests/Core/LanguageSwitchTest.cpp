/*
 * Checks how a chosen language index becomes stored locale settings and which translation is
 * picked for a list of preferred languages. The first test writes the index to the settings, calls
 * applyLanguageIndex() and reads the results back; the second calls translationForLanguages()
 * directly.
 */
#include "Core/LanguageSwitch.h"
#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {
struct LanguageCase {
    int index;
    QStringList appleLanguages;
    QStringList nsLanguages;
    QString appleLocale;
};
} // namespace

TEST(LanguageSwitch, StoresTheRowOfTheIndex)
{
    registerDefaultSettings();
    const std::vector<LanguageCase> cases {
        { 1, { "en" }, { "en" }, "en" },
        { 2, { "de" }, { "de", "en" }, "de" },
        { 5, { "ja" }, { "ja", "en" }, "ja" },
        { 6, { "zh-Hans" }, { "zh-Hans", "en" }, "zh-Hans_CN" },
        { 7, { "zh-Hant-TW" }, { "zh-Hant-TW", "en" }, "zh-Hant_TW" },
        { 10, { "it" }, { "it", "en" }, "it_IT" },
        { 0, {}, {}, {} },
        { 11, {}, {}, {} },
        { -1, {}, {}, {} },
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.index);
        // A wrong value put in first shows that AppleLocale is written afresh or, for an index
        // such as 0, 11 or -1, removed.
        setSettingInteger("AppleLocale", 99);
        setSettingInteger("languageIndex", c.index);
        applyLanguageIndex();
        EXPECT_EQ(settingObject("AppleLanguages").toStringList(), c.appleLanguages);
        EXPECT_EQ(settingObject("NSLanguages").toStringList(), c.nsLanguages);
        EXPECT_EQ(settingObject("AppleLocale").toString(), c.appleLocale);
        EXPECT_EQ(settingObject("AppleLocale").isValid(), !c.appleLocale.isEmpty());
    }
}

TEST(LanguageSwitch, FindsTheShippedTranslation)
{
    // The first language with an answer decides: en-US ends the search with no translation
    // although de follows, while pt-BR is passed over and fr-CA gives fr.
    const std::vector<std::pair<QStringList, std::optional<QString>>> cases {
        { { "de" }, "de" },
        { { "de-AT", "en" }, "de" },
        { { "zh-Hans" }, "zh-Hans" },
        { { "zh_CN" }, "zh-Hans" },
        { { "zh-Hant-TW" }, "zh-Hant-TW" },
        { { "zh-TW" }, "zh-Hant-TW" },
        { { "ko-KR" }, "ko" },
        { { "en-US", "de" }, std::nullopt },
        { { "pt-BR", "fr-CA" }, "fr" },
        { { "pt-BR" }, std::nullopt },
        { {}, std::nullopt },
    };
    for (const auto& [languages, expected] : cases) {
        SCOPED_TRACE(languages.join(",").toStdString());
        EXPECT_EQ(translationForLanguages(languages), expected);
    }
}
