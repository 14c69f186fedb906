#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNGraphic.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(CanvasViewMapping, FitsTheCanvasIntoTheViewAroundTheAnchor)
{
    OVNCanvasView view;
    view.resize(800, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.bounds(), QRectF(0, -180, 1920, 1440));
    EXPECT_NEAR(OVNGraphicHandleWidth, 19.2, 1e-9);
    EXPECT_EQ(view.mapFromScene(QPointF(960, 540)), QPoint(400, 300));
    EXPECT_EQ(view.mapFromScene(QPointF(0, 0)), QPoint(0, 75));
}

} // namespace
} // namespace vistrel
