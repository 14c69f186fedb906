/*
 * Checks the canvas as a store of pixels: how canvas units map to the view, when a bitmap counts
 * as blank, and what resizing, replacing, cutting and clearing do to the drawing. Tests put known
 * pixels in with setImage or a pencil stroke and read them back from image(), mostly a few pixels
 * away from edges that scaling could blend. Changes to the bitmap go through the undo history,
 * which therefore has to restore the canvas size as well as the pixels. The last test puts the
 * view over another widget and looks at the combined result.
 */
#include "CanvasTestSupport.h"

#include "Canvas/OVNCanvasUndoHistory.h"
#include "Canvas/OVNGraphic.h"
#include "Canvas/OVNImage.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vistrel::test {
namespace {

TEST(CanvasViewMapping, FitsTheCanvasIntoTheViewAroundTheAnchor)
{
    OVNCanvasView view;
    view.resize(800, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The view shows 1920 / 800 = 2.4 canvas units per pixel, so its 600 rows cover 1440 units.
    // The canvas is 1080 high, and the spare 360 units are split above and below, hence -180; the
    // canvas origin appears at row 180 / 2.4 = 75.
    EXPECT_EQ(view.bounds(), QRectF(0, -180, 1920, 1440));
    EXPECT_NEAR(OVNGraphicHandleWidth, 19.2, 1e-9);
    EXPECT_EQ(view.mapFromScene(QPointF(960, 540)), QPoint(400, 300));
    EXPECT_EQ(view.mapFromScene(QPointF(0, 0)), QPoint(0, 75));

    view.setRelScale(2);
    view.setAnchor(QPointF(0.25, 0.25));
    // Doubling the scale halves the visible area to 960 by 720. The anchor is a fraction of the
    // canvas, 0.25 * 1920 = 480 and 0.25 * 1080 = 270, and goes to the centre of the view, so the
    // top is 270 - 360 = -90.
    EXPECT_EQ(view.bounds(), QRectF(0, -90, 960, 720));
    EXPECT_EQ(view.mapFromScene(QPointF(480, 270)), QPoint(400, 300));
    // The handle width is in canvas units and does not follow the relative scale.
    EXPECT_NEAR(OVNGraphicHandleWidth, 19.2, 1e-9);
}

using CanvasBitmap = CanvasFixture;

// The view skips drawing a blank bitmap over the live picture: blank must never be claimed for a
// bitmap that holds a pixel.
TEST(CanvasBitmapBlank, OnlyUntouchedBitmapsAreBlank)
{
    QImage dot(2, 2, QImage::Format_RGBA8888_Premultiplied);
    dot.fill(Qt::red);
    OVNCanvasBitmap drawn(QSize(40, 30));
    drawn.writeRect(dot, QPoint(5, 5));

    const struct {
        const char* name;
        OVNCanvasBitmap bitmap;
        bool blank;
    } cases[] = {
        { "fresh", OVNCanvasBitmap(QSize(40, 30)), true },
        { "written", drawn, false },
        { "stretched blank", OVNCanvasBitmap(QSize(40, 30)).stretched(QSize(80, 60)), true },
        { "stretched drawing", drawn.stretched(QSize(80, 60)), false },
        { "no picture", OVNCanvasBitmap::withPicture(QImage(), QSize(40, 30)), true },
        { "picture", OVNCanvasBitmap::withPicture(dot, QSize(40, 30)), false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bitmap.isBlank(), c.blank) << c.name;
        // The claim is checked against each pixel, because a wrongly blank bitmap would not be
        // drawn at all.
        if (c.blank) {
            for (int y = 0; y < c.bitmap.size().height(); ++y)
                for (int x = 0; x < c.bitmap.size().width(); ++x)
                    ASSERT_EQ(c.bitmap.image().pixel(x, y), 0u) << c.name << " at " << x << ", " << y;
        }
    }
    OVNCanvasBitmap cleared(QSize(40, 30));
    // This pixel does not pass through writeRect, yet it must end the blank claim too.
    cleared.mutableImage().setPixel(1, 1, qRgba(0, 0, 255, 255));
    EXPECT_FALSE(cleared.isBlank()) << "written through mutableImage";
}

TEST_F(CanvasBitmap, RowsAreAlignedTo64Bytes)
{
    OVNCanvasBitmap bitmap(QSize(1001, 3));
    // 1001 pixels of 4 bytes are 4004 bytes, and the next multiple of 64 is 4032. The first row
    // has to start on such a boundary as well.
    EXPECT_EQ(bitmap.image().bytesPerLine(), 4032);
    EXPECT_EQ(reinterpret_cast<quintptr>(bitmap.image().constBits()) % 64, 0u);
    EXPECT_EQ(bitmap.image().pixel(1000, 2), 0u);
}

TEST_F(CanvasBitmap, CanvasSizeIsTruncatedAndSmallOrEqualSizesAreIgnored)
{
    view->setCanvasSize(QSizeF(640.7, 480.2));
    EXPECT_EQ(view->canvasSize(), QSizeF(640, 480));
    // The width of 0.5 is truncated to 0, so the whole request is dropped and the former size
    // stays.
    view->setCanvasSize(QSizeF(0.5, 100));
    EXPECT_EQ(view->canvasSize(), QSizeF(640, 480));
    view->setImage(filledPicture({ 640, 480 }, Qt::green));
    // Holding this picture keeps its buffer alive, so a newly allocated bitmap could not have the
    // same address by chance.
    const QImage before = view->image();
    view->setCanvasSize(QSizeF(640, 480));
    EXPECT_EQ(view->image().constBits(), before.constBits());
}

TEST_F(CanvasBitmap, GrowingTheCanvasStretchesTheDrawing)
{
    view->setCanvasSize(QSizeF(960, 540));
    QImage picture = filledPicture({ 960, 540 }, Qt::transparent);
    picture.fill(Qt::transparent);
    for (int y = 100; y < 200; ++y) {
        for (int x = 100; x < 200; ++x) {
            picture.setPixel(x, y, qRgba(0, 0, 255, 255));
        }
    }
    view->setImage(picture);
    // Both sides double, so the square from 100 to 200 now covers 200 to 400. The samples lie 10
    // pixels inside and outside its edges.
    view->setCanvasSize(QSizeF(1920, 1080));
    EXPECT_EQ(view->canvasSize(), QSizeF(1920, 1080));
    EXPECT_EQ(pixel(210, 210), qRgba(0, 0, 255, 255));
    EXPECT_EQ(pixel(390, 390), qRgba(0, 0, 255, 255));
    EXPECT_EQ(pixel(410, 300), 0u);
    EXPECT_EQ(pixel(190, 300), 0u);
}

TEST_F(CanvasBitmap, SetImageRoundTripsAndIsUndoable)
{
    view->setImage(filledPicture({ 1920, 1080 }, Qt::green));
    const QImage kept = view->image().copy();
    // A null picture clears the canvas but keeps its size, and the step can be undone.
    view->setImage(QImage());
    EXPECT_EQ(view->canvasSize(), QSizeF(1920, 1080));
    EXPECT_EQ(pixel(5, 5), 0u);
    EXPECT_TRUE(view->canUndo());
    view->canvasUndo();
    EXPECT_EQ(view->image(), kept);
    view->setImage(kept);
    EXPECT_EQ(view->image(), kept);

    // A picture of another size resizes the canvas, so one undo has to bring back both the old
    // size and the old pixels.
    view->setImage(filledPicture({ 800, 600 }, Qt::blue));
    EXPECT_EQ(view->canvasSize(), QSizeF(800, 600));
    view->canvasUndo();
    EXPECT_EQ(view->canvasSize(), QSizeF(1920, 1080));
    EXPECT_EQ(view->image(), kept);
    view->emptyUndo();
    EXPECT_FALSE(view->canUndo());
    EXPECT_FALSE(view->canRedo());
}

TEST_F(CanvasBitmap, APictureHandedOutNeverChangesAfterwards)
{
    const QImage handedOut = view->image();
    view->canvasChangeTool(kCanvasToolPencil);
    stroke({ { 100, 100 }, { 200, 100 } });
    EXPECT_EQ(handedOut.pixel(150, 100), 0u);
    EXPECT_EQ(pixel(150, 100), qRgba(255, 0, 0, 255));
    // The stroke had to leave the shared pixels alone, and the buffer now in use must still have
    // the 64-byte alignment.
    EXPECT_EQ(reinterpret_cast<quintptr>(view->image().constBits()) % 64, 0u);
}

TEST_F(CanvasBitmap, RegionPictures)
{
    view->setImage(filledPicture({ 1920, 1080 }, Qt::green));
    // The region starts at -10, so its pixel 5, 5 is canvas point -5, -5, outside and transparent,
    // while 15, 15 is canvas point 5, 5.
    const QImage region = view->createImageWithCanvasRect(QRectF(-10, -10, 20, 20));
    EXPECT_EQ(region.size(), QSize(20, 20));
    EXPECT_EQ(region.pixel(5, 5), 0u);
    EXPECT_EQ(region.pixel(15, 15), qRgba(0, 255, 0, 255));
    EXPECT_TRUE(view->createImageWithCanvasRect(QRectF()).isNull());

    const std::unique_ptr<OVNGraphic> graphic = view->createGraphicWithCanvasRect(QRectF(-50, -50, 100, 100));
    auto* picture = dynamic_cast<OVNImage*>(graphic.get());
    ASSERT_NE(picture, nullptr);
    // Unlike the picture above, the graphic is clipped to the canvas: 50 by 50 remains, centred on
    // 25, 25. It is then moved by 72 both ways, which gives 97, 97.
    EXPECT_EQ(picture->contents().size(), QSize(50, 50));
    EXPECT_EQ(picture->bounds().center(), QPointF(97, 97));
    EXPECT_EQ(view->createGraphicWithCanvasRect(QRectF(-200, -200, 100, 100)), nullptr);
}

TEST_F(CanvasBitmap, ActiveRegionIsTheSelectionOnTheCanvas)
{
    EXPECT_EQ(view->activeRegion(), QRectF(0, 0, 1920, 1080));
    view->setCanvasTool(kCanvasToolSelection);
    stroke({ { 1800, 1000 }, { 2000, 1200 } });
    // The selection reaches 2000, 1200 but counts only up to the canvas edge: 1920 - 1800 = 120
    // and 1080 - 1000 = 80.
    EXPECT_EQ(view->activeRegion(), QRectF(1800, 1000, 120, 80));
}

TEST_F(CanvasBitmap, CleanClearsTheSelectionOrTheWholeCanvas)
{
    view->setImage(filledPicture({ 1920, 1080 }, Qt::green));
    // Drops the undo step made by setImage, so that the count at the end covers just the two
    // cleans.
    view->emptyUndo();
    view->setCanvasTool(kCanvasToolSelection);
    stroke({ { 100, 100 }, { 300, 300 } });
    view->canvasClean();
    EXPECT_EQ(qAlpha(pixel(200, 200)), 0);
    EXPECT_EQ(qAlpha(pixel(400, 400)), 255);
    EXPECT_EQ(view->currentGraphic(), nullptr);
    view->canvasClean();
    EXPECT_EQ(qAlpha(pixel(400, 400)), 0);
    EXPECT_EQ(view->undoHistory().undoCount(), 2);
}

TEST_F(CanvasBitmap, UndoKeepsOnlyWhatChanged)
{
    view->canvasChangeTool(kCanvasToolPencil);
    stroke({ { 100, 100 }, { 200, 100 } });
    const qsizetype fullCopy = qsizetype(1920) * 1080 * 4;
    EXPECT_GT(view->undoHistory().memoryBytes(), 0);
    // A full copy takes 8,294,400 bytes and the limit is a fiftieth of it, 165,888, so a step that
    // stored the whole bitmap would fail.
    EXPECT_LT(view->undoHistory().memoryBytes(), fullCopy / 50);
}

} // namespace
} // namespace vistrel::test

namespace vistrel::test {
namespace {

TEST(CanvasOverPicture, TransparentWhereNothingIsDrawn)
{
    QWidget picture;
    picture.setAutoFillBackground(true);
    QPalette palette = picture.palette();
    palette.setColor(QPalette::Window, Qt::darkGreen);
    picture.setPalette(palette);
    picture.resize(960, 540);
    // The parent widget owns the canvas and deletes it.
    auto* canvas = new OVNCanvasView(&picture);
    canvas->resize(960, 540);
    picture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picture));
    canvas->setCanvasTool(kCanvasToolPencil);
    canvas->canvasLineFromPointToPoint(QPointF(100, 100), QPointF(1000, 100));
    const QImage shot = picture.grab().toImage();
    EXPECT_EQ(shot.pixel(400, 300), QColor(Qt::darkGreen).rgb());
    // At 960 by 540 one view pixel is two canvas units, so the line at canvas height 100 appears
    // in row 50.
    EXPECT_EQ(shot.pixel(200, 50), qRgb(255, 0, 0));
}

} // namespace
} // namespace vistrel::test
