/*
 * Checks the geometry and compositing of FilterImage on small pictures whose pixels are known.
 * Image coordinates start at the bottom left with y going up, while rows of a QImage or pixel
 * buffer count down from the top, and many expectations turn on that flip. A test builds an image,
 * derives others from it by crop, transform, orientation or compositing, and then renders. Without
 * a rectangle toQImage covers the image's own extent; with one it covers that rectangle,
 * transparent where the image has nothing.
 */
#include "Platform/Image/FilterImage.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

// A picture whose every pixel is different, so moved pixels are easy to follow.
QImage numbered(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Red grows by 10 per column and green by 10 per row, so neither side may exceed 26: 10 * 25 =
    // 250 fits a byte, but 260 would be masked to 4 and pixels would no longer be told apart by
    // simple steps.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(10 * x, 10 * y, 200));
    return image;
}

void expectRect(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.01);
    EXPECT_NEAR(actual.y(), expected.y(), 0.01);
    EXPECT_NEAR(actual.width(), expected.width(), 0.01);
    EXPECT_NEAR(actual.height(), expected.height(), 0.01);
}

} // namespace

TEST(FilterImage, PicturesAndBuffersRoundTripWithTheirTopRowOnTop)
{
    const QImage picture = numbered(5, 4);
    const FilterImage image = FilterImage::fromQImage(picture);
    expectRect(image.extent(), QRectF(0, 0, 5, 4));
    EXPECT_EQ(image.toQImage(), picture);

    PixelBufferRef buffer = PixelBuffer::create(5, 4);
    ASSERT_TRUE(image.render(*buffer, image.extent()));
    const FilterImage again = FilterImage::fromPixelBuffer(buffer);
    EXPECT_EQ(again.sourcePixelBuffer(), buffer);
    EXPECT_EQ(again.toQImage(), picture);
    // A crop stands for only part of the buffer, so it must not offer the whole buffer as its
    // source.
    EXPECT_FALSE(again.imageByCroppingToRect(QRectF(0, 0, 2, 2)).sourcePixelBuffer());
    EXPECT_TRUE(FilterImage().isNull());
    EXPECT_TRUE(FilterImage().imageByApplyingOrientation(6).isNull());
}

TEST(FilterImage, CroppingKeepsPixelsWhoseCentresLieInside)
{
    const FilterImage image = FilterImage::fromQImage(numbered(6, 6));
    // The rectangle reaches up to y = 12 but the image ends at 6, so the extent is the overlap, 6
    // - 2 = 4 high instead of 10.
    const FilterImage cropped = image.imageByCroppingToRect(QRectF(1, 2, 3, 10));
    expectRect(cropped.extent(), QRectF(1, 2, 3, 4));
    // Bottom-left origin: y 2…6 are picture rows 0…3.
    EXPECT_EQ(cropped.toQImage(), numbered(6, 6).copy(1, 0, 3, 4));
    // Whole-frame renders show transparent black where the crop removed pixels.
    const QImage whole = cropped.toQImage(QRectF(0, 0, 6, 6));
    EXPECT_EQ(whole.pixel(0, 0), 0u);
    EXPECT_EQ(whole.pixel(1, 0), numbered(6, 6).pixel(1, 0));
}

TEST(FilterImage, TransformsMoveUpAndRightAndGrowTheExtent)
{
    const QImage picture = numbered(4, 3);
    const FilterImage moved
        = FilterImage::fromQImage(picture).imageByApplyingTransform(QTransform::fromTranslate(2, 1));
    expectRect(moved.extent(), QRectF(2, 1, 4, 3));
    EXPECT_EQ(moved.toQImage(), picture);
    // The frame is 4 high and the moved image covers y 1 to 4, so its top row lands on frame row 0
    // and frame row 3 stays empty.
    const QImage frame = moved.toQImage(QRectF(0, 0, 6, 4));
    EXPECT_EQ(frame.pixel(2, 0), picture.pixel(0, 0)); // one row up from the bottom, two right
    EXPECT_EQ(frame.pixel(0, 3), 0u);

    const FilterImage scaled = FilterImage::fromQImage(picture).imageByApplyingTransform(QTransform::fromScale(2, 2));
    expectRect(scaled.extent(), QRectF(0, 0, 8, 6));
    QTransform rotation;
    rotation.rotate(45);
    const FilterImage turned = FilterImage::fromQImage(numbered(10, 10)).imageByApplyingTransform(rotation);
    // Corner (0, 10) turns to x = -10 * 0.7071 and corner (10, 10) to y = 14.1421. The extent is
    // the box around the turned corners, so it may start left of the origin.
    expectRect(turned.extent(), QRectF(-7.0711, 0, 14.1421, 14.1421));
}

