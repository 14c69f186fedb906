/*
 * Prepares tests that drive the application's playback mode. Suite setup generates the media
 * files, then the setup before a test clears old files from the save folder, switches the mode and
 * fetches the pointer the helpers use. Opening and seeking finish later, so the helpers start the
 * work and then poll a condition while GUI events run. The text and picture getters read the live
 * widgets, so call them after the matching wait.
 */
#pragma once

#include "App/AppFixture.h"
#include "App/StatusView.h"
#include "Core/Settings.h"
#include "Platform/Player/MpvPlayer.h"
#include "Playback/OVNModePlayback.h"
#include "Playback/PlaybackImageLayer.h"
#include "Playback/PlaybackPlayerView.h"
#include "PlaybackTestMedia.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace vistrel::test {

// The application in playback mode with an empty save folder, and media made once for the whole
// program: movies written by the application's writer (320 × 240 for 2.5 s and 160 × 120 for
// 12 s, a key frame every 12 frames) and the pictures the cases need.
class PlaybackModeFixture : public AppFixture {
protected:
    // Only a ceiling: a wait ends as soon as its condition holds.
    static constexpr int kWait_ms = 60'000;
    static inline const QSize kMovieSize { 320, 240 };

    static QString media(const QString& name) { return QDir(mediaFolder()).filePath(name); }
    static QUrl mediaURL(const QString& name) { return QUrl::fromLocalFile(media(name)); }

    static void SetUpTestSuite()
    {
        // movie.mov stands for the whole set, so a second suite in the same run returns here.
        if (QFile::exists(media("movie.mov")))
            return;
        ASSERT_TRUE(writeAppMovie(media("movie.mov"), kMovieSize, 75));
        // 360 frames at 30 per second give 12 s, room for two seeks of five seconds.
        ASSERT_TRUE(writeAppMovie(media("long.mov"), QSize(160, 120), 360));
        // Stream copy changes only the container; the capital suffix is there for the extension
        // test.
        ASSERT_TRUE(runFfmpeg({ "-i", media("movie.mov"), "-c", "copy", media("clip.MP4") }));
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 40));
        for (const char* name : { "photo.png", "photo.jpeg", "scan.tif", "shot.bmp", "picture.jpg" })
            ASSERT_TRUE(picture.save(media(name), QFileInfo(name).suffix() == "tif" ? "tiff" : nullptr)) << name;
        QImage tiff(640, 200, QImage::Format_RGB32);
        tiff.fill(QColor(40, 40, 200));
        ASSERT_TRUE(tiff.save(media("wide.tiff")));
    }

    void SetUp() override
    {
        AppFixture::SetUp();
        // A snapshot left by an earlier test would upset the counts taken with savedSnapshots().
        QDir saveFolder(settingObject("saveLocation").toString());
        for (const QString& name : saveFolder.entryList(QDir::Files))
            saveFolder.remove(name);
        app->switchModeByID(kModePlayback);
        mode = app->modePlayback();
        // A fatal failure here makes googletest skip the test body, which would use the player.
        ASSERT_TRUE(mode->player()) << "libmpv did not start";
    }

    bool waitFor(const std::function<bool()>& condition) { return waitUntil(condition, kWait_ms); }
    bool waitForPlaying()
    {
        return waitFor([this] { return mode->isMovieLayerShown() && mode->player()->rate() == 1.0; });
    }
    bool waitForSeek()
    {
        // Returns at once when no seek is pending. Call it before reading the time after a seek.
        return waitFor([this] { return !mode->player()->isSeeking(); });
    }
    // Opens the movie and waits until it plays.
    ::testing::AssertionResult openPlayingMovie(const QString& name = "movie.mov")
    {
        mode->openFileURL(mediaURL(name));
        if (waitForPlaying())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name.toStdString() << " does not play";
    }
    // Opens a picture and waits until one of that size is shown.
    ::testing::AssertionResult openPicture(const QString& name, QSize size)
    {
        mode->openFileURL(mediaURL(name));
        // The size tells the new picture from the one shown before it.
        if (waitFor([&] { return mode->isImageLayerShown() && shownPicture().size() == size; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name.toStdString() << " is not shown";
    }
    QImage shownPicture() const { return mode->playerView()->imageLayer()->picture(); }
    QString statusTitle() const { return app->statusView()->statusTitle()->text(); }
    QString statusInfo() const { return app->statusView()->statusInfo()->text(); }
    QStringList savedSnapshots() const
    {
        return QDir(settingObject("saveLocation").toString()).entryList({ "*.jpg" }, QDir::Files);
    }

    OVNModePlayback* mode = nullptr;
};

} // namespace vistrel::test
