#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The export panel's fixed tables: paper sizes, file formats and length units. Pure; any queue.
namespace vistrel {

struct ExportMediaRow {
    // Shown as it stands, never translated.
    const char* title;
    // Inches, landscape; below kMinimumFixedMediaSide_in means a size the user types.
    float width_in;
    float height_in;
};

inline constexpr float kMinimumFixedMediaSide_in = 0.01f;

inline constexpr std::array<ExportMediaRow, 7> kExportMediaTable { {
    { "A4 (11.7x8.3 in)", 11.7f, 8.3f },
    { "A5 (8.3x5.8 in)", 8.3f, 5.8f },
    { "B5 (9.8x6.9 in)", 9.8f, 6.9f },
    { "ID Card (3.5x2.1 in)", 3.5f, 2.1f },
    { "Photo (4x3 in)", 4.0f, 3.0f },
    { "Photo (6x4 in)", 6.0f, 4.0f },
    { "Custom", -1.0f, -1.0f },
} };

// The row's size when the index names a row of fixed size; nothing for Custom or any other index.
std::optional<QSizeF> fixedMediaSize(qint64 mediaIndex);

// Format codes, the chooser's item tags.
inline constexpr qint64 kExportFormatPDF = -1;
inline constexpr qint64 kExportFormatTIFF = 0;
inline constexpr qint64 kExportFormatJPEG = 3;
inline constexpr qint64 kExportFormatPNG = 4;

struct ExportFormatRow {
    qint64 code;
    const char* name;
    // The first is the one the save panel appends.
    std::array<const char*, 2> extensions;
};

inline constexpr std::array<ExportFormatRow, 4> kExportFormatTable { {
    { kExportFormatPDF, "PDF", { "pdf", nullptr } },
    { kExportFormatTIFF, "TIFF", { "tiff", "tif" } },
    { kExportFormatJPEG, "JPEG", { "jpg", "jpeg" } },
    { kExportFormatPNG, "PNG", { "png", nullptr } },
} };

bool isKnownExportFormat(qint64 code);
// The extensions the save panel allows for the format; empty (every extension) for an unknown code.
QStringList exportFormatExtensions(qint64 code);

// Unit codes, the unit chooser's item tags.
inline constexpr qint64 kExportUnitInches = 0;
inline constexpr qint64 kExportUnitCentimeters = 1;
inline constexpr qint64 kExportUnitMillimeters = 2;

// A length in one unit converted to another, through inches; an unknown unit counts as inches.
double convertExportLength(double value, qint64 fromUnit, qint64 toUnit);

} // namespace vistrel
