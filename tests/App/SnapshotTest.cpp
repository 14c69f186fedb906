/*
 * Follows a snapshot from the request to the saved JPEG, the status text and the fading thumbnail.
 * In capture, makeStillSnap or selfTimerTriggered only asks the camera for a still, and the file
 * is written when imageGrabCompleted delivers the picture; the drawing board has its own picture
 * and saves within the call. Either way the picture is combined with the canvas drawing and cut to
 * a region given in canvas units. Holding Alt puts a save panel in between, and its answer decides
 * the path or cancels the snapshot.
 */
#include "AppFixture.h"

#include "App/MainView.h"
#include "App/SnapThumb.h"
#include "App/StatusView.h"
#include "App/ToolbarBox.h"
#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNModeDrawing.h"
#include "Canvas/OVNSelection.h"
#include "Core/FileNaming.h"
#include "Core/Settings.h"
#include "Preview/OVNOpenGLView.h"

#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// Quarters of a different colour each, top left red, top right green, bottom left blue,
// bottom right yellow.
QImage quarteredPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The right and bottom quarters take what the halves leave over, so an odd width or height is
    // still covered to its last pixel.
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, size.width() - w, h, Qt::green);
    painter.fillRect(0, h, w, size.height() - h, Qt::blue);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return picture;
}

// Colours are compared with a tolerance of under 12 per channel, because JPEG compression and
// scaling shift them slightly.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12
        && std::abs(a.blue() - b.blue()) < 12;
}

class Snapshot : public AppFixture {
protected:
    // Pictures already in the save folder are removed, so that savedFiles() counts only what the
    // test itself has saved.
    void SetUp() override
    {
        AppFixture::SetUp();
        saveFolder = QDir(settingObject("saveLocation").toString());
        for (const QString& name : saveFolder.entryList({ "*.jpg" }, QDir::Files))
            saveFolder.remove(name);
    }
    QStringList savedFiles() const { return saveFolder.entryList({ "*.jpg" }, QDir::Files); }
    // Gives a null picture unless exactly one file was saved. Its size is then 0 by 0, so a
    // missing or an extra file fails the caller's size check.
    QImage onlySavedFile() const
    {
        const QStringList files = savedFiles();
        return files.size() == 1 ? QImage(saveFolder.filePath(files.front())) : QImage();
    }
    // A black square of the canvas drawn on the canvas.
    void drawSquare(QRectF square) const
    {
        // The picture has the size of the canvas because setImage resizes the canvas to the
        // picture it is given.
        QImage drawing(app->canvasView()->canvasSize().toSize(), QImage::Format_ARGB32_Premultiplied);
        drawing.fill(Qt::transparent);
        // The temporary painter ends with this statement, so the drawing is finished before the
        // canvas takes it.
        QPainter(&drawing).fillRect(square, Qt::black);
        app->canvasView()->setImage(drawing);
    }
    // Places a selection without the mouse, so the region is not clipped here and may lie partly
    // or wholly outside the canvas. The canvas takes ownership of the graphic.
    void select(QRectF region) const
    {
        auto selection = std::make_unique<OVNSelection>();
        selection->setBounds(region);
        app->canvasView()->setCurrentGraphic(std::move(selection));
    }
    double thumbOpacity() const { return app->snapThumb()->opacityEffect()->opacity(); }

    QDir saveFolder;
};

} // namespace

TEST_F(Snapshot, RegionsAreCutFromThePictureWithTheDrawingScaledOntoIt)
{
    const struct {
        QRectF region;
        QSize size;
        QColor colour;
    } cases[] = {
        { QRectF(0, 0, 960, 720), QSize(1296, 972), Qt::red },
        { QRectF(960, 720, 960, 720), QSize(1296, 972), Qt::yellow },
        { QRectF(0, 720, 960, 720), QSize(1296, 972), Qt::blue },
        { QRectF(0, 0, 1920, 1440), QSize(2592, 1944), Qt::red },
    };
    const QImage picture = quarteredPicture(QSize(2592, 1944));
    // The canvas keeps its width of 1920 and takes the picture's proportions: 1920 * 1944 / 2592 =
    // 1440. One canvas unit is then 2592 / 1920 = 1.35 picture pixels, so a region of 960 by 720
    // gives 1296 by 972.
    app->adjustCanvasSize(picture.size());
    ASSERT_EQ(app->canvasView()->canvasSize(), QSizeF(1920, 1440));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region.topLeft().x() + c.region.topLeft().y());
        // The square lies 100 units inside the region's own corner, so it lands on the same result
        // pixels in each case. For the region at 960, 720 it is drawn at 1060, 820, which shows
        // that the region's origin is subtracted from the drawing as well as from the picture.
        drawSquare(QRectF(c.region.topLeft() + QPointF(100, 100), QSizeF(100, 100)));
        const QImage result = app->compositeImageWithCanvasRect(picture, c.region);
        ASSERT_EQ(result.size(), c.size);
        EXPECT_TRUE(near(result.pixelColor(20, 20), c.colour)) << result.pixelColor(20, 20).name().toStdString();
        // The square covers 100…200 canvas units, 135…270 picture pixels.
        EXPECT_TRUE(near(result.pixelColor(140, 140), Qt::black));
        EXPECT_TRUE(near(result.pixelColor(265, 265), Qt::black));
        // The samples stay 5 pixels clear of the edges at 135 and 270, where scaling may blend
        // black with the background.
        EXPECT_TRUE(near(result.pixelColor(130, 130), c.colour));
        EXPECT_TRUE(near(result.pixelColor(275, 275), c.colour));
    }
    // A region without area or a missing picture gives a null result.
    EXPECT_TRUE(app->compositeImageWithCanvasRect(picture, QRectF(10, 10, 0, 50)).isNull());
    EXPECT_TRUE(app->compositeImageWithCanvasRect(QImage(), QRectF(0, 0, 10, 10)).isNull());
}

