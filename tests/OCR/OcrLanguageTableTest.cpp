/*
 * Checks how a table built over a data folder reports the languages whose files are there, and how
 * two static functions turn a pair of titles into an engine specification and a stored
 * specification back into a pair. The folders are temporary ones or the staged one; the two
 * conversions are given no folder.
 */
#include "OCR/OcrLanguageTable.h"
#include "OCR/OcrTestData.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::test;

TEST(OcrLanguageTable, OffersTheLanguagesWhoseFilesArePresentInTableOrder)
{
    QTemporaryDir folder;
    // The content is no real language data, so the presence of a file is what counts. Japanese is
    // written first but expected last.
    writeDataFiles(folder.path(), { "jpn", "eng" }, "data");
    // A folder of that name is no data file.
    QDir(folder.path()).mkdir("deu.traineddata");
    const OcrLanguageTable table(folder.path());
    EXPECT_EQ(table.availableTitles(), (QStringList { "English", "Japanese" }));
    EXPECT_TRUE(table.isAvailable("jpn"));
    EXPECT_FALSE(table.isAvailable("deu"));
    EXPECT_FALSE(table.isAvailable("xyz"));

    EXPECT_TRUE(OcrLanguageTable(folder.filePath("missing")).availableTitles().isEmpty());
    EXPECT_TRUE(OcrLanguageTable(QString()).availableTitles().isEmpty());
}

TEST(OcrLanguageTable, TheStagedFolderHoldsAllNineLanguages)
{
    EXPECT_EQ(OcrLanguageTable(stagedTessdata()).availableTitles(),
        (QStringList { "English", "German", "French", "Italian", "Russian", "Spanish", "Japanese",
            "Chinese - Traditional", "Chinese - Simplified" }));
}

TEST(OcrLanguageTable, JoinsTwoDifferentLanguagesWithAPlus)
{
    // An empty or unknown first title falls back to eng: "Klingon" with "German" gives eng+deu.
    // Equal titles collapse into one code.
    const struct {
        const char* primary;
        const char* secondary;
        const char* specification;
    } cases[] = {
        { "Spanish", "Spanish", "spa" },
        { "Spanish", "Russian", "spa+rus" },
        { "German", "English", "deu+eng" },
        { "Chinese - Simplified", "Chinese - Traditional", "chi_sim+chi_tra" },
        { "", "", "eng" },
        { "Klingon", "German", "eng+deu" },
        { "English", "", "eng" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.specification);
        EXPECT_EQ(OcrLanguageTable::specification(c.primary, c.secondary), c.specification);
    }
}

TEST(OcrLanguageTable, SplitsTheStoredLanguageAtThePlus)
{
    // A single code fills both places, a third one is dropped, and "English" passes through
    // without being turned into a code.
    const struct {
        const char* stored;
        const char* primary;
        const char* secondary;
    } cases[] = {
        { "deu+eng", "deu", "eng" },
        { "fra", "fra", "fra" },
        { "", "eng", "eng" },
        { "spa+rus+deu", "spa", "rus" },
        { "English", "English", "English" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto [primary, secondary] = OcrLanguageTable::storedSelection(c.stored);
        EXPECT_EQ(primary, c.primary);
        EXPECT_EQ(secondary, c.secondary);
    }
}
