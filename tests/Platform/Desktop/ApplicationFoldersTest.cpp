/*
 * Builds small folder trees in temporary directories and checks that applicationDataFolder, given
 * the bin folder, prefers share/vistrel beside it to the one inside it and returns an empty string
 * when there is neither.
 */
#include "Platform/Desktop/ApplicationFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vistrel;

TEST(ApplicationFolders, FindsTheDataFolderBesideTheExecutable)
{
    const struct {
        const char* name;
        QStringList folders;
        const char* expected; // relative to the root; null for none
    } cases[] = {
        { "installed", { "bin", "share/vistrel" }, "share/vistrel" },
        { "build tree", { "bin", "bin/share/vistrel" }, "bin/share/vistrel" },
        { "both: the installed one first", { "bin/share/vistrel", "share/vistrel" }, "share/vistrel" },
        { "neither", { "bin", "share" }, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new root for each case, so that folders of one case cannot satisfy the next.
        QTemporaryDir root;
        for (const QString& folder : c.folders)
            ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        const QString found = applicationDataFolder(root.filePath("bin"));
        EXPECT_EQ(found, c.expected ? QDir::cleanPath(root.filePath(c.expected)) : QString());
    }
}

TEST(ApplicationFolders, AFileOfThatNameIsNoFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("bin/share"));
    // Opening for writing creates a plain file under the expected name; a check for mere existence
    // would wrongly accept it.
    QFile file(root.filePath("bin/share/vistrel"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(applicationDataFolder(root.filePath("bin")), QString());
}