TEST_F(Snapshot, TheSelectedRegionIsSavedAtThePictureResolution)
{
    const QImage picture = quarteredPicture(QSize(2592, 1944));
    app->adjustCanvasSize(picture.size());
    select(QRectF(0, 0, 960, 720));
    // The request and the picture are two separate steps, so no file may exist until
    // imageGrabCompleted has been called.
    app->makeStillSnap(nullptr);
    EXPECT_EQ(camera.snapRequests, 1);
    EXPECT_TRUE(savedFiles().isEmpty()) << "the camera's still comes later";
    app->imageGrabCompleted(picture);

    const QStringList files = savedFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.jpg$").match(files.front()).hasMatch())
        << files.front().toStdString();
    const QImage saved = onlySavedFile();
    EXPECT_EQ(saved.size(), QSize(1296, 972));
    EXPECT_TRUE(near(saved.pixelColor(600, 500), Qt::red));
    EXPECT_EQ(app->statusView()->statusTitle()->text(), "Save Image");
    // Where it went: the file and its folder as a person reads it.
    EXPECT_EQ(app->statusView()->statusInfo()->text(), files.front() + " in " + folderDisplayName(saveFolder.path()));
    EXPECT_TRUE(dialogs.savePanels.empty());
}

TEST_F(Snapshot, TheSelfTimerSavesTheWholeCanvas)
{
    const QImage picture = quarteredPicture(QSize(1920, 1080));
    app->adjustCanvasSize(picture.size());
    // The selection is there to be ignored: the self-timer saves 1920 by 1080 and not 300 by 300.
    select(QRectF(0, 0, 300, 300));
    app->selfTimerTriggered(nullptr);
    app->imageGrabCompleted(picture);
    EXPECT_EQ(onlySavedFile().size(), QSize(1920, 1080));
}

TEST_F(Snapshot, AnEmptyRegionSavesNothing)
{
    app->adjustCanvasSize(QSizeF(1920, 1080));
    // The region starts at 2000, 2000, beyond the canvas of 1920 by 1080, so nothing remains once
    // it is clipped. The delivered still is then dropped, and no thumbnail is made for it.
    select(QRectF(2000, 2000, 50, 50));
    app->makeStillSnap(nullptr);
    app->imageGrabCompleted(quarteredPicture(QSize(1920, 1080)));
    EXPECT_TRUE(savedFiles().isEmpty());
    EXPECT_EQ(app->snapThumb(), nullptr);
}

TEST_F(Snapshot, TheDrawingBoardSnapsBoardAndDrawing)
{
    app->switchModeByID(kModeDrawing);
    drawSquare(QRectF(100, 100, 100, 100));
    QToolButton* button = app->modeDrawing()->drawing_bottom_toolbar()->findChild<QToolButton*>("btnSnapshot");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), "Snapshot");
    // No imageGrabCompleted follows, since the board does not wait for the camera. Where nothing
    // is drawn the file must show the white board, as JPEG cannot store transparency.
    button->click();
    const QImage saved = onlySavedFile();
    ASSERT_EQ(saved.size(), QSize(1920, 1080));
    EXPECT_TRUE(near(saved.pixelColor(50, 50), Qt::white));
    EXPECT_TRUE(near(saved.pixelColor(150, 150), Qt::black));
}

