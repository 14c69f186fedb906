/*
 * Drives the drawing mode through the launched application and checks the two layers it shows: the
 * board, read as the preview picture, and the drawing, read from the canvas. The helpers pick a
 * board size and paint a known half-red drawing, whose edge then shows how the canvas was scaled.
 * The tests cover the first opening, a change of size, and a return from another mode.
 */
#include "AppFixture.h"

#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNModeDrawing.h"
#include "Preview/OVNOpenGLView.h"

#include <QComboBox>
#include <QToolButton>

using namespace vistrel;
using namespace vistrel::test;

namespace {

class DrawingBoard : public AppFixture {
protected:
    OVNModeDrawing* board() const { return app->modeDrawing(); }
    void chooseSize(int tag) const
    {
        // Tag 0 is the 1920 by 1080 board and tag 1 the 1920 by 1440 one. The handler is called
        // directly after the index is set, as it would be after a user's choice.
        QComboBox* popup = board()->popupImageSize();
        popup->setCurrentIndex(popup->findData(tag));
        board()->changeImageSize(popup);
    }
    QToolButton* colorButton(const char* name) const
    {
        return board()->drawing_bottom_toolbar()->findChild<QToolButton*>(QString::fromLatin1(name));
    }
    // Red over the top half of the canvas.
    void drawTopHalf() const
    {
        const QSizeF size = app->canvasView()->canvasSize();
        QImage drawing(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, so the lower half has to be cleared explicitly to
        // be transparent.
        drawing.fill(Qt::transparent);
        for (int y = 0; y < drawing.height() / 2; ++y)
            for (int x = 0; x < drawing.width(); ++x)
                drawing.setPixelColor(x, y, Qt::red);
        app->canvasView()->setImage(drawing);
    }
};

} // namespace

TEST_F(DrawingBoard, FirstOpeningShowsAWhiteWideBoardOnGrey)
{
    app->switchModeByID(kModeDrawing);
    const QImage picture = app->previewPicture();
    EXPECT_EQ(picture.size(), QSize(1920, 1080));
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(app->canvasView()->canvasSize(), QSizeF(1920, 1080));
    EXPECT_EQ(app->openGLView()->backgroundColor(), QColor::fromRgbF(0.5, 0.5, 0.5, 1));
    EXPECT_EQ(app->openGLView()->effectRect(), QRectF());
    EXPECT_TRUE(app->openGLView()->isVisible());
    EXPECT_EQ(board()->popupImageSize()->currentData().toInt(), 0);
    EXPECT_EQ(colorButton("btnWhiteBoard")->accessibleName(), "White Board");
    EXPECT_EQ(colorButton("btnBlackBoard")->accessibleName(), "Black Board");
    EXPECT_EQ(board()->popupImageSize()->accessibleName(), "Board Size");
}

TEST_F(DrawingBoard, ATallerBoardStretchesTheDrawing)
{
    app->switchModeByID(kModeDrawing);
    drawTopHalf();
    chooseSize(1);
    EXPECT_EQ(app->previewPicture().size(), QSize(1920, 1440));
    ASSERT_EQ(app->canvasView()->canvasSize(), QSizeF(1920, 1440));
    // The height grows by 1440 / 1080 = 4/3, which takes 540 red rows to 720. The probes at 700
    // and 740 keep 20 rows away from the edge, where scaling may blend the colours.
    const QImage drawing = app->canvasImage();
    // The edge moves from row 540 to row 720.
    EXPECT_EQ(drawing.pixelColor(960, 700), QColor(Qt::red));
    EXPECT_EQ(drawing.pixelColor(960, 740).alpha(), 0);
}

TEST_F(DrawingBoard, ComingBackRestoresDrawingSizeAndColour)
{
    app->switchModeByID(kModeDrawing);
    chooseSize(1);
    colorButton("btnBlackBoard")->click();
    EXPECT_EQ(app->previewPicture().pixelColor(5, 5), QColor(Qt::black));
    // Drawn at the taller size, so here the red covers rows 0 to 719 without any stretching.
    drawTopHalf();

    app->switchModeByID(kModeCapture);
    EXPECT_TRUE(app->previewPicture().isNull()) << "the board leaves with its mode";
    app->switchModeByID(kModeDrawing);

    EXPECT_EQ(board()->popupImageSize()->currentData().toInt(), 1);
    const QImage picture = app->previewPicture();
    EXPECT_EQ(picture.size(), QSize(1920, 1440));
    // This spot is red in the drawing, yet the picture is black there: the board and the drawing
    // are separate images.
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::black));
    ASSERT_EQ(app->canvasView()->canvasSize(), QSizeF(1920, 1440));
    // The drawing must come back unscaled. Another stretch by 4/3 would move the edge from 720 to
    // 960 and turn row 740 red.
    EXPECT_EQ(app->canvasImage().pixelColor(960, 700), QColor(Qt::red));
    EXPECT_EQ(app->canvasImage().pixelColor(960, 740).alpha(), 0);
}
