/*
 * Checks the colour, sharpening and perspective filters of FilterImage against their formulas or
 * against points whose result is plain. The colour tests run a grey ramp through a filter, where
 * the column number is also the input value, and compare the output with the formula in floating
 * point. The perspective tests use a quadrilateral in image coordinates with y going up and
 * convert to picture rows, which count from the top, before reading pixels.
 */
#include "Platform/Image/FilterImage.h"

#include <QPainter>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <cmath>

using namespace vistrel;

namespace {

QImage greyRamp()
{
    // Column x holds grey x in both rows, so one render shows a filter's answer for all 256 input
    // levels.
    QImage image(256, 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, qRgb(x, x, x));
    return image;
}

double srgbToLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double c)
{
    // Does not limit its input, so a caller must cut values above 1 first, as the exposure test
    // does.
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

} // namespace

TEST(NamedFilters, ColorInvertTurnsAGreyRampAround)
{
    const QImage inverted = FilterImage::fromQImage(greyRamp()).applyingColorInvert().toQImage();
    for (int x = 0; x < 256; ++x)
        ASSERT_EQ(inverted.pixel(x, 1), qRgb(255 - x, 255 - x, 255 - x)) << x;
}

TEST(NamedFilters, ExposureScalesLinearLightByPowersOfTwo)
{
    for (double ev : { 1.0, -1.0, 0.5 }) {
        const QImage exposed = FilterImage::fromQImage(greyRamp()).applyingExposureAdjust(ev).toQImage();
        // Steps of 15 end exactly on 255, so both black and full white are among the samples.
        for (int x = 0; x < 256; x += 15) {
            const double expected = 255 * linearToSrgb(std::min(1.0, srgbToLinear(x / 255.0) * std::exp2(ev)));
            ASSERT_NEAR(qRed(exposed.pixel(x, 0)), expected, 0.5) << "ev " << ev << " at " << x;
        }
    }
    // Mid-grey at +1 EV: linear 0.216 doubles to 0.432, which is 176 in sRGB.
    EXPECT_EQ(qGreen(FilterImage::fromQImage(greyRamp()).applyingExposureAdjust(1).toQImage().pixel(128, 0)), 176);
}

TEST(NamedFilters, ColorControlsSaturationZeroGivesGreyAndContrastPivotsOnMidGrey)
{
    QImage colours(3, 1, QImage::Format_ARGB32_Premultiplied);
    colours.setPixel(0, 0, qRgb(255, 0, 0));
    colours.setPixel(1, 0, qRgb(20, 200, 90));
    colours.setPixel(2, 0, qRgb(128, 128, 128));
    const QImage grey = FilterImage::fromQImage(colours).applyingColorControls(0, 1, 0).toQImage();
    for (int x = 0; x < 3; ++x) {
        const QRgb in = colours.pixel(x, 0), out = grey.pixel(x, 0);
        EXPECT_EQ(qRed(out), qGreen(out));
        EXPECT_EQ(qGreen(out), qBlue(out));
        // The weights apply to the stored sRGB values, not to linear light: (20, 200, 90) gives
        // 4.3 + 143.0 + 6.5, about 154.
        EXPECT_NEAR(qRed(out), 0.2126 * qRed(in) + 0.7152 * qGreen(in) + 0.0722 * qBlue(in), 1);
    }
    const QImage ramp = FilterImage::fromQImage(greyRamp()).applyingColorControls(0.1, 2, 1).toQImage();
    for (int x = 0; x < 256; x += 17) {
        // Brightness is added before contrast spreads values around 0.5. Level 51 is 0.2, becomes
        // 0.3 and then 0.1, which is 25.5; such a tie may round either way, hence a tolerance just
        // above one half.
        const double expected = std::clamp(((x / 255.0 + 0.1) - 0.5) * 2 + 0.5, 0.0, 1.0) * 255;
        ASSERT_NEAR(qRed(ramp.pixel(x, 0)), expected, 0.51) << x;
    }
}

TEST(NamedFilters, UnsharpMaskOvershootsOnBothSidesOfAnEdge)
{
    QImage edge(40, 4, QImage::Format_ARGB32_Premultiplied);
    edge.fill(qRgb(50, 50, 50));
    QPainter(&edge).fillRect(20, 0, 20, 4, QColor(200, 200, 200));
    const QImage sharp = FilterImage::fromQImage(edge).applyingUnsharpMask(2.5, 0.5).toQImage();
    // Column 19 is the last dark one and 20 the first light one; sharpening has to push them
    // apart, past the flat levels of 50 and 200.
    EXPECT_LT(qRed(sharp.pixel(19, 2)), 50 - 5);
    EXPECT_GT(qRed(sharp.pixel(20, 2)), 200 + 5);
    // Far from the edge, and at the picture's own borders, nothing changes.
    EXPECT_EQ(qRed(sharp.pixel(2, 2)), 50);
    // The corners stay flat only if the blur treats the outside as more of the border colour;
    // counting it as empty would brighten them.
    EXPECT_EQ(qRed(sharp.pixel(0, 0)), 50);
    EXPECT_EQ(qRed(sharp.pixel(39, 3)), 200);
}