TEST_F(Snapshot, AltAsksForTheNameAndCancelSavesNothing)
{
    app->switchModeByID(kModeDrawing);
    QTest::keyPress(app->mainWindow(), Qt::Key_Alt, Qt::AltModifier);
    app->makeStillSnap(nullptr);
    // Alt has to be released here, or the second snapshot below would ask for a name as well.
    QTest::keyRelease(app->mainWindow(), Qt::Key_Alt, Qt::NoModifier);

    // No answer was queued for the save panel, which counts as a cancel: the panel is shown, but
    // neither a file nor a thumbnail follows.
    ASSERT_EQ(dialogs.savePanels.size(), 1u);
    const SavePanelRequest& panel = dialogs.savePanels.front();
    EXPECT_EQ(panel.message, "Save Image");
    EXPECT_EQ(panel.allowedFileTypes, QStringList { "jpg" });
    // Compared as QDir and not as text, so that two spellings of the same folder are equal.
    EXPECT_EQ(QDir(panel.directory), saveFolder);
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.jpg$").match(panel.proposedName).hasMatch())
        << panel.proposedName.toStdString();
    EXPECT_TRUE(panel.canCreateDirectories);
    EXPECT_EQ(dialogs.parents.front(), app->window());
    EXPECT_TRUE(savedFiles().isEmpty());
    EXPECT_EQ(app->snapThumb(), nullptr);

    app->makeStillSnap(nullptr);
    EXPECT_EQ(savedFiles().size(), 1) << "without Alt the name is not asked for";
}

TEST_F(Snapshot, TheChosenNameIsWhereTheFileGoes)
{
    app->switchModeByID(kModeDrawing);
    const QString chosen = saveFolder.filePath("chosen.jpg");
    dialogs.savePanelAnswers = { chosen };
    QTest::keyPress(app->mainWindow(), Qt::Key_Alt, Qt::AltModifier);
    app->makeStillSnap(nullptr);
    QTest::keyRelease(app->mainWindow(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(savedFiles(), QStringList { "chosen.jpg" });
    EXPECT_EQ(QImage(chosen).size(), QSize(1920, 1080));
    EXPECT_EQ(app->statusView()->statusInfo()->text(), "chosen.jpg in " + folderDisplayName(saveFolder.path()));
}

TEST_F(Snapshot, AFailedWriteIsNotConfirmedAsSaved)
{
    app->switchModeByID(kModeDrawing);
    // The folder in this path does not exist, so the write fails. The status must then name the
    // file and folder that were tried, and no thumbnail may suggest success.
    dialogs.savePanelAnswers = { saveFolder.filePath("missing/folder/x.jpg") };
    QTest::keyPress(app->mainWindow(), Qt::Key_Alt, Qt::AltModifier);
    app->makeStillSnap(nullptr);
    QTest::keyRelease(app->mainWindow(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(app->snapThumb(), nullptr);
    EXPECT_EQ(app->statusView()->statusInfo()->text(),
        "Could not save x.jpg in " + folderDisplayName(saveFolder.filePath("missing/folder")));
}

TEST_F(Snapshot, TheThumbnailHoldsThenFadesAndRestartsWithTheNextSnapshot)
{
    app->switchModeByID(kModeDrawing);
    app->makeStillSnap(nullptr);
    ASSERT_NE(app->snapThumb(), nullptr);
    QLabel* layer = app->mainViewWidget()->thumbLayer();
    // QRect::right() and bottom() give the last pixel inside, x + width - 1, so a margin of 20
    // appears as 21 in the checks below.
    EXPECT_EQ(layer->size(), QSize(160, 120));
    // 20 in from the corner that the right and bottom toolbar frames leave uncovered.
    EXPECT_EQ(
        layer->geometry().right(), app->mainViewWidget()->width() - 21 - app->mainWindow()->boxRight()->minimumWidth());
    EXPECT_EQ(layer->geometry().bottom(),
        app->mainViewWidget()->height() - 21 - app->mainWindow()->boxBottom()->minimumHeight());
    EXPECT_FALSE(layer->pixmap().isNull());
    EXPECT_EQ(thumbOpacity(), 1.0);

    QPropertyAnimation* fade = app->snapThumb()->animation();
    EXPECT_EQ(fade->state(), QAbstractAnimation::Running);
    // Paused, the animation moves only through setCurrentTime, so the opacities do not depend on
    // how fast the test runs.
    fade->pause();
    // The thumbnail stays opaque up to 1600 ms and is gone at 2000 ms; 1800 ms is halfway through
    // the fade, hence 0.5.
    const struct {
        int time_ms;
        double opacity;
    } keys[] = { { 0, 1.0 }, { 1000, 1.0 }, { 1600, 1.0 }, { 1800, 0.5 }, { 2000, 0.0 } };
    for (const auto& key : keys) {
        fade->setCurrentTime(key.time_ms);
        EXPECT_NEAR(thumbOpacity(), key.opacity, 1e-6) << key.time_ms;
    }

    // The next snapshot arrives in mid-fade while the animation is paused. It must bring back full
    // opacity and run the same animation from its start.
    fade->setCurrentTime(1900);
    app->makeStillSnap(nullptr);
    EXPECT_EQ(thumbOpacity(), 1.0);
    EXPECT_EQ(fade->state(), QAbstractAnimation::Running);
    // The animation runs in real time again, so a few milliseconds may have passed since the
    // restart.
    EXPECT_LT(fade->currentTime(), 100);
}
