/*
 * Looks up paper sizes and file formats in the export tables and converts lengths between units.
 * Codes and indexes arrive as plain integers, so unknown ones give an empty result, or count as
 * inches for a unit.
 */
#include "Export/ExportPanelTables.h"

#include <algorithm>

namespace vistrel {

namespace {

constexpr double kCentimetersPerInch = 2.54;
constexpr double kMillimetersPerInch = 25.4;

double unitsPerInch(qint64 unit)
{
    switch (unit) {
    case kExportUnitCentimeters:
        return kCentimetersPerInch;
    case kExportUnitMillimeters:
        return kMillimetersPerInch;
    default:
        return 1.0;
    }
}

const ExportFormatRow* formatRow(qint64 code)
{
    const auto found = std::find_if(kExportFormatTable.begin(), kExportFormatTable.end(),
        [code](const ExportFormatRow& row) { return row.code == code; });
    return found == kExportFormatTable.end() ? nullptr : &*found;
}

} // namespace

std::optional<QSizeF> fixedMediaSize(qint64 mediaIndex)
{
    // The check comes before the cast because a negative index would wrap to a huge unsigned one.
    if (mediaIndex < 0 || mediaIndex >= static_cast<qint64>(kExportMediaTable.size()))
        return std::nullopt;
    const ExportMediaRow& row = kExportMediaTable[static_cast<std::size_t>(mediaIndex)];
    // A row with either side below the minimum has no fixed size and gives nothing, just like an
    // index outside the table.
    if (row.width_in < kMinimumFixedMediaSide_in || row.height_in < kMinimumFixedMediaSide_in)
        return std::nullopt;
    return QSizeF(row.width_in, row.height_in);
}

bool isKnownExportFormat(qint64 code)
{
    return formatRow(code) != nullptr;
}

QStringList exportFormatExtensions(qint64 code)
{
    QStringList extensions;
    if (const ExportFormatRow* row = formatRow(code)) {
        for (const char* extension : row->extensions) {
            // Null entries in a row are skipped, and an unknown format leaves the list empty.
            if (extension)
                extensions << QString::fromLatin1(extension);
        }
    }
    return extensions;
}

double convertExportLength(double value, qint64 fromUnit, qint64 toUnit)
{
    // Inches are the middle step: 2.54 cm becomes 1 inch and then 25.4 mm.
    return value / unitsPerInch(fromUnit) * unitsPerInch(toUnit);
}

} // namespace vistrel
