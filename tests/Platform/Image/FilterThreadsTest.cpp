/*
 * Checks that FilterImage renders the same pixels however the work is divided, and that warps,
 * scaled warps and kept renderings agree with a second way of getting the same picture. Each
 * comparison renders two images and either wants them equal or allows a small difference per
 * channel, with the reason for the allowance given beside it. The thread limit is a static setting
 * of FilterImage, so it is changed only through a guard that lives as long as one rendering.
 * Quadrilaterals list their corners as top left, top right, bottom left, bottom right, with y
 * going up.
 */
#include "Platform/Image/FilterImage.h"

#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace vistrel;

namespace {

// Edges in every direction and colour, so that warps, blurs and colour steps all show.
QImage busyPicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(230, 225, 210));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Colours, widths and end points all follow from i, so each run draws the same picture. The
    // remainders keep the colour channels below 256, the pen 1 to 5 wide and the line ends within
    // the picture's width.
    for (int i = 0; i < 40; ++i) {
        painter.setPen(QPen(QColor((i * 53) % 256, (i * 97) % 256, (i * 31) % 256), 1 + i % 5));
        painter.drawLine(
            QPointF(i * 23 % size.width(), 0), QPointF(size.width() - i * 17 % size.width(), size.height()));
    }
    painter.fillRect(QRectF(size.width() * 0.3, size.height() * 0.4, size.width() * 0.2, size.height() * 0.1),
        QColor(20, 30, 180, 200));
    return picture;
}

// Finds the largest difference in one channel over all pixels. Pictures of different size give
// 256, one more than two bytes can differ, so they fail whatever tolerance a caller uses. Two null
// pictures have equal sizes and give 0, which is why callers first assert that one of them is not
// null.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    return largest;
}

// Sets the thread limit for one scope. The destructor puts back 0 and not the earlier limit, so an
// inner guard would also end the effect of an outer one.
class ThreadCount {
public:
    explicit ThreadCount(int threads) { FilterImage::setMaximumThreadCount(threads); }
    ~ThreadCount() { FilterImage::setMaximumThreadCount(0); }
};

} // namespace

// Rendering splits an image into bands of rows over the threads; every band sees the
// neighbours it needs (the blur's margin, the warp's taps), so the seams do not show.
TEST(FilterThreads, BandsOnManyThreadsGiveThePixelsOfOneThread)
{
    // 389 rows do not divide evenly by 8, so eight threads cannot all take the same number of
    // whole rows.
    const FilterImage picture = FilterImage::fromQImage(busyPicture(QSize(517, 389)));
    const FilterQuad quad { { 40, 370 }, { 480, 350 }, { 20, 30 }, { 500, 10 } };
    struct Case {
        const char* name;
        FilterImage image;
        int tolerance;
    };
    const Case cases[] = {
        { "colour controls", picture.applyingColorControls(0.05, 1.3, 0.4), 0 },
        { "unsharp mask", picture.applyingUnsharpMask(3.5, 1.2), 0 },
        { "invert", picture.applyingColorInvert(), 0 },
        // The warp's fixed-point taps start from each band's own origin.
        { "straightened, enhanced",
            picture.applyingPerspectiveCorrection(quad).applyingColorControls(0, 1.125, 0).applyingUnsharpMask(1, 1),
            1 },
        { "masked",
            FilterImage::imageWithColor(QColor(0, 0, 0, 230))
                .imageByCroppingToRect(picture.extent())
                .applyingSourceOutCompositing(FilterImage::imageWithColor(Qt::white)
                                                  .imageByCroppingToRect(picture.extent())
                                                  .applyingPerspectiveTransform(quad))
                .imageByCompositingOverImage(picture),
            1 },
    };
    for (const Case& c : cases) {
        QImage one, many;
        {
            // The guard has to enclose toQImage, because the rendering happens there and not where
            // the cases are put together.
            const ThreadCount threads(1);
            one = c.image.toQImage();
        }
        {
            const ThreadCount threads(8);
            many = c.image.toQImage();
        }
        // Checking one is enough: if only the other were null, the sizes would differ and the
        // comparison below would return 256.
        ASSERT_FALSE(one.isNull()) << c.name;
        EXPECT_LE(largestDifference(one, many), c.tolerance) << c.name;
    }
}

TEST(FilterThreads, AScaledCorrectionKeepsThePageShownSmaller)
{
    QImage halves(400, 300, QImage::Format_ARGB32_Premultiplied);
    halves.fill(QColor(240, 240, 240));
    // The temporary painter ends with this statement, so the picture is finished before it is
    // handed on.
    QPainter(&halves).fillRect(0, 0, 200, 300, QColor(20, 20, 120));
    const FilterImage picture = FilterImage::fromQImage(halves);
    const FilterQuad quad { { 30, 280 }, { 370, 290 }, { 10, 20 }, { 390, 5 } };
    const FilterImage page = picture.applyingPerspectiveCorrection(quad);
    const FilterImage half = page.imageByApplyingTransform(QTransform::fromScale(0.5, 0.5));
    EXPECT_EQ(half.extent(), QRectF(0, 0, page.extent().width() / 2, page.extent().height() / 2));
    const QImage full = page.toQImage();
    const QImage small = half.toQImage();
    // Half of an odd length ends in the middle of a pixel, and that pixel is still rendered: 341
    // would give 170.5 and so 171 columns.
    ASSERT_EQ(small.size(), QSize((full.width() + 1) / 2, (full.height() + 1) / 2));
    // Row by row, the dark half ends where it ends on the full page, at half the distance.
    for (int row = 5; row < small.height() - 5; row += 10) {
        auto edge = [](const QImage& image, int y) {
            // Counts dark pixels from the left. 130 is midway between the red of the dark half
            // (20) and of the light half (240), so a blended pixel goes to the side it is nearer
            // to.
            int x = 0;
            while (x < image.width() && qRed(image.pixel(x, y)) < 130)
                ++x;
            return x;
        };
        EXPECT_NEAR(edge(small, row), edge(full, 2 * row) / 2.0, 1.0) << row;
    }
}

