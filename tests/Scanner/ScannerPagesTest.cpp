/*
 * Checks the scanner's page geometry with plain values and no application: the orientation for a
 * count of quarter turns, the first and whole quadrilaterals, the displayed size after a turn, and
 * the page with annotations. Quadrilaterals are in coordinates with y upwards, so top corners have
 * the larger y. Null pages are passed in as well and must give null or empty results.
 */
#include "Scanner/ScannerPages.h"

#include <gtest/gtest.h>

#include <QColor>

namespace vistrel {
namespace {

TEST(ScannerPages, TurnsAreTakenModuloFourWhateverTheSign)
{
    struct Case {
        std::int64_t effectRotate;
        int orientation;
    };
    // The remainder of a negative number is negative in C++, so -7 has to be brought to 1, which
    // is orientation 6. The ends of the range must not overflow: INT64_MIN is a multiple of four
    // and gives 1, while INT64_MAX leaves 3 and gives 8.
    for (const Case& c : { Case { 0, 1 }, Case { 1, 6 }, Case { 2, 3 }, Case { 3, 8 }, Case { 4, 1 }, Case { 5, 6 },
             Case { -1, 8 }, Case { -2, 3 }, Case { -7, 6 }, Case { INT64_MIN, 1 }, Case { INT64_MAX, 8 } })
        EXPECT_EQ(ScannerPages::orientationForRotate(c.effectRotate), c.orientation) << c.effectRotate;
}

TEST(ScannerPages, TheFirstQuadrilateralIsTheExtentAnEighthIn)
{
    struct Case {
        QRectF extent;
        FilterQuad quad;
    };
    // The second extent does not start at zero, which shows that the origin is added: x is 80 +
    // 800 / 8 = 180, and the top is 440 - 50 = 390.
    const Case cases[] = {
        { { 0, 0, 4000, 3000 }, { { 500, 2625 }, { 3500, 2625 }, { 500, 375 }, { 3500, 375 } } },
        { { 80, 40, 800, 400 }, { { 180, 390 }, { 780, 390 }, { 180, 90 }, { 780, 90 } } },
        { { 0, 0, 1, 1 }, { { 0.125, 0.875 }, { 0.875, 0.875 }, { 0.125, 0.125 }, { 0.875, 0.125 } } },
    };
    for (const Case& c : cases) {
        const FilterQuad quad = ScannerPages::initialQuad(c.extent);
        EXPECT_EQ(quad.topLeft, c.quad.topLeft);
        EXPECT_EQ(quad.topRight, c.quad.topRight);
        EXPECT_EQ(quad.bottomLeft, c.quad.bottomLeft);
        EXPECT_EQ(quad.bottomRight, c.quad.bottomRight);
    }
    const FilterQuad whole = ScannerPages::wholeQuad({ 80, 40, 800, 400 });
    EXPECT_EQ(whole.topLeft, QPointF(80, 440));
    EXPECT_EQ(whole.bottomRight, QPointF(880, 40));
}

TEST(ScannerPages, OddTurnsSwapTheDisplayedSize)
{
    QImage picture(30, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    const FilterImage page = FilterImage::fromQImage(picture);
    EXPECT_EQ(ScannerPages::displayedPageSize(page, 0), QSizeF(30, 20));
    // One turn left equals three turns right, and both swap width and height.
    EXPECT_EQ(ScannerPages::displayedPageSize(page, -1), QSizeF(20, 30));
    EXPECT_EQ(ScannerPages::displayedPage(page, 3, {}).extent().size(), QSizeF(20, 30));
    EXPECT_TRUE(ScannerPages::displayedPage({}, 1, ImageEnhancement::preset(3)).isNull());
    EXPECT_TRUE(ScannerPages::displayedPageSize({}, 1).isEmpty());
}

TEST(ScannerPages, WithoutAnnotationsThePageStaysAsItIs)
{
    QImage page(30, 20, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    // An equal cache key shows that the very same image came back, not a repainted copy.
    EXPECT_EQ(ScannerPages::pageWithAnnotations(page, {}).cacheKey(), page.cacheKey());
    EXPECT_TRUE(ScannerPages::pageWithAnnotations({}, page).isNull());
}

} // namespace
} // namespace vistrel
