/*
 * Checks the functions that resize, flatten and turn pictures by comparing the sizes and pixels of
 * their results. quadrantPicture suits scaling, since the middle of each quarter keeps its colour,
 * while noisePicture shows up a shift by a single pixel. Several cases hinge on the device pixel
 * ratio, which makes a picture's size in points differ from its size in pixels. Scaled sizes are
 * cut to whole pixels, whereas the box around a picture turned by an odd angle is rounded up.
 */
#include "Export/ImageScaling.h"
#include "Export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cmath>
#include <limits>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// The fixed seed gives the same noise on every run, so a failure can be repeated. Alpha stays at
// 0xff because premultiplying an opaque pixel does not change its colour, which allows exact
// comparisons.
QImage noisePicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, 0xff000000 | (random.generate() & 0xffffff));
    }
    return picture;
}

// The pixel at the middle of each quadrant, clockwise from the top left.
std::array<QRgb, 4> quadrantSamples(const QImage& image)
{
    const int w = image.width(), h = image.height();
    return { image.pixel(w / 4, h / 4), image.pixel(3 * w / 4, h / 4), image.pixel(3 * w / 4, 3 * h / 4),
        image.pixel(w / 4, 3 * h / 4) };
}

// In the clockwise order of quadrantSamples, so bottom right comes before bottom left.
const std::array<QRgb, 4> kQuadrants { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

} // namespace

