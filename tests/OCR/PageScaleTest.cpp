/*
 * Checks the factor by which a page is enlarged before it is read: the calculation from text
 * height and page size, the height measured on rendered pages, the choice made by each policy, and
 * the effect on recognition errors. Pages come from renderTextPage and go through
 * RZTesseract::pixForImage, because the measurement takes a Pix and not a QImage.
 */
#include "OCR/PageScale.h"
#include "OCR/OcrTestData.h"
#include "OCR/RZTesseract.h"
#include "support/OcrPage.h"

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::test;

TEST(PageScale, EnlargesOnlySmallTextAndWithinBounds)
{
    // The third row implies a target of 30 px: 10 px text gets 30 / 10 = 3.0, while 5 px text
    // would get 6 and is capped. At 6000 x 8000 the page has 48 million pixels, and 1.118 squared
    // is 1.25, so the factor stops at 60 million. A width of 0 gives 1.0.
    const struct {
        double textHeight;
        int width;
        int height;
        double factor;
    } cases[] = {
        { 0, 1000, 1000, 1.0 }, // nothing measured
        { 16, 1000, 1000, 1.0 }, // tall enough
        { 40, 1000, 1000, 1.0 }, // never reduced
        { 10, 1000, 1000, 3.0 }, // to the target height
        { 5, 1000, 1000, PageScale::kMaxFactor }, // at most 300/72
        { 10, 6000, 8000, 1.1180339887 }, // the enlarged page stays below the pixel bound
        { 10, 10000, 14000, 1.0 }, // a page already past the bound stays as it is
        { 10, 0, 1000, 1.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.textHeight << " px on " << c.width << " x " << c.height);
        EXPECT_NEAR(PageScale::factorForTextHeight(c.textHeight, c.width, c.height), c.factor, 1e-6);
    }
}

TEST(PageScale, MeasuresTheTextOfAPage)
{
    for (int pixelSize : { 10, 20, 48 }) {
        SCOPED_TRACE(pixelSize);
        const QImage page = renderTextPage(kEnglishText, pixelSize, textPageSize(kEnglishText, pixelSize));
        const PixOwner pix = RZTesseract::pixForImage(page);
        const double height = PageScale::estimatedTextHeight(pix.get());
        // Between the x-height and the capital height of the font.
        EXPECT_GE(height, 0.45 * pixelSize);
        // For 10 px text the accepted range is 4.5 to 8 px, for 48 px text 21.6 to 38.4 px.
        EXPECT_LE(height, 0.8 * pixelSize);
    }
}

TEST(PageScale, PagesWithoutTextAreNotMeasured)
{
    QImage white(800, 600, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage black(800, 600, QImage::Format_RGB32);
    black.fill(Qt::black);
    for (const QImage& page : { white, black, QImage(QSize(1, 1), QImage::Format_RGB32) }) {
        const PixOwner pix = RZTesseract::pixForImage(page);
        // Exactly 0 stands for "not measured", and factorFor turns it into 1.0, so such a page
        // keeps its size.
        EXPECT_EQ(PageScale::estimatedTextHeight(pix.get()), 0);
        EXPECT_EQ(PageScale::factorFor(PageScalePolicy::ByTextHeight, pix.get()), 1.0);
    }
    EXPECT_EQ(PageScale::estimatedTextHeight(nullptr), 0);
}

TEST(PageScale, SmallTextIsReadOnceEnlarged)
{
    const int pixelSize = 10;
    const QImage page = renderTextPage(kEnglishText, pixelSize, textPageSize(kEnglishText, pixelSize));
    RZTesseract ocr(stagedTessdata());
    // The same engine reads the page under both policies. The native run has to be poor, or the
    // good result below would not show that enlarging made the difference.
    ocr.setScalePolicy(PageScalePolicy::Native);
    const double nativeErrors = characterErrorRate(kEnglishText, ocr.recognize(page).text);
    ocr.setScalePolicy(PageScalePolicy::ByTextHeight);
    const Recognition enlarged = ocr.recognize(page);
    EXPECT_LT(characterErrorRate(kEnglishText, enlarged.text), 0.01) << enlarged.text.toStdString();
    EXPECT_GT(nativeErrors, 0.05);
}

TEST(PageScale, EachPolicyChoosesItsFactor)
{
    const int pixelSize = 10;
    const QImage page = renderTextPage(kEnglishText, pixelSize, textPageSize(kEnglishText, pixelSize));
    const PixOwner pix = RZTesseract::pixForImage(page);
    EXPECT_EQ(PageScale::factorFor(PageScalePolicy::Native, pix.get()), 1.0);
    EXPECT_EQ(PageScale::factorFor(PageScalePolicy::Fixed, pix.get()), PageScale::kMaxFactor);
    const double byHeight = PageScale::factorFor(PageScalePolicy::ByTextHeight, pix.get());
    // The bounds are loose because the factor depends on the measured height, which varies with
    // the font.
    EXPECT_GT(byHeight, 1.5);
    EXPECT_LE(byHeight, PageScale::kMaxFactor);
}
