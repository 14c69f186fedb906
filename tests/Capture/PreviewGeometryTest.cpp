/*
 * Checks previewDestinationRect() against a table, each row giving a view, a source, a fit mode, a
 * scale, an anchor and the exact pixel rectangle expected. Input that describes no picture, such
 * as an empty size or a scale of zero or NaN, must give an empty rectangle.
 */
#include "Capture/PreviewGeometry.h"

#include <gtest/gtest.h>
#include <limits>

namespace vistrel {
namespace {

struct GeometryCase {
    const char* name;
    QSizeF view;
    QSizeF source;
    ViewFitMode mode;
    // Multiplies the fitted or filled size; 1 leaves it as it is.
    double relScale;
    // The point of the source, as a fraction of its size, that lands on the view's centre. In the
    // zoom case x = 480 - 0.25 × 1920 = 0 and y = 360 - 0.5 × 1080 = -180.
    QPointF anchor;
    QRect expected;
};

class PreviewGeometryTest : public ::testing::TestWithParam<GeometryCase> { };

TEST_P(PreviewGeometryTest, PlacesTheSourceOnTheExpectedPixels)
{
    const GeometryCase& c = GetParam();
    EXPECT_EQ(previewDestinationRect(c.view, c.source, c.mode, c.relScale, c.anchor), c.expected) << c.name;
}

// Against the source below, Fit takes the smaller ratio, 960 / 1920, giving 960 × 540 with 90
// pixels above and below. Fill takes the larger, 720 / 1080, giving 1280 × 720 with 160 pixels cut
// off on each side.
const QSizeF kView(960, 720);
const QSizeF kFullHd(1920, 1080);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Cases, PreviewGeometryTest,
    ::testing::Values(
        GeometryCase { "fit", kView, kFullHd, ViewFitMode::Fit, 1.0, { 0.5, 0.5 }, QRect(0, 90, 960, 540) },
        GeometryCase { "fill", kView, kFullHd, ViewFitMode::Fill, 1.0, { 0.5, 0.5 }, QRect(-160, 0, 1280, 720) },
        GeometryCase { "zoom about a quarter", kView, kFullHd, ViewFitMode::Fit, 2.0, { 0.25, 0.5 }, QRect(0, -180, 1920, 1080) },
        GeometryCase { "anchor low in the picture", kView, kFullHd, ViewFitMode::Fit, 1.0, { 0.5, 0.0 }, QRect(0, 360, 960, 540) },
        // 1000 / 3 wide at x = 480 - 500 / 3: from 313.33 to 646.67 becomes 313 to 647.
        GeometryCase { "rounded outward", QSizeF(960, 500), QSizeF(1000, 1500), ViewFitMode::Fit, 1.0, { 0.5, 0.5 }, QRect(313, 0, 334, 500) },
        GeometryCase { "empty source", kView, QSizeF(0, 1080), ViewFitMode::Fit, 1.0, { 0.5, 0.5 }, QRect() },
        GeometryCase { "empty view", QSizeF(0, 0), kFullHd, ViewFitMode::Fill, 1.0, { 0.5, 0.5 }, QRect() },
        GeometryCase { "NaN scale", kView, kFullHd, ViewFitMode::Fit, kNaN, { 0.5, 0.5 }, QRect() },
        GeometryCase { "zero scale", kView, kFullHd, ViewFitMode::Fit, 0.0, { 0.5, 0.5 }, QRect() }));

} // namespace
} // namespace vistrel
