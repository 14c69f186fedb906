/*
 * Encodes test pictures as PDF and inspects the result with Poppler's tools instead of the
 * encoder's own code. Page size, the list of embedded images, the extracted JPEG stream and a
 * rendered page are each compared with values that follow from the paper size in inches and the
 * resolution. Paper size sets the page in points, while resolution only changes how many pixels
 * the image has.
 */
#include "Export/PdfEncoding.h"
#include "Export/ExportTestSupport.h"
#include "Export/JpegEncoding.h"

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::test;

TEST(PdfEncoding, PageIsThePaperAndTheJpegIsEmbeddedUnchanged)
{
    const QImage picture = quadrantPicture(QSize(640, 480));
    for (bool progressive : { false, true }) {
        const ExportOptions options { { kOVNExportPropertiesResolution, 300 }, { kOVNExportPropertiesMediaWidth, 4.0 },
            { kOVNExportPropertiesMediaHeight, 3.0 }, { NSImageProgressive, progressive } };
        const QByteArray pdf = PDFDataWithProperties(picture, options);
        ASSERT_FALSE(pdf.isEmpty());
        // A point is 1/72 inch: 4 × 72 = 288 and 3 × 72 = 216.
        EXPECT_EQ(pdfPageSize(pdf), "288 x 216");

        const QList<QStringList> images = pdfImageList(pdf);
        ASSERT_EQ(images.size(), 1);
        // The highest column read below is 13, so a shorter row must stop the test here.
        ASSERT_GE(images[0].size(), 14);
        // 4 in × 300 dpi = 1200 pixels, so the 640 × 480 picture is scaled up to fill the paper.
        EXPECT_EQ(images[0][3], "1200");
        EXPECT_EQ(images[0][4], "900");
        EXPECT_EQ(images[0][8], "jpeg");
        EXPECT_EQ(images[0][12], "300");
        EXPECT_EQ(images[0][13], "300");

        // With -j, pdfimages writes a JPEG stream out as it is stored, so the bytes can be
        // compared without decoding.
        const auto extracted = runPoppler("pdfimages", pdf, { "-j", "%PDF%", "%DIR%/image" });
        ASSERT_TRUE(extracted);
        ASSERT_EQ(extracted->extractedFiles.size(), 1);
        // Compared inside EXPECT_TRUE so that a failure does not print the binary data; the
        // streamed flag names the failing variant.
        EXPECT_TRUE(extracted->extractedFiles[0] == JPEGDataWithProperties(picture, options)) << progressive;
    }
}

TEST(PdfEncoding, PageSizeDoesNotDependOnResolution)
{
    const QImage picture = quadrantPicture(QSize(64, 48));
    for (int dpi : { 72, 150, 600 }) {
        const ExportOptions options { { kOVNExportPropertiesResolution, dpi }, { kOVNExportPropertiesMediaWidth, 4.0 },
            { kOVNExportPropertiesMediaHeight, 3.0 } };
        const QByteArray pdf = PDFDataWithProperties(picture, options);
        EXPECT_EQ(pdfPageSize(pdf), "288 x 216") << dpi;
        const QList<QStringList> images = pdfImageList(pdf);
        ASSERT_EQ(images.size(), 1);
        // The pixels follow the resolution, from 288 at 72 dpi to 2400 at 600 dpi, while the page
        // stays the same.
        EXPECT_EQ(images[0][3], QString::number(4 * dpi));
    }
}

TEST(PdfEncoding, WithoutPaperThePageHasOnePointPerPixel)
{
    const QByteArray pdf
        = PDFDataWithProperties(quadrantPicture(QSize(640, 480)), { { kOVNExportPropertiesResolution, 300 } });
    // The 300 dpi passed in has no effect on the page size here.
    EXPECT_EQ(pdfPageSize(pdf), "640 x 480");
}

TEST(PdfEncoding, PopplerRendersThePicture)
{
    const ExportOptions options { { kOVNExportPropertiesMediaWidth, 4.0 }, { kOVNExportPropertiesMediaHeight, 3.0 } };
    const QByteArray pdf = PDFDataWithProperties(quadrantPicture(QSize(40, 40)), options);
    // At 36 dpi the 4 × 3 inch page becomes 144 × 108 pixels.
    const auto run = runPoppler("pdftoppm", pdf, { "-png", "-r", "36", "%PDF%", "%DIR%/page" });
    ASSERT_TRUE(run);
    ASSERT_EQ(run->extractedFiles.size(), 1);
    const QImage page = QImage::fromData(run->extractedFiles[0], "PNG");
    ASSERT_EQ(page.size(), QSize(144, 108));
    // The probes are the centres of the page's quarters, 144 / 4 = 36 and 108 / 4 = 27. The square
    // picture must be stretched over the whole page for its colours to fall there.
    EXPECT_TRUE(nearColor(page.pixel(36, 27), kTopLeft, 10));
    EXPECT_TRUE(nearColor(page.pixel(108, 27), kTopRight, 10));
    EXPECT_TRUE(nearColor(page.pixel(36, 81), kBottomLeft, 10));
    EXPECT_TRUE(nearColor(page.pixel(108, 81), kBottomRight, 10));
}
