#include "App/AppFixture.h"
#include "App/StatusView.h"
#include "Core/Settings.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <unistd.h>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// A picture with enough detail that its JPEG is some hundred kilobytes.
QImage detailedPicture()
{
    QImage picture(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb((x * 7 + y * 13) % 256, (x * y) % 251, (x ^ y) % 256);
    }
    return picture;
}

class SnapshotFaults : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        folder = QDir(settingObject("saveLocation").toString());
        folder.removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
    }
    void TearDown() override
    {
        QFile::remove(folder.path());
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        AppFixture::TearDown();
    }
    void snap(const QImage& picture)
    {
        app->selfTimerTriggered(nullptr);
        app->imageGrabCompleted(picture);
    }
    QString statusInfo() const { return app->statusView()->statusInfo()->text(); }
    // Every file in the folder: no stray temporary file may stay behind.
    QStringList files() const { return folder.entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QDir folder;
};

} // namespace

// A snapshot that cannot be written says so, leaves nothing behind and keeps the earlier one;
// the next one after the fault is gone saves again.
TEST_F(SnapshotFaults, TheSaveFolderGoingAwayBetweenTwoSnapshots)
{
    struct Case {
        const char* name;
        std::function<void(const QDir&)> breakFolder;
    };
    const Case cases[] = {
        { "removed", [](const QDir& dir) { ASSERT_TRUE(QDir(dir.path()).removeRecursively()); } },
        { "read-only",
            [](const QDir& dir) {
                // Permissions do not stop root: a file in the folder's place refuses new files to everyone.
                if (geteuid() == 0) {
                    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
                    QFile blocker(dir.path());
                    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
                } else {
                    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
                }
            } },
    };
    const QImage picture = detailedPicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        snap(picture);
        const QStringList first = files();
        ASSERT_EQ(first.size(), 1);
        const QByteArray firstBytes = [&] {
            QFile f(folder.filePath(first.front()));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        c.breakFolder(folder);
        snap(picture);
        EXPECT_TRUE(statusInfo().startsWith("Could not save ")) << qPrintable(statusInfo());

        QFile::remove(folder.path());
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        if (QFile::exists(folder.filePath(first.front()))) {
            QFile f(folder.filePath(first.front()));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), firstBytes) << "the earlier snapshot is untouched";
        }
        snap(picture);
        EXPECT_FALSE(statusInfo().startsWith("Could not save ")) << qPrintable(statusInfo());
        for (const QString& name : files())
            EXPECT_TRUE(name.endsWith(".jpg")) << qPrintable(name);
        folder.removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
    }
}

// A disk that fills up during a snapshot leaves no truncated picture: the file appears whole
// or not at all.
TEST_F(SnapshotFaults, AFullDiskLeavesNoTornPicture)
{
    const QImage picture = detailedPicture();
    {
        const FileSizeLimit fullDisk(64 * 1024);
        ASSERT_TRUE(fullDisk.active());
        snap(picture);
    }
    EXPECT_TRUE(statusInfo().startsWith("Could not save ")) << qPrintable(statusInfo());
    EXPECT_EQ(files(), QStringList()) << "neither a torn picture nor a temporary file";
    snap(picture);
    const QStringList saved = files();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(QImage(folder.filePath(saved.front())).size(), picture.size());
}
