#include "Platform/Player/MpvPlayer.h"
#include "Platform/Player/MpvVideoWidget.h"

#include "Playback/PlaybackTestMedia.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

using namespace vistrel;

namespace {

// A German locale built into the test's own folder: the machines have only C installed.
QString germanLocaleFolder()
{
    const QString folder = QDir(test::isolatedRoot()).filePath("locale");
    if (!QFile::exists(folder + "/de_DE.UTF-8")) {
        QDir().mkpath(folder);
        QProcess::execute("localedef", { "-i", "de_DE", "-f", "UTF-8", folder + "/de_DE.UTF-8" });
    }
    return folder;
}

// A player with its video widget on screen, once mpv can put video there; the widget, declared
// last, goes first.
struct PlayerOnScreen {
    QString error;
    std::unique_ptr<MpvPlayer> player = MpvPlayer::create(error);
    std::unique_ptr<MpvVideoWidget> widget = player ? std::make_unique<MpvVideoWidget>(player.get()) : nullptr;

    bool ready()
    {
        if (!widget)
            return false;
        widget->resize(320, 240);
        widget->show();
        bool contextReady = false;
        widget->whenRenderContextReady([&] { contextReady = true; });
        return test::waitUntil([&] { return contextReady; });
    }
};

} // namespace

TEST(MpvPlayer, StartsUnderAGermanNumericLocale)
{
    ::setenv("LOCPATH", QFile::encodeName(germanLocaleFolder()).constData(), 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) << "localedef could not build de_DE.UTF-8";
    ASSERT_EQ(QString::number(std::strtod("0,5", nullptr)), "0.5") << "the decimal comma is in force";
    QString error;
    auto player = MpvPlayer::create(error);
    ASSERT_TRUE(player) << error.toStdString();
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    ::unsetenv("LOCPATH");
}

TEST(MpvPlayer, AFileMpvCannotOpenFailsWithItsReason)
{
    PlayerOnScreen screen;
    ASSERT_TRUE(screen.ready());
    MpvPlayer* player = screen.player.get();
    MpvVideoWidget& widget = *screen.widget;
    const QString path = QDir(test::mediaFolder()).filePath("noise.mp4");
    QFile noise(path);
    noise.open(QIODevice::WriteOnly);
    noise.write(QByteArray(4096, '\x5a'));
    noise.close();
    player->replaceCurrentItem(path);
    EXPECT_EQ(player->status(), PlayerItemStatus::Unknown);
    ASSERT_TRUE(test::waitUntil([&] { return player->status() == PlayerItemStatus::Failed; }));
    EXPECT_FALSE(player->errorString().isEmpty());
    EXPECT_FALSE(widget.isReadyForDisplay());
    EXPECT_EQ(player->duration(), 0.0);
}

TEST(MpvPlayer, AMovieBecomesReadyForDisplayOnlyOnceItsFirstFrameIsRendered)
{
    const QString path = QDir(test::mediaFolder()).filePath("player.mov");
    ASSERT_TRUE(test::writeAppMovie(path, QSize(176, 144), 30));
    PlayerOnScreen screen;
    ASSERT_TRUE(screen.ready());
    MpvPlayer* player = screen.player.get();
    MpvVideoWidget& widget = *screen.widget;
    player->replaceCurrentItem(path);
    ASSERT_TRUE(test::waitUntil([&] { return widget.isReadyForDisplay(); }));
    EXPECT_EQ(player->status(), PlayerItemStatus::ReadyToPlay);
    EXPECT_EQ(player->rate(), 0.0) << "loaded paused";
    EXPECT_NEAR(player->duration(), 1.0, 0.05);
    // A new item starts over.
    player->replaceCurrentItem(path);
    EXPECT_FALSE(widget.isReadyForDisplay());
    ASSERT_TRUE(test::waitUntil([&] { return widget.isReadyForDisplay(); }));
    player->removeCurrentItem();
    EXPECT_FALSE(widget.isReadyForDisplay());
    QImage grabbed(1, 1, QImage::Format_RGB32);
    bool done = false;
    player->grabFrame([&](const QImage& image) {
        grabbed = image;
        done = true;
    });
    ASSERT_TRUE(test::waitUntil([&] { return done; }));
    EXPECT_TRUE(grabbed.isNull()) << "no item, no frame";
}
