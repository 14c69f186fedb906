#include "App/MainView.h"
#include "App/SnapThumb.h"
#include "Canvas/OVNModeDrawing.h"
#include "Playback/MediaBrowser.h"
#include "PlaybackModeFixture.h"

#include <QPropertyAnimation>
#include <QToolButton>

namespace vistrel::test {
namespace {

using SnapshotThumbnail = PlaybackModeFixture;

// A click on the snapshot's thumbnail while it shows opens that picture in the playback mode,
// with its folder for next and previous; once faded, clicks there reach the picture below.
TEST_F(SnapshotThumbnail, AClickWhileItShowsOpensTheSavedPictureInPlayback)
{
    QLabel* thumb = app->mainViewWidget()->thumbLayer();
    const auto clickThumb = [&] {
        // Through the window, as the mouse does: the click finds whichever widget takes it there.
        QTest::mouseClick(app->mainWindow()->windowHandle(), Qt::LeftButton, {},
            thumb->mapTo(app->mainWindow(), thumb->rect().center()));
    };
    app->switchModeByID(kModeDrawing);
    app->makeStillSnap(nullptr);
    ASSERT_EQ(savedSnapshots().size(), 1);
    QPropertyAnimation* fade = app->snapThumb()->animation();
    fade->setCurrentTime(fade->duration());
    EXPECT_FALSE(app->snapThumb()->isClickable());
    clickThumb();
    EXPECT_EQ(app->currentMode(), app->modeDrawing()) << "a faded thumbnail takes no click";

    app->makeStillSnap(nullptr);
    const QStringList saved = savedSnapshots();
    ASSERT_EQ(saved.size(), 2);
    const QUrl newest = app->snapThumb()->file();
    ASSERT_EQ(newest, QUrl::fromLocalFile(QDir(settingObject("saveLocation").toString()).filePath(newest.fileName())));
    ASSERT_TRUE(saved.contains(newest.fileName()));
    clickThumb();
    EXPECT_EQ(app->currentMode(), app->modePlayback());
    EXPECT_TRUE(app->mainWindow()->btnModePlayback()->isChecked());
    EXPECT_FALSE(app->snapThumb()->isClickable()) << "the thumbnail goes once it was used";
    ASSERT_TRUE(waitFor([this] { return mode->isImageLayerShown() && shownPicture().size() == QSize(1920, 1080); }));
    EXPECT_EQ(mode->fileURL(), newest);
    // Next and previous walk the save folder from there.
    ASSERT_TRUE(mode->mediaBrowser()->URLs());
    EXPECT_EQ(mode->mediaBrowser()->URLs()->size(), 2);
    EXPECT_EQ(mode->mediaBrowser()->selectedURL(), newest);
}

} // namespace
} // namespace vistrel::test
