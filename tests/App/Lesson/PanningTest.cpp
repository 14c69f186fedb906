#include "App/Lesson/LessonRig.h"

#include "Canvas/OVNCanvasView.h"
#include "Capture/CapturePipeline.h"
#include "Capture/UI/OVNCameraController.h"
#include "Preview/OVNOpenGLView.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace vistrel::test {
namespace {

class PanningTest : public LessonRig {
protected:
    VideoRenderer& renderer() { return camera().capturePipeline()->renderer(); }
    void press(Qt::Key key)
    {
        QApplication::setActiveWindow(window());
        QTest::keyClick(window()->windowHandle(), key);
    }
    // Drags over the picture from its centre in a few moves.
    void drag(Qt::MouseButton button, QPoint by)
    {
        QWidget* picture = app().canvasView()->viewport();
        const QPoint from = picture->rect().center();
        QTest::mousePress(picture, button, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(picture, from + by * step / 4);
        QTest::mouseRelease(picture, button, Qt::NoModifier, from + by);
    }
    // The picture as the picture view lays it out now, y up.
    ViewMapping mapping()
    {
        const auto mapped = app().openGLView()->mapping(QSizeF(app().openGLView()->size()));
        EXPECT_TRUE(mapped);
        return mapped.value_or(*ViewMapping::make({ 1, 1 }, { 1, 1 }, ViewFitMode::Fit, 1, { 0.5, 0.5 }));
    }
};

// The magnified camera picture follows the pointer: the middle button always, the left one
// while no drawing tool is chosen.
TEST_F(PanningTest, DraggingMovesTheZoomedPicture)
{
    const struct {
        const char* name;
        Qt::MouseButton button;
        int tool;
        bool pans;
    } cases[] = {
        { "middle button", Qt::MiddleButton, 0, true },
        { "left button without a tool", Qt::LeftButton, 0, true },
        { "middle button with the pencil", Qt::MiddleButton, 1, true },
        { "left button draws with the pencil", Qt::LeftButton, 1, false },
    };
    renderer().setZoomScale(1.0 / 3);
    ASSERT_TRUE(waitForPictures(2));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer().setZoomCentre(QPointF(0.5, 0.5));
        app().canvasView()->setCanvasTool(c.tool);
        const double shownWidth = mapping().contentRectInView().width();
        drag(c.button, QPoint(100, 0));
        // 2×: dragging by a part of the shown picture moves its centre by half that part.
        const double expected = c.pans ? 0.5 - 100 / shownWidth / 2 : 0.5;
        EXPECT_NEAR(renderer().zoomCentre().x(), expected, 1e-9);
        EXPECT_DOUBLE_EQ(renderer().zoomCentre().y(), 0.5);
        EXPECT_EQ(app().openGLView()->anchor(), QPointF(0.5, 0.5));
    }
    app().canvasView()->setCanvasTool(0);
}

// Where the picture itself overflows the view, its anchor moves, and the canvas with it, until
// the picture's edge meets the view's; past that a magnified camera picture pans on.
TEST_F(PanningTest, TheArrowsMoveTheSharedAnchorUpToThePicturesEdge)
{
    app().updateScaleWithAnchor(2.0, QPointF(0.5, 0.5));
    const double viewWidth = app().openGLView()->width();
    const double shownWidth = mapping().contentRectInView().width();
    press(Qt::Key_Right);
    EXPECT_NEAR(app().openGLView()->anchor().x(), 0.5 + 0.1 * viewWidth / shownWidth, 1e-9);
    press(Qt::Key_Down);
    const QPointF anchor = app().openGLView()->anchor();
    EXPECT_LT(anchor.y(), 0.5);
    // The canvas counts y downwards.
    EXPECT_EQ(app().canvasView()->anchor(), QPointF(anchor.x(), 1 - anchor.y()));
    for (int i = 0; i < 20; ++i)
        press(Qt::Key_Right);
    EXPECT_NEAR(mapping().contentRectInView().right(), viewWidth, 1e-6);
    // At 1× the camera has nothing more to show.
    EXPECT_EQ(renderer().zoomCentre(), QPointF(0.5, 0.5));
    renderer().setZoomScale(1.0 / 3);
    press(Qt::Key_Right);
    EXPECT_GT(renderer().zoomCentre().x(), 0.5);
    EXPECT_NEAR(mapping().contentRectInView().right(), viewWidth, 1e-6);
}

// A picture panned to its edge keeps that edge at the view's when the window grows: the anchor
// comes back within the new range instead of opening a gap beside the picture.
TEST_F(PanningTest, AGrowingWindowKeepsThePannedPictureAtItsEdge)
{
    app().updateScaleWithAnchor(2.0, QPointF(0.5, 0.5));
    for (int i = 0; i < 20; ++i)
        press(Qt::Key_Right);
    ASSERT_NEAR(mapping().contentRectInView().right(), app().openGLView()->width(), 1e-6);
    const int narrow = app().openGLView()->width();
    window()->resize(window()->width() + 300, window()->height() + 100);
    ASSERT_TRUE(waitUntil([&] { return app().openGLView()->width() > narrow; }));
    const ViewMapping grown = mapping();
    EXPECT_NEAR(grown.contentRectInView().right(), app().openGLView()->width(), 1e-6);
    EXPECT_EQ(app().canvasView()->anchor(), QPointF(grown.anchor().x(), 1 - grown.anchor().y()));
    EXPECT_EQ(renderer().zoomCentre(), QPointF(0.5, 0.5));
}

// With the whole picture in view the arrows change nothing, and the camera goes on.
TEST_F(PanningTest, AtOneTimesTheArrowsDoNothing)
{
    for (const Qt::Key key : { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down })
        press(key);
    EXPECT_EQ(app().openGLView()->anchor(), QPointF(0.5, 0.5));
    EXPECT_EQ(app().canvasView()->anchor(), QPointF(0.5, 0.5));
    EXPECT_EQ(renderer().zoomCentre(), QPointF(0.5, 0.5));
    EXPECT_TRUE(camera().running());
    EXPECT_TRUE(waitForPictures(2));
}

} // namespace
} // namespace vistrel::test