TEST(FilterThreads, RectanglesBeyondAnyPictureRenderNothing)
{
    const FilterImage picture = FilterImage::fromQImage(busyPicture(QSize(40, 30)));
    EXPECT_TRUE(picture.toQImage(QRectF(0, 0, 1e12, 10)).isNull());
    // 40 columns scaled by 1e10 would be 4e11 wide, so the default rectangle, the image's own
    // extent, must be refused as well as one passed in.
    EXPECT_TRUE(picture.imageByApplyingTransform(QTransform::fromScale(1e10, 1)).toQImage().isNull());
    // All four corners lie on y = x, so the shape has no area and no perspective map leads to it
    // or from it; the filters return a null image without waiting for a rendering.
    const FilterQuad line { { 0, 0 }, { 10, 10 }, { 20, 20 }, { 30, 30 } };
    EXPECT_TRUE(picture.applyingPerspectiveCorrection(line).isNull());
    EXPECT_TRUE(picture.applyingPerspectiveTransform(line).isNull());
}

// A rectangle of one colour is warped without being rendered first; the result is the one of
// warping the same rectangle as a picture.
TEST(FilterThreads, AWarpedSolidRectangleMatchesTheWarpedPicture)
{
    QImage white(300, 200, QImage::Format_ARGB32_Premultiplied);
    white.fill(QColor(255, 255, 255, 204));
    const QRectF extent(0, 0, 300, 200);
    // The first lies inside the extent, the second reaches past it on all four sides, and the
    // third is small and strongly skewed, its top edge rising 20 while going 1 to the right.
    const FilterQuad quads[] = {
        { { 20, 180 }, { 280, 160 }, { 40, 10 }, { 260, 30 } },
        { { -50, 260 }, { 350, 240 }, { 10, -40 }, { 290, 20 } },
        { { 100, 100 }, { 101, 120 }, { 80, 80 }, { 130, 70 } },
    };
    for (const FilterQuad& quad : quads) {
        const QImage solid = FilterImage::imageWithColor(QColor(255, 255, 255, 204))
                                 .imageByCroppingToRect(extent)
                                 .applyingPerspectiveTransform(quad)
                                 .toQImage(extent);
        // Both are rendered over the same rectangle, so the sizes match although the second
        // quadrilateral is larger than it.
        const QImage picture = FilterImage::fromQImage(white).applyingPerspectiveTransform(quad).toQImage(extent);
        ASSERT_FALSE(solid.isNull());
        // OpenCV's warp samples on a grid of 1/32 pixel, so along the edges the two differ by
        // up to 1/32 of the colour (204 / 32 < 7); a misplaced edge would differ by half.
        EXPECT_LE(largestDifference(solid, picture), 7) << quad.topLeft.x();
    }
}

TEST(FilterThreads, ARenderedImageKeepsThePixelsOnWholePixels)
{
    const FilterImage picture = FilterImage::fromQImage(busyPicture(QSize(300, 200)));
    const FilterQuad quad { { 20, 180 }, { 280, 160 }, { 40, 10 }, { 260, 30 } };
    const FilterImage page
        = picture.applyingPerspectiveCorrection(quad).imageByApplyingTransform(QTransform::fromScale(0.37, 0.37));
    // The scale of 0.37 generally leaves an extent with fractions, while a buffer holds whole
    // pixels, so the kept image has its sides rounded up and still shows the same pixels.
    const FilterImage kept = page.renderedImage();
    ASSERT_TRUE(kept.sourcePixelBuffer());
    EXPECT_EQ(kept.extent(), QRectF(0, 0, std::ceil(page.extent().width()), std::ceil(page.extent().height())));
    EXPECT_EQ(kept.toQImage(), page.toQImage());
    // Off the origin it keeps its place.
    const FilterImage moved = page.imageByApplyingTransform(QTransform::fromTranslate(-7, 12));
    // The kept image is rendered over the extent of the one it came from; if it had been put back
    // at the origin, its pixels would appear shifted by (-7, 12).
    EXPECT_EQ(moved.renderedImage().toQImage(moved.extent()), moved.toQImage());
    // An uncropped colour has no bounds to make a buffer for, so like the null image it gives a
    // null result.
    EXPECT_TRUE(FilterImage::imageWithColor(Qt::red).renderedImage().isNull());
    EXPECT_TRUE(FilterImage().renderedImage().isNull());
}
