/*
 * Checks how loosely typed export options become a resolution, a paper size and the output
 * geometry. Missing or unusable entries never fail: the resolution falls back to 72, and the paper
 * size to none, in which case the picture's own pixels are kept.
 */
#include "Export/ExportProperties.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

struct ResolutionCase {
    const char* name;
    QVariant value;
    int expected_dpi;
};

} // namespace

TEST(ExportProperties, ResolutionIsAWholeNumberOfAtLeast72)
{
    // Fractions are cut, so 300.9 gives 300. The text "300" is refused although QVariant could
    // convert it, so the type of the value matters and not just its content. Too large a number is
    // held at the maximum instead of falling back to 72.
    const ResolutionCase cases[] = {
        { "missing", QVariant(), 72 },
        { "below 72", 50, 72 },
        { "negative", -300, 72 },
        { "whole", 300, 300 },
        { "fraction cut", 300.9, 300 },
        { "72 kept", 72.0, 72 },
        { "text is not a number", QStringLiteral("300"), 72 },
        { "NaN", std::numeric_limits<double>::quiet_NaN(), 72 },
        { "beyond a JPEG density", 1e12, kMaximumExportResolution_dpi },
    };
    for (const ResolutionCase& c : cases) {
        ExportOptions options;
        // An invalid value leaves the key out altogether, which tests a missing entry rather than
        // an empty one.
        if (c.value.isValid())
            options[kOVNExportPropertiesResolution] = c.value;
        EXPECT_EQ(exportResolution(options), c.expected_dpi) << c.name;
    }
}

TEST(ExportProperties, MediaSizeNeedsBothSidesOfAtLeastAThousandthInch)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        QVariant width;
        QVariant height;
        bool expected;
    } cases[] = {
        { QVariant(), QVariant(), false },
        { 8.3, QVariant(), false },
        { 8.3, 5.8, true },
        { 0.0009, 5.8, false },
        { 0.001, 0.001, true },
        { nan, 3, false },
        { inf, 3, false },
        { QStringLiteral("4"), 3, false },
    };
    for (const auto& c : cases) {
        ExportOptions options;
        if (c.width.isValid())
            options[kOVNExportPropertiesMediaWidth] = c.width;
        if (c.height.isValid())
            options[kOVNExportPropertiesMediaHeight] = c.height;
        EXPECT_EQ(exportMediaSize(options).has_value(), c.expected)
            << c.width.toString().toStdString() << " x " << c.height.toString().toStdString();
    }
}

TEST(ExportProperties, MediaSidesAreReadAtSinglePrecision)
{
    const ExportOptions options { { kOVNExportPropertiesMediaWidth, 2.1 }, { kOVNExportPropertiesMediaHeight, 8.3 },
        { kOVNExportPropertiesResolution, 300 } };
    const ExportGeometry geometry = exportGeometry(QSizeF(10, 10), options);
    EXPECT_EQ(geometry.resolution_dpi, 300);
    // 2.1f is slightly below 2.1 and 8.3f slightly above 8.3, so the products fall on either side
    // of 630 and 2490. The geometry keeps these fractions, and whether they are rounded or cut is
    // left to whoever uses it.
    EXPECT_DOUBLE_EQ(geometry.pixelSize.width(), static_cast<double>(2.1f) * 300);
    EXPECT_LT(geometry.pixelSize.width(), 630.0);
    EXPECT_GT(geometry.pixelSize.height(), 2490.0);
}

TEST(ExportProperties, WithoutPaperTheOutputKeepsThePicturesPixels)
{
    // The resolution is passed on but does not scale: at 150 dpi, 1921 pixels stay 1921.
    for (double width : { 1921.0, 641.0, 1.0, 4000.0 }) {
        const ExportOptions options { { kOVNExportPropertiesResolution, 150 } };
        const ExportGeometry geometry = exportGeometry(QSizeF(width, 1081), options);
        EXPECT_EQ(geometry.pixelSize, QSizeF(width, 1081));
        EXPECT_EQ(geometry.resolution_dpi, 150);
    }
}
