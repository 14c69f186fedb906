/*
 * Checks how a folder becomes a sorted list of pictures and movies with one selected entry. The
 * fixture fills a fresh folder for each test; loading that folder, or a file in it, builds the
 * list, and the other calls move the index within it. A missing list and an empty list are
 * separate states, with different results for the index.
 */
#include "Playback/MediaBrowser.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

class MediaBrowserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Named after the running test, so tests do not see each other's files.
        folder = QDir(test::isolatedRoot())
                     .filePath(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left, which would otherwise change the counts and
        // indexes.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + "/sub");
        // Made in an order unlike the names'.
        for (const char* name :
            { "2021-03-03-140509.jpg", "notes.txt", "2021-03-03-090000.mov", "clip.mp4", ".hidden.jpg", "page10.png",
                "page9.PNG", "scan.tif", "scan2.tiff", "board.bmp", "sub/inner.jpg", "photo.jpeg", "movie.avi" }) {
            QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
            // The files stay empty, so the browser can choose them by name only, not by content.
            file.open(QIODevice::WriteOnly);
        }
    }
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(QDir(folder).filePath(name)); }
    QStringList names(const MediaBrowser& browser) const
    {
        QStringList list;
        // Dereferences the list, so callers must first assert that there is one.
        for (const QUrl& entry : *browser.URLs())
            list << entry.fileName();
        return list;
    }

    QString folder;
};

} // namespace

TEST_F(MediaBrowserTest, ListsTheFoldersPicturesAndQuickTimeMoviesSortedByName)
{
    MediaBrowser browser;
    browser.loadFolder(QUrl::fromLocalFile(folder));
    ASSERT_TRUE(browser.URLs());
    // Names compare character by character: page10 comes before page9 because 1 sorts before 9.
    // The suffix check ignores case, as page9.PNG is kept. Hidden files, subfolder contents and
    // the mp4, avi and txt files are left out.
    EXPECT_EQ(names(browser),
        (QStringList { "2021-03-03-090000.mov", "2021-03-03-140509.jpg", "board.bmp", "page10.png", "page9.PNG",
            "photo.jpeg", "scan.tif", "scan2.tiff" }));
    EXPECT_EQ(browser.selectedIndex(), 0);
    EXPECT_EQ(browser.selectedURL(), url("2021-03-03-090000.mov"));
}

TEST_F(MediaBrowserTest, AFileListsItsFolderAndIsSelected)
{
    MediaBrowser browser;
    browser.loadFolder(url("photo.jpeg"));
    ASSERT_TRUE(browser.URLs());
    // Thirteen files were made and five are left out, which leaves eight.
    EXPECT_EQ(browser.URLs()->size(), 8);
    EXPECT_EQ(browser.selectedURL(), url("photo.jpeg"));
    // A file of a type not kept lists its folder from the start.
    browser.loadFolder(url("clip.mp4"));
    EXPECT_EQ(browser.selectedIndex(), 0);
}

TEST_F(MediaBrowserTest, NextAndPreviousStopAtTheEnds)
{
    MediaBrowser browser;
    browser.loadFolder(url("scan.tif"));
    // Index 6 is the last but one of eight, so the first step reaches the end and the second has
    // nowhere to go.
    ASSERT_EQ(browser.selectedIndex(), 6);
    browser.nextMedia();
    EXPECT_EQ(browser.selectedIndex(), 7);
    browser.nextMedia();
    EXPECT_EQ(browser.selectedIndex(), 7);
    browser.selectByURL(url("2021-03-03-090000.mov"));
    EXPECT_EQ(browser.selectedIndex(), 0);
    browser.prevMedia();
    EXPECT_EQ(browser.selectedIndex(), 0);
    browser.selectByURL(url("notes.txt"));
    EXPECT_EQ(browser.selectedIndex(), 0) << "a file not listed leaves the index";
}

TEST_F(MediaBrowserTest, AListOfThreeStaysAtItsEnds)
{
    const QString three = folder + "/three";
    QDir().mkpath(three);
    for (const char* name : { "a.jpg", "b.jpg", "c.jpg" }) {
        QFile file(three + "/" + name);
        file.open(QIODevice::WriteOnly);
    }
    MediaBrowser browser;
    browser.loadFolder(QUrl::fromLocalFile(three + "/c.jpg"));
    // The last of three entries, so the next step must neither wrap to 0 nor run past the end.
    ASSERT_EQ(browser.selectedIndex(), 2);
    browser.nextMedia();
    EXPECT_EQ(browser.selectedIndex(), 2);
    browser.selectByURL(QUrl::fromLocalFile(three + "/a.jpg"));
    browser.prevMedia();
    EXPECT_EQ(browser.selectedIndex(), 0);
}

TEST_F(MediaBrowserTest, WithoutAListNextAndPreviousGiveIndexZeroAndNoURL)
{
    MediaBrowser browser;
    EXPECT_FALSE(browser.URLs());
    browser.nextMedia();
    EXPECT_EQ(browser.selectedIndex(), 0);
    // Index 0 does not mean that something is selected; without a list the URL is empty.
    EXPECT_TRUE(browser.selectedURL().isEmpty());
    browser.prevMedia();
    EXPECT_EQ(browser.selectedIndex(), 0);
    browser.loadFolder(url("gone.jpg"));
    EXPECT_FALSE(browser.URLs()) << "a location that does not exist gives no list";
}

TEST_F(MediaBrowserTest, AnEmptyFolderGivesAnEmptyListAndNextGoesToMinusOne)
{
    MediaBrowser browser;
    // This was the only file in sub, so the folder still exists but has nothing to list.
    QFile::remove(folder + "/sub/inner.jpg");
    browser.loadFolder(QUrl::fromLocalFile(folder + "/sub"));
    ASSERT_TRUE(browser.URLs());
    EXPECT_TRUE(browser.URLs()->isEmpty());
    browser.nextMedia();
    // The last index of an empty list is 0 - 1 = -1, so callers must not use the index unchecked.
    EXPECT_EQ(browser.selectedIndex(), -1);
    EXPECT_TRUE(browser.selectedURL().isEmpty());
}
