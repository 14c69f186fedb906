/*
 * Checks the lookups behind the export panel: lengths converted between units, paper rows with a
 * fixed size, and the file extensions of each format. Each lookup is also given values outside its
 * table, and each has its own answer to them: inches, no size, or an empty list.
 */
#include "Export/ExportPanelTables.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(ExportPanelTables, ConvertsLengthsThroughInches)
{
    struct Case {
        double value;
        qint64 from, to;
        double expected;
    };
    const Case cases[] = {
        { 4, kExportUnitInches, kExportUnitMillimeters, 101.6 },
        { 3, kExportUnitInches, kExportUnitMillimeters, 76.2 },
        { 2.54, kExportUnitCentimeters, kExportUnitInches, 1.0 },
        { 210, kExportUnitMillimeters, kExportUnitCentimeters, 21.0 },
        { 29.7, kExportUnitCentimeters, kExportUnitMillimeters, 297.0 },
        // An unknown unit counts as inches.
        { 5, 9, kExportUnitCentimeters, 12.7 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(convertExportLength(c.value, c.from, c.to), c.expected, 1e-9)
            << c.value << " " << c.from << "->" << c.to;
}

TEST(ExportPanelTables, OnlyTheRowsOfFixedSizeHaveOne)
{
    const std::optional<QSizeF> idCard = fixedMediaSize(3);
    ASSERT_TRUE(idCard);
    // Stored at single precision, as the table gives them.
    EXPECT_EQ(idCard->width(), double(3.5f));
    EXPECT_EQ(idCard->height(), double(2.1f));
    for (qint64 index = 0; index < 6; ++index) {
        ASSERT_TRUE(fixedMediaSize(index)) << index;
        EXPECT_GE(fixedMediaSize(index)->width(), fixedMediaSize(index)->height()) << "landscape " << index;
    }
    // Both ends are tried: -1 just before the first row and 6 just after the last.
    for (qint64 index : { -1, 6, 7, 1000 })
        EXPECT_FALSE(fixedMediaSize(index)) << index;
}

TEST(ExportPanelTables, FormatsAllowTheirExtensionsAndUnknownOnesEvery)
{
    EXPECT_EQ(exportFormatExtensions(kExportFormatPDF), QStringList({ "pdf" }));
    EXPECT_EQ(exportFormatExtensions(kExportFormatTIFF), QStringList({ "tiff", "tif" }));
    EXPECT_EQ(exportFormatExtensions(kExportFormatJPEG), QStringList({ "jpg", "jpeg" }));
    EXPECT_EQ(exportFormatExtensions(kExportFormatPNG), QStringList({ "png" }));
    for (qint64 unknown : { 1, 2, 5, -2 }) {
        // An empty list stands for no restriction, so callers must not read it as "nothing
        // allowed".
        EXPECT_TRUE(exportFormatExtensions(unknown).isEmpty()) << unknown;
        EXPECT_FALSE(isKnownExportFormat(unknown)) << unknown;
    }
}
