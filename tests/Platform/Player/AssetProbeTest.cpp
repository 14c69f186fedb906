/*
 * Checks what probing reports about movie and sound files, and how picture files are loaded. Small
 * media files are written into the test folder first, some of them empty, cut short or of the
 * wrong content, and then read back. Probing is tested both as a direct call and as an
 * asynchronous one, whose answer is tied to the life of a receiver object.
 */
#include "Platform/Player/AssetProbe.h"
#include "Platform/Player/PictureLoader.h"

#include "Playback/PlaybackTestMedia.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vistrel;
using test::runFfmpeg;

namespace {
// Only builds the path, so a name that no test has written stands for a missing file.
QString file(const QString& name)
{
    return QDir(test::mediaFolder()).filePath(name);
}
} // namespace

TEST(AssetProbe, ReadsTheTracksAndTheShownSizeOrSaysWhyNot)
{
    ASSERT_TRUE(test::writeAppMovie(file("app.mov"), QSize(320, 240), 15));
    // Pixels twice as wide as high make the stored 200 x 100 picture 400 x 100 when shown, the
    // size expected below.
    ASSERT_TRUE(runFfmpeg({ "-f", "lavfi", "-i", "testsrc2=size=200x100:rate=10:duration=1", "-vf", "setsar=2/1",
        "-c:v", "mpeg4", file("wide.avi") }));
    ASSERT_TRUE(runFfmpeg({ "-f", "lavfi", "-i", "sine=duration=1", "-c:a", "aac", file("sound.mp4") }));
    QFile(file("empty.mov")).open(QIODevice::WriteOnly);
    {
        // The inner block closes both files, so the shortened copy is fully on disk before it is
        // probed.
        QFile movie(file("app.mov"));
        movie.open(QIODevice::ReadOnly);
        QFile cut(file("cut.mov"));
        cut.open(QIODevice::WriteOnly);
        cut.write(movie.read(movie.size() / 2));
    }
    const struct {
        const char* name;
        bool loaded;
        bool video;
        bool audio;
        QSize size;
    } cases[] = {
        { "app.mov", true, true, false, QSize(320, 240) },
        { "wide.avi", true, true, false, QSize(400, 100) },
        { "sound.mp4", true, false, true, QSize() },
        { "empty.mov", false, false, false, QSize() },
        { "cut.mov", false, false, false, QSize() },
        { "missing.mov", false, false, false, QSize() },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const AssetInfo info = AssetProbe::probe(file(entry.name));
        EXPECT_EQ(info.loaded, entry.loaded);
        // An error text must be present exactly when loading failed.
        EXPECT_EQ(info.error.isEmpty(), entry.loaded) << info.error.toStdString();
        EXPECT_EQ(info.playable, entry.loaded);
        EXPECT_FALSE(info.hasProtectedContent);
        EXPECT_EQ(info.hasVideoTrack, entry.video);
        EXPECT_EQ(info.hasAudioTrack, entry.audio);
        EXPECT_EQ(info.presentationSize, entry.size);
    }
}

TEST(AssetProbe, AnswersOnTheGuiThreadAndNotAfterItsReceiverIsGone)
{
    ASSERT_TRUE(test::writeAppMovie(file("async.mov"), QSize(64, 48), 3));
    QObject receiver;
    bool answered = false;
    AssetProbe::loadValuesAsynchronously(file("async.mov"), &receiver, [&](const AssetInfo& info) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        EXPECT_TRUE(info.hasVideoTrack);
        answered = true;
    });
    ASSERT_TRUE(test::waitUntil([&] { return answered; }));

    bool late = false;
    auto gone = std::make_unique<QObject>();
    AssetProbe::loadValuesAsynchronously(file("async.mov"), gone.get(), [&](const AssetInfo&) { late = true; });
    // The receiver goes while its request may still be running, so that answer has to be dropped.
    gone.reset();
    bool after = false;
    // A probe started later answers after the earlier one on the same main queue.
    AssetProbe::loadValuesAsynchronously(file("async.mov"), &receiver, [&](const AssetInfo&) { after = true; });
    ASSERT_TRUE(test::waitUntil([&] { return after; }));
    // One more turn of the event loop gives an answer still queued the chance to set the flag
    // wrongly.
    QCoreApplication::processEvents();
    EXPECT_FALSE(late);
}

TEST(PictureLoader, DecodesPicturesAndNamesTheFaultOfOthers)
{
    QImage picture(90, 60, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (const char* name : { "p.png", "p.jpg", "p.tiff", "p.bmp" })
        ASSERT_TRUE(picture.save(file(name))) << name;
    // The suffix promises a JPEG but the content is plain text, so the name alone must not be
    // enough.
    QFile text(file("text.jpg"));
    text.open(QIODevice::WriteOnly);
    text.write("not a picture");
    text.close();
    for (const char* name : { "p.png", "p.jpg", "p.tiff", "p.bmp" }) {
        const PictureLoader::Result result = PictureLoader::load(file(name));
        // Only the size is compared, as JPEG does not keep colours exactly.
        EXPECT_EQ(result.picture.size(), QSize(90, 60)) << name;
    }
    // One file exists with the wrong content, the other was never written; both must give a null
    // picture and a reason.
    for (const char* name : { "text.jpg", "nothing.png" }) {
        const PictureLoader::Result result = PictureLoader::load(file(name));
        EXPECT_TRUE(result.picture.isNull()) << name;
        EXPECT_FALSE(result.error.isEmpty()) << name;
    }
}