TEST(FilterImage, ChainedTransformsResampleOnce)
{
    // Half size then double size: one resampling keeps a one-pixel pattern intact.
    const QImage picture = numbered(8, 8);
    // The scales multiply to the identity. Rendering after the first step would leave 4 × 4
    // pixels, too few to bring back 64 different ones.
    const FilterImage image = FilterImage::fromQImage(picture)
                                  .imageByApplyingTransform(QTransform::fromScale(0.5, 0.5))
                                  .imageByApplyingTransform(QTransform::fromScale(2, 2));
    EXPECT_EQ(image.toQImage(), picture);
}

TEST(FilterImage, OrientationsTurnClockwiseByQuarterTurns)
{
    const QImage picture = numbered(5, 3);
    const struct {
        int orientation;
        int clockwiseDegrees;
    } cases[] = { { 6, 90 }, { 3, 180 }, { 8, 270 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const FilterImage turned = FilterImage::fromQImage(picture).imageByApplyingOrientation(c.orientation);
        const QImage expected = picture.transformed(QTransform().rotate(c.clockwiseDegrees)); // y down: clockwise
        // A quarter turn makes 5 × 3 into 3 × 5, and the turned extent must start at the origin
        // again.
        expectRect(turned.extent(), QRectF(0, 0, expected.width(), expected.height()));
        EXPECT_EQ(turned.toQImage(), expected);
    }
    EXPECT_EQ(FilterImage::fromQImage(picture).imageByApplyingOrientation(1).toQImage(), picture);
}

TEST(FilterImage, ColourIsInfiniteUntilCroppedAndCompositesUnder)
{
    const FilterImage red = FilterImage::imageWithColor(Qt::red);
    EXPECT_TRUE(red.isInfinite());
    const FilterImage square = red.imageByCroppingToRect(QRectF(0, 0, 4, 4));
    EXPECT_FALSE(square.isInfinite());
    EXPECT_EQ(square.toQImage().pixel(3, 3), qRgb(255, 0, 0));

    const FilterImage halfBlue
        = FilterImage::imageWithColor(QColor(0, 0, 255, 128)).imageByCroppingToRect(QRectF(1, 1, 2, 2));
    const FilterImage over = halfBlue.imageByCompositingOverImage(square);
    expectRect(over.extent(), QRectF(0, 0, 4, 4));
    const QImage pixels = over.toQImage();
    EXPECT_EQ(pixels.pixel(0, 0), qRgb(255, 0, 0));
    // Alpha 128 lets 255 * (1 - 128 / 255) = 127 of the red through and adds 128 of blue; the
    // opaque square below keeps alpha at 255.
    const QRgb mixed = pixels.pixel(1, 1);
    EXPECT_NEAR(qRed(mixed), 127, 1);
    EXPECT_NEAR(qBlue(mixed), 128, 1);
    EXPECT_EQ(qAlpha(mixed), 255);
}

TEST(FilterImage, RendersTheBoundsIntoTheTopLeftOfABuffer)
{
    const FilterImage image = FilterImage::imageWithColor(Qt::white).imageByCroppingToRect(QRectF(0, 0, 2, 1));
    PixelBufferRef buffer = PixelBuffer::create(4, 2);
    // Rendering writes 255 or 0 here, so a 7 that remains marks a byte that was not touched.
    std::fill(buffer->baseAddress(), buffer->baseAddress() + buffer->dataSize(), std::uint8_t(7));
    ASSERT_TRUE(image.render(*buffer, QRectF(0, 0, 3, 2)));
    EXPECT_EQ(buffer->row(1)[0], 255); // bottom row, inside
    EXPECT_EQ(buffer->row(0)[0], 0); // top row, outside the extent: transparent
    EXPECT_EQ(buffer->row(1)[3 * 4], 7); // beyond the bounds: untouched
    // Infinite bounds have no size that could be laid out in a buffer, so render reports failure.
    EXPECT_FALSE(FilterImage::imageWithColor(Qt::white).render(*buffer, FilterImage::infiniteRect()));
}
