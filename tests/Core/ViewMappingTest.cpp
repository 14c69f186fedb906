/*
 * Checks the arithmetic that places content in a view. ViewMapping::make takes view size, content
 * size, fit mode, relative zoom and anchor, and gives no mapping when there is nothing to map. One
 * table of cases feeds two tests: the content's rectangle in the view, and the view's rectangle in
 * the content as its exact inverse. Panning has cases of its own, in which a drag gives a new
 * anchor held within the content's limits.
 */
#include "Core/ViewMapping.h"

#include <gtest/gtest.h>

#include <limits>

namespace vistrel {
namespace {

// The anchor is the point of the content, as a fraction of its size, that lies at the centre of
// the view. relScale multiplies the scale that the fit mode gives.
struct MappingCase {
    const char* name;
    QSizeF view;
    QSizeF content;
    ViewFitMode mode;
    double relScale;
    QPointF anchor;
    // The content rounded outward to whole view pixels, as the picture view draws it.
    QRect contentPixels;
};

const QSizeF kView(960, 720);
const QSizeF kFullHd(1920, 1080);

// Fit takes the smaller of the two side ratios and Fill the larger. For Fill, 720 / 1080 beats 960
// / 1920, so the width is 1920 * 2 / 3 = 1280 and the left edge 480 - 0.5 * 1280 = -160. In the
// zoom case the scale is 0.5 * 2 = 1, so the left edge is 480 - 0.25 * 1920 = 0 and the top 360 -
// 0.5 * 1080 = -180.
const MappingCase kCases[] = {
    { "fit", kView, kFullHd, ViewFitMode::Fit, 1.0, { 0.5, 0.5 }, QRect(0, 90, 960, 540) },
    { "fill", kView, kFullHd, ViewFitMode::Fill, 1.0, { 0.5, 0.5 }, QRect(-160, 0, 1280, 720) },
    { "zoom about a quarter", kView, kFullHd, ViewFitMode::Fit, 2.0, { 0.25, 0.5 }, QRect(0, -180, 1920, 1080) },
    { "anchor at the content's edge", kView, kFullHd, ViewFitMode::Fit, 1.0, { 0.5, 0.0 }, QRect(0, 360, 960, 540) },
    // 1000 / 3 wide at x = 480 - 500 / 3: from 313.33 to 646.67 becomes 313 to 647.
    { "rounded outward", QSizeF(960, 500), QSizeF(1000, 1500), ViewFitMode::Fit, 1.0, { 0.5, 0.5 },
        QRect(313, 0, 334, 500) },
};

TEST(ViewMapping, PlacesTheContentOnTheExpectedPixels)
{
    for (const MappingCase& c : kCases) {
        const auto mapping = ViewMapping::make(c.view, c.content, c.mode, c.relScale, c.anchor);
        ASSERT_TRUE(mapping) << c.name;
        EXPECT_EQ(mapping->contentRectInView().toAlignedRect(), c.contentPixels) << c.name;
    }
}

// The canvas's scene bounds and the picture's place in the view are one mapping seen from
// either side: the view's corners, taken into content coordinates through the content's place
// in the view, are the bounds.
TEST(ViewMapping, TheViewInContentIsTheInverseOfTheContentInView)
{
    for (const MappingCase& c : kCases) {
        const auto mapping = ViewMapping::make(c.view, c.content, c.mode, c.relScale, c.anchor);
        ASSERT_TRUE(mapping) << c.name;
        const QRectF placed = mapping->contentRectInView();
        const QRectF bounds = mapping->viewRectInContent();
        const double scale = placed.width() / c.content.width();
        EXPECT_DOUBLE_EQ(scale, mapping->scale()) << c.name;
        // For Fill, the content starts 160 pixels left of the view at scale 2 / 3, so the view
        // starts 240 units into the content.
        EXPECT_NEAR(bounds.left(), -placed.left() / scale, 1e-9) << c.name;
        EXPECT_NEAR(bounds.top(), -placed.top() / scale, 1e-9) << c.name;
        EXPECT_NEAR(bounds.width(), c.view.width() / scale, 1e-9) << c.name;
        EXPECT_NEAR(bounds.height(), c.view.height() / scale, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(mapping->scale(), mapping->baseScale() * c.relScale) << c.name;
    }
}

TEST(ViewMapping, NothingToMapGivesNoMapping)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        QSizeF view, content;
        double relScale;
    } cases[] = {
        { "empty content", kView, QSizeF(0, 1080), 1.0 },
        { "empty view", QSizeF(0, 0), kFullHd, 1.0 },
        { "NaN zoom", kView, kFullHd, kNaN },
        { "zero zoom", kView, kFullHd, 0.0 },
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ViewMapping::make(c.view, c.content, ViewFitMode::Fill, c.relScale, { 0.5, 0.5 })) << c.name;
}

// Dragging moves the content with the pointer until its edge meets the view's; a content that
// fits along an axis stays centred there.
TEST(ViewMapping, PanningKeepsTheContentOverTheView)
{
    // The anchor moves against the drag: 100 pixels right over a content 1280 wide lowers x by 100
    // / 1280. It stops where half the view is left on either side, here 480 / 1280 = 0.375 and 1 -
    // 0.375 = 0.625. At Fit and zoom 2 the content is 1920 by 1080, which gives the limits 480 /
    // 1920 = 0.25 and 360 / 1080 = 1 / 3.
    const struct {
        const char* name;
        ViewFitMode mode;
        double relScale;
        QPointF anchor;
        QPointF viewDelta;
        QPointF panned;
    } cases[] = {
        { "fitting content stays centred", ViewFitMode::Fit, 1.0, { 0.5, 0.5 }, { 100, 50 }, { 0.5, 0.5 } },
        { "filled width pans", ViewFitMode::Fill, 1.0, { 0.5, 0.5 }, { 100, 40 }, { 0.5 - 100.0 / 1280, 0.5 } },
        { "left edge reached", ViewFitMode::Fill, 1.0, { 0.5, 0.5 }, { 1000, 0 }, { 0.375, 0.5 } },
        { "right edge reached", ViewFitMode::Fill, 1.0, { 0.5, 0.5 }, { -1000, 0 }, { 0.625, 0.5 } },
        { "zoomed pans both ways", ViewFitMode::Fit, 2.0, { 0.5, 0.5 }, { -240, 90 }, { 0.625, 0.5 - 90.0 / 1080 } },
        { "corner reached", ViewFitMode::Fit, 2.0, { 0.5, 0.5 }, { 5000, 5000 }, { 0.25, 1.0 / 3 } },
        { "anchor past the edge comes back", ViewFitMode::Fill, 1.0, { 0.9, 0.1 }, { 0, 0 }, { 0.625, 0.5 } },
    };
    for (const auto& c : cases) {
        const auto mapping = ViewMapping::make(kView, kFullHd, c.mode, c.relScale, c.anchor);
        ASSERT_TRUE(mapping) << c.name;
        const QPointF panned = mapping->pannedAnchor(c.viewDelta);
        EXPECT_NEAR(panned.x(), c.panned.x(), 1e-12) << c.name;
        EXPECT_NEAR(panned.y(), c.panned.y(), 1e-12) << c.name;
    }
}

} // namespace
} // namespace vistrel
