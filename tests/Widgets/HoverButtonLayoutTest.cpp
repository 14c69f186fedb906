/*
 * Checks the rectangles that hoverButtonLayout gives a button's image and title. A table of cases
 * runs each image position through one parameterized test with bounds of 60 x 40 at the origin,
 * and a separate test moves the bounds.
 */
#include "Widgets/HoverButtonLayout.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct LayoutCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    ImagePosition position;
    std::optional<QSizeF> image;
    std::optional<QSizeF> title;
    // A default QRectF means that the part gets no place.
    QRectF expectedImage;
    QRectF expectedTitle;
};

class HoverButtonLayoutTest : public ::testing::TestWithParam<LayoutCase> { };

TEST_P(HoverButtonLayoutTest, PlacesImageAndTitle)
{
    const LayoutCase& c = GetParam();
    const HoverButtonRects rects = hoverButtonLayout(QRectF(0, 0, 60, 40), c.position, c.image, c.title);
    EXPECT_EQ(rects.image, c.expectedImage);
    EXPECT_EQ(rects.title, c.expectedTitle);
}

const QSizeF kImage(24, 24);
const QSizeF kTitle(30, 16);

// ImageLeft: the image starts 4 from the edge and is centred at (40 - 24) / 2 = 8. The title
// follows at 4 + 24 + 4 = 32 and is cut from 30 to 24 to end at 56. ImageRight has no such gap:
// the title runs from 4 to 32, where the image begins.
INSTANTIATE_TEST_SUITE_P(Positions, HoverButtonLayoutTest,
    ::testing::Values(LayoutCase { "ImageLeft", ImagePosition::ImageLeft, kImage, kTitle, QRectF(4, 8, 24, 24),
                          QRectF(32, 12, 24, 16) },
        LayoutCase {
            "ImageLeftNoImage", ImagePosition::ImageLeft, std::nullopt, kTitle, QRectF(), QRectF(4, 12, 52, 16) },
        LayoutCase {
            "ImageLeftNoTitle", ImagePosition::ImageLeft, kImage, std::nullopt, QRectF(4, 8, 24, 24), QRectF() },
        LayoutCase {
            "ImageRight", ImagePosition::ImageRight, kImage, kTitle, QRectF(32, 8, 24, 24), QRectF(4, 12, 28, 16) },
        LayoutCase {
            "ImageRightNoImage", ImagePosition::ImageRight, std::nullopt, kTitle, QRectF(), QRectF(4, 12, 52, 16) },
        LayoutCase { "NoImage", ImagePosition::NoImage, kImage, kTitle, QRectF(), QRectF(4, 12, 52, 16) },
        LayoutCase { "ImageOnly", ImagePosition::ImageOnly, kImage, kTitle, QRectF(18, 8, 24, 24), QRectF() },
        LayoutCase { "ImageOverlaps", ImagePosition::ImageOverlaps, kImage, kTitle, QRectF(18, 8, 24, 24),
            QRectF(4, 12, 52, 16) },
        LayoutCase { "ImageBelow", ImagePosition::ImageBelow, kImage, kTitle, QRectF(), QRectF() },
        LayoutCase { "ImageAbove", ImagePosition::ImageAbove, kImage, kTitle, QRectF(), QRectF() },
        LayoutCase {
            "ImageLeading", ImagePosition::ImageLeading, kImage, kTitle, QRectF(0, 0, 24, 24), QRectF(0, 0, 30, 16) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HoverButtonLayout, UsesTheBoundsOrigin)
{
    // The ImageLeft result moved by (10, 20): the image goes from (4, 8) to (14, 28).
    const HoverButtonRects rects = hoverButtonLayout(QRectF(10, 20, 60, 40), ImagePosition::ImageLeft, kImage, kTitle);
    EXPECT_EQ(rects.image, QRectF(14, 28, 24, 24));
    EXPECT_EQ(rects.title, QRectF(42, 32, 24, 16));
}

} // namespace
} // namespace vistrel
