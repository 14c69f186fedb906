#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace vistrel {

// The options of the picture encoders: numbers under the keys below (each key's text is its own
// name). The map is handed on whole; keys an encoder does not know are ignored.
using ExportOptions = QVariantMap;

// Print resolution in dots per inch.
inline const QString kOVNExportPropertiesResolution = QStringLiteral("kOVNExportPropertiesResolution");
// Paper width and height in inches.
inline const QString kOVNExportPropertiesMediaWidth = QStringLiteral("kOVNExportPropertiesMediaWidth");
inline const QString kOVNExportPropertiesMediaHeight = QStringLiteral("kOVNExportPropertiesMediaHeight");

// The image-writing keys: JPEG quality from 0 to 1, the JPEG progressive flag, the TIFF
// compression code (the value of TIFF tag 259).
inline const QString NSImageCompressionFactor = QStringLiteral("NSImageCompressionFactor");
inline const QString NSImageProgressive = QStringLiteral("NSImageProgressive");
inline const QString NSImageCompressionMethod = QStringLiteral("NSImageCompressionMethod");

inline constexpr int kMinimumExportResolution_dpi = 72;
// The largest density a JPEG file can state; higher resolutions are lowered to it.
inline constexpr int kMaximumExportResolution_dpi = 65535;

// Where an encoder's output gets its pixel size and the resolution it states.
struct ExportGeometry {
    int resolution_dpi = kMinimumExportResolution_dpi;
    // The paper size times the resolution, not rounded; the picture's own size in pixels when the
    // options give no paper size.
    QSizeF pixelSize;
};

// The value under the key when it is a number (booleans count as numbers), otherwise nothing.
std::optional<double> exportOptionNumber(const ExportOptions& options, const QString& key);

// The resolution's whole part, 72 when it is missing, not a number or below 72.
int exportResolution(const ExportOptions& options);

// The paper size in inches, each side read at single precision; nothing when either side is
// missing, not a number or below 0.001 in.
std::optional<QSizeF> exportMediaSize(const ExportOptions& options);

// The paper shrunk to the page's proportions: one side the paper's, the other shorter.
QSizeF paperAtPageProportions(QSizeF paper, QSizeF page);

// Stores the paper under the media keys, each side as the nearest single-precision value at or
// above it, so that the encoders' single-precision read never loses a pixel.
void setExportMediaSize(ExportOptions& options, QSizeF paper_in);

// pictureSize is in points (one pixel per point).
ExportGeometry exportGeometry(QSizeF pictureSize, const ExportOptions& options);

// One page of a many-page document and how it is encoded.
struct ExportPage {
    QImage image;
    ExportOptions options;
};

} // namespace vistrel