TEST(ImageScaling, CGImageWithSizeStretchesThePictureOverTheBitmap)
{
    // The square becomes four times as wide as high, so the proportions of the picture are not
    // kept.
    const QImage bitmap = CGImageWithSize(quadrantPicture(QSize(20, 20)), QSizeF(80, 20));
    ASSERT_EQ(bitmap.size(), QSize(80, 20));
    EXPECT_EQ(bitmap.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(quadrantSamples(bitmap), kQuadrants);
}

TEST(ImageScaling, CGImageWithSizeCutsFractionsAndFallsBackToTheOwnSize)
{
    const QImage picture = quadrantPicture(QSize(30, 20));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fractions are cut, not rounded: 10.9 x 5.99 gives 10 x 5. One side that is zero, negative or
    // NaN is enough to drop the whole request and use the picture's own 30 x 20, even when the
    // other side is valid.
    const struct {
        QSizeF requested;
        QSize expected;
    } cases[] = {
        { { 10.9, 5.99 }, { 10, 5 } },
        { { 0, 50 }, { 30, 20 } },
        { { 50, -1 }, { 30, 20 } },
        { { nan, 50 }, { 30, 20 } },
        { { 629.99997, 1.0 }, { 629, 1 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGImageWithSize(picture, c.requested).size(), c.expected)
            << c.requested.width() << " x " << c.requested.height();
}

TEST(ImageScaling, CGImageWithSizeRefusesWhatCannotBeDrawn)
{
    const QImage picture = quadrantPicture(QSize(4, 4));
    EXPECT_TRUE(CGImageWithSize(QImage(), QSizeF(10, 10)).isNull());
    // Half a pixel is positive, so it does not fall back to the own size, but cutting it leaves a
    // width of 0.
    EXPECT_TRUE(CGImageWithSize(picture, QSizeF(0.5, 10)).isNull());
    // At four bytes a pixel this bitmap would take about 40 GB.
    EXPECT_TRUE(CGImageWithSize(picture, QSizeF(100000, 100000)).isNull());
    EXPECT_TRUE(CGImageWithSize(picture, QSizeF(std::numeric_limits<double>::infinity(), 10)).isNull());
}

TEST(ImageScaling, CGImageWithScaleScalesThePointSize)
{
    // The scanner's hand-off to text recognition renders a page at 300/72.
    const QImage bitmap = CGImageWithScale(quadrantPicture(QSize(100, 60)), 300.0 / 72.0);
    // 100 x 300 / 72 is 416.67 and is cut to 416, while 60 x 300 / 72 is exactly 250.
    EXPECT_EQ(bitmap.size(), QSize(416, 250));
    EXPECT_EQ(quadrantSamples(bitmap), kQuadrants);

    QImage retina = quadrantPicture(QSize(100, 60));
    retina.setDevicePixelRatio(2.0);
    // The 100 x 60 pixels are 50 x 30 points at ratio 2, and doubling those gives the pixel size
    // again.
    EXPECT_EQ(CGImageWithScale(retina, 2.0).size(), QSize(100, 60));
}

TEST(ImageScaling, UnscaledBitmapHasOnePixelPerPoint)
{
    QImage picture = quadrantPicture(QSize(201, 100));
    picture.setDevicePixelRatio(2.0);
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(5906);
    const QImage bitmap = unscaledBitmapImageRep(picture);
    // 201 pixels at ratio 2 are 100.5 points, cut to 100. The print resolution is carried over
    // although the pixel count has halved.
    ASSERT_EQ(bitmap.size(), QSize(100, 50));
    EXPECT_EQ(bitmap.devicePixelRatio(), 1.0);
    EXPECT_EQ(bitmap.dotsPerMeterX(), 11811);
    EXPECT_EQ(bitmap.dotsPerMeterY(), 5906);
    EXPECT_EQ(quadrantSamples(bitmap), kQuadrants);

    const QImage plain = noisePicture(QSize(37, 23));
    // At ratio 1 there is nothing to resample, so even noise must come back unchanged.
    EXPECT_EQ(unscaledBitmapImageRep(plain), plain);
    EXPECT_TRUE(unscaledBitmapImageRep(QImage()).isNull());
}

TEST(ImageScaling, QuarterTurnsMovePixelsExactly)
{
    // The sides differ, and one is odd and the other even, so swapped sides or a centre off by one
    // pixel cannot go unnoticed.
    const QImage source = noisePicture(QSize(101, 60));
    const int w = source.width(), h = source.height();
    // Positive angles turn counter-clockwise. At 90 degrees pixel (0, 0) comes from (100, 0), the
    // source's top right corner. The angles -270 and 450 are the same quarter turn and so share
    // its mapping.
    const struct {
        double degrees;
        QSize size;
        // Source coordinates of the turned image's pixel (x, y).
        QPoint (*from)(int x, int y, int w, int h);
    } cases[] = {
        { 90, { 60, 101 }, [](int x, int y, int w, int) { return QPoint(w - 1 - y, x); } },
        { -270, { 60, 101 }, [](int x, int y, int w, int) { return QPoint(w - 1 - y, x); } },
        { -90, { 60, 101 }, [](int x, int y, int, int h) { return QPoint(y, h - 1 - x); } },
        { 180, { 101, 60 }, [](int x, int y, int w, int h) { return QPoint(w - 1 - x, h - 1 - y); } },
        { 450, { 60, 101 }, [](int x, int y, int w, int) { return QPoint(w - 1 - y, x); } },
        { 0, { 101, 60 }, [](int x, int y, int, int) { return QPoint(x, y); } },
    };
    for (const auto& c : cases) {
        const QImage turned = imageRotatedByDegrees(source, c.degrees);
        ASSERT_EQ(turned.size(), c.size) << c.degrees;
        // Mismatches are counted, so that a wrong mapping gives one failure per angle instead of
        // thousands.
        int wrong = 0;
        for (int y = 0; y < turned.height(); ++y) {
            for (int x = 0; x < turned.width(); ++x)
                wrong += turned.pixel(x, y) != source.pixel(c.from(x, y, w, h));
        }
        EXPECT_EQ(wrong, 0) << c.degrees;
    }
}

TEST(ImageScaling, OtherAnglesTurnCounterClockwiseInTheBoundingBox)
{
    // Grey with a red block at the middle of the top edge.
    QImage source(100, 60, QImage::Format_ARGB32_Premultiplied);
    source.fill(0xff808080);
    for (int y = 0; y < 10; ++y) {
        for (int x = 45; x < 55; ++x)
            source.setPixel(x, y, 0xffff0000);
    }
    for (double degrees : { 45.0, -30.0, 10.0 }) {
        const QImage turned = imageRotatedByDegrees(source, degrees);
        const double radians = degrees * M_PI / 180;
        // The absolute values make the box the same for both directions. At 45 degrees the width
        // is 100 x 0.7071 + 60 x 0.7071 = 113.14, rounded up to 114.
        const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
        EXPECT_EQ(turned.size(),
            QSize(static_cast<int>(std::ceil(100 * c + 60 * s)), static_cast<int>(std::ceil(100 * s + 60 * c))))
            << degrees;
        // The corners of the box lie outside the turned picture and must stay transparent.
        EXPECT_EQ(qAlpha(turned.pixel(0, 0)), 0) << degrees;
        EXPECT_EQ(qAlpha(turned.pixel(turned.width() - 1, turned.height() - 1)), 0) << degrees;
        const QPointF centre(turned.width() / 2.0, turned.height() / 2.0);
        EXPECT_EQ(turned.pixel(centre.toPoint()), 0xff808080u) << degrees;
        // The block sat 25 px above the centre; turned counter-clockwise on screen it moves left
        // for positive angles.
        const QPointF block = centre + QPointF(-25 * std::sin(radians), -25 * std::cos(radians));
        // At 45 degrees this looks 17.7 px left of the centre and 17.7 px above it, at -30 degrees
        // 12.5 px right and 21.7 px above.
        EXPECT_TRUE(nearColor(turned.pixel(block.toPoint()), 0xffff0000, 8)) << degrees;
    }
}

TEST(ImageScaling, TurningKeepsPixelRatioAndPrintResolution)
{
    QImage picture = quadrantPicture(QSize(200, 100));
    picture.setDevicePixelRatio(2.0);
    picture.setDotsPerMeterX(11811);
    const QImage turned = imageRotatedByDegrees(picture, 90);
    // The pixel size swaps its sides, but the ratio and the horizontal resolution keep their
    // values.
    EXPECT_EQ(turned.size(), QSize(100, 200));
    EXPECT_EQ(turned.devicePixelRatio(), 2.0);
    EXPECT_EQ(turned.dotsPerMeterX(), 11811);
    EXPECT_TRUE(imageRotatedByDegrees(QImage(), 90).isNull());
    EXPECT_TRUE(imageRotatedByDegrees(picture, std::numeric_limits<double>::quiet_NaN()).isNull());
}

TEST(ImageScaling, ImageWithCGImageTakesThePixelSizeAsPointSize)
{
    QImage bitmap = noisePicture(QSize(64, 48));
    // At this ratio the bitmap measures 32 x 24 points. The result must measure 64 x 48, so the
    // ratio may not be carried over.
    bitmap.setDevicePixelRatio(2.0);
    const QImage picture = imageWithCGImage(bitmap);
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(64, 48));
    EXPECT_EQ(picture.pixel(10, 20), bitmap.pixel(10, 20));
}

TEST(ImageScaling, AsCIImageKeepsEveryPixelTheRightWayUp)
{
    QImage picture = quadrantPicture(QSize(64, 48));
    picture.setDevicePixelRatio(2.0);
    const FilterImage filterImage = asCIImage(picture);
    ASSERT_FALSE(filterImage.isNull());
    // The extent counts pixels, not the 32 x 24 points of the picture.
    EXPECT_EQ(filterImage.extent(), QRectF(0, 0, 64, 48));
    const QImage rendered = filterImage.toQImage();
    // A vertical flip on the way in or out would put blue here.
    EXPECT_EQ(rendered.pixel(0, 0), kTopLeft);
    EXPECT_EQ(rendered.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(asCIImage(QImage()).isNull());
}
