/*
 * Encodes small pictures with JPEGDataWithProperties and reads the bytes back, using readJpegInfo
 * for the header and Qt's decoder for pixels. A JPEG file does not record its quality setting, so
 * the tests recognise it by the quantization table, which must equal the one
 * standardLuminanceTable computes. Colours are compared with a tolerance because the compression
 * is lossy.
 */
#include "Export/JpegEncoding.h"
#include "Export/ExportTestSupport.h"
#include "Export/ImageScaling.h"

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::test;

TEST(JpegEncoding, QualityDefaultsTo95AndFollowsTheCompressionFactor)
{
    const QImage picture = quadrantPicture(QSize(64, 48));
    // The factor is multiplied by 100 and held within 1 to 100, so 0.0 gives 1 and 7.0 gives 100.
    // A factor given as text is ignored and leaves the default of 95.
    const struct {
        QVariant factor;
        int quality;
    } cases[]
        = { { QVariant(), 95 }, { 0.5, 50 }, { 1.0, 100 }, { 0.0, 1 }, { 7.0, 100 }, { QStringLiteral("0.5"), 95 } };
    for (const auto& c : cases) {
        ExportOptions options;
        // An invalid variant stands for an option that is left out altogether.
        if (c.factor.isValid())
            options[NSImageCompressionFactor] = c.factor;
        const auto info = readJpegInfo(JPEGDataWithProperties(picture, options));
        ASSERT_TRUE(info) << c.quality;
        EXPECT_EQ(info->luminanceQuantization, standardLuminanceTable(c.quality)) << c.quality;
    }
}

TEST(JpegEncoding, ProgressiveOnlyWhenAsked)
{
    const QImage picture = quadrantPicture(QSize(64, 48));
    const struct {
        QVariant flag;
        bool progressive;
    } cases[] = { { QVariant(), false }, { false, false }, { true, true } };
    for (const auto& c : cases) {
        ExportOptions options;
        if (c.flag.isValid())
            options[NSImageProgressive] = c.flag;
        const QByteArray jpeg = JPEGDataWithProperties(picture, options);
        const auto info = readJpegInfo(jpeg);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->progressive, c.progressive);
        // Qt's own decoder reads either form.
        EXPECT_EQ(QImage::fromData(jpeg, "JPEG").size(), QSize(64, 48));
    }
}

TEST(JpegEncoding, PixelsAreThePictureStretchedToThePaper)
{
    const ExportOptions options { { kOVNExportPropertiesResolution, 100 }, { kOVNExportPropertiesMediaWidth, 4 },
        { kOVNExportPropertiesMediaHeight, 1 } };
    const QImage decoded = QImage::fromData(JPEGDataWithProperties(quadrantPicture(QSize(40, 40)), options), "JPEG");
    // 4 x 1 inches at 100 dpi are 400 x 100 pixels, so the square picture is stretched. The
    // samples below are the middles of its quadrants.
    ASSERT_EQ(decoded.size(), QSize(400, 100));
    EXPECT_TRUE(nearColor(decoded.pixel(100, 25), kTopLeft, 6));
    EXPECT_TRUE(nearColor(decoded.pixel(300, 25), kTopRight, 6));
    EXPECT_TRUE(nearColor(decoded.pixel(100, 75), kBottomLeft, 6));
    EXPECT_TRUE(nearColor(decoded.pixel(300, 75), kBottomRight, 6));
}

TEST(JpegEncoding, TransparentPartsComeOutBlack)
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // JPEG has no alpha channel, so only the colour part of the transparent pixels, which is zero,
    // can remain.
    const QImage decoded = QImage::fromData(JPEGDataWithProperties(picture, {}), "JPEG");
    ASSERT_FALSE(decoded.isNull());
    EXPECT_TRUE(nearColor(decoded.pixel(16, 16), 0xff000000, 2));
}

TEST(JpegEncoding, TheSameInputGivesTheSameBytes)
{
    const QImage picture = quadrantPicture(QSize(64, 48));
    const ExportOptions options { { kOVNExportPropertiesResolution, 300 } };
    EXPECT_EQ(JPEGDataWithProperties(picture, options), JPEGDataWithProperties(picture, options));
}
