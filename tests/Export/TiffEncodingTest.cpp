/*
 * Encodes small generated pictures with TIFFDataWithProperties and reads the bytes back through
 * readTiffInfo, so each check is made on what a TIFF reader sees. Properties travel as a map from
 * key to value, and an optional time fixes the date tag. An encoding that is refused comes back as
 * an empty byte array, while a compression value that is no number falls back to LZW.
 */
#include "Export/TiffEncoding.h"
#include "Export/ExportTestSupport.h"
#include "Export/ImageScaling.h"

#include <gtest/gtest.h>

#include <tiffio.h>

using namespace vistrel;
using namespace vistrel::test;

TEST(TiffEncoding, WritesLzwSoftwareDateTimeAndResolutionTags)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    // The fixed time has single-digit month, day, hour, minute and second, so the exact string
    // below also proves the zero padding.
    const QByteArray tiff
        = TIFFDataWithProperties(quadrantPicture(QSize(40, 30)), { { kOVNExportPropertiesResolution, 300 } }, when);
    const auto info = readTiffInfo(tiff);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->compression, COMPRESSION_LZW);
    EXPECT_EQ(info->predictor, PREDICTOR_HORIZONTAL);
    EXPECT_EQ(info->software, "Vistrel");
    EXPECT_EQ(info->dateTime, "2024:03:05 14:07:09");
    EXPECT_EQ(info->resolutionUnit, RESUNIT_INCH);
    EXPECT_EQ(info->xResolution, 300.0f);
    EXPECT_EQ(info->yResolution, 300.0f);
    EXPECT_EQ(info->samplesPerPixel, 4);
}

TEST(TiffEncoding, DateTimeDefaultsToNow)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const auto info = readTiffInfo(TIFFDataWithProperties(quadrantPicture(QSize(8, 8)), {}));
    ASSERT_TRUE(info);
    const QDateTime written = QDateTime::fromString(info->dateTime, "yyyy:MM:dd HH:mm:ss");
    ASSERT_TRUE(written.isValid()) << info->dateTime.toStdString();
    // The tag holds whole seconds, so the bound is cut to one as well: 12:00:05.700 becomes
    // 12:00:04.700 above and 12:00:04.000 here.
    EXPECT_GE(written, before.addMSecs(-before.time().msec()));
}

TEST(TiffEncoding, PixelsAndAlphaSurviveEachCompression)
{
    QImage picture = quadrantPicture(QSize(40, 30));
    // The top row is made fully transparent so that a lost alpha channel would show in the
    // comparison.
    for (int x = 0; x < 40; ++x)
        picture.setPixel(x, 0, qRgba(0, 0, 0, 0));
    // QImage equality also compares the format, so the expected picture is brought to ARGB32
    // first.
    const QImage expected = CGImageWithSize(picture, QSizeF()).convertToFormat(QImage::Format_ARGB32);
    // Four codes are expected back as asked; 32946 is accepted but written as 8.
    const struct {
        int asked;
        int written;
    } cases[] = { { 1, 1 }, { 5, 5 }, { 8, 8 }, { 32946, 8 }, { 32773, 32773 } };
    for (const auto [asked, written] : cases) {
        const auto info = readTiffInfo(TIFFDataWithProperties(picture, { { NSImageCompressionMethod, asked } }));
        ASSERT_TRUE(info) << asked;
        EXPECT_EQ(info->compression, written);
        EXPECT_EQ(info->pixels, expected) << asked;
    }
}

TEST(TiffEncoding, CompressionsThatCannotHoldColourAreRefused)
{
    const QImage picture = quadrantPicture(QSize(8, 8));
    // 5.5 is in the list because cutting it to 5 would give a code that is accepted.
    for (const QVariant& code : { QVariant(3), QVariant(4), QVariant(7), QVariant(12345), QVariant(5.5) })
        EXPECT_TRUE(TIFFDataWithProperties(picture, { { NSImageCompressionMethod, code } }).isEmpty())
            << code.toString().toStdString();
    // Not a number at all: the default applies.
    const auto info = readTiffInfo(TIFFDataWithProperties(picture, { { NSImageCompressionMethod, "none" } }));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->compression, COMPRESSION_LZW);
}
