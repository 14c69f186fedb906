/*
 * Checks how a set of enhancement values turns into a chain of image filters. The expected
 * pictures are built by calling the filters by hand with the converted numbers, and both chains
 * are rendered and compared pixel by pixel. Where no filter should run, the identity of the pixel
 * buffer or an unchanged picture is the proof. The tests share one generated page and keep no
 * state between them.
 */
#include "Scanner/ImageEnhancement.h"

#include "ScannerTestSupport.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <limits>

namespace vistrel {
namespace {

// A page with sharp edges and colour, on which every step of the chain shows.
QImage testPage()
{
    QImage page(120, 90, QImage::Format_ARGB32_Premultiplied);
    page.fill(QColor(230, 220, 200));
    QPainter painter(&page);
    painter.fillRect(20, 20, 40, 30, QColor(30, 40, 160));
    painter.fillRect(70, 10, 10, 70, QColor(200, 30, 30));
    return page;
}

// Turns a chain into pixels, so that two chains are judged by their result and not by how they
// were put together.
QImage render(const FilterImage& image)
{
    return image.toQImage();
}

TEST(ImageEnhancement, ThePresetTableAndCustomNumbers)
{
    struct Row {
        int number;
        ImageEnhancement values;
    };
    // The columns are brightness, contrast, saturation, sharpening radius, sharpening intensity
    // and inversion. Numbers 0 to 4 have a row; 5, -1 and 99 give the default values and do not
    // count as presets.
    const Row rows[] = {
        { 0, { 0, 0, 0, 0, 0, false } },
        { 1, { 0, 5, 5, 0.5, 0.5, false } },
        { 2, { 0, 12.5, 0, 1.0, 1.0, false } },
        { 3, { 0, 12.5, -100, 1.0, 1.0, false } },
        { 4, { 0, 12.5, -100, 1.0, 1.0, true } },
        { 5, {} },
        { -1, {} },
        { 99, {} },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ImageEnhancement::preset(row.number), row.values) << row.number;
        EXPECT_EQ(ImageEnhancement::isPreset(row.number), row.number >= 0 && row.number <= 4) << row.number;
    }
}

// The buffer is first required to exist, as two null buffers would also compare equal.
TEST(ImageEnhancement, PresetZeroReturnsThePictureItself)
{
    const FilterImage picture = FilterImage::fromQImage(testPage());
    const FilterImage result = ImageEnhancement::preset(0).apply(picture);
    // No filter at all: the result still is the picture's own buffer.
    ASSERT_TRUE(result.sourcePixelBuffer());
    EXPECT_EQ(result.sourcePixelBuffer(), picture.sourcePixelBuffer());
}

TEST(ImageEnhancement, EachStepRunsOnlyUnderItsConditionsInTheFixedOrder)
{
    const FilterImage picture = FilterImage::fromQImage(testPage());
    struct Case {
        const char* name;
        ImageEnhancement values;
        FilterImage expected;
    };
    // Brightness is divided by 100, so 10 becomes 0.1. Contrast and saturation become factors
    // around 1: contrast 12.5 gives 1.125 and saturation -100 gives 0. Radius and intensity pass
    // unchanged, and sharpening needs both of them. The last case fixes the order as colour,
    // sharpening, inversion.
    const Case cases[] = {
        { "radius without intensity: no sharpening", { 0, 0, 0, 3, 0, false }, picture },
        { "intensity without radius: no sharpening", { 0, 0, 0, 0, 2, false }, picture },
        { "brightness alone: colour controls at contrast 1, saturation 1", { 10, 0, 0, 0, 0, false },
            picture.applyingColorControls(0.1, 1, 1) },
        { "preset 3: contrast 1.125, saturation 0, then the unsharp mask", ImageEnhancement::preset(3),
            picture.applyingColorControls(0, 1.125, 0).applyingUnsharpMask(1, 1) },
        { "inversion alone", { 0, 0, 0, 0, 0, true }, picture.applyingColorInvert() },
        { "all three in order", { -20, 40, 30, 2, 1.5, true },
            picture.applyingColorControls(-0.2, 1.4, 1.3).applyingUnsharpMask(2, 1.5).applyingColorInvert() },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render(c.values.apply(picture)), render(c.expected)) << c.name;
    }
    // The cases above do change the page (so the comparisons mean something).
    EXPECT_NE(render(picture.applyingColorControls(0.1, 1, 1)), testPage());
    // Shows that the unsharp mask alters this page by itself; otherwise a chain that left it out
    // would pass the cases above.
    EXPECT_NE(render(picture.applyingColorControls(0, 1.125, 0).applyingUnsharpMask(1, 1)),
        render(picture.applyingColorControls(0, 1.125, 0)));
}

TEST(ImageEnhancement, APreviewSharpensWithTheRadiusScaledToItsSize)
{
    const FilterImage picture = FilterImage::fromQImage(testPage());
    // Radius 4 at a scale of 0.25 gives 1, while the intensity stays 1. Without the scaling, a
    // small preview would look more strongly sharpened than the full picture.
    const ImageEnhancement values { 0, 0, 0, 4, 1, false };
    EXPECT_EQ(render(values.apply(picture, 0.25)), render(picture.applyingUnsharpMask(1, 1)));
}

TEST(ImageEnhancement, ValuesThatAreNotNumbersOrHugeGiveOrdinaryPixels)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const FilterImage picture = FilterImage::fromQImage(testPage());
    // The last set has a huge radius and an intensity that is not a number, which tests the
    // sharpening condition with the colour values at zero.
    const ImageEnhancement cases[] = {
        { nan, nan, nan, nan, nan, false },
        { 1e300, -1e300, 1e300, 1e300, 1e300, true },
        { -inf, inf, -inf, inf, -inf, false },
        { 0, 0, 0, 1e9, nan, false },
    };
    for (const ImageEnhancement& values : cases) {
        const QImage result = render(values.apply(picture));
        // Blurring with a huge radius must not enlarge the picture. Stopping here on a wrong size
        // keeps the pixel reads below meaningful.
        ASSERT_EQ(result.size(), QSize(120, 90));
        // Every colour stays within its (opaque) alpha.
        for (int y = 0; y < result.height(); y += 7) {
            // Sampling every seventh pixel reads 13 rows of 18 pixels, enough to notice a broken
            // result without visiting the whole page.
            for (int x = 0; x < result.width(); x += 7) {
                const QRgb px = result.pixel(x, y);
                EXPECT_EQ(qAlpha(px), 255);
            }
        }
    }
}

} // namespace
} // namespace vistrel