TEST(NamedFilters, PerspectiveTransformAndSourceOutShadeOutsideTheQuadrilateral)
{
    const FilterQuad quad { { 20, 80 }, { 90, 70 }, { 10, 10 }, { 80, 20 } };
    const FilterImage white = FilterImage::imageWithColor(Qt::white).imageByCroppingToRect(QRectF(0, 0, 100, 100));
    const FilterImage mask = white.applyingPerspectiveTransform(quad);
    EXPECT_NEAR(mask.extent().left(), 10, 0.01);
    EXPECT_NEAR(mask.extent().right(), 90, 0.01);
    // The extent is the box around the four corners. QRectF calls the smaller y its top, which is
    // the lower edge here because y goes up.
    EXPECT_NEAR(mask.extent().top(), 10, 0.01);
    EXPECT_NEAR(mask.extent().bottom(), 80, 0.01);

    // Source-out keeps the shade where the mask is transparent and removes it where the mask is
    // opaque, so only the outside of the quadrilateral is darkened.
    const FilterImage shade = FilterImage::imageWithColor(QColor(0, 0, 0, 230))
                                  .imageByCroppingToRect(QRectF(0, 0, 100, 100))
                                  .applyingSourceOutCompositing(mask);
    const QImage maskPixels = mask.toQImage(QRectF(0, 0, 100, 100));
    const QImage shadePixels = shade.toQImage(QRectF(0, 0, 100, 100));
    // Picture rows count down from the top: image y = 99.5 - row.
    const QPointF inside(50, 45), outside(5, 95), outsideCorner(88, 12);
    for (const QPointF& p : { inside, outside, outsideCorner }) {
        const int col = int(p.x()), row = int(99.5 - p.y());
        // The polygon needs its corners in order around the edge, so bottom right comes before
        // bottom left, unlike in FilterQuad.
        const bool in = QPolygonF({ quad.topLeft, quad.topRight, quad.bottomRight, quad.bottomLeft })
                            .containsPoint(p, Qt::OddEvenFill);
        EXPECT_EQ(qAlpha(maskPixels.pixel(col, row)), in ? 255 : 0) << p.x() << "," << p.y();
        EXPECT_EQ(qAlpha(shadePixels.pixel(col, row)), in ? 0 : 230) << p.x() << "," << p.y();
    }
}

TEST(NamedFilters, PerspectiveCorrectionStraightensAQuadrilateralIntoItsRectangle)
{
    // A page drawn as a quadrilateral: blue inside, a red mark near its top-left corner, grey
    // around it. Corners in image coordinates (y up); the picture is 200 × 160.
    const FilterQuad quad { { 30, 140 }, { 170, 150 }, { 20, 20 }, { 180, 10 } };
    // QPainter draws with y going down, so points given in image coordinates are flipped over the
    // height of 160.
    auto toPicture = [](QPointF p) { return QPointF(p.x(), 160 - p.y()); };
    QImage picture(200, 160, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::gray);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::blue);
        painter.drawPolygon(QPolygonF({ toPicture(quad.topLeft), toPicture(quad.topRight), toPicture(quad.bottomRight),
            toPicture(quad.bottomLeft) }));
        painter.setBrush(Qt::red);
        painter.drawEllipse(toPicture(QPointF(42, 130)), 5, 5);
    }
    const FilterImage straight = FilterImage::fromQImage(picture).applyingPerspectiveCorrection(quad);
    // Width: the longer of the top (140.4) and bottom (160.3) edges; height: the longer of the left (120.4) and right
    // (140.4) sides.
    EXPECT_EQ(straight.extent(), QRectF(0, 0, 160, 140));
    const QImage page = straight.toQImage();
    int notBlue = 0;
    // Leaves out 3 pixels on each side, where the warp blends the page with the grey around it,
    // and the top-left 30 × 30 that holds the mark. A page turned or mirrored the wrong way would
    // bring the mark into the counted part.
    for (int y = 3; y < page.height() - 3; ++y)
        for (int x = 3; x < page.width() - 3; ++x) {
            const QRgb p = page.pixel(x, y);
            const bool mark = x < 30 && y < 30;
            if (!mark && !(qBlue(p) > 240 && qRed(p) < 15 && qGreen(p) < 15))
                ++notBlue;
        }
    EXPECT_EQ(notBlue, 0);
    // The mark was drawn 12 to the right of the page's top-left corner and 10 below it, and the
    // warp moves it only slightly, so this pixel falls within its radius of 5.
    const QRgb mark = page.pixel(12, 11);
    EXPECT_GT(qRed(mark), 200);
    EXPECT_LT(qBlue(mark), 60);
}
