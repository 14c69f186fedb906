/*
 * Encodes pictures as PNG and decodes the bytes again through Qt, so that pixels, transparency and
 * resolution are judged as a reader of the file gets them.
 */
#include "Export/PngEncoding.h"
#include "Export/ExportTestSupport.h"
#include "Export/ImageScaling.h"

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::test;

TEST(PngEncoding, KeepsPixelsAndTransparencyExactly)
{
    // The canvas export: a drawing on a transparent background at its own size.
    QImage picture(50, 30, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // A half-transparent red line from x = 10 to 39. Alpha 0x80 shows up both a dropped alpha
    // channel and one flattened to opaque, which a fully opaque line would not.
    for (int x = 10; x < 40; ++x)
        picture.setPixel(x, 15, 0x80ff0000);
    const QImage decoded = QImage::fromData(PNGDataWithProperties(unscaledBitmapImageRep(picture), {}), "PNG");
    ASSERT_EQ(decoded.size(), picture.size());
    EXPECT_TRUE(decoded.hasAlphaChannel());
    EXPECT_EQ(qAlpha(decoded.pixel(5, 5)), 0);
    EXPECT_TRUE(nearColor(decoded.pixel(20, 15), 0x80ff0000, 1));
}

TEST(PngEncoding, StatesTheResolutionAsPixelsPerMeter)
{
    const QImage picture = quadrantPicture(QSize(16, 16));
    for (int dpi : { 72, 150, 300, 600 }) {
        const QImage decoded
            = QImage::fromData(PNGDataWithProperties(picture, { { kOVNExportPropertiesResolution, dpi } }), "PNG");
        // PNG stores whole pixels per metre, so the expected value is rounded: 72 / 0.0254 =
        // 2834.6 becomes 2835.
        EXPECT_EQ(decoded.dotsPerMeterX(), qRound(dpi / 0.0254)) << dpi;
        EXPECT_EQ(decoded.dotsPerMeterY(), qRound(dpi / 0.0254)) << dpi;
    }
}
