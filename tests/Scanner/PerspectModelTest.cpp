/*
 * Checks the geometry of a four-cornered shape whose corners move independently: its bounds,
 * outline, handles, hit tests and pen. The y axis points up, so the top corners have the larger y
 * values. Corners keep their roles wherever they are moved, and the bounds must follow each
 * change. Handle tests depend on a global handle width, which is changed only through a guard that
 * puts it back.
 */
#include "Scanner/OVNPerspect.h"

#include <gtest/gtest.h>

#include <functional>

namespace vistrel {
namespace {

// The order is top left, top right, bottom left, bottom right, which is not the order around the
// outline; swapping the last two would cross the shape.
void setCorners(OVNPerspect& p, QPointF tl, QPointF tr, QPointF bl, QPointF br)
{
    p.setTopLeft(tl);
    p.setTopRight(tr);
    p.setBottomLeft(bl);
    p.setBottomRight(br);
}

// Sets the global handle width for one scope. The old value is saved before the body overwrites it
// and restored by the destructor, even when a failed ASSERT leaves the test early.
struct HandleWidth {
    explicit HandleWidth(double width)
        : saved(OVNGraphicHandleWidth)
    {
        OVNGraphicHandleWidth = width;
    }
    ~HandleWidth() { OVNGraphicHandleWidth = saved; }
    double saved;
};

TEST(OVNPerspect, BoundsAlwaysHoldTheFourCornersTightly)
{
    struct Step {
        const char* name;
        std::function<void(OVNPerspect&)> change;
        QRectF bounds;
    };
    OVNPerspect p;
    setCorners(p, { 100, 700 }, { 900, 720 }, { 80, 90 }, { 950, 60 });
    // The steps build on each other, so their order matters. At first x runs from 80 to 950 and y
    // from 60 to 720, hence 870 by 660. The third step also proves that the bounds shrink: the
    // right edge falls from 950 to 900 when the corner there moves away.
    const Step steps[] = {
        { "all four set", [](OVNPerspect&) {}, QRectF(80, 60, 870, 660) },
        { "top left far left and up",
            [](OVNPerspect& q) {
                q.setTopLeft({ -300, 1500 });
            },
            QRectF(-300, 60, 1250, 1440) },
        { "bottom right below",
            [](OVNPerspect& q) {
                q.setBottomRight({ 500, -40 });
            },
            QRectF(-300, -40, 1200, 1540) },
        { "offset",
            [](OVNPerspect& q) {
                q.offset({ 10, -20 });
            },
            QRectF(-290, -60, 1200, 1540) },
        { "bottom left becomes the rightmost",
            [](OVNPerspect& q) {
                q.setBottomLeft({ 2000, 100 });
            },
            QRectF(-290, -60, 2290, 1540) },
    };
    for (const Step& step : steps) {
        step.change(p);
        EXPECT_EQ(p.bounds(), step.bounds) << step.name;
        // The bounds reported and those calculated on request must agree after each change.
        EXPECT_EQ(p.calcBounds(), step.bounds) << step.name;
    }
}

TEST(OVNPerspect, CrossedCornersKeepTheirRolesAndTheDrawingOrder)
{
    OVNPerspect p;
    // Top left dragged to the right of top right.
    setCorners(p, { 900, 700 }, { 100, 700 }, { 100, 100 }, { 900, 100 });
    const QPainterPath path = p.bezierPathForDrawing();
    ASSERT_GE(path.elementCount(), 4);
    // The outline goes round by role, with bottom right before bottom left. The path may hold more
    // than four elements, for instance for closing it, so only the first four are compared.
    const QPointF expected[4] = { p.topLeft(), p.topRight(), p.bottomRight(), p.bottomLeft() };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(QPointF(path.elementAt(i)), expected[i]) << i;
    }
    // The handle comes back unchanged although the point lies right of the top right corner: the
    // roles are not swapped, and the other corner stays.
    EXPECT_EQ(p.resizeByMovingHandleToPoint(kUpperLeftHandle, { 950, 650 }), kUpperLeftHandle);
    EXPECT_EQ(p.topLeft(), QPointF(950, 650));
    EXPECT_EQ(p.topRight(), QPointF(100, 700));
}

TEST(OVNPerspect, HandlesOneThreeSixEightMoveTheirCornersAndOthersNothing)
{
    const std::pair<int, std::function<QPointF(const OVNPerspect&)>> corners[] = {
        { kUpperLeftHandle, &OVNPerspect::topLeft },
        { kUpperRightHandle, &OVNPerspect::topRight },
        { kLowerLeftHandle, &OVNPerspect::bottomLeft },
        { kLowerRightHandle, &OVNPerspect::bottomRight },
    };
    for (const auto& [handle, corner] : corners) {
        OVNPerspect p;
        setCorners(p, { 10, 90 }, { 90, 90 }, { 10, 10 }, { 90, 10 });
        EXPECT_EQ(p.resizeByMovingHandleToPoint(handle, { -500, 4000 }), handle);
        EXPECT_EQ(corner(p), QPointF(-500, 4000)) << handle;
        EXPECT_EQ(p.bounds(), p.calcBounds());
    }
    // These numbers are returned just like the corner handles, so the return value does not tell
    // whether something moved.
    for (int handle : { 0, 2, 4, 5, 7, 9 }) {
        OVNPerspect p;
        setCorners(p, { 10, 90 }, { 90, 90 }, { 10, 10 }, { 90, 10 });
        EXPECT_EQ(p.resizeByMovingHandleToPoint(handle, { 50, 50 }), handle);
        EXPECT_EQ(p.quad().topLeft, QPointF(10, 90));
        EXPECT_EQ(p.quad().topRight, QPointF(90, 90));
        EXPECT_EQ(p.quad().bottomLeft, QPointF(10, 10));
        EXPECT_EQ(p.quad().bottomRight, QPointF(90, 10));
    }
}

TEST(OVNPerspect, HandleTestGoesTopLeftTopRightBottomLeftBottomRight)
{
    // A width of 10 reaches 5 to each side of a corner. The point at 104, -4 is 4 away and hits,
    // while 106, 0 is 6 away and misses.
    const HandleWidth width(10);
    OVNPerspect p;
    setCorners(p, { 0, 100 }, { 100, 100 }, { 0, 0 }, { 100, 0 });
    EXPECT_EQ(p.handleUnderPoint({ 2, 98 }), kUpperLeftHandle);
    EXPECT_EQ(p.handleUnderPoint({ 97, 103 }), kUpperRightHandle);
    EXPECT_EQ(p.handleUnderPoint({ -4, 4 }), kLowerLeftHandle);
    EXPECT_EQ(p.handleUnderPoint({ 104, -4 }), kLowerRightHandle);
    EXPECT_EQ(p.handleUnderPoint({ 50, 50 }), kNoHandle);
    EXPECT_EQ(p.handleUnderPoint({ 106, 0 }), kNoHandle);
    // With all four on one point the first in the order wins.
    setCorners(p, { 40, 40 }, { 40, 40 }, { 40, 40 }, { 40, 40 });
    EXPECT_EQ(p.handleUnderPoint({ 40, 40 }), kUpperLeftHandle);
    // Moving the winner away uncovers the next corner in the order, which shows the ranking one
    // place at a time.
    p.setTopLeft({ 0, 0 });
    EXPECT_EQ(p.handleUnderPoint({ 40, 40 }), kUpperRightHandle);
    p.setTopRight({ 0, 0 });
    EXPECT_EQ(p.handleUnderPoint({ 40, 40 }), kLowerLeftHandle);
}

TEST(OVNPerspect, IsNeverFilledAndItsInsideIsThePath)
{
    OVNPerspect p;
    // Even an opaque fill colour does not turn filling on.
    p.setFillColor(QColor(255, 255, 0, 255));
    EXPECT_FALSE(p.isDrawingFill());
    // A kite: the bounds' corners lie outside the shape.
    setCorners(p, { 50, 100 }, { 100, 50 }, { 0, 50 }, { 50, 0 });
    // The centre is inside. The points 5, 95 and 95, 5 lie within the bounds but beyond the
    // slanted edges, so a test against the bounds alone would wrongly accept them.
    EXPECT_TRUE(p.isContentsUnderPoint({ 50, 50 }));
    EXPECT_FALSE(p.isContentsUnderPoint({ 5, 95 }));
    EXPECT_FALSE(p.isContentsUnderPoint({ 95, 5 }));
    p.setStrokeWidth(0.2);
    // The pen is at least 1 wide, so 0.2 is raised to 1, while 5 is kept.
    EXPECT_EQ(p.strokePen().widthF(), 1.0);
    p.setStrokeWidth(5);
    EXPECT_EQ(p.strokePen().widthF(), 5.0);
}

TEST(OVNPerspect, DrawingBoundsGrowByTheLargerOfHalfTheStrokeAndHalfTheHandle)
{
    OVNPerspect p;
    p.setStrokeWidth(5);
    setCorners(p, { 0, 100 }, { 200, 100 }, { 0, 0 }, { 200, 0 });
    {
        const HandleWidth width(56);
        // Half the handle, 28, beats half the stroke, 2.5. The width is 200 plus twice 28 plus one
        // extra unit, which makes 257; the height gets the same unit.
        EXPECT_EQ(p.drawingBounds(), QRectF(-28, -28, 257, 157));
    }
    {
        const HandleWidth width(2);
        // Now half the stroke wins over half the handle, 1, and the width is 200 plus 5 plus the
        // extra unit.
        EXPECT_EQ(p.drawingBounds(), QRectF(-2.5, -2.5, 206, 106));
    }
}

} // namespace
} // namespace vistrel
