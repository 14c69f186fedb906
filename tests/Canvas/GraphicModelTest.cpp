/*
 * Tests the geometry of the graphic classes directly, without a canvas: resizing by handles, hit
 * tests, line and arrow shapes, drawing bounds and the fill and stroke flags. Most tests set
 * bounds or end points, then compare the result with values worked out by hand. Handle hits and
 * drawing bounds depend on a global handle width, which the fixture sets before each test.
 */
#include "Canvas/OVNArrow.h"
#include "Canvas/OVNCircle.h"
#include "Canvas/OVNImage.h"
#include "Canvas/OVNRectangle.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vistrel {
namespace {

// Counts the flips instead of performing them, so a test can see how often a resize asks for each
// one.
class CountingRectangle : public OVNRectangle {
public:
    void flipHorizontally() override { ++horizontalFlips; }
    void flipVertically() override { ++verticalFlips; }
    int horizontalFlips = 0;
    int verticalFlips = 0;
};

class BareGraphic : public OVNGraphic { };

class GraphicModel : public ::testing::Test {
protected:
    // With a width of 6, a handle reaches 3 units to each side of its centre.
    void SetUp() override { OVNGraphicHandleWidth = 6.0; }
};

TEST_F(GraphicModel, DefaultsOfANewGraphic)
{
    OVNRectangle rectangle;
    EXPECT_EQ(rectangle.bounds(), QRectF());
    EXPECT_EQ(rectangle.fillColor(), QColor::fromRgbF(1, 1, 0, 1));
    EXPECT_EQ(rectangle.strokeColor(), QColor::fromRgbF(0, 0, 1, 1));
    EXPECT_EQ(rectangle.strokeWidth(), 4.0);
}

TEST_F(GraphicModel, BottomRightHandlePastTheLeftEdgeBecomesBottomLeft)
{
    CountingRectangle rectangle;
    rectangle.setBounds(QRectF(10, 10, 100, 50));
    // The right edge moves from 110 to 5, past the left edge at 10, so the width would be -5. The
    // rectangle is turned round to x 5 and width 5, and the dragged handle becomes 6, the bottom
    // left. The bottom edge only moves down from 60 to 80, so there is no vertical flip.
    EXPECT_EQ(rectangle.resizeByMovingHandleToPoint(8, QPointF(5, 80)), 6);
    EXPECT_EQ(rectangle.bounds(), QRectF(5, 10, 5, 70));
    EXPECT_EQ(rectangle.horizontalFlips, 1);
    EXPECT_EQ(rectangle.verticalFlips, 0);
}

TEST_F(GraphicModel, TopLeftHandlePastTheOppositeCornerMirrorsBothWays)
{
    CountingRectangle rectangle;
    rectangle.setBounds(QRectF(10, 10, 100, 50));
    // The opposite corner stays at (110, 60) while the dragged one lands at (130, 90), giving 20
    // by 30 beyond it. Both axes cross, so handle 1 comes back as 8.
    EXPECT_EQ(rectangle.resizeByMovingHandleToPoint(1, QPointF(130, 90)), 8);
    EXPECT_EQ(rectangle.bounds(), QRectF(110, 60, 20, 30));
    EXPECT_EQ(rectangle.horizontalFlips, 1);
    EXPECT_EQ(rectangle.verticalFlips, 1);

    // The point given to the constructor is the centre: (60, 35) less half of 100 by 50 gives a
    // top left of (10, 10).
    OVNImage picture(QPointF(60, 35), QImage(100, 50, QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(picture.bounds(), QRectF(10, 10, 100, 50));
    picture.resizeByMovingHandleToPoint(1, QPointF(130, 90));
    EXPECT_TRUE(picture.isFlippedHorizontally());
    EXPECT_TRUE(picture.isFlippedVertically());
}

TEST_F(GraphicModel, MiddleHandlesMoveOnlyTheirOwnAxis)
{
    struct Case {
        int handle;
        QRectF expected;
    };
    const QRectF start(10, 10, 100, 50);
    for (const Case& c :
        { Case { 2, QRectF(10, 0, 100, 60) }, Case { 7, QRectF(10, 10, 100, 70) }, Case { 4, QRectF(0, 10, 110, 50) },
            Case { 5, QRectF(10, 10, 130, 50) }, Case { 0, start }, Case { 9, start } }) {
        OVNRectangle rectangle;
        rectangle.setBounds(start);
        // The 999 sits on the axis that the handle must ignore. Handle 2 moves the top from 10 to
        // 0 with the bottom fixed at 60, hence height 60. Handles 0 and 9 share the last target
        // and must change nothing.
        const QPointF target = c.handle == 2 ? QPointF(999, 0)
            : c.handle == 7                  ? QPointF(999, 80)
            : c.handle == 4                  ? QPointF(0, 999)
                                             : QPointF(140, 999);
        EXPECT_EQ(rectangle.resizeByMovingHandleToPoint(c.handle, target), c.handle);
        EXPECT_EQ(rectangle.bounds(), c.expected) << c.handle;
    }
}

TEST_F(GraphicModel, HandleHitTestsIncludeTheLeftAndTopEdgesOnly)
{
    OVNRectangle rectangle;
    rectangle.setBounds(QRectF(10, 10, 100, 50));
    // Handle 1 is centred on (10, 10) and covers 7 up to but not including 13 on both axes, so (7,
    // 7) hits and (13, 13) misses.
    EXPECT_EQ(rectangle.handleUnderPoint(QPointF(7, 7)), 1);
    EXPECT_EQ(rectangle.handleUnderPoint(QPointF(13, 13)), 0);
    EXPECT_EQ(rectangle.handleUnderPoint(QPointF(60, 60)), 7);
    EXPECT_EQ(rectangle.handleUnderPoint(QPointF(112.9, 62.9)), 8);
    EXPECT_EQ(rectangle.handleUnderPoint(QPointF(50, 30)), 0);
    EXPECT_TRUE(rectangle.isContentsUnderPoint(QPointF(10, 10)));
    EXPECT_FALSE(rectangle.isContentsUnderPoint(QPointF(110, 30)));
}

TEST_F(GraphicModel, LineBoundsAndEndPointsFromBeginAndEnd)
{
    bool right = true, down = false;
    // The end lies left of and below the begin, so right becomes false and down true. Bounds alone
    // can't tell which diagonal the line follows; the two flags keep that.
    EXPECT_EQ(OVNLine::boundsWithBeginPointEndPointPointsRightDown(QPointF(50, 40), QPointF(10, 60), &right, &down),
        QRectF(10, 40, 40, 20));
    EXPECT_FALSE(right);
    EXPECT_TRUE(down);

    OVNLine line;
    line.setBounds(QRectF(10, 40, 40, 20));
    line.setPointsRight(right);
    line.setPointsDown(down);
    EXPECT_EQ(line.beginPoint(), QPointF(50, 40));
    EXPECT_EQ(line.endPoint(), QPointF(10, 60));
    // Moving the end to the other side of the begin has to update bounds and flags together, or
    // the begin point would shift.
    line.setEndPoint(QPointF(90, 20));
    EXPECT_EQ(line.beginPoint(), QPointF(50, 40));
    EXPECT_EQ(line.endPoint(), QPointF(90, 20));
    EXPECT_EQ(line.handleUnderPoint(QPointF(50, 40)), 1);
    EXPECT_EQ(line.handleUnderPoint(QPointF(90, 20)), 2);
    // A line has a handle at each end, 1 at the begin and 2 at the end. Moving the begin to (0, 0)
    // keeps the end at (90, 20).
    EXPECT_EQ(line.resizeByMovingHandleToPoint(1, QPointF(0, 0)), 1);
    EXPECT_EQ(line.bounds(), QRectF(0, 0, 90, 20));
}

TEST_F(GraphicModel, LineBodyHitWithinHalfTheStrokePlusTwo)
{
    OVNLine line;
    line.setStrokeWidth(4);
    line.setBeginPoint(QPointF(0, 0));
    line.setEndPoint(QPointF(100, 100));
    // The tolerance is 4 / 2 + 2 = 4, measured vertically: 54 is 4 from the line and hits, 55 is 5
    // away and misses. Measured at right angles, the second point would be only about 3.5 away and
    // would hit.
    EXPECT_TRUE(line.isContentsUnderPoint(QPointF(50, 54)));
    EXPECT_FALSE(line.isContentsUnderPoint(QPointF(50, 55)));

    OVNLine horizontal;
    horizontal.setBeginPoint(QPointF(0, 50));
    horizontal.setEndPoint(QPointF(100, 50));
    // A horizontal line has bounds of zero height, and the body test is expected to miss even on
    // the line itself; its end handles still hit.
    EXPECT_FALSE(horizontal.isContentsUnderPoint(QPointF(50, 50)));
    EXPECT_EQ(horizontal.handleUnderPoint(QPointF(100, 50)), 2);
    EXPECT_TRUE(horizontal.bezierPathForDrawing().elementCount() > 0);

    OVNLine dot;
    dot.setBeginPoint(QPointF(5, 5));
    dot.setEndPoint(QPointF(5, 5));
    // Equal end points leave nothing to draw, so the path is empty.
    EXPECT_TRUE(dot.bezierPathForDrawing().isEmpty());
}

TEST_F(GraphicModel, ShortArrowShrinksToAThirdOfItsLength)
{
    OVNArrow arrow;
    arrow.setStrokeWidth(8);
    arrow.setBeginPoint(QPointF(0, 0));
    arrow.setEndPoint(QPointF(12, 0));
    // Point 0 is the tip, point 1 a corner of the head and point 3 lies on the shaft's edge, at
    // half of the stroke width 8.
    const QPolygonF polygon = arrow.arrowPolygon();
    ASSERT_EQ(polygon.size(), 8);
    EXPECT_EQ(polygon[0], QPointF(12, 0));
    // The head is 12 long, so its base lies on the begin point; the shaft is 8 wide.
    EXPECT_NEAR(polygon[1].x(), 0, 1e-9);
    EXPECT_NEAR(polygon[1].y(), 12, 1e-9);
    EXPECT_NEAR(polygon[3].y(), 4, 1e-9);
    EXPECT_TRUE(arrow.isContentsUnderPoint(QPointF(6, 1)));
    // The head narrows from 12 either side at x 0 to nothing at x 12, so at x 11 it reaches only 1
    // from the axis and y 5 is outside.
    EXPECT_FALSE(arrow.isContentsUnderPoint(QPointF(11, 5)));

    OVNArrow empty;
    EXPECT_EQ(empty.drawingBounds(), QRectF());
}

TEST_F(GraphicModel, DrawingBoundsGrowByHalfAHandleOrHalfTheStroke)
{
    OVNRectangle rectangle;
    rectangle.setBounds(QRectF(0, 0, 10, 10));
    rectangle.setStrokeWidth(0);
    // Half a handle, 3, is the larger margin when the stroke is 0; with stroke 10 it is 5. Each
    // size also gains one extra unit: 10 + 3 + 3 + 1 = 17 and 10 + 5 + 5 + 1 = 21.
    EXPECT_EQ(rectangle.drawingBounds(), QRectF(-3, -3, 17, 17));
    rectangle.setStrokeWidth(10);
    EXPECT_EQ(rectangle.drawingBounds(), QRectF(-5, -5, 21, 21));
}

TEST_F(GraphicModel, EllipseHitsInsideTheEllipseOnly)
{
    OVNCircle circle;
    circle.setBounds(QRectF(0, 0, 100, 50));
    EXPECT_TRUE(circle.isContentsUnderPoint(QPointF(50, 25)));
    // (3, 3) is inside the bounding rectangle but outside the curve, so a plain bounds test would
    // wrongly hit.
    EXPECT_FALSE(circle.isContentsUnderPoint(QPointF(3, 3)));
}

TEST_F(GraphicModel, AGraphicThatDrawsNothingOfItsOwnIsAProgrammingError)
{
    BareGraphic bare;
    try {
        bare.bezierPathForDrawing();
        // Reached only if no exception was thrown.
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Neither -drawContentsInView: nor -bezierPathForDrawing has been overridden.");
    }
}

TEST_F(GraphicModel, FillAndStrokeFollowAlphaAndWidth)
{
    OVNRectangle rectangle;
    // Zero alpha alone turns the fill off, whatever the colour.
    rectangle.setFillColor(QColor(0, 0, 0, 0));
    EXPECT_FALSE(rectangle.isDrawingFill());
    rectangle.setStrokeWidth(0);
    EXPECT_FALSE(rectangle.isDrawingStroke());
    rectangle.setStrokeWidth(1);
    EXPECT_TRUE(rectangle.isDrawingStroke());
}

} // namespace
} // namespace vistrel
