/*
 * Runs export jobs straight through runImageExportJob, without a panel, and checks both the
 * returned outcome and what is left on disk. jobAt builds each job from a 40 x 30 picture at 72
 * dpi, and the tests vary its path, format or options. Every test has its own temporary folder, so
 * a listing of it shows any leftover.
 */
#include "Export/ImageExportJob.h"
#include "Export/ExportPanelTables.h"
#include "Export/ExportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::test;

namespace {

ImageExportJob jobAt(const QString& path, qint64 format = kExportFormatPNG)
{
    return { quadrantPicture(QSize(40, 30)), format, { { kOVNExportPropertiesResolution, 72 } }, path, std::nullopt };
}

} // namespace

TEST(ImageExportJob, WritesTheEncodedPageAndNothingElse)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("page.png");
    const ImageExportOutcome outcome = runImageExportJob(jobAt(path));
    ASSERT_EQ(outcome.status, ImageExportOutcome::Status::Written) << outcome.reason.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), outcome.bytesWritten);
    EXPECT_EQ(QImage(path).size(), QSize(40, 30));
    // Hidden files are listed too, so a temporary file left beside the page would be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "page.png" }));
}

TEST(ImageExportJob, AFailedWriteSaysWhyAndLeavesNoFile)
{
    QTemporaryDir folder;
    QFile plain(folder.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.png"));
    // The folder gone, a file where the folder should be, and a folder under the chosen name.
    for (const QString& path :
        { folder.filePath("gone/page.png"), folder.filePath("plain/page.png"), folder.filePath("taken.png") }) {
        const ImageExportOutcome outcome = runImageExportJob(jobAt(path));
        EXPECT_EQ(outcome.status, ImageExportOutcome::Status::WriteFailed) << path.toStdString();
        EXPECT_FALSE(outcome.reason.isEmpty()) << path.toStdString();
    }
    // Only the two entries made above may remain, and the folder named like a picture must not
    // have been replaced by a file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({ "plain", "taken.png" }));
    EXPECT_TRUE(QFileInfo(folder.filePath("taken.png")).isDir());
}

TEST(ImageExportJob, AnUnknownFormatOrAnEmptyEncodingWritesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("page");
    EXPECT_EQ(runImageExportJob(jobAt(path, 2)).status, ImageExportOutcome::Status::UnknownFormat);
    ImageExportJob tooLarge = jobAt(path, kExportFormatTIFF);
    // A million inches at 72 dpi would be 72 million pixels a side, so the format is known but the
    // encoder has nothing to return.
    tooLarge.options.insert(kOVNExportPropertiesMediaWidth, 1e6);
    tooLarge.options.insert(kOVNExportPropertiesMediaHeight, 1e6);
    EXPECT_EQ(runImageExportJob(tooLarge).status, ImageExportOutcome::Status::EncodingFailed);
    EXPECT_FALSE(QFileInfo::exists(path));
}
