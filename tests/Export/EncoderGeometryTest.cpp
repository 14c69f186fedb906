/*
 * Encodes one picture in each image format and reads the bytes back to compare pixel size and
 * resolution with a table. All three formats get the same options, but JPEG rounds the computed
 * size while PNG and TIFF cut it, so each case holds both sizes. A second test gives all four
 * encoders, PDF among them, input they can't draw and expects empty data.
 */
#include "Export/ExportTestSupport.h"
#include "Export/JpegEncoding.h"
#include "Export/PdfEncoding.h"
#include "Export/PngEncoding.h"
#include "Export/TiffEncoding.h"

#include <gtest/gtest.h>

#include <tiffio.h>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// Readers return the default value when the data can't be read or the two axes disagree. Its 0 dpi
// matches no case, so such a failure shows up in the comparison.
struct Output {
    QSize size;
    int resolution_dpi = 0;
};

// Each format read back by its own decoder.
Output readJpeg(const QByteArray& data)
{
    // Density unit 1 in a JFIF header means dots per inch. Other units would make the number mean
    // something else.
    const auto info = readJpegInfo(data);
    if (!info || info->densityUnit != 1 || info->density.width() != info->density.height())
        return {};
    return { info->size, info->density.width() };
}

Output readPng(const QByteArray& data)
{
    const QImage image = QImage::fromData(data, "PNG");
    if (image.dotsPerMeterX() != image.dotsPerMeterY())
        return {};
    // PNG keeps whole dots per metre, so the way back is not exact: 300 dpi is stored as 11811,
    // which gives 299.9994 and needs rounding.
    return { image.size(), qRound(image.dotsPerMeterX() * 0.0254) };
}

Output readTiff(const QByteArray& data)
{
    const auto info = readTiffInfo(data);
    if (!info || info->resolutionUnit != RESUNIT_INCH || info->xResolution != info->yResolution)
        return {};
    return { info->size, qRound(info->xResolution) };
}

struct GeometryCase {
    const char* name;
    ExportOptions options;
    QSize rounded; // JPEG
    QSize cut; // PNG and TIFF
    int resolution_dpi;
};

// Paper sides are read as floats, and 2.1f * 300 is about 629.99997: rounded 630, cut 629. In
// contrast, 8.3f lies just above 8.3, so both ways give 2490. A resolution of 50 is raised to 72
// before it is multiplied, hence 2 * 72 = 144. Without paper the picture's own size stays.
const GeometryCase kCases[] = {
    { "A5 at 300 dpi",
        { { kOVNExportPropertiesResolution, 300 }, { kOVNExportPropertiesMediaWidth, 8.3 },
            { kOVNExportPropertiesMediaHeight, 5.8 } },
        { 2490, 1740 }, { 2490, 1740 }, 300 },
    { "ID card at 300 dpi",
        { { kOVNExportPropertiesResolution, 300 }, { kOVNExportPropertiesMediaWidth, 3.5 },
            { kOVNExportPropertiesMediaHeight, 2.1 } },
        { 1050, 630 }, { 1050, 629 }, 300 },
    { "no paper at 150 dpi", { { kOVNExportPropertiesResolution, 150 } }, { 641, 479 }, { 641, 479 }, 150 },
    { "resolution 50",
        { { kOVNExportPropertiesResolution, 50 }, { kOVNExportPropertiesMediaWidth, 2 },
            { kOVNExportPropertiesMediaHeight, 1 } },
        { 144, 72 }, { 144, 72 }, 72 },
    { "no options", {}, { 641, 479 }, { 641, 479 }, 72 },
};

} // namespace

TEST(EncoderGeometry, PaperSizeTimesResolutionRoundedForJpegAndCutForPngAndTiff)
{
    const QImage picture = quadrantPicture(QSize(641, 479));
    for (const GeometryCase& c : kCases) {
        const Output jpeg = readJpeg(JPEGDataWithProperties(picture, c.options));
        EXPECT_EQ(jpeg.size, c.rounded) << c.name;
        EXPECT_EQ(jpeg.resolution_dpi, c.resolution_dpi) << c.name;
        const Output png = readPng(PNGDataWithProperties(picture, c.options));
        EXPECT_EQ(png.size, c.cut) << c.name;
        EXPECT_EQ(png.resolution_dpi, c.resolution_dpi) << c.name;
        const Output tiff = readTiff(TIFFDataWithProperties(picture, c.options));
        EXPECT_EQ(tiff.size, c.cut) << c.name;
        EXPECT_EQ(tiff.resolution_dpi, c.resolution_dpi) << c.name;
    }
}

TEST(EncoderGeometry, EveryEncoderFailsWithNothingToDraw)
{
    // 1000 inches at 300 dpi is 300000 pixels a side, more than the 65535 a JPEG can hold. The
    // picture itself is valid, so the size alone causes the failure.
    const ExportOptions huge { { kOVNExportPropertiesResolution, 300 }, { kOVNExportPropertiesMediaWidth, 1000 },
        { kOVNExportPropertiesMediaHeight, 1000 } };
    const QImage picture = quadrantPicture(QSize(8, 8));
    // Both pairs must have the same type for the list to be deduced, which is why ExportOptions()
    // is spelled out.
    for (const auto& [image, options] : { std::pair { QImage(), ExportOptions() }, std::pair { picture, huge } }) {
        EXPECT_TRUE(JPEGDataWithProperties(image, options).isEmpty());
        EXPECT_TRUE(PNGDataWithProperties(image, options).isEmpty());
        EXPECT_TRUE(TIFFDataWithProperties(image, options).isEmpty());
        EXPECT_TRUE(PDFDataWithProperties(image, options).isEmpty());
    }
}
