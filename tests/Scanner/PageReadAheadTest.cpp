/*
 * Checks that read-ahead hands out pages in path order whatever its depth, with a null picture
 * both for a page that cannot be read and after the last one.
 */
#include "Scanner/PageReadAhead.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vistrel;

TEST(PageReadAhead, PagesComeInOrderWithAnUnreadableOneAsANullPicture)
{
    QTemporaryDir folder;
    QStringList paths;
    // Width 0 writes no file but still adds its path, so the third path names a missing page.
    for (int width : { 10, 20, 0, 40 }) {
        const QString path = folder.filePath(QStringLiteral("page-%1.png").arg(paths.size()));
        if (width > 0) {
            QImage page(width, 5, QImage::Format_RGB32);
            page.fill(Qt::white);
            ASSERT_TRUE(page.save(path));
        }
        paths << path;
    }
    // The depths run from no read-ahead to 8, more than the four paths.
    for (int ahead : { 0, 1, 2, 8 }) {
        PageReadAhead pages(paths, ahead);
        EXPECT_EQ(pages.takeNext().width(), 10) << ahead;
        EXPECT_EQ(pages.takeNext().width(), 20) << ahead;
        EXPECT_TRUE(pages.takeNext().isNull()) << "a missing file, ahead " << ahead;
        EXPECT_EQ(pages.takeNext().width(), 40) << ahead;
        EXPECT_TRUE(pages.takeNext().isNull()) << "none left, ahead " << ahead;
    }
}
