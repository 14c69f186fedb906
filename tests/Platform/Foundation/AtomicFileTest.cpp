#include "Platform/Foundation/AtomicFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace vistrel;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A file the disk cannot take whole (here one past the file-size limit) is not written: the
// older file stays as it was, nothing is left beside it, and the reason is the system's.
TEST(AtomicFile, AWriteTheDiskCutsShortLeavesTheOldFileAndSaysWhy)
{
    const struct {
        const char* name;
        qsizetype size;
        std::size_t limit;
    } cases[] = {
        { "written at once", 256 * 1024, 64 * 1024 },
        { "buffered until the commit", 8 * 1024, 4 * 1024 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("page.bin"));
        ASSERT_EQ(writeFileAtomically(path, "old"), std::nullopt);
        const QByteArray data(c.size, 'x');
        std::optional<QString> reason;
        {
            const test::FileSizeLimit fullDisk(c.limit);
            ASSERT_TRUE(fullDisk.active());
            reason = writeFileAtomically(path, data);
        }
        ASSERT_TRUE(reason) << "reported as saved";
        EXPECT_EQ(*reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "page.bin" });
        EXPECT_EQ(contents(path), "old");

        EXPECT_EQ(writeFileAtomically(path, data), std::nullopt);
        EXPECT_EQ(contents(path), data);
    }
}
